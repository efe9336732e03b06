#pragma once

#include "fields/form.h"
#include "fields/platform.h"

namespace mirvalen {

// The concepts window: nineteen topics of the rules of zakat, and the way back.
class Form2 : public Form {
 public:
  // Loads the window: layout texts, no handler runs, then Form_Load.
  Form2(MessageSink& sink, Platform& platform);

 private:
  Platform& platform_;
};

}  // namespace mirvalen
