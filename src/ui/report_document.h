#pragma once

#include <QString>
#include <memory>

#include "summary/report.h"
#include "summary/report_devices.h"

class QPagedPaintDevice;
class QTextDocument;

namespace mirvalen {

// The report laid out right to left for a page: title, dates, prices and nisab, the table of
// kinds, the verdict, the grand total, the figures each kind was computed from and the footer.
std::unique_ptr<QTextDocument> ReportDocument(const Report& report);

// Paints the report onto a printer or a PDF writer, page after page, the figures behind it on a
// page of their own when they do not fit after it; false when the device cannot be painted on.
bool PaintReport(const Report& report, QPagedPaintDevice& device);

// Writes the report as an A4 PDF into a temporary file beside the path and renames it into place
// once it is whole: a failure leaves no file, and an earlier file at the path as it was, and
// says why when the system does.
SaveOutcome WriteReportPdf(const Report& report, const QString& path);
// Writes the bytes to the path whole, or leaves what was there as it was; a file only the user
// reads from the moment it is made, when asked.
SaveOutcome WriteFileWhole(const QByteArray& bytes, const QString& path, bool onlyTheUser = false);

}  // namespace mirvalen
