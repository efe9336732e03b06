#include "ui/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cerrno>

#include "ui/control_widget.h"
#include "ui/look.h"

namespace mirvalen {

namespace {

constexpr qreal kBodyPoints = 11;
constexpr qreal kTitlePoints = 20;
constexpr qreal kTotalPoints = 16;
constexpr qreal kSmallPoints = 9;
constexpr qreal kMarginMillimetres = 20;
constexpr QRgb kHeadBackground = 0x0A246A;  // the dark blue of the windows' column heads
constexpr QRgb kMutedText = 0x555555;
constexpr std::string_view kEntryMark = "• ";
// Marks the paragraph that heads the figures the report was computed from.
constexpr int kHeadsInputs = QTextFormat::UserProperty;

QTextCharFormat Characters(qreal points, bool bold = false, QRgb colour = 0x000000) {
  QTextCharFormat format;
  QFont font = ProgramFont();
  font.setPointSizeF(points);
  font.setBold(bold);
  format.setFont(font);
  format.setForeground(QColor::fromRgb(colour));
  return format;
}

QTextBlockFormat Paragraph(Qt::Alignment alignment = Qt::AlignRight, qreal spaceAfter = 4) {
  QTextBlockFormat format;
  format.setLayoutDirection(Qt::RightToLeft);
  format.setAlignment(alignment | Qt::AlignAbsolute);
  format.setBottomMargin(spaceAfter);
  return format;
}

void AddParagraph(QTextCursor& cursor, std::string_view text, const QTextCharFormat& characters,
                  const QTextBlockFormat& paragraph = Paragraph()) {
  cursor.insertBlock(paragraph, characters);
  cursor.insertText(Q(text), characters);
}

// The kinds table's columns: kind, amount, rate, zakat, note; the comparison's: kind and the four
// schools.
const QList<QTextLength> kKindsWidths = {
    QTextLength(QTextLength::PercentageLength, 18), QTextLength(QTextLength::PercentageLength, 17),
    QTextLength(QTextLength::PercentageLength, 12), QTextLength(QTextLength::PercentageLength, 15),
    QTextLength(QTextLength::PercentageLength, 38)};
const QList<QTextLength> kSchoolsWidths = {
    QTextLength(QTextLength::PercentageLength, 16), QTextLength(QTextLength::PercentageLength, 21),
    QTextLength(QTextLength::PercentageLength, 21), QTextLength(QTextLength::PercentageLength, 21),
    QTextLength(QTextLength::PercentageLength, 21)};

void AddTable(QTextCursor& cursor, const ReportRow& heads, const std::vector<ReportRow>& rowsBelow,
              const QList<QTextLength>& widths) {
  QTextTableFormat format;
  format.setLayoutDirection(Qt::RightToLeft);
  format.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setBorder(0.5);
  format.setBorderCollapse(true);
  format.setCellPadding(4);
  format.setCellSpacing(0);
  format.setHeaderRowCount(1);
  format.setColumnWidthConstraints(widths);
  const int rows = static_cast<int>(rowsBelow.size()) + 1;
  QTextTable* table = cursor.insertTable(rows, kReportColumns, format);
  const QTextCharFormat head = Characters(kBodyPoints, true, 0xFFFFFF);
  const QTextCharFormat body = Characters(kBodyPoints);
  for (int row = 0; row < rows; ++row) {
    const ReportRow& cells = row == 0 ? heads : rowsBelow[row - 1];
    for (int column = 0; column < kReportColumns; ++column) {
      QTextTableCell cell = table->cellAt(row, column);
      if (row == 0) {
        QTextCharFormat shade = cell.format();
        shade.setBackground(QColor::fromRgb(kHeadBackground));
        cell.setFormat(shade);
      }
      QTextCursor inCell = cell.firstCursorPosition();
      inCell.setBlockFormat(Paragraph(Qt::AlignRight, 0));
      inCell.insertText(Q(cells[column]), row == 0 ? head : body);
    }
  }
  cursor.movePosition(QTextCursor::End);
}

// The figures each kind was computed from: a kind's name, then its figures a line each, marked
// as the plain text marks them.
void AddInputs(QTextCursor& cursor, const Report& report) {
  if (report.inputs.empty()) return;
  QTextBlockFormat heading = Paragraph(Qt::AlignRight, 6);
  heading.setProperty(kHeadsInputs, true);
  AddParagraph(cursor, report.inputsHeading, Characters(kBodyPoints, true), heading);
  for (const ReportInputs& kind : report.inputs) {
    AddParagraph(cursor, kind.kind, Characters(kBodyPoints, true), Paragraph(Qt::AlignRight, 2));
    for (const std::string& figure : kind.entries) {
      AddParagraph(cursor, std::string(kEntryMark) + figure, Characters(kBodyPoints),
                   Paragraph(Qt::AlignRight, 2));
    }
  }
  QTextBlockFormat last = cursor.blockFormat();
  last.setBottomMargin(24);
  cursor.setBlockFormat(last);
}

// The four schools side by side on a page of their own, with the questions behind their figures.
void AddComparison(QTextCursor& cursor, const Report& report) {
  if (report.comparisonRows.empty()) return;
  QTextBlockFormat title = Paragraph(Qt::AlignHCenter, 10);
  title.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  AddParagraph(cursor, report.comparisonTitle, Characters(kTitlePoints, true), title);
  AddTable(cursor, report.comparisonHeads, report.comparisonRows, kSchoolsWidths);
  AddParagraph(cursor, report.comparisonLegend, Characters(kSmallPoints, false, kMutedText),
               Paragraph(Qt::AlignRight, 12));
  AddParagraph(cursor, report.schools, Characters(kBodyPoints), Paragraph(Qt::AlignRight, 24));
}

// The figures start a page of their own when they would not end on the page they start on, so
// that they are read together, after the report they stand behind.
void KeepInputsTogether(QTextDocument& document) {
  const qreal pageHeight = document.pageSize().height();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!block.blockFormat().hasProperty(kHeadsInputs)) continue;
    const qreal top = document.documentLayout()->blockBoundingRect(block).top();
    if (static_cast<int>(top / pageHeight) >= document.pageCount() - 1) return;
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
    return;
  }
}

