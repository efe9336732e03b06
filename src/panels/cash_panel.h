#pragma once

#include <span>

#include "fields/control.h"
#include "fields/form.h"

namespace mirvalen {

// Zakat on money at 2.5%: cash in hand, savings, current accounts and fixed deposits.
class CashPanel {
 public:
  static std::span<const ControlSpec> controls();
  explicit CashPanel(Form& form);

 private:
  Form& form_;
};

}  // namespace mirvalen
