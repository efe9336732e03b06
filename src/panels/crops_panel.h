#pragma once

#include <span>
#include <string_view>

#include "fields/control.h"
#include "fields/form.h"

namespace mirvalen {

// Zakat on crops and fruits at the rate that fits the way they were watered.
class CropsPanel {
 public:
  static std::span<const ControlSpec> controls();
  explicit CropsPanel(Form& form);

  void Text27_Change();
  void Text34_Change();
  void Text32_Change();
  void Text30_Change();
  void Text31_Change();
  void Text33_Change();
  void Command4_Click();

 private:
  void changeValue(std::string_view value, std::string_view zakat, double rate);
  void writeTotalZakat();

  Form& form_;
};

}  // namespace mirvalen
