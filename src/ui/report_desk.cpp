#include "ui/report_desk.h"

#include <QApplication>
#include <QCalendar>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QProgressDialog>
#include <QStandardPaths>
#include <cstdio>
#include <utility>

#include "book/book.h"
#include "ui/control_widget.h"
#include "ui/report_document.h"

namespace mirvalen {

namespace {

// What the save dialog says of each kind of file the program writes, by its suffix.
struct FileKind {
  const char* suffix;
  const char* title;
  const char* filter;
};
constexpr FileKind kFileKinds[] = {
    {"pdf", "حفظ ملخص الزكاة", "ملفات PDF (*.pdf)"},
    {"csv", "حفظ دفعات العام", "ملفات CSV (*.csv)"},
    {"sqlite", "تصدير سجل الزكاة", "سجل الزكاة (*.sqlite)"},
};

// The kind of the file at the path, by its suffix; a PDF when none is known.
const FileKind& KindOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  const FileKind* kind = &kFileKinds[0];
  for (const FileKind& known : kFileKinds) {
    if (suffix == QLatin1String(known.suffix)) kind = &known;
  }
  return *kind;
}

// The dialog adds the suffix to a name typed without it, and asks before replacing a file.
QString AskWithSaveDialog(QWidget* parent, const QString& offered) {
  const FileKind* kind = &KindOf(offered);
  QFileDialog dialog(parent, Q(kind->title), offered, Q(kind->filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(kind->suffix);
  dialog.selectFile(offered);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

DeviceOutcome PrintThroughModule(const PrintJob& job) {
  const PrintEntry print = PrintingModuleEntry();
  return print ? print(job) : DeviceOutcome::Failed;
}

CalendarDate PartsOf(const QDate& date, const QCalendar& calendar) {
  const QCalendar::YearMonthDay parts = calendar.partsFromDate(date);
  return {parts.year, parts.month, parts.day};
}

// A new account has no documents folder until something makes it: make it, so that the first
// save goes where the user looks for documents; the home folder when it cannot be made.
QDir OfferedFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir().mkpath(documents)) return QDir(documents);
  return QDir::home();
}

QString AskWithOpenDialog(QWidget* parent, const QString& filter) {
  QFileDialog dialog(parent, Q("استيراد سجل الزكاة"), OfferedFolder().path(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

// The dialogs belong above the summary window, the modal window that asked for them.
QWidget* DialogParent() {
  return QApplication::activeModalWidget();
}

}  // namespace

PrintEntry PrintingModuleEntry() {
  // Only ever the module installed with the program: the path is fixed when the program is
  // built, and taken from the program's own folder, never from the environment.
  static const PrintEntry entry = [] {
    QLibrary module(
        QDir(QCoreApplication::applicationDirPath()).filePath(MIRVALEN_PRINTING_MODULE));
    const auto found = reinterpret_cast<PrintEntry>(module.resolve(kPrintEntryName));
    if (!found) {
      std::fprintf(stderr, "mirvalen: cannot print: %s\n", qPrintable(module.errorString()));
    }
    return found;
  }();
  return entry;
}

ReportDesk::ReportDesk() : ReportDesk(AskWithSaveDialog, PrintThroughModule, AskWithOpenDialog) {}

ReportDesk::ReportDesk(AskSavePath askSavePath, Printing printing, AskOpenPath askOpenPath)
    : askSavePath_(std::move(askSavePath)),
      askOpenPath_(askOpenPath ? std::move(askOpenPath) : AskWithOpenDialog),
      printing_(std::move(printing)) {}

SummaryDate ReportDesk::today() const {
  const QDate date = QDate::currentDate();
  return {PartsOf(date, QCalendar(QCalendar::System::Gregorian)),
          PartsOf(date, QCalendar(QCalendar::System::IslamicCivil))};
}

DeviceOutcome ReportDesk::print(const Report& report) {
  return printing_({Q(report.title), DialogParent(), [&report](QPagedPaintDevice& printer) {
                      return PaintReport(report, printer);
                    }});
}

SaveOutcome ReportDesk::savePdf(const Report& report, std::string_view suggestedName) {
  const QString path = askSavePath_(DialogParent(), OfferedFolder().filePath(Q(suggestedName)));
  if (path.isEmpty()) return {.outcome = DeviceOutcome::Cancelled, .file = {}, .failure = {}};
  return WriteReportPdf(report, path);
}

void ReportDesk::copy(std::string_view text) {
  QApplication::clipboard()->setText(Q(text));
}

SaveOutcome ReportDesk::saveFile(std::string_view bytes, std::string_view suggestedName) {
  const QString path = askSavePath_(DialogParent(), OfferedFolder().filePath(Q(suggestedName)));
  if (path.isEmpty()) return {.outcome = DeviceOutcome::Cancelled, .file = {}, .failure = {}};
  // A copy of the book is as private as the book.
  const bool onlyTheUser = QFileInfo(Q(suggestedName)).suffix() == QLatin1String("sqlite");
  return WriteFileWhole(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), path,
                        onlyTheUser);
}

// A moment, in milliseconds: writing that takes longer shows how far it has come.
constexpr int kMoment = 400;

SaveOutcome ReportDesk::saveWritten(std::string_view suggestedName, const FileWriting& write) {
  const QString path = askSavePath_(DialogParent(), OfferedFolder().filePath(Q(suggestedName)));
  if (path.isEmpty()) return {.outcome = DeviceOutcome::Cancelled, .file = {}, .failure = {}};
  constexpr int kSteps = 1000;
  QProgressDialog progress(Q("يُكتب " + QuotedPath(path.toStdString()) + "…"), Q("إيقاف"), 0, kSteps,
                           DialogParent());
  progress.setWindowTitle(Q(KindOf(path).title));
  // Above its window only, which waits for it; the events of the dialog go on meanwhile.
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(kMoment);
  progress.setAutoReset(false);
  progress.setValue(0);
  const bool written = write(path.toStdString(), [&progress](double done) {
    progress.setValue(static_cast<int>(done * kSteps));
    return !progress.wasCanceled();
  });
  if (!written) return {.outcome = DeviceOutcome::Cancelled, .file = {}, .failure = {}};
  return {.outcome = DeviceOutcome::Done, .file = path.toStdString(), .failure = {}};
}

std::string ReportDesk::chooseFile(std::string_view suffix) {
  const std::string_view extension = suffix.substr(suffix.find_first_not_of('.'));
  QString filter = Q("*.") + Q(extension);
  for (const FileKind& known : kFileKinds) {
    if (extension == known.suffix) filter = Q(known.filter);
  }
  return askOpenPath_(DialogParent(), filter).toStdString();
}

}  // namespace mirvalen
