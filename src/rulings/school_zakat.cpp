#include "rulings/school_zakat.h"

#include <algorithm>

#include "panels/livestock_words.h"
#include "reckoning/nisab.h"
#include "rulings/camels.h"

namespace mirvalen {

namespace {

const Exact kQuarterTenth = *Exact::Read("0.025");
const Exact kFifth = *Exact::Read("0.2");

bool Positive(const std::optional<Exact>& value) {
  return value.has_value() && value->sign() > 0;
}

bool IsMoney(const KindEntry& kind) {
  return kind.rule == NisabRule::Money;
}

bool Held(const KindEntry& kind) {
  return Positive(kind.amount) && !kind.behind;
}

bool HeldMetal(std::span<const KindEntry> kinds, Metal metal) {
  return std::ranges::any_of(
      kinds, [metal](const KindEntry& kind) { return kind.metal == metal && Held(kind); });
}

// A kind as if nothing were entered in it: the money weighed apart leaves it out.
KindEntry Emptied(const KindEntry& kind) {
  return {.name = kind.name, .rule = kind.rule, .amount = Exact(), .metal = kind.metal};
}

// The worn jewellery taken out of the gold: its share of the pure weight, and that share of the
// value as the rows were priced, so that 21 carat sold at its own price leaves nothing owed on
// what is worn.
KindEntry WithoutJewellery(const KindEntry& gold, const DisputedEntries& disputed) {
  const Exact pure = gold.pureGrams.value_or(Exact());
  if (disputed.wornJewelleryGrams.sign() <= 0 || !Held(gold) || pure.sign() <= 0) return gold;
  KindEntry kept = gold;
  const Exact worn = std::min(disputed.wornJewelleryGrams, pure);
  const Exact shown = *Shown(gold.amount);
  const Exact value = std::min((shown * worn).dividedBy(pure).cents(), shown);
  kept.amount = shown - value;
  kept.pureGrams = pure - worn;
  kept.zakat = (*kept.amount * kQuarterTenth).cents();
  return kept;
}

// The money kinds judged together, every other kind left out: each money kind's zakat as the
// verdict counts it, and what the debts take off.
struct MoneyReckoning {
  std::vector<std::optional<Exact>> figures;  // one per kind; money kinds only
  Exact debts;
};

void JudgeMoneyGroup(std::span<const KindEntry> kinds, const std::vector<bool>& inGroup,
                     const std::optional<Nisab>& nisab, const Exact& debts, const MoneyRule& rule,
                     MoneyReckoning& reckoning) {
  std::vector<KindEntry> group;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    group.push_back(inGroup[i] ? kinds[i] : Emptied(kinds[i]));
  }
  const Verdict verdict = Judge({.kinds = group, .nisab = nisab, .debts = debts, .rule = rule});
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (!inGroup[i]) continue;
    switch (verdict.kinds[i]) {
      case KindStatus::Counted:
        reckoning.figures[i] = Shown(kinds[i].zakat);
        break;
      case KindStatus::NisabUnknown:
        reckoning.figures[i] = std::nullopt;
        break;
      default:
        reckoning.figures[i] = Exact();
    }
  }
  if (verdict.money == MoneyVerdict::Reached) {
    reckoning.debts = reckoning.debts + verdict.debtsZakat;
  }
}

std::vector<bool> Where(std::span<const KindEntry> kinds, bool (*keep)(const KindEntry&)) {
  std::vector<bool> chosen;
  for (const KindEntry& kind : kinds) chosen.push_back(keep(kind));
  return chosen;
}

