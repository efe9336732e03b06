#pragma once

#include <functional>

class QWidget;

namespace mirvalen {

// Called once the main window has been shown, before the event loop starts.
using MainWindowShown = std::function<void(QWidget& mainWindow)>;

// The whole program, from the command line to the end of its event loop; returns the exit
// status. main() runs it as it is; the start-up benchmark passes a hook to time the first paint.
int RunProgram(int argc, char* argv[], const MainWindowShown& shown = {});

}  // namespace mirvalen