// The report as the bytes of an A4 PDF, painted whole before any file is touched.
bool PaintPdf(const Report& report, QByteArray& pdf) {
  QBuffer buffer(&pdf);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QPdfWriter writer(&buffer);
  writer.setTitle(Q(report.title));
  writer.setCreator(Q(report.footer));
  writer.setPageLayout(QPageLayout(
      QPageSize(QPageSize::A4), QPageLayout::Portrait,
      QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
      QPageLayout::Millimeter));
  return PaintReport(report, writer);
}

// What the system's error number says of a file that could not be made or written.
SaveFailure FailureOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return SaveFailure::FolderMissing;
    case EACCES:
    case EPERM:
    case EROFS:
      return SaveFailure::FolderRefused;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return SaveFailure::NoRoom;
    default:
      return SaveFailure::Unknown;
  }
}

}  // namespace

std::unique_ptr<QTextDocument> ReportDocument(const Report& report) {
  auto document = std::make_unique<QTextDocument>();
  QFont font = ProgramFont();
  font.setPointSizeF(kBodyPoints);
  document->setDefaultFont(font);
  QTextOption option = document->defaultTextOption();
  option.setTextDirection(Qt::RightToLeft);
  option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  document->setDefaultTextOption(option);
  document->setDocumentMargin(0);

  QTextCursor cursor(document.get());
  cursor.setBlockFormat(Paragraph(Qt::AlignHCenter, 10));
  cursor.insertText(Q(report.title), Characters(kTitlePoints, true));
  AddParagraph(cursor, report.date, Characters(kBodyPoints));
  AddParagraph(cursor, report.hijriNote, Characters(kSmallPoints, false, kMutedText),
               Paragraph(Qt::AlignRight, 12));
  AddParagraph(cursor, report.goldPrice, Characters(kBodyPoints));
  AddParagraph(cursor, report.silverPrice, Characters(kBodyPoints));
  AddParagraph(cursor, report.nisab, Characters(kBodyPoints, true), Paragraph(Qt::AlignRight, 12));
  AddTable(cursor, report.heads, report.rows, kKindsWidths);
  AddParagraph(cursor, report.verdict, Characters(kBodyPoints), Paragraph(Qt::AlignRight, 12));
  AddParagraph(cursor, GrandTotalLine(report), Characters(kTotalPoints, true),
               Paragraph(Qt::AlignRight, 24));
  if (!report.perPerson.empty()) {
    AddParagraph(cursor, report.perPerson, Characters(kBodyPoints, true),
                 Paragraph(Qt::AlignRight, 12));
  }
  AddInputs(cursor, report);
  AddComparison(cursor, report);
  AddParagraph(cursor, report.footer, Characters(kSmallPoints, false, kMutedText),
               Paragraph(Qt::AlignHCenter, 0));
  return document;
}

bool PaintReport(const Report& report, QPagedPaintDevice& device) {
  const std::unique_ptr<QTextDocument> document = ReportDocument(report);
  // Laid out for the device's own resolution, so that the points are points on paper.
  document->documentLayout()->setPaintDevice(&device);
  const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  document->setPageSize(page.size());
  KeepInputsTogether(*document);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (int index = 0; index < document->pageCount(); ++index) {
    if (index > 0) device.newPage();
    painter.save();
    const QRectF shown(0, index * page.height(), page.width(), page.height());
    painter.translate(0, -shown.top());
    document->drawContents(&painter, shown);
    painter.restore();
  }
  return painter.end();
}

SaveOutcome WriteReportPdf(const Report& report, const QString& path) {
  QByteArray pdf;
  if (!PaintPdf(report, pdf)) {
    return SaveOutcome{.outcome = DeviceOutcome::Failed, .file = {}, .failure = {}};
  }
  return WriteFileWhole(pdf, path);
}

SaveOutcome WriteFileWhole(const QByteArray& bytes, const QString& path, bool onlyTheUser) {
  const auto failed = [](SaveFailure failure) {
    return SaveOutcome{.outcome = DeviceOutcome::Failed, .file = {}, .failure = failure};
  };
  if (!QFileInfo(path).dir().exists()) return failed(SaveFailure::FolderMissing);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failed(FailureOf(errno));
  // The file written to is the one put in place on commit: set before a byte goes in.
  if (onlyTheUser && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    const int cause = errno;
    file.cancelWriting();
    return failed(FailureOf(cause));
  }
  // One write of the whole: a file that cannot take it all is caught here, while errno still
  // says why, since Qt reports a write that stops part way as no error at all.
  if (file.write(bytes) != bytes.size()) {
    const int cause = errno;
    file.cancelWriting();
    return failed(FailureOf(cause));
  }
  if (!file.commit()) {
    const int cause = errno;
    return failed(file.error() == QFileDevice::ResourceError ? SaveFailure::NoRoom
                                                             : FailureOf(cause));
  }
  return {.outcome = DeviceOutcome::Done, .file = path.toStdString(), .failure = {}};
}

}  // namespace mirvalen
