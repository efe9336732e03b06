#include "ui/table_view.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <memory>
#include <string>

#include "fields/form.h"
#include "support/recording_sink.h"
#include "ui/form_window.h"
#include "ui/look.h"

namespace mirvalen {

namespace {

constexpr std::array<ColumnSpec, 3> kColumns = {{
    {"العام", 1200, Align::Right},
    {"المبلغ", 1500, Align::Right},
    {"ملاحظة", 3300, Align::Right},
}};

// A field before the table and one after it, for Tab to come and go by.
constexpr std::array<ControlSpec, 4> kControls = {{
    Row(ControlKind::TextBox, "before", {}, "0", {120, 120, 1200, 285}),
    FrameRow("frame", {}, "الدفعات :", {120, 480, 6240, 1800}),
    TableRow("frame.table", "frame", kColumns, {120, 240, 6000, 1440}),
    Row(ControlKind::TextBox, "after", {}, "0", {120, 2400, 1200, 285}),
}};

constexpr std::array<std::string_view, 3> kTabOrder = {"before", "frame.table", "after"};

const WindowSpec kWindow = {.name = "Tables",
                            .caption = "Mirvalen",
                            .clientWidth = 6480,
                            .clientHeight = 2880,
                            .style = WindowStyle::ScrollingDialog,
                            .tabOrder = kTabOrder};

Form::TableRows Years(int count) {
  Form::TableRows rows;
  for (int year = 0; year < count; ++year) {
    rows.push_back({std::to_string(1400 + year), std::to_string(100 * year) + ".00", "مدفوع"});
  }
  return rows;
}

// The text a screen reader is given for a cell, and for its column's head. Qt 6.4 makes a new
// interface for each head it is asked for and keeps none of them, so the one who asks has them
// deleted.
struct CellRead {
  QString text;
  QString head;
};

CellRead ReadCell(QTableView* table, int row, int column) {
  QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
  QAccessibleInterface* cell = cells->cellAt(row, column);
  const QList<QAccessibleInterface*> heads = cell->tableCellInterface()->columnHeaderCells();
  CellRead read{cell->text(QAccessible::Name),
                heads.isEmpty() ? QString() : heads.front()->text(QAccessible::Name)};
  for (QAccessibleInterface* head : heads) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(head));
  }
  return read;
}

}  // namespace

// A table the program writes, on real widgets: what it shows, how it scrolls, what a screen
// reader and the keyboard meet.
class TableViewTest : public QObject {
  Q_OBJECT

 private:
  RecordingSink sink;
  std::unique_ptr<Form> form;
  std::unique_ptr<FormWindow> window;

  TableView* table() const { return dynamic_cast<TableView*>(window->control("frame.table")); }

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void init() {
    form =
        std::make_unique<Form>(kWindow, std::vector<std::span<const ControlSpec>>{kControls}, sink);
    window = std::make_unique<FormWindow>(*form, nullptr, [] {});
    window->showCentred(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window->widget()));
  }

  void cleanup() {
    window.reset();
    form.reset();
  }

  void everyWriteOfTheRowsIsShown() {
    QVERIFY(table());
    QCOMPARE(table()->model()->rowCount(), 0);
    form->setRows("frame.table", Years(2));
    QCOMPARE(table()->model()->rowCount(), 2);
    QCOMPARE(table()->model()->index(1, 1).data().toString(), QString("100.00"));
    form->setRows("frame.table", {{"1448", "5.00"}});
    QCOMPARE(table()->model()->rowCount(), 1);
    QCOMPARE(table()->model()->index(0, 1).data().toString(), QString("5.00"));
    // A row short of columns leaves the rest empty.
    QCOMPARE(table()->model()->index(0, 2).data().toString(), QString());
  }

  // Forty rows in a table with room for a few: the last is reached by scrolling, none is cut off.
  void rowsBeyondItsAreaScrollIntoSight() {
    form->setRows("frame.table", Years(40));
    QTRY_VERIFY(table()->verticalScrollBar()->isVisible());
    const QModelIndex last = table()->model()->index(39, 0);
    table()->scrollTo(last);
    QVERIFY(table()->viewport()->rect().contains(table()->visualRect(last)));
    QCOMPARE(last.data().toString(), QString("1439"));
  }

  // A note a little too wide for its column is drawn a little smaller on its one line; one far
  // too wide for it wraps onto more lines, and its row grows to hold them.
  void aLongNoteShrinksThenWrapsAndItsRowGrows() {
    const std::string note = "الإبل: بنت لبون وحقة؛ البقر والجواميس: تبيع ومسنة";
    form->setRows("frame.table", {{"1448", "0.00", "مدفوع"}, {"1447", "0.00", note + "؛ " + note}});
    QVERIFY2(
        table()->rowHeight(1) > table()->rowHeight(0),
        qPrintable(QString("%1 beside %2").arg(table()->rowHeight(1)).arg(table()->rowHeight(0))));
    form->setRows("frame.table",
                  {{"1448", "0.00", "مدفوع"}, {"1447", "0.00", "الإبل: بنت لبون وحقة؛ البقر"}});
    QCOMPARE(table()->rowHeight(1), table()->rowHeight(0));
  }

  void aCellIsReadWithItsColumnsHead_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("head");
    QTest::newRow("the year") << 0 << "1401"
                              << "العام";
    QTest::newRow("the amount") << 1 << "100.00"
                                << "المبلغ";
    QTest::newRow("the note") << 2 << "مدفوع"
                              << "ملاحظة";
  }

  void aCellIsReadWithItsColumnsHead() {
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, head);
    form->setRows("frame.table", Years(3));
    const CellRead read = ReadCell(table(), 1, column);
    QCOMPARE(read.text, text);
    QCOMPARE(read.head, head);
    QCOMPARE(table()->accessibleName(), QString("الدفعات :"));
  }

  // Tab stops at the table and goes on past it; the arrows move from cell to cell inside it.
  void tabStopsAtTheTableAndTheArrowsMoveWithin() {
    form->setRows("frame.table", Years(3));
    QWidget* before = window->control("before");
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table());
    QCOMPARE(table()->currentIndex().row(), 0);
    QTest::keyClick(table(), Qt::Key_Down);
    QCOMPARE(table()->currentIndex().row(), 1);
    QTest::keyClick(table(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->control("after"));
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::TableViewTest)
#include "table_view_test.moc"
