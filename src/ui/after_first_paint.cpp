#include "ui/after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <utility>

namespace mirvalen {

namespace {

class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget& window, std::function<void()> then)
      : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || painted_) return QObject::eventFilter(watched, event);
    painted_ = true;
    QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
    return false;
  }

 private:
  std::function<void()> then_;
  bool painted_ = false;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> then) {
  new FirstPaint(window, std::move(then));
}

}  // namespace mirvalen
