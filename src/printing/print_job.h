#pragma once

#include <QString>
#include <functional>

#include "summary/report_devices.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace mirvalen {

// A document to print: its name for the print queue, the window the print dialog belongs above,
// and how to paint it onto the printer page after page (false when the printer cannot be
// painted on).
struct PrintJob {
  QString name;
  QWidget* parent = nullptr;
  std::function<bool(QPagedPaintDevice&)> paint;
};

// Asks which printer and how; false is a cancel.
using AskPrinter = std::function<bool(QWidget* parent, QPrinter& printer)>;

// Prints on A4 through the printer the user chooses.
DeviceOutcome Print(const PrintJob& job, const AskPrinter& ask);

// The platform's print dialog.
bool AskWithPrintDialog(QWidget* parent, QPrinter& printer);

// Qt's printing library is only linked into the printing module, which the program loads the
// first time the user prints: starting the program does not load it. The module's one entry.
using PrintEntry = DeviceOutcome (*)(const PrintJob& job);
inline constexpr char kPrintEntryName[] = "MirvalenPrint";

}  // namespace mirvalen