// Gold with silver, money of today and trade goods: by the parts of each one's nisab or by value,
// whichever reaches it (the Malikis and the Hanbalis, as the verdict weighs them); all by value
// against the lower nisab when a metal is among them (Abu Hanifa: the better for the poor); or
// each metal and the money of today apart (the Shafi'is, who let no debt lessen the zakat).
MoneyReckoning JudgeMoney(std::span<const KindEntry> kinds, const Holdings& holdings,
                          const DisputedEntries& disputed, School school, const Exact& debts) {
  MoneyReckoning reckoning;
  reckoning.figures.resize(kinds.size());
  if (school == School::Shafii) {
    for (bool (*group)(const KindEntry&) :
         {+[](const KindEntry& k) { return IsMoney(k) && k.metal == Metal::Gold; },
          +[](const KindEntry& k) { return IsMoney(k) && k.metal == Metal::Silver; },
          +[](const KindEntry& k) { return IsMoney(k) && k.metal == Metal::None; }}) {
      JudgeMoneyGroup(kinds, Where(kinds, group), holdings.nisab, Exact(), {}, reckoning);
    }
    return reckoning;
  }
  MoneyRule rule;
  if (school == School::Hanafi) {
    rule.abuHanifa = true;
    if (HeldMetal(kinds, Metal::Gold) || HeldMetal(kinds, Metal::Silver)) {
      rule.valueNisab = ReckonNisab(disputed.goldPrice, disputed.silverPrice, NisabStandard::Lower);
    }
  }
  JudgeMoneyGroup(kinds, Where(kinds, IsMoney), holdings.nisab, debts, rule, reckoning);
  return reckoning;
}

// Crops: the Hanafis take the tenth of little and much; the others from five awsuq. The debts
// left to set against the harvest take their share off it, its weight as its value, before the
// nisab is weighed (the Hanbalis alone; below).
struct CropsReckoning {
  SchoolFigure figure;
  std::optional<Exact> amount;  // what the zakat is taken on
};

CropsReckoning CropsFigure(const KindEntry& kind, const Holdings& holdings, School school,
                           Exact& debts) {
  if (!Held(kind) || !Positive(kind.zakat)) return {{Exact(), {}}, Shown(kind.amount)};
  const Exact amount = *Shown(kind.amount);
  const Exact taken = std::min(debts, amount);
  debts = debts - taken;
  const Exact left = amount - taken;
  std::optional<Exact> kg = holdings.cropsKg;
  if (Positive(kg) && taken.sign() > 0) kg = (*kg * left).dividedBy(amount);
  const bool below = Positive(kg) && *kg < Exact::Whole(kCropsNisabKg);
  const bool none = left.sign() <= 0 || (below && school != School::Hanafi);
  if (none) return {{Exact(), {}}, left};
  if (taken.sign() == 0) return {{Shown(kind.zakat), {}}, left};
  return {{(*Shown(kind.zakat) * left).dividedBy(amount).cents(), {}}, left};
}

Exact Sum(std::span<const KindEntry> kinds, bool (*which)(const KindEntry&)) {
  Exact sum;
  for (const KindEntry& kind : kinds) {
    if (which(kind) && Held(kind)) sum = sum + *Shown(kind.amount);
  }
  return sum;
}

bool IsCrops(const KindEntry& kind) {
  return kind.rule == NisabRule::Crops;
}

// The debts a school takes off the money, and what is left of them for the harvest.
// - The Hanafis take them off the money and herds, never off the tenth of the harvest, which
//   is owed on the land's yield whatever its owner owes (al-Marghinani, al-Hidaya, the chapter of
//   the tenth; the words of the debts row of the rulings table).
// - The Malikis take them off the money alone, and only what the user's other goods cannot pay:
//   a harvest whose zakat was paid is such a good, at what is left of it (Ibn Abi Zayd,
//   al-Risala, with al-Nafrawi's al-Fawakih al-Dawani and al-Abi's al-Thamar al-Dani 1/333-334).
// - The Shafi'is let no debt lessen the zakat (al-Nawawi, Minhaj al-Talibin, in the most apparent
//   of three sayings).
// - The Hanbalis take them off all wealth, seen or unseen («ولو كان المال ظاهرا»: al-Buhuti,
//   al-Rawd al-Murbi' 1/361), setting them first against what they are paid from, the money
//   (Ibn Qudama, al-Kafi, quoted by al-Buhuti, Kashshaf al-Qina', the conditions of zakat), and
//   what is left of them against the harvest.
// Herds have no value in money here, so no school's debts are set against them.
struct DebtsSplit {
  Exact money;
  Exact crops;
};

