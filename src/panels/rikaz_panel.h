#pragma once

#include <span>

#include "fields/control.h"
#include "fields/form.h"

namespace mirvalen {

// Zakat on rikaz and minerals: one fifth of the current value.
class RikazPanel {
 public:
  static std::span<const ControlSpec> controls();
  explicit RikazPanel(Form& form);

  void Text38_Change();
  void Command6_Click();

 private:
  Form& form_;
};

}  // namespace mirvalen
