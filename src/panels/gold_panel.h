#pragma once

#include <span>

#include "fields/control.h"
#include "fields/form.h"

namespace mirvalen {

// Zakat on gold of three purities: each row's value and zakat, the totals, and a cleared panel when
// nothing is left.
class GoldPanel {
 public:
  static std::span<const ControlSpec> controls();
  explicit GoldPanel(Form& form);

 private:
  Form& form_;
};

}  // namespace mirvalen
