#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/form1.h"
#include "app/session.h"
#include "nisab/form3.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"
#include "ui/desktop.h"
#include "ui/form_window.h"
#include "ui/look.h"
#include "ui/message_box.h"

namespace mirvalen {

namespace {

// Any window name other than "Form3" gives a Form1.
std::unique_ptr<Form> MakeForm(const QString& window, MessageSink& sink, Platform& platform) {
  if (window == "Form3") return std::make_unique<Form3>(sink, platform);
  return std::make_unique<Form1>(sink, platform);
}

// Where the keyboard's keys go: the focused control of the active window.
QWidget* KeyTarget() {
  // With nothing focused, such as a modal box whose buttons took no focus, keys go to the modal
  // itself; with neither, the target is null.
  if (QWidget* focused = QApplication::focusWidget()) return focused;
  return QApplication::activeModalWidget();
}

QString FocusedControl() {
  QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QString();
}

void Press(int key) {
  QTest::keyClick(KeyTarget(), Qt::Key(key));
}

// Tabs forward to a control, as a user does, and says whether it got there.
bool TabTo(const QString& control) {
  // The cap ends the loop with false when the control is never reached in the tab chain, instead
  // of pressing Tab forever. The focus is checked before each press, so an already focused control
  // takes no key.
  constexpr int kMostPresses = 80;
  for (int press = 0; press < kMostPresses && FocusedControl() != control; ++press) {
    Press(Qt::Key_Tab);
  }
  return FocusedControl() == control;
}

void Type(const QString& text) {
  QTest::keyClicks(KeyTarget(), text);
}

// Acts on the modal box or dialog once its own event loop runs; a box that the keys failed to
// close is closed here, so that a fault fails the test instead of hanging it.
void WhenModalOpens(QObject* context, std::function<void()> keys, bool& stayedOpen) {
  // A zero-time single shot runs on the next turn of an event loop, which is the modal's own loop
  // once the box is shown. Because stayedOpen is taken by reference, the caller's bool must still
  // exist when the timer fires.
  QTimer::singleShot(0, context, [keys = std::move(keys), &stayedOpen] {
    QWidget* modal = QApplication::activeModalWidget();
    // When no modal is up, the timer returns at once and stayedOpen keeps the value the caller
    // gave it.
    if (!modal) return;
    // A user waits until the box holds the keyboard before pressing keys into it.
    const bool active = QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; });
    if (active) keys();
    stayedOpen = modal->isVisible();
    // Only a still-visible QDialog is rejected, which ends its exec loop and returns control to
    // the test.
    if (auto* dialog = qobject_cast<QDialog*>(modal); stayedOpen && dialog) dialog->reject();
  });
}

}  // namespace

