#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace mirvalen {

// Reads a result out to a screen reader when it changes away from the keyboard focus. Qt 6.4's
// bridge to AT-SPI has no announcements and no live regions, and a screen reader speaks text
// changes of the focused field only; what it does present unasked is a notification that
// appears. So the announcer is an empty notification object of the window that appears anew,
// named after the result and its value, once the user pauses. It is hidden until then, so that a
// window coming up says nothing but its own title and focus.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* window);

  // The field's text changed: read it out after the pause, unless another change comes first.
  void changed(QWidget* field);

  // Nothing waiting is read out, and nothing read out before appears again with the window: a
  // window or panel coming back on screen has nothing new to say.
  void quiet();

 private:
  void announce();

  QTimer pause_;
  QPointer<QWidget> field_;
};

}  // namespace mirvalen
