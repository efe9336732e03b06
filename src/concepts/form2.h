#pragma once

#include "fields/form.h"
#include "fields/platform.h"

namespace mirvalen {

// The concepts window: nineteen topics of the rules of zakat, and the way back.
class Form2 : public Form {
 public:
  // Loads the window: layout texts, no handler runs, then Form_Load.
  Form2(MessageSink& sink, Platform& platform);

  void Form_Load();
  void Topic_Click(int topic);  // Command1_Click to Command18_Click
  void Command19_Click();
  void Command20_Click();
  // Its close button goes back to the main window, as its back button does.
  bool Form_QueryUnload() override;

 private:
  Platform& platform_;
};

}  // namespace mirvalen
