#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fields/exact.h"
#include "panels/panel_description.h"

namespace mirvalen {

// One kind of wealth as the summary reads it from its panel, in the selector's order.
struct KindEntry {
  std::string name{};
  NisabRule rule = NisabRule::Money;
  std::optional<Exact> amount{};  // what the zakat is computed on; nullopt: not a number
  std::vector<double> rates{};    // one per row of rates the panel uses, in its order
  std::optional<Exact> zakat{};   // the zakat the panel shows, in money; nullopt: none
  std::string dueInWords{};       // what is due when it is named rather than counted in money
  Metal metal = Metal::None;
  std::optional<Exact> pureGrams{};  // of its metal; nullopt when a weight is not a number
  // When a figure of the panel is behind its entries: the entry to mend, as the user knows it.
  std::optional<std::string> behind{};
};

}  // namespace mirvalen