DebtsSplit SplitDebts(std::span<const KindEntry> kinds, const Holdings& holdings, School school) {
  const Exact& debts = holdings.debts;
  if (debts.sign() <= 0) return {};
  switch (school) {
    case School::Hanafi:
      return {debts, Exact()};
    case School::Maliki: {
      Exact inHand;
      for (const KindEntry& kind : kinds) {
        if (!IsCrops(kind) || !Held(kind)) continue;
        Exact none;
        const std::optional<Exact> zakat = CropsFigure(kind, holdings, school, none).figure.money;
        inHand = inHand + *Shown(kind.amount) - zakat.value_or(Exact());
      }
      return {inHand >= debts ? Exact() : debts - inHand, Exact()};
    }
    case School::Shafii:
      return {};
    case School::Hanbali: {
      const Exact money = Sum(kinds, IsMoney);
      return {debts, money >= debts ? Exact() : debts - money};
    }
  }
  return {};
}

// What a find is weighed against before anything is due.
enum class FindNisab {
  None,      // little and much alike
  OwnMetal,  // a find of gold against 85 grams of gold, of silver against 595 grams of silver
  Money,     // any other find by its value, against the money nisab
};

struct FindRule {
  const Exact* rate;  // nullptr: nothing is due
  FindNisab nisab;
};

// The Hanafis take a fifth of treasure of any kind and of mines that melt, little or much
// (al-Hidaya, the chapter of mines and treasure). The Malikis take a fifth of any treasure
// (Khalil, al-Mukhtasar, the zakat of mines) and a quarter of a tenth of mines of gold and silver
// alone, from a nisab of their own metal (Khalil: «إنما يزكى معدن عين»). The Shafi'is take a fifth
// of treasure of gold or silver and a quarter of a tenth of their mines, each from its metal's
// nisab (al-Nawawi, Minhaj al-Talibin, the zakat of mines and treasure: «ويشترط النصاب»). The
// Hanbalis take a fifth of any treasure, little or much, and a quarter of a tenth of every mine
// that reaches twenty mithqals of gold, two hundred dirhams of silver, or the value of either
// (al-Buhuti, al-Rawd al-Murbi', the zakat of what comes out of the earth).
FindRule RuleFor(RikazFind find, School school) {
  const bool hanafi = school == School::Hanafi;
  switch (find) {
    case RikazFind::TreasureOfGold:
    case RikazFind::TreasureOfSilver:
      return {&kFifth, school == School::Shafii ? FindNisab::OwnMetal : FindNisab::None};
    case RikazFind::TreasureOfOther:
      return {school == School::Shafii ? nullptr : &kFifth, FindNisab::None};
    case RikazFind::MineOfGold:
    case RikazFind::MineOfSilver:
      return hanafi ? FindRule{&kFifth, FindNisab::None}
                    : FindRule{&kQuarterTenth, FindNisab::OwnMetal};
    case RikazFind::MineThatMelts:
      if (hanafi) return {&kFifth, FindNisab::None};
      return {school == School::Hanbali ? &kQuarterTenth : nullptr, FindNisab::Money};
    case RikazFind::MineThatDoesNotMelt:
      return {school == School::Hanbali ? &kQuarterTenth : nullptr, FindNisab::Money};
  }
  return {nullptr, FindNisab::None};
}

// The value a find of gold or silver must reach: its own metal's nisab at the price of a gram.
std::optional<Exact> OwnMetalNisab(RikazFind find, const DisputedEntries& disputed) {
  const bool gold = FindMetal(find) == Metal::Gold;
  const std::optional<Nisab> nisab = ReckonNisab(
      disputed.goldPrice, disputed.silverPrice, gold ? NisabStandard::Gold : NisabStandard::Silver);
  if (!nisab) return std::nullopt;
  return nisab->value;
}

}  // namespace

Metal FindMetal(RikazFind find) {
  switch (find) {
    case RikazFind::TreasureOfGold:
    case RikazFind::MineOfGold:
      return Metal::Gold;
    case RikazFind::TreasureOfSilver:
    case RikazFind::MineOfSilver:
      return Metal::Silver;
    default:
      return Metal::None;
  }
}

std::optional<double> FindRate(RikazFind find, School school) {
  const Exact* rate = RuleFor(find, school).rate;
  if (rate == &kFifth) return 0.2;
  if (rate == &kQuarterTenth) return 0.025;
  return std::nullopt;
}

