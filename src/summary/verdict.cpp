#include "summary/verdict.h"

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

// The weighing the money in the pool allows: by weight only when it is gold or silver alone,
// every weight known.
Weighing ChooseWeighing(std::span<const KindEntry> kinds, const std::vector<KindStatus>& statuses,
                        Verdict& verdict) {
  Exact grams[2];  // gold, silver
  bool held[2] = {false, false};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (statuses[i] != KindStatus::NisabUnknown) continue;
    const KindEntry& kind = kinds[i];
    if (kind.metal == Metal::None || !Positive(kind.pureGrams)) return Weighing::ByValue;
    const int metal = kind.metal == Metal::Gold ? 0 : 1;
    grams[metal] = grams[metal] + *kind.pureGrams;
    held[metal] = true;
  }
  verdict.goldGrams = grams[0];
  verdict.silverGrams = grams[1];
  if (held[0] && held[1]) return Weighing::ByParts;
  if (held[0]) return Weighing::GoldWeight;
  return held[1] ? Weighing::SilverWeight : Weighing::ByValue;
}

// The money left once the debts are taken off, never below nothing; debts too large to add
// leave nothing.
Exact Net(const Verdict& verdict) {
  const Exact net = verdict.moneyTotal - verdict.debts;
  return verdict.debts.tooLarge() || net.sign() < 0 ? Exact() : net;
}

// Gold and silver alone by weight, the debts taking off the same share of the metal as of its
// value. Together they are added by the parts of each one's nisab: ten mithqals and a hundred
// dirhams make a nisab, whatever their values (the Malikis: Ibn al-Jallab, al-Tafri', the zakat
// of gold and silver; Abu Yusuf and Muhammad; the Hanbalis: al-Rawd al-Murbi' with Ibn Qasim's
// notes, and al-Mardawi, al-Insaf 3/136). The Hanafis add them by value instead and the
// Shafi'is not at all (al-Nawawi, al-Majmu', the zakat of gold and silver); the verdict names
// the view it follows.
bool ReachedByWeight(const Verdict& verdict) {
  const Exact parts = verdict.goldGrams * Exact::Whole(kSilverNisabGrams) +
                      verdict.silverGrams * Exact::Whole(kGoldNisabGrams);
  const Exact whole = Exact::Whole(kGoldNisabGrams * kSilverNisabGrams);
  const Exact& net = verdict.net;
  return net.sign() > 0 && parts * net >= whole * verdict.moneyTotal;
}

MoneyVerdict JudgeMoney(const Holdings& holdings, Verdict& verdict) {
  if (verdict.moneyTotal.sign() == 0) return MoneyVerdict::NoMoney;
  if (verdict.weighing != Weighing::ByValue) {
    return ReachedByWeight(verdict) ? MoneyVerdict::Reached : MoneyVerdict::NotReached;
  }
  if (!holdings.nisab) return MoneyVerdict::NoNisab;
  const Exact& net = verdict.net;
  return net.sign() > 0 && net >= holdings.nisab->value ? MoneyVerdict::Reached
                                                        : MoneyVerdict::NotReached;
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
  verdict.weighing = ChooseWeighing(holdings.kinds, verdict.kinds, verdict);
  verdict.money = JudgeMoney(holdings, verdict);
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
