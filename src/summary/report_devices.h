#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "summary/report.h"
#include "summary/summary_date.h"

namespace mirvalen {

enum class DeviceOutcome { Done, Cancelled, Failed };

// Why a file could not be written, as far as the system says.
enum class SaveFailure { Unknown, FolderMissing, FolderRefused, NoRoom };

// What became of a save: the file written, or why nothing was.
struct SaveOutcome {
  DeviceOutcome outcome = DeviceOutcome::Cancelled;
  std::string file;  // the whole path, when done
  SaveFailure failure = SaveFailure::Unknown;
};

// What the summary asks of the system: today's date, the printer, a file, the clipboard.
class ReportDevices {
 public:
  virtual ~ReportDevices() = default;
  virtual SummaryDate today() const = 0;
  // Prints through the platform's print dialog.
  virtual DeviceOutcome print(const Report& report) = 0;
  // Asks where to save, offering the suggested name in a folder that exists, and writes the
  // report there as a PDF; a save that fails leaves no file behind.
  virtual SaveOutcome savePdf(const Report& report, std::string_view suggestedName) = 0;
  virtual void copy(std::string_view text) = 0;
  // Asks where to save, as for the PDF, a file of the kind its suggested name ends with (".csv",
  // ".sqlite"), and writes the bytes there whole or not at all.
  virtual SaveOutcome saveFile(std::string_view bytes, std::string_view suggestedName) = 0;
  // Writes a file at the path given, telling how far it has come (0 to 1) as it goes, which
  // stops it by answering false; false when it was stopped.
  using FileWriting = std::function<bool(const std::string& file,
                                         const std::function<bool(double done)>& progress)>;
  // Asks where to save, as for the PDF, a file of the kind its suggested name ends with, and has
  // it written there, showing how far it has come, with a way to stop it, when that takes more
  // than a moment. What the writing throws goes to the caller.
  virtual SaveOutcome saveWritten(std::string_view suggestedName, const FileWriting& write) = 0;
  // Asks which file of a kind (".sqlite") to open, in the platform's own dialog; the whole path,
  // or empty when the user chose none.
  virtual std::string chooseFile(std::string_view suffix) = 0;
};

}  // namespace mirvalen
