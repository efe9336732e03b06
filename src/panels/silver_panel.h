#pragma once

#include <span>

#include "fields/control.h"
#include "fields/form.h"

namespace mirvalen {

// Zakat on silver: weight times price gives the value, and 2.5% of the value the zakat.
class SilverPanel {
 public:
  static std::span<const ControlSpec> controls();
  explicit SilverPanel(Form& form);

  void Text15_Change();
  void Text16_Change();
  void Text17_Change();
  void Command2_Click();

 private:
  void writeValue();

  Form& form_;
};

}  // namespace mirvalen
