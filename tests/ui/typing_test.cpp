#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>

#include "app/form1.h"
#include "app/session.h"
#include "panels/panel_style.h"
#include "program_on_screen.h"
#include "ui/control_widget.h"
#include "ui/desktop.h"
#include "ui/look.h"
#include "ui/message_box.h"

namespace mirvalen {

namespace {

// One key as the keyboard sends it, with the character it types; QTest's own typing takes
// Latin-1 only, and Arabic-Indic digits are typed too.
void TypeKey(QWidget* target, QChar ch) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
  QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

}  // namespace

// Numbers typed key by key into the main window's real fields, then Tab, as a user types them.
class TypingTest : public QObject, private ProgramOnScreen {
  Q_OBJECT

 private:
  template <class Widget>
  Widget* find(const QString& name) {
    return ProgramOnScreen::find<Widget>(mainWindow(), name);
  }

  // A click into the field selects what it holds, so the first key replaces it.
  QLineEdit* clickInto(const QString& name) {
    auto* field = find<QLineEdit>(name);
    QTest::mouseClick(field, Qt::LeftButton);
    return field;
  }

  void typeWhole(const QString& name, const QString& text) {
    QLineEdit* field = clickInto(name);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
  }

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }
  void init() { QVERIFY(start()); }
  void cleanup() { stop(); }

