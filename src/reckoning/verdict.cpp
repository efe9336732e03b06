#include "reckoning/verdict.h"

namespace mirvalen {

namespace {

// The money kinds' rate, at which debts taken off them take off their zakat.
const Exact kMoneyRate = *Exact::Read("0.025");

bool Positive(const std::optional<Exact>& value) {
  return value.has_value() && value->sign() > 0;
}

bool NothingEntered(const KindEntry& kind) {
  return (!kind.amount || kind.amount->sign() == 0) && kind.dueInWords.empty();
}

KindStatus CropsStatus(const std::optional<Exact>& kg) {
  if (!kg || kg->sign() <= 0) return KindStatus::OwnNisab;
  return *kg >= Exact::Whole(kCropsNisabKg) ? KindStatus::CropsReached : KindStatus::CropsBelow;
}

// Every status but the money kinds', which wait for the sum of all of them.
KindStatus StatusAlone(const KindEntry& kind, const std::optional<Exact>& cropsKg) {
  if (kind.rule == NisabRule::PerPerson) {
    if (!Positive(kind.zakat)) return KindStatus::Empty;
    return kind.behind ? KindStatus::Behind : KindStatus::PerPerson;
  }
  if (NothingEntered(kind)) return KindStatus::Empty;
  if (kind.behind) return KindStatus::Behind;
  if (kind.rule == NisabRule::ByHead) {
    return kind.dueInWords.empty() ? KindStatus::NothingOwed : KindStatus::InKind;
  }
  if (!Positive(kind.amount) || !Positive(kind.zakat)) return KindStatus::NothingOwed;
  switch (kind.rule) {
    case NisabRule::Crops:
      return CropsStatus(cropsKg);
    case NisabRule::None:
      return KindStatus::Due;
    case NisabRule::Money:
    case NisabRule::ByHead:
    case NisabRule::PerPerson:
      break;
  }
  return KindStatus::NisabUnknown;
}

bool Counts(KindStatus status) {
  switch (status) {
    case KindStatus::Counted:
    case KindStatus::OwnNisab:
    case KindStatus::CropsReached:
    case KindStatus::Due:
    case KindStatus::InKind:
      return true;
    default:
      return false;
  }
}

KindStatus MoneyStatus(MoneyVerdict money) {
  switch (money) {
    case MoneyVerdict::Reached:
      return KindStatus::Counted;
    case MoneyVerdict::NotReached:
      return KindStatus::BelowNisab;
    case MoneyVerdict::NoMoney:
    case MoneyVerdict::NoNisab:
      break;
  }
  return KindStatus::NisabUnknown;
}

// The money in the pool: gold and silver by weight, and what is counted by its value alone (money
// of today, trade goods, silver typed by its value).
struct Pool {
  Exact gold;  // grams, as the rule counts them
  Exact silver;
  Exact other;  // in money
  bool metals = false;
  bool byValue = false;
};

Pool PoolOf(std::span<const KindEntry> kinds, const std::vector<KindStatus>& statuses,
            const MoneyRule& rule) {
  Pool pool;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (statuses[i] != KindStatus::NisabUnknown) continue;
    const KindEntry& kind = kinds[i];
    const std::optional<Exact>& grams = rule.abuHanifa ? kind.mostlyMetalGrams : kind.pureGrams;
    if (kind.metal == Metal::None || !Positive(grams)) {
      pool.other = pool.other + *Shown(kind.amount);
      pool.byValue = true;
      continue;
    }
    Exact& weight = kind.metal == Metal::Gold ? pool.gold : pool.silver;
    weight = weight + *grams;
    pool.metals = true;
  }
  return pool;
}

Weighing WeighingOf(const Pool& pool) {
  if (!pool.metals) return Weighing::ByValue;
  if (pool.byValue) return Weighing::PartsOrValue;
  if (pool.gold.sign() > 0 && pool.silver.sign() > 0) return Weighing::ByParts;
  return pool.gold.sign() > 0 ? Weighing::GoldWeight : Weighing::SilverWeight;
}

// The money left once the debts are taken off, never below nothing; debts too large to add
// leave nothing.
Exact Net(const Verdict& verdict) {
  const Exact net = verdict.moneyTotal - verdict.debts;
  return verdict.debts.tooLarge() || net.sign() < 0 ? Exact() : net;
}

// Gold and silver by the parts of each one's nisab: ten mithqals and a hundred dirhams make a
// nisab, whatever their values (the Malikis: Ibn al-Jallab, al-Tafri', the zakat of gold and
// silver; Abu Yusuf and Muhammad; the Hanbalis: al-Rawd al-Murbi' with Ibn Qasim's notes, and
// al-Mardawi, al-Insaf 3/136), with the value of trade goods joining them (al-Insaf 3/137) as its
// part of the money nisab; the debts take off each part the share they take off the money. The
// Shafi'is add no metal to another (al-Nawawi, al-Majmu' 6/18), which the schools' reckoning
// does by weighing each apart. Without a money nisab only the metals' own parts count.
bool ReachedByParts(const Pool& pool, const Verdict& verdict, const std::optional<Nisab>& nisab,
                    bool otherAsPart) {
  const Exact& net = verdict.net;
  if (net.sign() <= 0) return false;
  const Exact gold = Exact::Whole(kGoldNisabGrams);
  const Exact silver = Exact::Whole(kSilverNisabGrams);
  Exact parts = pool.gold * silver + pool.silver * gold;
  Exact whole = gold * silver;
  if (otherAsPart && pool.other.sign() > 0 && nisab && nisab->value.sign() > 0) {
    parts = parts * nisab->value + pool.other * whole;
    whole = whole * nisab->value;
  }
  return parts * net >= whole * verdict.moneyTotal;
}

MoneyVerdict JudgeMoney(const Holdings& holdings, const Pool& pool, const Verdict& verdict) {
  if (verdict.moneyTotal.sign() == 0) return MoneyVerdict::NoMoney;
  const MoneyRule& rule = holdings.rule;
  const bool byParts =
      pool.metals && ReachedByParts(pool, verdict, holdings.nisab, !rule.abuHanifa);
  if (byParts) return MoneyVerdict::Reached;
  const bool bothMetals = pool.gold.sign() > 0 && pool.silver.sign() > 0;
  if (!pool.byValue && !(rule.abuHanifa && bothMetals)) return MoneyVerdict::NotReached;
  const std::optional<Nisab>& nisab = rule.valueNisab ? rule.valueNisab : holdings.nisab;
  if (!nisab) return MoneyVerdict::NoNisab;
  const Exact& net = verdict.net;
  return net.sign() > 0 && net >= nisab->value ? MoneyVerdict::Reached : MoneyVerdict::NotReached;
}

}  // namespace

