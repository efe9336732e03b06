#pragma once

#include <QString>
#include <functional>

#include "printing/print_job.h"
#include "summary/report_devices.h"

class QWidget;

namespace mirvalen {

// The summary's devices on the desktop: the system clock in both calendars, the platform's print
// and save dialogs, PDF files and the clipboard.
class ReportDesk : public ReportDevices {
 public:
  // Asks where to save, offering a path; an empty answer is a cancel.
  using AskSavePath = std::function<QString(QWidget* parent, const QString& offered)>;
  // Asks which file to open, of the kind a filter names; an empty answer is a cancel.
  using AskOpenPath = std::function<QString(QWidget* parent, const QString& filter)>;
  // Prints a job, asking which printer and how.
  using Printing = std::function<DeviceOutcome(const PrintJob& job)>;

  // The platform's dialogs; printing through the printing module, loaded when first asked for.
  ReportDesk();
  ReportDesk(AskSavePath askSavePath, Printing printing, AskOpenPath askOpenPath = {});

  SummaryDate today() const override;
  DeviceOutcome print(const Report& report) override;
  SaveOutcome savePdf(const Report& report, std::string_view suggestedName) override;
  void copy(std::string_view text) override;
  SaveOutcome saveFile(std::string_view bytes, std::string_view suggestedName) override;
  SaveOutcome saveWritten(std::string_view suggestedName, const FileWriting& write) override;
  std::string chooseFile(std::string_view suffix) override;

 private:
  AskSavePath askSavePath_;
  AskOpenPath askOpenPath_;
  Printing printing_;
};

// The printing module's entry, loaded from beside the program (MIRVALEN_PRINTING_MODULE, a path
// from the program's folder) the first time; null when the module cannot be loaded.
PrintEntry PrintingModuleEntry();

}  // namespace mirvalen
