#pragma once

#include <optional>

#include "fields/reading.h"

namespace mirvalen {

inline constexpr double kGoldNisabGrams = 85;
inline constexpr double kSilverNisabGrams = 595;

enum class NisabStandard { Gold, Silver, Lower };
enum class NisabMetal { Gold, Silver };

// The nisab in money and the metal and price it was reckoned from.
struct Nisab {
  double value = 0;
  NisabMetal metal = NisabMetal::Gold;
  double price = 0;
};

// The nisab on the chosen standard from the prices of a gram of gold and of silver. A price
// that is not a number, not above zero, or whose nisab lies beyond the double range is as if not
// given; the lower of the two is the one that can be reckoned when only one can.
std::optional<Nisab> ReckonNisab(Reading goldPrice, Reading silverPrice, NisabStandard standard);

}  // namespace mirvalen