  void keyByKeyThenTab_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("before");  // field, text, field, text, ...
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("watched");
    QTest::addColumn<QStringList>("watchedAfterEachKey");
    QTest::addColumn<QString>("fieldAfterTab");
    QTest::addColumn<QString>("watchedAfterTab");
    QTest::addColumn<QStringList>("messages");
    const QString notNumeric = Q(kNotNumericMessage);
    // clang-format off
    QTest::newRow("12,500") << "Option3" << QStringList{} << "Text29" << "12,500" << "Text28"
        << QStringList{"0.025", "0.3", "0.3", "0.3", "0.3", "312.5"} << "12,500" << "312.5"
        << QStringList{};
    QTest::newRow("arabic-indic 12,500") << "Option3" << QStringList{} << "Text29"
        << QString::fromUtf8("١٢٬٥٠٠") << "Text28"
        << QStringList{"0.025", "0.3", "0.3", "0.3", "0.3", "312.5"}
        << QString::fromUtf8("١٢٬٥٠٠") << "312.5" << QStringList{};
    QTest::newRow("0.5 over a gold weight of 120") << "Option1"
        << QStringList{"Text1", "120", "Text2", "271.25"} << "Text1" << "0.5" << "Text3"
        << QStringList{"0", "0", "135.625"} << "0.5" << "135.625" << QStringList{};
    QTest::newRow("-500") << "Option3" << QStringList{} << "Text29" << "-500" << "Text28"
        << QStringList{"0", "-0.125", "-1.25", "-12.5"} << "-500" << "-12.5" << QStringList{};
    QTest::newRow(".25") << "Option3" << QStringList{} << "Text29" << ".25" << "Text28"
        << QStringList{"0", "0.005", "0.00625"} << ".25" << "0.00625" << QStringList{};
    QTest::newRow("separator left at the end") << "Option3" << QStringList{} << "Text29" << "12,"
        << "Text28" << QStringList{"0.025", "0.3", "0.3"} << "0" << "0"
        << QStringList{notNumeric};
    QTest::newRow("doubtful debt first") << "Option5" << QStringList{} << "Text44" << "50"
        << "Text39" << QStringList{"-5", "-50"} << "50" << "0"
        << QStringList{Q(kNoMoneyMessage)};
    // clang-format on
  }

  void keyByKeyThenTab() {
    QFETCH(QString, option);
    QFETCH(QStringList, before);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, watched);
    QFETCH(QStringList, watchedAfterEachKey);
    QFETCH(QString, fieldAfterTab);
    QFETCH(QString, watchedAfterTab);
    QFETCH(QStringList, messages);
    QTest::mouseClick(find<QRadioButton>(option), Qt::LeftButton);
    for (qsizetype i = 0; i + 1 < before.size(); i += 2) typeWhole(before[i], before[i + 1]);
    QLineEdit* box = clickInto(field);
    for (qsizetype key = 0; key < keys.size(); ++key) {
      TypeKey(box, keys[key]);
      QCOMPARE(box->text(), keys.left(key + 1));
      QCOMPARE(find<QLineEdit>(watched)->text(), watchedAfterEachKey[key]);
      QVERIFY(sink->messages().empty());
    }
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->text(), fieldAfterTab);
    QCOMPARE(find<QLineEdit>(watched)->text(), watchedAfterTab);
    QStringList shown;
    for (const Message& message : sink->messages()) shown << Q(message.text);
    QCOMPARE(shown, messages);
  }

  // Backspace over a selected value leaves an empty field: no message, and a zero once left.
  void backspaceOnASelectedValueIsNoError() {
    QTest::mouseClick(find<QRadioButton>("Option3"), Qt::LeftButton);
    typeWhole("Text29", "500");
    QLineEdit* box = clickInto("Text29");
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    QCOMPARE(find<QLineEdit>("Text28")->text(), QString("0"));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->text(), QString("0"));
    QVERIFY(sink->messages().empty());
  }

  // After a reset the zero is selected, and a click into the field keeps it so: the next key
  // replaces it, and "12500" is not read as "125000".
  void zeroOfAResetIsReplacedByTheNextKeyEvenAfterAClick() {
    QTest::mouseClick(find<QRadioButton>("Option3"), Qt::LeftButton);
    QLineEdit* box = clickInto("Text29");
    QTest::keyClicks(box, "12a");
    QCOMPARE(box->text(), QString("0"));
    QCOMPARE(box->selectedText(), QString("0"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
    QTest::keyClicks(box, "12500");
    QCOMPARE(box->text(), QString("12500"));
    QCOMPARE(find<QLineEdit>("Text28")->text(), QString("312.5"));
  }
};

// The same typing in front of real message boxes.
class TypingBeforeABoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  // "1 250 000": the blank between digits brings the box at "1 2"; the keys typed on while it
  // opens are not its answer, and only a deliberate click closes it, leaving a selected zero.
  void keysTypedOnIntoANewBoxAreIgnored() {
    // A whole hour of ignored keys, so that no machine is slow enough to let one through.
    MessageBoxSink sink{std::chrono::hours(1)};
    Desktop desktop(sink, false);
    desktop.session().start();
    QWidget* main = desktop.windowOf(*desktop.session().main())->widget();
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto* box = main->findChild<QLineEdit*>("Text16");
    QTest::mouseClick(box, Qt::LeftButton);

    int boxes = 0;
    bool stayedOpenAfterKeys = false;
    QTimer::singleShot(0, main, [&] {
      auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!message) return;
      ++boxes;
      // The keys reach the box once it holds the keyboard, as they do a user's box.
      if (QTest::qWaitFor([message] { return QApplication::activeWindow() == message; })) {
        QWidget* keys = message->focusWidget() ? message->focusWidget() : message;
        QTest::keyClicks(keys, "50 000");
        QTest::keyClick(keys, Qt::Key_Return);
        stayedOpenAfterKeys = message->isVisible();
      }
      // A fault fails the test instead of leaving the box up.
      if (message->isVisible()) QTest::mouseClick(message->defaultButton(), Qt::LeftButton);
    });
    QTest::keyClicks(box, "1 2");
    QCOMPARE(boxes, 1);
    QVERIFY(stayedOpenAfterKeys);
    QCOMPARE(box->text(), QString("0"));
    QCOMPARE(box->selectedText(), QString("0"));
    QTest::keyClicks(box, "7");
    QCOMPARE(box->text(), QString("7"));
  }
};

}  // namespace mirvalen

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  mirvalen::TypingTest typing;
  mirvalen::TypingBeforeABoxTest beforeABox;
  return QTest::qExec(&typing, argc, argv) | QTest::qExec(&beforeABox, argc, argv);
}

#include "typing_test.moc"
