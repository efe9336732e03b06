#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/form1.h"
#include "app/session.h"
#include "panels/livestock_panel.h"
#include "program_on_screen.h"
#include "summary/form4.h"
#include "ui/desktop.h"
#include "ui/look.h"

namespace mirvalen {

// The summary window on real widgets, opened from the main window's command bar.
class SummaryWindowTest : public QObject, private ProgramOnScreen {
  Q_OBJECT

 private:
  QWidget* summaryWindow() { return desktop->windowOf(*session->summary())->widget(); }

  static QTableView* kindsTable(QWidget* summary) {
    return find<QTableView>(summary, "summary.kindsTable");
  }

  static QString cellText(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
  }

  // The text of a cell's first head. Qt 6.4 makes a new interface for each head it is asked for
  // and keeps none of them, so the one who asks has them deleted.
  static QString HeadText(const QList<QAccessibleInterface*>& heads) {
    const QString text = heads.isEmpty() ? QString() : heads.front()->text(QAccessible::Name);
    for (QAccessibleInterface* head : heads) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(head));
    }
    return text;
  }

  // What a screen reader reads in a row and column of the kinds table, as the form numbers them:
  // row 0 the heads.
  static QString cellRead(QWidget* summary, int row, int column) {
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(kindsTable(summary))->tableInterface();
    if (row == 0) {
      return HeadText(table->cellAt(0, column)->tableCellInterface()->columnHeaderCells());
    }
    return table->cellAt(row - 1, column)->text(QAccessible::Name);
  }

  static void type(QWidget* window, const char* field, const char* text) {
    auto* box = find<QLineEdit>(window, field);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  }

  // Opens the summary with the real button, runs the check inside its modal loop, closes it.
  void withSummary(const std::function<void(QWidget*)>& check) {
    bool ran = false;
    QTimer::singleShot(0, this, [&] {
      QWidget* summary = summaryWindow();
      check(summary);
      ran = true;
      QTest::mouseClick(find<QPushButton>(summary, "summary.close"), Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>(mainWindow(), "Command12"), Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY(session->summary() == nullptr);
  }

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void init() { QVERIFY(start()); }

  void cleanup() { stop(); }

  void commandBarHasSixEvenButtonsWithTheSummaryAndTheBookInTheMiddle() {
    QList<QPushButton*> buttons;
    for (const char* name :
         {"Command10", "Command9", "Command14", "Command12", "Command8", "Command7"}) {
      buttons.append(find<QPushButton>(mainWindow(), name));
    }
    QCOMPARE(buttons[3]->text(), QString("ملخص الزكاة"));
    QCOMPARE(buttons[2]->text(), QString("سجل الزكاة"));
    for (int i = 1; i < buttons.size(); ++i) {
      QCOMPARE(buttons[i]->width(), buttons[0]->width());
      QVERIFY(buttons[i]->x() > buttons[i - 1]->geometry().right());
    }
    QCOMPARE(buttons[4]->nextInFocusChain(), buttons[3]);
    QCOMPARE(buttons[3]->nextInFocusChain(), buttons[2]);
    QCOMPARE(buttons[2]->nextInFocusChain(), buttons[1]);
  }

  void summaryOpensModalCentredOnTheMainWindowWithThePanelsAsTheyAre() {
    auto* main = mainWindow();
    type(main, "Text15", "100");
    type(main, "Text16", "2");
    withSummary([&](QWidget* summary) {
      QVERIFY(summary->isVisible());
      QCOMPARE(QApplication::activeModalWidget(), summary);
      QVERIFY(qobject_cast<QDialog*>(summary));
      QCOMPARE(summary->layoutDirection(), Qt::RightToLeft);
      QVERIFY(!summary->windowIcon().isNull());
      // Centred before the frame is drawn around it, so within the frame's few pixels.
      const QPoint offset = summary->frameGeometry().center() - main->frameGeometry().center();
      QVERIFY2(offset.manhattanLength() <= 6,
               qPrintable(QString("%1, %2").arg(offset.x()).arg(offset.y())));
      QCOMPARE(cellRead(summary, 2, 1), QString("200.00"));
      QCOMPARE(cellRead(summary, 1, 1), QString("—"));
      QCOMPARE(summary->focusWidget(), find<QLineEdit>(summary, "summary.goldPrice"));
    });
    QCOMPARE(find<QLineEdit>(main, "Text15")->text(), QString("100"));
    QCOMPARE(find<QLineEdit>(main, "Text17")->text(), QString("200"));
    QVERIFY(sink->messages().empty());
  }

  // Three herds each owing: the livestock note reads whole, a herd a line, at a legible size,
  // within its row; the longest dues (a choice between two classes) keep every word too.
  void livestockDuesAreReadWholeAHerdALine_data() {
    QTest::addColumn<QString>("camels");
    QTest::addColumn<QString>("cattle");
    QTest::addColumn<QString>("sheep");
    QTest::newRow("one class a herd") << "130"
                                      << "75"
                                      << "450";
    QTest::newRow("choices between two classes") << "200"
                                                 << "120"
                                                 << "400";
  }

  void livestockDuesAreReadWholeAHerdALine() {
    QFETCH(QString, camels);
    QFETCH(QString, cattle);
    QFETCH(QString, sheep);
    auto* main = mainWindow();
    QTest::mouseClick(find<QRadioButton>(main, QString::fromUtf8(kLivestockPanel.option.name)),
                      Qt::LeftButton);
    type(main, "livestock.camels.count", camels.toLatin1().constData());
    type(main, "livestock.cattle.count", cattle.toLatin1().constData());
    type(main, "livestock.sheep.count", sheep.toLatin1().constData());
    withSummary([&](QWidget* summary) {
      const auto kinds = session->main()->catalogue().kinds;
      const auto livestock =
          static_cast<int>(std::ranges::find(kinds, &kLivestockPanel) - kinds.begin());
      QTableView* table = kindsTable(summary);
      const QString note = cellText(table, livestock, 4);
      QCOMPARE(note, QString::fromStdString(
                         session->summary()->kindsCell(static_cast<std::size_t>(livestock), 4)));
      QCOMPARE(note.count('\n'), 2);
      // The row is tall enough for the note's three lines at the smallest font a cell is drawn
      // in, which a note too wide for its column at the window's font is drawn in.
      QFont smallest = table->font();
      smallest.setPixelSize(9);
      QVERIFY2(3 * QFontMetrics(smallest).height() <= table->rowHeight(livestock),
               qPrintable(note + " in " + QString::number(table->rowHeight(livestock))));
    });
  }

  // The kinds table is a table to a screen reader: each cell read with its column's head, a row
  // read whole starting with its kind, as the form's labels hold them, also once a price typed in
  // the summary changes them.
  void kindsTableIsReadCellByCellWithItsHeads() {
    QTest::mouseClick(find<QRadioButton>(mainWindow(), "Option1"), Qt::LeftButton);
    type(mainWindow(), "Text1", "100");
    type(mainWindow(), "Text2", "82.5");
    withSummary([&](QWidget* summary) {
      QTableView* table = kindsTable(summary);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
      QCOMPARE(accessible->role(), QAccessible::Table);
      QCOMPARE(accessible->text(QAccessible::Name), QString("أنواع المال :"));
      QAccessibleTableInterface* cells = accessible->tableInterface();
      QVERIFY(cells);
      const std::size_t kinds = session->main()->catalogue().kinds.size();
      QCOMPARE(cells->rowCount(), static_cast<int>(kinds) + 1);  // and the debts
      QCOMPARE(cells->columnCount(), 5);
      QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QString("الذهب"));
      QAccessibleInterface* gold = cells->cellAt(0, 1);
      QCOMPARE(HeadText(gold->tableCellInterface()->columnHeaderCells()), QString("المبلغ"));
      QCOMPARE(gold->text(QAccessible::Name), QString("8,250.00"));
      QVERIFY(!gold->state().editable);
      const auto readsAsTheForm = [&] {
        const Form4& form = *session->summary();
        for (int row = 0; row <= cells->rowCount(); ++row) {
          for (int column = 0; column < cells->columnCount(); ++column) {
            const auto at = static_cast<std::size_t>(column);
            const std::string_view text =
                row == 0 ? kKindHeads[at]
                         : form.kindsCell(static_cast<std::size_t>(row - 1), column);
            QCOMPARE(cellRead(summary, row, column),
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
          }
        }
      };
      readsAsTheForm();
      const int debts = cells->rowCount();
      const QString before = cellRead(summary, debts, 1);
      type(summary, "summary.debts", "500");
      QVERIFY(cellRead(summary, debts, 1) != before);
      readsAsTheForm();
    });
  }

  // The arrows move from cell to cell, right to left along a row; no key edits a cell.
  void arrowsMoveAcrossTheKindsTableAndNoKeyEditsIt() {
    withSummary([&](QWidget* summary) {
      QTableView* table = kindsTable(summary);
      table->setFocus(Qt::TabFocusReason);
      QCOMPARE(table->currentIndex(), table->model()->index(0, 0));
      QTest::keyClick(table, Qt::Key_Left);
      QCOMPARE(table->currentIndex(), table->model()->index(0, 1));
      QTest::keyClick(table, Qt::Key_Down);
      QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
      const QString text = table->currentIndex().data().toString();
      QTest::keyClick(table, Qt::Key_F2);
      QTest::keyClicks(table, "7");
      QTest::keyClick(table, Qt::Key_Return);
      QCOMPARE(table->currentIndex().data().toString(), text);
      QVERIFY(!table->isPersistentEditorOpen(table->currentIndex()));
    });
  }

  void pricesTypedInTheSummaryGiveTheVerdictAndOpenAgainWithIt() {
    // Silver with cash is weighed by value, against the nisab of the price typed.
    type(mainWindow(), "Text15", "100");
    type(mainWindow(), "Text16", "20");
    QTest::mouseClick(find<QRadioButton>(mainWindow(), "Option3"), Qt::LeftButton);
    type(mainWindow(), "Text21", "1000");
    withSummary([&](QWidget* summary) {
      QCOMPARE(find<QLabel>(summary, "summary.grandTotal")->text(), QString("0.00"));
      type(summary, "summary.silverPrice", "3");
      QTest::mouseClick(find<QRadioButton>(summary, "summary.standard.silver"), Qt::LeftButton);
      QCOMPARE(find<QLabel>(summary, "summary.grandTotal")->text(), QString("75.00"));
    });
    withSummary([&](QWidget* summary) {
      QCOMPARE(find<QLineEdit>(summary, "summary.silverPrice")->text(), QString("3"));
      QVERIFY(find<QRadioButton>(summary, "summary.standard.silver")->isChecked());
      QCOMPARE(find<QLabel>(summary, "summary.grandTotal")->text(), QString("75.00"));
    });
  }

  // The summary opens with the focus in the gold price, its text selected: a price typed replaces
  // what the field held, the zero of a first opening or the price kept from the last one.
  void firstPriceTypedReplacesWhatTheFieldHeld() {
    withSummary([&](QWidget* summary) {
      auto* price = find<QLineEdit>(summary, "summary.goldPrice");
      QCOMPARE(summary->focusWidget(), price);
      QTest::keyClicks(price, "310.40");
      QCOMPARE(price->text(), QString("310.40"));
    });
    withSummary([&](QWidget* summary) {
      auto* price = find<QLineEdit>(summary, "summary.goldPrice");
      QCOMPARE(summary->focusWidget(), price);
      QTest::keyClicks(price, "320");
      QCOMPARE(price->text(), QString("320"));
    });
  }

  // After the standard, Tab reaches the kinds table, the verdict and then the grand total, each
  // read-only and named for a screen reader; F2 goes to the total and back.
  void verdictAndTotalAreReachedByTabAndTheTotalByF2() {
    QTest::mouseClick(find<QRadioButton>(mainWindow(), "Option3"), Qt::LeftButton);
    type(mainWindow(), "Text21", "10000");
    withSummary([&](QWidget* summary) {
      type(summary, "summary.goldPrice", "100");
      auto* verdict = find<QLabel>(summary, "summary.verdict");
      auto* total = find<QLabel>(summary, "summary.grandTotal");
      QCOMPARE(total->accessibleName(), QString("إجمالي الزكاة المستحقة"));
      QCOMPARE(total->text(), QString("250.00"));
      // Read as its caption and then its figure: read-only text, not a label named by its caption.
      for (QLabel* result : {verdict, total}) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(result);
        QCOMPARE(read->role(), QAccessible::EditableText);
        QVERIFY(read->state().readOnly);
        QAccessibleTextInterface* text = read->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), result->text().simplified());
      }
      const auto focus = [summary] { return summary->focusWidget(); };
      // The choice of view is the last group before the table.
      find<QRadioButton>(summary, "summary.view.majority")->setFocus(Qt::TabFocusReason);
      QTest::keyClick(focus(), Qt::Key_Tab);
      QCOMPARE(focus(), kindsTable(summary));
      QTest::keyClick(focus(), Qt::Key_Tab);
      QCOMPARE(focus(), verdict);
      QTest::keyClick(verdict, Qt::Key_Tab);
      QCOMPARE(focus(), total);
      QTest::keyClick(total, Qt::Key_Tab);
      QCOMPARE(focus(), find<QPushButton>(summary, "summary.print"));
      QShortcut* toResult = summary->findChild<QShortcut*>();
      QVERIFY(toResult && toResult->key() == QKeySequence(Qt::Key_F2));
      emit toResult->activated();
      QCOMPARE(focus(), total);
      emit toResult->activated();
      QCOMPARE(focus(), find<QPushButton>(summary, "summary.print"));
    });
  }

  // The comparison takes the kinds table's place, read as a table of its own; the schools'
  // answers take the verdict's, and F2 reaches the four totals.
  void comparisonIsATableInPlaceOfTheKindsAndF2ReachesItsTotals() {
    QTest::mouseClick(find<QRadioButton>(mainWindow(), "Option3"), Qt::LeftButton);
    type(mainWindow(), "Text21", "10000");
    withSummary([&](QWidget* summary) {
      type(summary, "summary.goldPrice", "100");
      type(summary, "summary.debts", "5000");
      QTest::mouseClick(find<QRadioButton>(summary, "summary.view.comparison"), Qt::LeftButton);
      auto* comparison = find<QTableView>(summary, "summary.comparisonTable");
      QVERIFY(comparison->isVisible());
      QVERIFY(!kindsTable(summary)->isVisible());
      QCOMPARE(comparison->model()->headerData(3, Qt::Horizontal).toString(), QString("الشافعية"));
      const int cash = 2;  // gold, silver, then cash
      QCOMPARE(cellText(comparison, cash, 0), QString("النقود"));
      QCOMPARE(cellText(comparison, cash, 3), QString("250.00 ◆"));
      QCOMPARE(cellText(comparison, cash, 1), QString("0.00"));
      auto* schools = find<QPlainTextEdit>(summary, "summary.schools");
      QVERIFY(schools->isVisible());
      QVERIFY(!find<QLabel>(summary, "summary.verdict")->isVisible());
      QVERIFY(schools->toPlainText().startsWith("الدين الحال على صاحب المال:"));
      auto* total = find<QLabel>(summary, "summary.grandTotal");
      QCOMPARE(total->text(),
               QString("الحنفية 0.00، المالكية 0.00، الشافعية 250.00، الحنابلة 0.00"));
      emit summary->findChild<QShortcut*>()->activated();
      QCOMPARE(summary->focusWidget(), total);
      QTest::mouseClick(find<QRadioButton>(summary, "summary.view.majority"), Qt::LeftButton);
      QVERIFY(kindsTable(summary)->isVisible());
      QVERIFY(!comparison->isVisible());
    });
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::SummaryWindowTest)
#include "summary_window_test.moc"
