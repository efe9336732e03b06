#pragma once

#include <span>

#include "fields/control.h"
#include "fields/form.h"

namespace mirvalen {

// Zakat on a trade: stock and deferred sales less advance payments and doubtful debts.
class InvestmentPanel {
 public:
  static std::span<const ControlSpec> controls();
  explicit InvestmentPanel(Form& form);

 private:
  Form& form_;
};

}  // namespace mirvalen
