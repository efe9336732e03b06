#pragma once

#include <span>

#include "fields/control.h"
#include "fields/form.h"

namespace mirvalen {

// Zakat on crops and fruits at the rate that fits the way they were watered.
class CropsPanel {
 public:
  static std::span<const ControlSpec> controls();
  explicit CropsPanel(Form& form);

 private:
  Form& form_;
};

}  // namespace mirvalen
