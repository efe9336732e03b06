#pragma once

#include <QString>
#include <functional>

#include "summary/report_devices.h"

class QPrinter;
class QWidget;

namespace mirvalen {

// The summary's devices on the desktop: the system clock in both calendars, the platform's print
// and save dialogs, PDF files and the clipboard.
class ReportDesk : public ReportDevices {
 public:
  // Asks where to save, offering a path; an empty answer is a cancel.
  using AskSavePath = std::function<QString(QWidget* parent, const QString& offered)>;
  // Asks which printer and how; false is a cancel.
  using AskPrinter = std::function<bool(QWidget* parent, QPrinter& printer)>;

  ReportDesk();
  ReportDesk(AskSavePath askSavePath, AskPrinter askPrinter);

  SummaryDate today() const override;
  DeviceOutcome print(const Report& report) override;
  DeviceOutcome savePdf(const Report& report, std::string_view suggestedName) override;
  void copy(std::string_view text) override;

 private:
  AskSavePath askSavePath_;
  AskPrinter askPrinter_;
};

}  // namespace mirvalen