namespace {

SchoolFigure RikazFigure(const KindEntry& kind, const Holdings& holdings,
                         const DisputedEntries& disputed, School school) {
  if (!Held(kind)) return {Exact(), {}};
  const FindRule rule = RuleFor(disputed.rikaz, school);
  if (rule.rate == nullptr) return {Exact(), {}};
  const Exact amount = *Shown(kind.amount);
  if (rule.nisab != FindNisab::None) {
    std::optional<Exact> nisab = OwnMetalNisab(disputed.rikaz, disputed);
    if (rule.nisab == FindNisab::Money) {
      nisab = holdings.nisab ? std::optional(holdings.nisab->value) : std::nullopt;
    }
    if (!nisab) return {std::nullopt, {}};
    if (amount < *nisab) return {Exact(), {}};
  }
  return {(amount * *rule.rate).cents(), {}};
}

int Index(Livestock kind) {
  return static_cast<int>(kind);
}

// The least head of a kind that owe: where the schedule's first due stands.
std::int64_t HerdNisab(Livestock kind) {
  return DueOn(kind, 0).next;
}

// A herd kept with a partner's is counted as one by the Shafi'is and the Hanbalis, by the
// Malikis only when each partner's share is a nisab, and never by the Hanafis.
bool CountedAsOne(const Herd& herd, std::int64_t partner, School school) {
  if (partner <= 0) return false;
  switch (school) {
    case School::Hanafi:
      return false;
    case School::Maliki:
      return herd.count >= HerdNisab(herd.kind) && partner >= HerdNisab(herd.kind);
    case School::Shafii:
    case School::Hanbali:
      break;
  }
  return true;
}

LivestockDue DueBySchool(Livestock kind, std::int64_t count, School school) {
  return kind == Livestock::Camels ? CamelsDue(school, count) : DueOn(kind, count);
}

std::string HerdWords(const Herd& herd, std::int64_t partner, School school) {
  // Fed animals owe only with the Malikis.
  if (!herd.grazing && school != School::Maliki) return {};
  if (CountedAsOne(herd, partner, school)) {
    const std::int64_t whole = herd.count + partner;
    const LivestockDue due = DueBySchool(herd.kind, whole, school);
    if (due.due.empty()) return {};
    return DueWords(due) + " على الخلطة كلها وعددها " + std::to_string(whole) + "، وحصتك منها " +
           std::to_string(herd.count);
  }
  const LivestockDue due = DueBySchool(herd.kind, herd.count, school);
  return due.due.empty() ? std::string() : DueWords(due);
}

// The animals each school requires; their value is the panel's where the school requires
// what the panel shows and the user priced it, and otherwise they are owed in kind.
SchoolFigure HerdsFigure(const KindEntry& kind, const DisputedEntries& disputed, School school) {
  std::string words;
  for (const Herd& herd : kind.herds) {
    const std::string due = HerdWords(herd, disputed.partnerHeads[Index(herd.kind)], school);
    if (due.empty()) continue;
    if (!words.empty()) words += kDueItemSeparator;
    words += std::string(kHerdNames[Index(herd.kind)]) + ": " + due;
  }
  if (kind.behind) return {Exact(), {}};
  const bool asPanel = words == kind.dueInWords && Positive(kind.zakat);
  return {asPanel ? Shown(kind.zakat) : Exact(), words};
}

}  // namespace

std::vector<KindEntry> ExemptingWornJewellery(std::span<const KindEntry> kinds,
                                              const DisputedEntries& disputed) {
  std::vector<KindEntry> kept(kinds.begin(), kinds.end());
  for (KindEntry& kind : kept) {
    if (kind.metal == Metal::Gold && IsMoney(kind)) kind = WithoutJewellery(kind, disputed);
  }
  return kept;
}

