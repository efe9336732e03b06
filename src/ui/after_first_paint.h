#pragma once

#include <functional>

class QWidget;

namespace mirvalen {

// Runs then once the window has been painted for the first time: queued from its first paint,
// so that it runs when the whole window is painted and flushed, not only its root.
void AfterFirstPaint(QWidget& window, std::function<void()> then);

}  // namespace mirvalen
