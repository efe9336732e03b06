#include "summary/verdict.h"

namespace mirvalen {

namespace {

bool Positive(const std::optional<double>& value) {
  return value.has_value() && *value > 0;
}

bool NothingEntered(const KindEntry& kind) {
  return (!kind.amount.has_value() || *kind.amount == 0) && kind.dueInWords.empty();
}

// Every status but the money kinds', which wait for the sum of all of them.
KindStatus StatusAlone(const KindEntry& kind) {
  if (NothingEntered(kind)) return KindStatus::Empty;
  if (kind.rule == NisabRule::ByHead) {
    return kind.dueInWords.empty() ? KindStatus::NothingOwed : KindStatus::InKind;
  }
  if (!Positive(kind.amount) || !Positive(kind.zakat)) return KindStatus::NothingOwed;
  switch (kind.rule) {
    case NisabRule::Crops:
      return KindStatus::OwnNisab;
    case NisabRule::None:
      return KindStatus::Due;
    case NisabRule::Money:
    case NisabRule::ByHead:
      break;
  }
  return KindStatus::NisabUnknown;
}

MoneyVerdict JudgeMoney(bool anyMoney, Reading total, std::optional<double> nisab) {
  if (!anyMoney) return MoneyVerdict::NoMoney;
  if (!nisab) return MoneyVerdict::NoNisab;
  // A total beyond the double range is above any nisab.
  if (!total.ok() || total.value() >= *nisab) return MoneyVerdict::Reached;
  return MoneyVerdict::NotReached;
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

}  // namespace

Verdict Judge(std::span<const KindEntry> kinds, std::optional<double> nisab) {
  Verdict verdict;
  Reading otherZakat = 0.0;
  bool anyMoney = false;
  for (const KindEntry& kind : kinds) {
    const KindStatus status = StatusAlone(kind);
    verdict.kinds.push_back(status);
    if (status == KindStatus::NisabUnknown) {
      anyMoney = true;
      verdict.moneyTotal = verdict.moneyTotal + *kind.amount;
      verdict.moneyZakat = verdict.moneyZakat + *kind.zakat;
    } else if (status != KindStatus::Empty && status != KindStatus::NothingOwed &&
               Positive(kind.zakat)) {
      otherZakat = otherZakat + *kind.zakat;
    }
  }
  verdict.money = JudgeMoney(anyMoney, verdict.moneyTotal, nisab);
  for (KindStatus& status : verdict.kinds) {
    if (status == KindStatus::NisabUnknown) status = MoneyStatus(verdict.money);
  }
  verdict.grandTotal =
      verdict.money == MoneyVerdict::Reached ? verdict.moneyZakat + otherZakat : otherZakat;
  return verdict;
}

}  // namespace mirvalen