SchoolView ZakatBySchool(const Holdings& holdings, const DisputedEntries& disputed, School school) {
  SchoolView view;
  view.school = school;
  const std::vector<KindEntry> kinds =
      school == School::Hanafi
          ? std::vector<KindEntry>(holdings.kinds.begin(), holdings.kinds.end())
          : ExemptingWornJewellery(holdings.kinds, disputed);
  DebtsSplit debts = SplitDebts(kinds, holdings, school);
  view.debtsOffMoney = debts.money;
  const MoneyReckoning money = JudgeMoney(kinds, holdings, disputed, school, debts.money);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const KindEntry& kind = kinds[i];
    SchoolFigure figure{Exact(), {}};
    std::optional<Exact> amount = Shown(kind.amount);
    switch (kind.rule) {
      case NisabRule::Money:
        figure.money = money.figures[i];
        break;
      case NisabRule::Crops: {
        CropsReckoning crops = CropsFigure(kind, holdings, school, debts.crops);
        figure = std::move(crops.figure);
        amount = crops.amount;
        break;
      }
      case NisabRule::None:
        figure = RikazFigure(kind, holdings, disputed, school);
        break;
      case NisabRule::ByHead:
        figure = HerdsFigure(kind, disputed, school);
        break;
      case NisabRule::PerPerson:
        break;
    }
    if (figure.money) {
      view.total = view.total + *figure.money;
    } else {
      view.unknown = true;
    }
    if (!figure.inKind.empty() && !Positive(figure.money)) view.owedInKind = true;
    view.kinds.push_back(std::move(figure));
    view.amounts.push_back(amount);
  }
  view.debts = money.debts;
  view.total = view.total + view.debts;
  return view;
}

namespace {

bool Arises(Question question, const Holdings& holdings, const DisputedEntries& disputed) {
  const std::span<const KindEntry> kinds = holdings.kinds;
  auto any = [&kinds](auto&& held) { return std::ranges::any_of(kinds, held); };
  auto herds = [&any](auto&& which) {
    return any([&which](const KindEntry& kind) { return std::ranges::any_of(kind.herds, which); });
  };
  const bool rikaz = any([](const KindEntry& k) { return k.rule == NisabRule::None && Held(k); });
  const bool treasure = disputed.rikaz == RikazFind::TreasureOfGold ||
                        disputed.rikaz == RikazFind::TreasureOfSilver ||
                        disputed.rikaz == RikazFind::TreasureOfOther;
  switch (question) {
    case Question::GoldWithSilver:
      return HeldMetal(kinds, Metal::Gold) && HeldMetal(kinds, Metal::Silver);
    case Question::WornJewellery:
      return disputed.wornJewelleryGrams.sign() > 0 && HeldMetal(kinds, Metal::Gold);
    case Question::Debts:
      return holdings.debts.sign() > 0 &&
             any([](const KindEntry& k) { return (IsMoney(k) || IsCrops(k)) && Held(k); });
    case Question::CropsNisab:
      return Positive(holdings.cropsKg) && *holdings.cropsKg < Exact::Whole(kCropsNisabKg) &&
             any([](const KindEntry& k) { return k.rule == NisabRule::Crops && Held(k); });
    case Question::Rikaz:
      return rikaz && treasure;
    case Question::Minerals:
      return rikaz && !treasure;
    case Question::CamelsPast120:
      return herds([](const Herd& h) { return h.kind == Livestock::Camels && h.count > 120; });
    case Question::FedLivestock:
      return herds([](const Herd& h) { return !h.grazing; });
    case Question::MixedHerds:
      return herds([&disputed](const Herd& h) { return disputed.partnerHeads[Index(h.kind)] > 0; });
    case Question::MoneyNisabBasis:
      break;
  }
  return false;
}

}  // namespace

Comparison CompareSchools(const Holdings& holdings, const DisputedEntries& disputed) {
  Comparison comparison;
  for (std::size_t s = 0; s < kSchools.size(); ++s) {
    comparison.views[s] = ZakatBySchool(holdings, disputed, kSchools[s]);
  }
  const SchoolView& first = comparison.views[0];
  for (std::size_t i = 0; i < first.kinds.size(); ++i) {
    comparison.differs.push_back(std::ranges::any_of(
        comparison.views, [&](const SchoolView& view) { return view.kinds[i] != first.kinds[i]; }));
  }
  const bool anyDiffers = std::ranges::find(comparison.differs, true) != comparison.differs.end() ||
                          std::ranges::any_of(comparison.views, [&](const SchoolView& view) {
                            return view.debts != first.debts || view.total != first.total ||
                                   view.owedInKind != first.owedInKind ||
                                   view.unknown != first.unknown;
                          });
  for (const QuestionRow& row : RulingsTable()) {
    if (anyDiffers && Arises(row.question, holdings, disputed)) {
      comparison.questions.push_back(row.question);
    }
  }
  return comparison;
}

}  // namespace mirvalen
