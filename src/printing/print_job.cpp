#include "printing/print_job.h"

#include <QPrintDialog>
#include <QPrinter>

namespace mirvalen {

DeviceOutcome Print(const PrintJob& job, const AskPrinter& ask) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(job.name);
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (!ask(job.parent, printer)) return DeviceOutcome::Cancelled;
  return job.paint(printer) ? DeviceOutcome::Done : DeviceOutcome::Failed;
}

bool AskWithPrintDialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("طباعة ملخص الزكاة"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace mirvalen
