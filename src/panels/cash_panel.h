#pragma once

#include <span>
#include <string_view>

#include "fields/control.h"
#include "fields/form.h"

namespace mirvalen {

// Zakat on money at 2.5%: cash in hand, savings, current accounts and fixed deposits.
class CashPanel {
 public:
  static std::span<const ControlSpec> controls();
  explicit CashPanel(Form& form);

  void Text29_Change();
  void Text21_Change();
  void Text23_Change();
  void Text25_Change();
  void Text28_Change();
  void Text22_Change();
  void Text24_Change();
  void Text26_Change();
  void Command3_Click();

 private:
  void changeAmount(std::string_view amount, std::string_view zakat);
  void writeTotalZakat();

  Form& form_;
};

}  // namespace mirvalen
