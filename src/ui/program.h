#pragma once

#include <functional>
#include <string>

class QWidget;

namespace mirvalen {

// The folder the zakat book is kept in: $XDG_DATA_HOME/mirvalen, or ~/.local/share/mirvalen when
// XDG_DATA_HOME is unset or not a whole path; %LOCALAPPDATA%\\mirvalen on Windows.
std::string BookFolder();

// Called once the main window has been shown, before the event loop starts.
using MainWindowShown = std::function<void(QWidget& mainWindow)>;

// The whole program, from the command line to the end of its event loop; returns the exit
// status. main() runs it as it is; the start-up benchmark passes a hook to time the first paint.
int RunProgram(int argc, char* argv[], const MainWindowShown& shown = {});

}  // namespace mirvalen
