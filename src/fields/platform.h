#pragma once

#include "fields/control.h"

namespace mirvalen {

class Form;

// What the operating system and the window toolkit do for the program's windows: the one
// place that loads, shows, hides and unloads them.
class Platform {
 public:
  virtual ~Platform() = default;
  // Whether another copy of the program was already running when this one started.
  virtual bool anotherCopyRunning() const = 0;
  // Loads the window unless it is loaded already, and shows it; returns once it is shown (or,
  // for a dialog above another window, once it has closed again).
  virtual void showModal(WindowId window) = 0;
  // Takes the window off the screen; it stays loaded with everything in it.
  virtual void hide(Form& window) = 0;
  // Closes the window and forgets everything in it.
  virtual void unload(Form& window) = 0;
  // Ends the program at once.
  virtual void quit() = 0;
};

}  // namespace mirvalen
