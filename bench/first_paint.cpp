#include "bench/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace mirvalen::bench {

namespace {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || painted_) return QObject::eventFilter(watched, event);
    painted_ = true;
    // Queued, so that it runs once the whole window is painted and flushed, not only its root.
    QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
    return false;
  }

 private:
  static void report() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    QCoreApplication::quit();
  }

  bool painted_ = false;
};

}  // namespace

void QuitAfterFirstPaint(QWidget& window) {
  new FirstPaint(window);
}

}  // namespace mirvalen::bench
