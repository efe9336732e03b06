#pragma once

#include <optional>
#include <span>
#include <vector>

#include "fields/reading.h"
#include "summary/kind_entry.h"

namespace mirvalen {

// What the summary says of one kind.
enum class KindStatus {
  Empty,         // nothing entered: shown as a dash
  NothingOwed,   // its amount or its zakat is zero or negative
  Counted,       // money, and all the money together reaches the nisab
  BelowNisab,    // money, and all the money together stays below the nisab
  NisabUnknown,  // money, and no price to reckon the nisab from
  OwnNisab,      // crops: due when the harvest reaches its nisab by weight
  Due,           // rikaz: due whatever its amount
  InKind,        // livestock: its due named in words, counted in money when priced
};

enum class MoneyVerdict { NoMoney, Reached, NotReached, NoNisab };

struct Verdict {
  std::vector<KindStatus> kinds;  // one per entry, in order
  MoneyVerdict money = MoneyVerdict::NoMoney;
  // Sums fail only beyond the double range.
  Reading moneyTotal = 0.0;  // the money kinds that owe something, added together
  Reading moneyZakat = 0.0;  // their zakat as their panels show it
  Reading grandTotal = 0.0;  // everything due in money after the verdict
};

// Gold, silver, cash and trade investment are added together and weighed against one nisab, the
// view of the majority; every other kind follows its own rule. A kind owes nothing when its
// amount or its zakat is zero, negative or not a number, and then adds nothing to the money.
Verdict Judge(std::span<const KindEntry> kinds, std::optional<double> nisab);

}  // namespace mirvalen
