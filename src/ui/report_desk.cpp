#include "ui/report_desk.h"

#include <QApplication>
#include <QCalendar>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <utility>

#include "ui/control_widget.h"
#include "ui/report_document.h"

namespace mirvalen {

namespace {

// The dialog adds ".pdf" to a name typed without it, and asks before replacing a file.
QString AskWithSaveDialog(QWidget* parent, const QString& offered) {
  QFileDialog dialog(parent, Q("حفظ ملخص الزكاة"), offered, Q("ملفات PDF (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("pdf");
  dialog.selectFile(offered);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

bool AskWithPrintDialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(Q("طباعة ملخص الزكاة"));
  return dialog.exec() == QDialog::Accepted;
}

CalendarDate PartsOf(const QDate& date, const QCalendar& calendar) {
  const QCalendar::YearMonthDay parts = calendar.partsFromDate(date);
  return {parts.year, parts.month, parts.day};
}

// The dialogs belong above the summary window, the modal window that asked for them.
QWidget* DialogParent() {
  return QApplication::activeModalWidget();
}

}  // namespace

ReportDesk::ReportDesk() : ReportDesk(AskWithSaveDialog, AskWithPrintDialog) {}

ReportDesk::ReportDesk(AskSavePath askSavePath, AskPrinter askPrinter)
    : askSavePath_(std::move(askSavePath)), askPrinter_(std::move(askPrinter)) {}

SummaryDate ReportDesk::today() const {
  const QDate date = QDate::currentDate();
  return {PartsOf(date, QCalendar(QCalendar::System::Gregorian)),
          PartsOf(date, QCalendar(QCalendar::System::IslamicCivil))};
}

DeviceOutcome ReportDesk::print(const Report& report) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Q(report.title));
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (!askPrinter_(DialogParent(), printer)) return DeviceOutcome::Cancelled;
  return PaintReport(report, printer) ? DeviceOutcome::Done : DeviceOutcome::Failed;
}

DeviceOutcome ReportDesk::savePdf(const Report& report, std::string_view suggestedName) {
  const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  const QString path = askSavePath_(DialogParent(), documents.filePath(Q(suggestedName)));
  if (path.isEmpty()) return DeviceOutcome::Cancelled;
  return WriteReportPdf(report, path) ? DeviceOutcome::Done : DeviceOutcome::Failed;
}

void ReportDesk::copy(std::string_view text) {
  QApplication::clipboard()->setText(Q(text));
}

}  // namespace mirvalen
