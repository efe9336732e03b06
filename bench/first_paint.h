#pragma once

class QWidget;

namespace mirvalen::bench {

// Ends the program once the window has been painted for the first time, after printing on
// standard output the moment it was painted (steady clock, nanoseconds). The start-up runner
// subtracts that from the moment it started the process.
void QuitAfterFirstPaint(QWidget& window);

}  // namespace mirvalen::bench
