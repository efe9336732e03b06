#pragma once

#include <span>
#include <string_view>

#include "fields/form.h"
#include "panels/panel_description.h"

namespace mirvalen {

// A row of a panel: the amount its zakat is taken from (typed, or its weight times its price)
// and its zakat at the row's rate.
struct ZakatRow {
  std::string_view weight = {};  // empty where the user types the amount itself
  std::string_view price = {};
  std::string_view amount = {};
  std::string_view zakat = {};
  double rate = 0;
};

// A field holding the sum of other fields' texts as they stand, in this order.
struct Sum {
  std::string_view target = {};  // empty: the panel has no such sum
  std::span<const std::string_view> terms = {};
};

// A field that a new calculation sets back, and the text it gets.
struct Cleared {
  std::string_view field;
  std::string_view text = kZeroText;
};

// A panel's rows, sums and clearing, the data its handlers' shared steps work on.
struct PanelRows {
  std::span<const ZakatRow> rows = {};
  Sum total = {};
  Sum totalZakat = {};
  std::span<const Cleared> cleared = {};
  // What the no-money test sets back to the zero text: the fields the panel computes, never a
  // weight, price or amount the user typed.
  std::span<const std::string_view> computed = {};
};

// The steps that the panels share: a handler of a panel names its step and its field.
class RowPanel : public PanelHandlers {
 public:
  RowPanel(Form& form, const PanelRows& rows);

 protected:
  // A weight or price gives its row's amount; an amount its row's zakat and then the total; a
  // row's zakat the total zakat. A field the user can type into is judged first.
  void entryChanged(std::string_view control);
  // The no-money test: a total that is not above zero (or cannot be read) clears what the panel
  // computed, and says so once the clearing's own writes are done. While the user types it
  // waits until they leave the field, so that "0.5" is not judged at its "0"; during a command
  // until the command's writes are done, so that the box stands over the panel as they left it.
  void clearWhenNothingIn(std::string_view total);
  // A new calculation: every cleared field set back, in the table's order.
  void clear();

  Form& form_;

 private:
  void writeSum(const Sum& sum);
  void testNothingIn(std::string_view total);
  void fieldLeft();

  const PanelRows& rows_;
  std::string_view waitingTotal_;  // the total to judge when the user leaves or the command ends
  bool testing_ = false;           // the test's own clearing must not run it again
};

}  // namespace mirvalen
