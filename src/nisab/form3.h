#pragma once

#include "fields/form.h"
#include "fields/platform.h"

namespace mirvalen {

// The nisab window: turns the day's gold and silver prices into the nisab.
class Form3 : public Form {
 public:
  // Loads the window: layout texts, no handler runs, then Form_Load.
  Form3(MessageSink& sink, Platform& platform);

 private:
  Platform& platform_;
};

}  // namespace mirvalen
