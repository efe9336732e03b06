#pragma once

#include <QString>
#include <memory>

#include "app/form1.h"
#include "concepts/form2.h"
#include "fields/form.h"
#include "fields/platform.h"
#include "nisab/form3.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"
#include "ui/control_widget.h"
#include "ui/form_window.h"

namespace mirvalen {

// One window alone on screen for a test, with the recording sink and platform its form reports
// to. A test class derives from it beside QObject.
class WindowAlone {
 protected:
  // Loads the window named "Form1", "Form2" or "Form3" alone on screen, with every panel and
  // method frame built: a hidden frame's controls are built when it is first shown, so each is
  // shown once before the window goes back to the frame it opens with.
  void open(const QString& name) {
    window.reset();
    if (name == "Form2") {
      form = std::make_unique<Form2>(sink, platform);
    } else if (name == "Form3") {
      form = std::make_unique<Form3>(sink, platform);
    } else {
      form = std::make_unique<Form1>(sink, platform);
    }
    window = std::make_unique<FormWindow>(
        *form, nullptr, [] {}, ProgramIcon());
    window->showCentred(nullptr);
    for (const ControlSpec* row : form->controls()) {
      if (row->kind == ControlKind::Option) form->click(row->name);
    }
    if (name == "Form1") form->click("Option2");
    if (name == "Form3") form->click("Option3");
  }

  void close() {
    window.reset();
    form.reset();
  }

  RecordingSink sink;
  RecordingPlatform platform;
  std::unique_ptr<Form> form;
  std::unique_ptr<FormWindow> window;
};

}  // namespace mirvalen
