#include "panels/row_panel.h"

#include "panels/panel_style.h"

namespace mirvalen {

RowPanel::RowPanel(Form& form, const PanelRows& rows) : form_(form), rows_(rows) {
  form.onLeave([this] { fieldLeft(); });
  form.onCommandDone([this] { fieldLeft(); });
}

void RowPanel::entryChanged(std::string_view control) {
  if (!form_.row(control).locked && form_.rejectInvalidEntry(control)) return;
  for (const ZakatRow& row : rows_.rows) {
    if (control == row.weight || control == row.price) {
      form_.writeNumber(row.amount, form_.strict(row.weight) * form_.strict(row.price));
      return;
    }
    if (control == row.amount) {
      form_.writeNumber(row.zakat, form_.strict(row.amount) * row.rate);
      writeSum(rows_.total);
      return;
    }
    if (control == row.zakat) {
      writeSum(rows_.totalZakat);
      return;
    }
  }
}

// Sums read their terms leniently, from the first one on.
void RowPanel::writeSum(const Sum& sum) {
  if (sum.target.empty()) return;
  Reading total = form_.leading(sum.terms.front());
  for (std::string_view term : sum.terms.subspan(1)) total = total + form_.leading(term);
  form_.writeNumber(sum.target, total);
}

void RowPanel::clearWhenNothingIn(std::string_view total) {
  if (form_.typing() || form_.commanding()) {
    waitingTotal_ = total;
    return;
  }
  testNothingIn(total);
}

void RowPanel::testNothingIn(std::string_view total) {
  waitingTotal_ = {};
  if (testing_ || form_.strict(total).isAbove(0)) return;
  testing_ = true;
  for (std::string_view field : rows_.computed) form_.write(field, kZeroText);
  testing_ = false;
  form_.ShowMessage(kNoMoneyMessage, MessageKind::Information, kProgramTitle);
}

void RowPanel::fieldLeft() {
  if (!waitingTotal_.empty()) testNothingIn(waitingTotal_);
}

void RowPanel::clear() {
  for (const Cleared& cleared : rows_.cleared) form_.write(cleared.field, cleared.text);
}

}  // namespace mirvalen
