#pragma once

#include <span>

#include "fields/control.h"
#include "fields/form.h"
#include "fields/reading.h"

namespace mirvalen {

// Zakat on a trade: stock and deferred sales less advance payments and doubtful debts.
class InvestmentPanel {
 public:
  static std::span<const ControlSpec> controls();
  explicit InvestmentPanel(Form& form);

  void Text37_Change();
  void Text41_Change();
  void Text43_Change();
  void Text44_Change();
  void Text39_Change();
  void Command5_Click();

 private:
  Reading net() const;

  Form& form_;
};

}  // namespace mirvalen
