#pragma once

#include <optional>

#include "fields/exact.h"
#include "reckoning/nisab_weights.h"

namespace mirvalen {

enum class NisabStandard { Gold, Silver, Lower };
enum class NisabMetal { Gold, Silver };

// The nisab in money, to the cent, and the metal and price it was reckoned from.
struct Nisab {
  Exact value;
  NisabMetal metal = NisabMetal::Gold;
  Exact price;
};

// The nisab on the chosen standard from the prices of a gram of gold and of silver. A price
// that is not above zero is as if not given; the lower of the two is the one that can be
// reckoned when only one can. A price too large to add gives a nisab too large as well.
std::optional<Nisab> ReckonNisab(const std::optional<Exact>& goldPrice,
                                 const std::optional<Exact>& silverPrice, NisabStandard standard);

}  // namespace mirvalen