// The windows and boxes used with the keyboard alone, on real widgets.
class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void buttonsAnswerEnterAndSpace_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("call");
    // clang-format off
    QTest::newRow("nisab button, Return") << "Form1" << "Command8" << int(Qt::Key_Return) << "show Form3";
    QTest::newRow("nisab button, keypad Enter") << "Form1" << "Command8" << int(Qt::Key_Enter) << "show Form3";
    QTest::newRow("nisab button, Space") << "Form1" << "Command8" << int(Qt::Key_Space) << "show Form3";
    QTest::newRow("concepts button, Return") << "Form1" << "Command7" << int(Qt::Key_Return) << "hide Form1";
    QTest::newRow("close button of the dialog, Return") << "Form3" << "Command3" << int(Qt::Key_Return) << "unload Form3";
    QTest::newRow("close button of the dialog, Space") << "Form3" << "Command3" << int(Qt::Key_Space) << "unload Form3";
    // clang-format on
  }

  void buttonsAnswerEnterAndSpace() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, call);
    RecordingSink sink;
    RecordingPlatform platform;
    // The form is declared before the window built on it, so it is destroyed after it.
    const auto form = MakeForm(window, sink, platform);
    FormWindow shown(*form, nullptr, [] {});
    shown.showCentred(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(shown.widget()));
    QVERIFY(TabTo(button));
    Press(key);
    // Only the first recorded call is compared, so any calls made after it do not matter.
    QVERIFY(!platform.calls().empty());
    QCOMPARE(QString::fromStdString(platform.calls().front()), call);
  }

  void enterInAFieldPressesNoButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("main window") << "Form1"
                                 << "Text15";
    QTest::newRow("nisab dialog, precise method") << "Form3"
                                                  << "Text7";
  }

  // Only the focused button answers Enter: no button stands by as a dialog's default.
  void enterInAFieldPressesNoButton() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    RecordingSink sink;
    RecordingPlatform platform;
    const auto form = MakeForm(window, sink, platform);
    FormWindow shown(*form, nullptr, [] {});
    shown.showCentred(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(shown.widget()));
    QVERIFY(TabTo(field));
    // The typed digits give the field a value, so Enter cannot pass for a press on an empty field.
    Type("50");
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter);
    // No platform call and no message means no button ran and no check on the typed value spoke.
    QVERIFY(platform.calls().empty());
    QVERIFY(sink.messages().empty());
    QCOMPARE(FocusedControl(), field);
  }

  void messageBoxesAnswerKeys_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("answer");
    // The answers are stored as ints so that the data column and the int-cast result of show
    // compare alike.
    const auto yes = int(Answer::Yes);
    const auto no = int(Answer::No);
    const auto none = int(Answer::None);
    // clang-format off
    QTest::newRow("question, Return says Yes") << true << QList<int>{Qt::Key_Return} << yes;
    QTest::newRow("question, keypad Enter says Yes") << true << QList<int>{Qt::Key_Enter} << yes;
    QTest::newRow("question, Space says Yes") << true << QList<int>{Qt::Key_Space} << yes;
    QTest::newRow("question, Escape says No") << true << QList<int>{Qt::Key_Escape} << no;
    QTest::newRow("question, Tab to No and Return") << true << QList<int>{Qt::Key_Tab, Qt::Key_Return} << no;
    QTest::newRow("question, Tab to No and Space") << true << QList<int>{Qt::Key_Tab, Qt::Key_Space} << no;
    QTest::newRow("information, Return closes") << false << QList<int>{Qt::Key_Return} << none;
    QTest::newRow("information, Escape closes") << false << QList<int>{Qt::Key_Escape} << none;
    // clang-format on
  }

  void messageBoxesAnswerKeys() {
    QFETCH(bool, question);
    QFETCH(QList<int>, keys);
    QFETCH(int, answer);
    const Message message{std::string(question ? kExitQuestion : kNotNumericMessage),
                          question ? MessageKind::Question : MessageKind::Information,
                          question ? " " : "Mirvalen"};
    bool stayedOpen = false;
    // Registered before show, because show does not return until the box closes.
    WhenModalOpens(
        this,
        [&] {
          for (const int key : keys) Press(key);
        },
        stayedOpen);
    MessageBoxSink sink{std::chrono::milliseconds(0)};  // the keys here are pressed deliberately
    QCOMPARE(int(sink.show(message)), answer);
    QVERIFY(!stayedOpen);
  }

  // The whole road with keys only: a silver zakat, the nisab window there and back, and the
  // exit question answered No in a real box.
  void silverZakatNisabWindowAndExitQuestionWithKeysOnly() {
    MessageBoxSink sink{std::chrono::milliseconds(0)};  // the keys here are pressed deliberately
    Desktop desktop(sink, false);
    Session& session = desktop.session();
    session.start();
    QWidget* main = desktop.windowOf(*session.main())->widget();
    QVERIFY(QTest::qWaitForWindowActive(main));

    QVERIFY(TabTo("Text15"));
    // With 595 in Text15 and 2 in Text16, Text17 below becomes 595 × 2 = 1190 and Text18 becomes a
    // fortieth of that, 29.75.
    Type("595");
    Press(Qt::Key_Tab);
    QCOMPARE(FocusedControl(), QString("Text16"));
    Type("2");
    QCOMPARE(main->findChild<QLineEdit*>("Text17")->text(), QString("1190"));
    QCOMPARE(main->findChild<QLineEdit*>("Text18")->text(), QString("29.75"));

    QVERIFY(TabTo("Command8"));
    bool nisabOpened = false;
    bool nisabStayedOpen = false;
    WhenModalOpens(
        this,
        [&] {
          // This runs inside the nisab window's loop, so the session must hold that window now.
          nisabOpened = session.nisab() != nullptr;
          if (TabTo("Command3")) Press(Qt::Key_Return);
        },
        nisabStayedOpen);
    // Return on the focused Command8 opens the nisab window and stays here until the timer's keys
    // close it.
    Press(Qt::Key_Return);
    QVERIFY(nisabOpened);
    QVERIFY(!nisabStayedOpen);
    // Pending events are run so the closed window is let go before the session is asked for it.
    QCoreApplication::processEvents();
    QVERIFY(session.nisab() == nullptr);

    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(TabTo("Command10"));
    QString asked;
    bool boxStayedOpen = false;
    WhenModalOpens(
        this,
        [&] {
          if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->text();
          }
          // Escape on the exit question gives No.
          Press(Qt::Key_Escape);
        },
        boxStayedOpen);
    Press(Qt::Key_Return);
    // The expected text is built from the constant's data and size.
    QCOMPARE(asked, QString::fromUtf8(kExitQuestion.data(), kExitQuestion.size()));
    QVERIFY(!boxStayedOpen);
    QCoreApplication::processEvents();
    // A No leaves the session running, the main window shown and the computed zakat still in its
    // field.
    QVERIFY(!session.ended());
    QVERIFY(main->isVisible());
    QCOMPARE(main->findChild<QLineEdit*>("Text18")->text(), QString("29.75"));
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::KeyboardTest)
#include "keyboard_test.moc"
