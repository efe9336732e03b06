/*
 * Hands AfterFirstPaint a callback that prints steady-clock nanoseconds since its epoch, flushes,
 * then quits the event loop.
 */
#include "bench/first_paint.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

#include "ui/after_first_paint.h"

namespace mirvalen::bench {

void QuitAfterFirstPaint(QWidget& window) {
  AfterFirstPaint(window, [] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    // Output into a pipe is block-buffered, so flushing comes before quitting.
    std::fflush(stdout);
    QCoreApplication::quit();
  });
}

}  // namespace mirvalen::bench
