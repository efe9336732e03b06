#pragma once

#include <optional>
#include <span>
#include <vector>

#include "fields/exact.h"
#include "summary/nisab.h"

namespace mirvalen {

// A past year whose zakat was not paid, as the user remembers it: the wealth in money held at
// its end and that year's prices of a gram of pure gold and of silver.
struct MissedYear {
  int hijriYear = 0;
  Exact wealth;
  Exact goldPrice;
  Exact silverPrice;
  NisabStandard standard = NisabStandard::Lower;

  bool operator==(const MissedYear&) const = default;
};

// A missed year reckoned two ways: with the zakat owed for the years before it taken off its
// wealth first, and on its whole wealth.
struct MissedYearFigures {
  int hijriYear = 0;
  std::optional<Nisab> nisab;  // nullopt when neither price is above zero
  Exact pool;                  // the wealth less the zakat owed for the years before
  Exact due;                   // on the pool
  Exact dueOnWhole;            // on the whole wealth, as if nothing were owed before
};

// The years in order, oldest first, whatever order they come in.
std::vector<MissedYearFigures> ReckonMissedYears(std::span<const MissedYear> years);

}  // namespace mirvalen
