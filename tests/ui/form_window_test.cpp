#include "ui/form_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "panels/catalogue.h"
#include "support/recording_platform.h"
#include "ui/look.h"
#include "window_alone.h"

namespace mirvalen {

// A window on real widgets as the mouse and the keyboard meet it.
class FormWindowTest : public QObject, private WindowAlone {
  Q_OBJECT

 private:
  void open(const QString& name, const QString& option) {
    WindowAlone::open(name);
    if (!option.isEmpty()) form->click(option.toStdString());
    QVERIFY(QTest::qWaitForWindowActive(window->widget()));
  }

  QLineEdit* field(const QString& name) const {
    return qobject_cast<QLineEdit*>(window->control(name.toStdString()));
  }

  QWidget* control(const QString& name) const { return window->control(name.toStdString()); }

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void cleanup() { close(); }

  void aClickIntoAFieldSelectsItsText_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("control");
    QTest::newRow("gold price") << "Form1"
                                << "Option1"
                                << "Text2";
    QTest::newRow("silver weight") << "Form1"
                                   << "Option2"
                                   << "Text15";
    QTest::newRow("nisab gold price") << "Form3"
                                      << "Option3"
                                      << "Text7";
  }

  // The field holds "0", right-aligned in a right-to-left window: a click left of the digit
  // would put the caret before it, and a 7 typed there would make 70.
  void aClickIntoAFieldSelectsItsText() {
    QFETCH(QString, window);
    QFETCH(QString, option);
    QFETCH(QString, control);
    open(window, option);
    QLineEdit* box = field(control);
    QVERIFY(box && !box->hasFocus());
    QCOMPARE(box->text(), QString("0"));
    const QPoint leftOfTheDigit(3, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, leftOfTheDigit);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), QString("0"));
    QTest::keyClick(box, Qt::Key_7);
    QCOMPARE(box->text(), QString("7"));

    // A second click into the field that has the focus places the caret, as it always does.
    QTest::mouseClick(box, Qt::LeftButton, {}, leftOfTheDigit);
    QVERIFY(!box->hasSelectedText());
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(box->text().size(), 2);
  }

  void aDragSelectsWhatTheUserDragsOver() {
    open("Form1", "Option2");
    QLineEdit* box = field("Text15");
    box->setText("12345");
    const int middle = box->height() / 2;
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(box->width() - 3, middle));
    QMouseEvent move(QEvent::MouseMove, QPointF(box->width() - 20, middle),
                     box->mapToGlobal(QPointF(box->width() - 20, middle)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(box, &move);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() - 20, middle));
    QVERIFY(box->hasSelectedText());
    QVERIFY(box->selectedText() != box->text());
  }

  void windowsKeepTheirClientAreaAsTheSmallestSize_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("concepts window") << "Form2";
  }

  void windowsKeepTheirClientAreaAsTheSmallestSize() {
    QFETCH(QString, window);
    open(window, {});
    QWidget* root = this->window->widget();
    const QSize client = root->size();
    QCOMPARE(root->minimumSize(), client);
    root->resize(client / 2);
    QCOMPARE(root->size(), client);
    root->resize(client + QSize(100, 50));
    QCOMPARE(root->size(), client + QSize(100, 50));
  }

  void tabEntersAnOptionGroupAtTheSelectedOption_data() {
    QTest::addColumn<QString>("selected");
    QTest::newRow("by gold") << "Option1";
    QTest::newRow("by silver") << "Option2";
    QTest::newRow("precise") << "Option3";
  }

  // The nisab window's methods are one group: Tab and Backtab enter it at the method selected, so
  // the user hears "selected", and the Space bar is not pressed on another method by mistake.
  void tabEntersAnOptionGroupAtTheSelectedOption() {
    QFETCH(QString, selected);
    open("Form3", selected);
    // The first control after the group that Tab stops at, found without visiting the group.
    QWidget* after = control("Option3")->nextInFocusChain();
    while (!after->isVisible() || !(after->focusPolicy() & Qt::TabFocus)) {
      after = after->nextInFocusChain();
    }
    after->setFocus(Qt::TabFocusReason);
    QTest::keyClick(after, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), control(selected));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QWidget* before = QApplication::focusWidget();
    QVERIFY(!qobject_cast<QRadioButton*>(before));
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(selected));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
  }

  void arrowsMoveAndSelectWithinTheGroup_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // From the top: precise, by gold, by silver.
    QTest::newRow("down from precise") << "Option3" << int(Qt::Key_Down) << "Option1";
    QTest::newRow("down from gold") << "Option1" << int(Qt::Key_Down) << "Option2";
    QTest::newRow("up from silver") << "Option2" << int(Qt::Key_Up) << "Option1";
    QTest::newRow("up from gold") << "Option1" << int(Qt::Key_Up) << "Option3";
  }

  void arrowsMoveAndSelectWithinTheGroup() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    open("Form3", from);
    control("Command1")->setFocus(Qt::TabFocusReason);
    while (!qobject_cast<QRadioButton*>(QApplication::focusWidget())) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), control(from));
    QTest::keyClick(control(from), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), control(to));
    QVERIFY(form->isSelected(to.toStdString()));
    QVERIFY(!form->isSelected(from.toStdString()));
    // Tab leaves the group and Backtab comes back to the option now selected.
    QTest::keyClick(control(to), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), control(to));
  }

  // The kind selector's options stand apart in the main window's tab order, between the panels'
  // fields, so they are no group of the window's: Tab from the option with the focus goes on in
  // the table's order, past the other kinds as the toolkit passes over its radio buttons, to the
  // first control of the cash panel there, its total.
  void kindSelectorKeepsItsTabOrder() {
    open("Form1", "Option3");
    QCOMPARE(QApplication::focusWidget(), control("Option1"));
    QCOMPARE(control("Option2")->focusPolicy(), control("Option5")->focusPolicy());
    QTest::keyClick(control("Option1"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("Text19"));
  }

  void f2TakesTheKeyboardToTheResultShownAndBack_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("result");
    // From each kind's first field the user types into, to its zakat due.
    for (const PanelDescription* kind : KindsOfWealth().kinds) {
      const auto typed = std::ranges::find_if(kind->controls, [](const ControlSpec& row) {
        return row.kind == ControlKind::TextBox && !row.locked && row.role != FieldRole::ZakatDue;
      });
      QTest::newRow(kind->name.data())
          << "Form1" << QString::fromUtf8(kind->option.name) << QString::fromUtf8(typed->name)
          << QString::fromUtf8(kind->zakatDue());
    }
    // clang-format off
    QTest::newRow("nisab by gold") << "Form3" << "Option1" << "Text4" << "Text1";
    QTest::newRow("nisab by silver") << "Form3" << "Option2" << "Text3" << "Text5";
    QTest::newRow("nisab, precise") << "Form3" << "Option3" << "Text7" << "Text2";
    // clang-format on
  }

  void f2TakesTheKeyboardToTheResultShownAndBack() {
    QFETCH(QString, window);
    QFETCH(QString, option);
    QFETCH(QString, from);
    QFETCH(QString, result);
    open(window, option);
    QLineEdit* start = field(from);
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_F2);
    QCOMPARE(QApplication::focusWidget(), field(result));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(QApplication::focusWidget(), start);
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::FormWindowTest)
#include "form_window_test.moc"
