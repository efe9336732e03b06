#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fields/exact.h"
#include "panels/panel_description.h"

namespace mirvalen {

// A figure the user typed into a kind's panel, named as a screen reader names its field.
struct KindInput {
  std::string name{};  // "الوزن بالجرام - عيار 21 قيراط"
  std::string text{};  // as the field holds it: "97.15"

  bool operator==(const KindInput&) const = default;
};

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
  // Of its metal with an alloy that is mostly the metal counted by its whole weight, as the
  // Hanafis count it: 21-carat gold is gold (al-Mawsili, al-Mukhtar, «وتعتبر فيهما الغلبة»;
  // al-Marghinani, al-Hidaya, the most being more than half).
  std::optional<Exact> mostlyMetalGrams{};
  // When a figure of the panel is behind its entries: the entry to mend, as the user knows it.
  std::optional<std::string> behind{};
  // What its amount was computed from: the figures typed into its panel, in the panel's order.
  std::vector<KindInput> inputs{};
  std::vector<Herd> herds{};  // of a kind counted by head
};

}  // namespace mirvalen
