#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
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
      QTest::mouseClick(find<QPushButton>(summary, "Command4"), Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>(mainWindow(), "Command12"), Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY(session->summary() == nullptr);
  }

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void init() { QVERIFY(start()); }

  void cleanup() { stop(); }

  void commandBarHasFiveEvenButtonsWithTheSummaryInTheMiddle() {
    QList<QPushButton*> buttons;
    for (const char* name : {"Command10", "Command9", "Command12", "Command8", "Command7"}) {
      buttons.append(find<QPushButton>(mainWindow(), name));
    }
    QCOMPARE(buttons[2]->text(), QString("ملخص الزكاة"));
    for (int i = 1; i < buttons.size(); ++i) {
      QCOMPARE(buttons[i]->width(), buttons[0]->width());
      QVERIFY(buttons[i]->x() > buttons[i - 1]->geometry().right());
    }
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
      QCOMPARE(find<QLabel>(summary, QString::fromStdString(Form4::CellName(2, 1)))->text(),
               QString("200.00"));
      QCOMPARE(find<QLabel>(summary, QString::fromStdString(Form4::CellName(1, 1)))->text(),
               QString("—"));
      QCOMPARE(summary->focusWidget(), find<QLineEdit>(summary, "Text1"));
    });
    QCOMPARE(find<QLineEdit>(main, "Text15")->text(), QString("100"));
    QCOMPARE(find<QLineEdit>(main, "Text17")->text(), QString("200"));
    QVERIFY(sink->messages().empty());
  }

  // Three herds each owing: the livestock note reads whole, a herd a line, at a legible size;
  // the longest dues (a choice between two classes) keep every word too.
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
    type(main, "Text45", camels.toLatin1().constData());
    type(main, "Text51", cattle.toLatin1().constData());
    type(main, "Text57", sheep.toLatin1().constData());
    withSummary([&](QWidget* summary) {
      const auto kinds = session->main()->catalogue().kinds;
      const std::size_t livestock = std::ranges::find(kinds, &kLivestockPanel) - kinds.begin() + 1;
      auto* note = find<QLabel>(summary, QString::fromStdString(Form4::CellName(livestock, 4)));
      QCOMPARE(note->text().count('\n'), 2);
      QVERIFY(note->font().pixelSize() >= 9);
      QVERIFY(note->wordWrap());
      QVERIFY2(note->heightForWidth(note->width()) <= note->height(),
               qPrintable(note->text() + " at " + QString::number(note->font().pixelSize())));
    });
  }

  void pricesTypedInTheSummaryGiveTheVerdictAndOpenAgainWithIt() {
    // Silver with cash is weighed by value, against the nisab of the price typed.
    type(mainWindow(), "Text15", "100");
    type(mainWindow(), "Text16", "20");
    QTest::mouseClick(find<QRadioButton>(mainWindow(), "Option3"), Qt::LeftButton);
    type(mainWindow(), "Text21", "1000");
    withSummary([&](QWidget* summary) {
      QCOMPARE(find<QLabel>(summary, "Label9")->text(), QString("0.00"));
      type(summary, "Text2", "3");
      QTest::mouseClick(find<QRadioButton>(summary, "Option2"), Qt::LeftButton);
      QCOMPARE(find<QLabel>(summary, "Label9")->text(), QString("75.00"));
    });
    withSummary([&](QWidget* summary) {
      QCOMPARE(find<QLineEdit>(summary, "Text2")->text(), QString("3"));
      QVERIFY(find<QRadioButton>(summary, "Option2")->isChecked());
      QCOMPARE(find<QLabel>(summary, "Label9")->text(), QString("75.00"));
    });
  }

  // After the standard, Tab reaches the verdict and then the grand total, each read-only and
  // named for a screen reader; F2 goes to the total and back.
  void verdictAndTotalAreReachedByTabAndTheTotalByF2() {
    QTest::mouseClick(find<QRadioButton>(mainWindow(), "Option3"), Qt::LeftButton);
    type(mainWindow(), "Text21", "10000");
    withSummary([&](QWidget* summary) {
      type(summary, "Text1", "100");
      auto* verdict = find<QLabel>(summary, "Label7");
      auto* total = find<QLabel>(summary, "Label9");
      QCOMPARE(total->accessibleName(), QString("إجمالي الزكاة المستحقة"));
      QCOMPARE(total->text(), QString("250.00"));
      const auto focus = [summary] { return summary->focusWidget(); };
      find<QRadioButton>(summary, "Option3")->setFocus(Qt::TabFocusReason);
      QTest::keyClick(focus(), Qt::Key_Tab);
      QCOMPARE(focus(), verdict);
      QTest::keyClick(verdict, Qt::Key_Tab);
      QCOMPARE(focus(), total);
      QTest::keyClick(total, Qt::Key_Tab);
      QCOMPARE(focus(), find<QPushButton>(summary, "Command1"));
      QShortcut* toResult = summary->findChild<QShortcut*>();
      QVERIFY(toResult && toResult->key() == QKeySequence(Qt::Key_F2));
      emit toResult->activated();
      QCOMPARE(focus(), total);
      emit toResult->activated();
      QCOMPARE(focus(), find<QPushButton>(summary, "Command1"));
    });
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::SummaryWindowTest)
#include "summary_window_test.moc"
