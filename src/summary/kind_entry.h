#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mirvalen {

// How a kind of wealth meets its nisab, which decides how the summary judges it.
enum class NisabRule {
  Money,  // gold, silver, cash, trade investment: added together and weighed against one nisab
  Crops,  // a nisab by weight of the harvest, which the panel does not ask for
  None,   // rikaz: due whatever its amount
  ByHead  // livestock: a nisab by the number of head, its due named in words
};

// One kind of wealth as the summary reads it from its panel, in the selector's order.
struct KindEntry {
  std::string name;
  NisabRule rule = NisabRule::Money;
  std::optional<double> amount;  // what the zakat is computed on; nullopt: not a number
  std::vector<double> rates;     // one per row of rates the panel uses, in its order
  std::optional<double> zakat;   // the zakat the panel shows, in money; nullopt: none
  std::string dueInWords;        // what is due when it is named rather than counted in money
};

}  // namespace mirvalen
