#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/control.h"
#include "fields/form.h"
#include "panels/livestock_schedule.h"

namespace mirvalen {

// A panel's handlers, bound to the main window's form for as long as both live.
class PanelHandlers {
 public:
  virtual ~PanelHandlers() = default;
};

// How a kind of wealth meets its nisab, which decides how the zakat summary judges it.
enum class NisabRule {
  Money,     // gold, silver, cash, trade investment: added together and weighed against one nisab
  Crops,     // a nisab by weight of the harvest, which the panel does not ask for
  None,      // rikaz and minerals: no nisab of the summary's own; the schools differ on mines
  ByHead,    // livestock: a nisab by the number of head, its due named in words
  PerPerson  // a measure for each person at the end of Ramadan, not a zakat on wealth
};

// The metal a kind of money is, if any: gold and silver alone have a nisab by weight.
enum class Metal { None, Gold, Silver };

// A field holding a weight in grams of the kind's metal, with the share of pure metal in it:
// 21-carat gold is 21 parts of 24 pure.
struct MetalWeight {
  std::string_view field;
  int pureParts = 1;
  int ofParts = 1;
};

// A herd as its panel holds it: the kind, the number of head, and whether it grazes most of the
// year or is fed.
struct Herd {
  Livestock kind = Livestock::Sheep;
  std::int64_t count = 0;
  bool grazing = true;

  friend bool operator==(const Herd&, const Herd&) = default;
};

// A control's place in the main window's tab order: the controls are visited by rising index.
struct TabStop {
  std::string_view control;
  int index = 0;
};

// A text typed into a control.
struct Entry {
  std::string_view control;
  std::string_view text;
};

// Between the items of a due named in words: "الإبل: حقة؛ الضأن والمعز: شاة".
inline constexpr std::string_view kDueItemSeparator = "؛ ";

// One kind of wealth as its panel unit describes it: everything the main window and anything
// that reads across panels need to know of it.
struct PanelDescription {
  std::string_view name;      // in English, for file names: "gold"
  std::string_view kindName;  // in Arabic, as the summary and report name it: "الذهب"
  ControlSpec option;         // its row in the kind selector, captioned with the kind
  std::span<const ControlSpec> controls;  // its control table, the panel's frame first
  std::span<const TabStop> tabStops;      // its option and controls in the main window's order
  std::span<const double> rates;          // what its zakat is taken at, a rate a row if they differ
  NisabRule nisab = NisabRule::Money;
  Metal metal = Metal::None;
  std::span<const MetalWeight> weights = {};           // of the metal, for the nisab by weight
  std::unique_ptr<PanelHandlers> (*bind)(Form& form);  // makes its handlers on the main window
  std::span<const Entry> example = {};  // what the program's pictures type into it, if anything
  // For a kind paid in kind: what its panel shows as due, in words, its items (a herd each)
  // separated by kDueItemSeparator; empty when nothing is.
  std::string (*dueInWords)(const Form& form) = nullptr;
  // For a kind counted by head: its herds as entered, those of no head or no count left out.
  std::vector<Herd> (*herds)(const Form& form) = nullptr;

  // The kind as the selector names it: "زكاة الذهب".
  std::string_view caption() const { return option.text; }
  std::string_view frame() const { return controls.front().name; }
  // The first field of the panel with the role; empty when it has none.
  std::string_view field(FieldRole role) const;
  // What the panel's zakat is taken from: its total, net or only value.
  std::string_view total() const { return field(FieldRole::Total); }
  std::string_view zakatDue() const { return field(FieldRole::ZakatDue); }
};

// A panel unit's bind: its handlers made on the form and bound from the panel's one table.
template <class Panel, const auto& handlers>
std::unique_ptr<PanelHandlers> BindPanel(Form& form) {
  auto panel = std::make_unique<Panel>(form);
  form.bind<Panel>(*panel, handlers);
  return panel;
}

}  // namespace mirvalen