std::optional<Exact> Shown(const std::optional<Exact>& figure) {
  if (!figure) return std::nullopt;
  return figure->cents();
}

Verdict Judge(const Holdings& holdings) {
  Verdict verdict;
  Exact moneyZakat;
  for (const KindEntry& kind : holdings.kinds) {
    const KindStatus status = StatusAlone(kind, holdings.cropsKg);
    verdict.kinds.push_back(status);
    if (status == KindStatus::NisabUnknown) {
      verdict.moneyTotal = verdict.moneyTotal + *Shown(kind.amount);
      moneyZakat = moneyZakat + *Shown(kind.zakat);
    }
    if (status == KindStatus::InKind && !Positive(kind.zakat)) verdict.owedInKind = true;
    if (status == KindStatus::PerPerson) verdict.perPerson = verdict.perPerson + *Shown(kind.zakat);
  }
  if (holdings.debts.sign() > 0) {
    verdict.debts = holdings.debts.cents();
    verdict.debtsZakat = Exact() - (verdict.debts * kMoneyRate).cents();
  }
  verdict.net = Net(verdict);
  const Pool pool = PoolOf(holdings.kinds, verdict.kinds, holdings.rule);
  verdict.goldGrams = pool.gold;
  verdict.silverGrams = pool.silver;
  verdict.weighing = WeighingOf(pool);
  verdict.money = JudgeMoney(holdings, pool, verdict);
  verdict.moneyZakat = moneyZakat + verdict.debtsZakat;
  for (std::size_t i = 0; i < holdings.kinds.size(); ++i) {
    KindStatus& status = verdict.kinds[i];
    if (status == KindStatus::NisabUnknown) status = MoneyStatus(verdict.money);
    if (Counts(status) && status != KindStatus::Counted && Positive(holdings.kinds[i].zakat)) {
      verdict.grandTotal = verdict.grandTotal + *Shown(holdings.kinds[i].zakat);
    }
  }
  if (verdict.money == MoneyVerdict::Reached) {
    verdict.grandTotal = verdict.grandTotal + verdict.moneyZakat;
  }
  return verdict;
}

}  // namespace mirvalen
