#pragma once

#include <span>
#include <string_view>

#include "fields/control.h"
#include "fields/form.h"

namespace mirvalen {

// Zakat on gold of three purities: each row's value and zakat, the totals, and a cleared panel when
// nothing is left.
class GoldPanel {
 public:
  static std::span<const ControlSpec> controls();
  explicit GoldPanel(Form& form);

  void Text1_Change();
  void Text2_Change();
  void Text3_Change();
  void Text4_Change();
  void Text5_Change();
  void Text6_Change();
  void Text7_Change();
  void Text8_Change();
  void Text9_Change();
  void Text10_Change();
  void Text11_Change();
  void Text12_Change();
  void Text14_Change();
  void Command1_Click();

 private:
  void writeValue(std::string_view weight, std::string_view price, std::string_view value);
  void writeTotalValue();
  void writeTotalZakat();
  void writeZeroIntoRows();

  Form& form_;
};

}  // namespace mirvalen
