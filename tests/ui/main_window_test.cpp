/*
 * Drives the program's main window through real Qt widgets in a live session that ProgramOnScreen
 * starts before each test and tears down after it, so every test begins with a fresh window, sink
 * and book. Tests find widgets by object name, type into fields with synthetic key events, and
 * click buttons and options. They then read back field texts, visibility, focus and the messages
 * the recording sink collected. Modal windows are driven from zero-delay timers that fire inside
 * their own event loops, while the click that opened them is still blocked.
 */
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/form1.h"
#include "app/session.h"
#include "concepts/form2.h"
#include "nisab/form3.h"
#include "panels/catalogue.h"
#include "program_on_screen.h"
#include "ui/desktop.h"
#include "ui/look.h"

namespace mirvalen {

// The main window on real widgets: what the user types reaches the panel, and what the panel
// writes comes back onto the widgets.
class MainWindowTest : public QObject, private ProgramOnScreen {
  Q_OBJECT

 private:
  template <class Widget>
  Widget* find(const char* name) {
    // Fails the whole run through qFatal when no child has that name, so a renamed widget stops
    // the test at once instead of leading to a null dereference.
    return ProgramOnScreen::find<Widget>(window(), name);
  }
  // Looked up anew on each call through the desktop; a test that kept an earlier pointer compares
  // it with this to prove the same window came back.
  QWidget* window() { return mainWindow(); }

  void type(const char* field, const QString& text) {
    auto* box = find<QLineEdit>(field);
    // Focus first, so the key events reach the field as a user's would. Selecting everything makes
    // the first character replace what the field held, so typing "2" over "100" leaves "2", not
    // "1002".
    box->setFocus();
    box->selectAll();
    // QTest types Latin-1 only; Arabic-Indic digits go in as key events carrying their text.
    for (const QChar ch : text) {
      // Key code 0 with the character as the event's text: the line edit inserts that text, so any
      // character, Latin or not, goes in as one press and release.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &press);
      QApplication::sendEvent(box, &release);
    }
  }

 private slots:
  // Applies the program's application setup once, before any test, to the QApplication that
  // QTEST_MAIN made.
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  // Each test gets its own started session; a main window that never shows fails the test here.
  void init() { QVERIFY(start()); }

  // Destroying the desktop takes its windows with it, so nothing carries over into the next test.
  void cleanup() { stop(); }

  // The rows expect Text17 to be weight times price and Text18 a fortieth of it, e.g. 595 × 1.5 =
  // 892.5 and 892.5 / 40 = 22.3125. The Arabic-Indic row must read like the Latin one and give the
  // same 200 and 5.
  void typingWeightAndPriceShowsValueAndZakat_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("zakat");
    QTest::addColumn<int>("messages");
    // clang-format off
    QTest::newRow("whole") << "100" << "2" << "200" << "5" << 0;
    QTest::newRow("fractions") << "595" << "1.5" << "892.5" << "22.3125" << 0;
    QTest::newRow("arabic-indic digits") << "١٠٠" << "٢" << "200" << "5" << 0;
    // A lone "-" is the start of a number, not an error.
    QTest::newRow("minus typed first") << "-5" << "2" << "-10" << "-0.25" << 0;
    // clang-format on
  }

  // The results are read straight after the keys are sent, with no event processing between, so
  // the panel must update as each key is delivered.
  void typingWeightAndPriceShowsValueAndZakat() {
    QFETCH(QString, weight);
    QFETCH(QString, price);
    QFETCH(QString, value);
    QFETCH(QString, zakat);
    QFETCH(int, messages);
    type("Text15", weight);
    type("Text16", price);
    QCOMPARE(find<QLineEdit>("Text17")->text(), value);
    QCOMPARE(find<QLineEdit>("Text18")->text(), zakat);
    // Zero in every row: none of these inputs, a leading minus included, may raise a message.
    QCOMPARE(int(sink->messages().size()), messages);
  }

  void backspaceToEmptyReadsAsZeroAndTheFieldIsZeroOnceLeft() {
    type("Text15", "100");
    type("Text16", "2");
    auto* price = find<QLineEdit>("Text16");
    // End and Backspace remove the single "2" while the field keeps focus. Text17 then reads 0
    // because the empty price counts as zero. The field itself shows "0" only once Tab moves focus
    // away.
    QTest::keyClick(price, Qt::Key_End);
    QTest::keyClick(price, Qt::Key_Backspace);
    QCOMPARE(price->text(), QString());
    QCOMPARE(find<QLineEdit>("Text17")->text(), QString("0"));
    QCOMPARE(QApplication::focusWidget(), price);
    QTest::keyClick(price, Qt::Key_Tab);
    QCOMPARE(price->text(), QString("0"));
    QVERIFY(sink->messages().empty());
  }

  // The no-money message of a new calculation stands over the panel as the calculation left it.
  void newCalculationShowsItsMessageOverTheClearedPanel() {
    QTest::mouseClick(find<QRadioButton>("Option1"), Qt::LeftButton);
    type("Text1", "10");
    type("Text2", "50");
    type("Text6", "60");
    type("Text10", "70");
    QStringList behind;
    // Runs when the sink receives the message and before it records it, so it sees Frame1 while
    // the message is up. Any field there not reading "0" is listed by name and text, and the list
    // must stay empty.
    sink->watch = [&](const Message&) {
      for (const QLineEdit* field : find<QGroupBox>("Frame1")->findChildren<QLineEdit*>()) {
        if (field->text() != "0") behind << field->objectName() + "=" + field->text();
      }
    };
    // The expected order is that Command1 clears the values typed above first and only then shows
    // its single message.
    QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(sink->texts(), std::vector<std::string>{"لا يوجد مال يمكن حساب زكاته!"});
    QCOMPARE(behind.join(' '), QString());
  }

  void optionsSwitchPanelsAndKeepEntries() {
    type("Text15", "100");
    // Switching from Option1 to Option2 shows one frame at a time, while Text15 keeps the 100
    // typed before either switch.
    QTest::mouseClick(find<QRadioButton>("Option1"), Qt::LeftButton);
    QVERIFY(find<QGroupBox>("Frame1")->isVisible());
    QVERIFY(!find<QGroupBox>("Frame2")->isVisible());
    QTest::mouseClick(find<QRadioButton>("Option2"), Qt::LeftButton);
    QVERIFY(find<QGroupBox>("Frame2")->isVisible());
    QCOMPARE(find<QLineEdit>("Text15")->text(), QString("100"));
  }

  void lockedFieldsRefuseWhatIsTypedIntoThem_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("field");
    // Rows come from the panel catalogue, one per locked text box of every kind and named after
    // the control, so a locked box added to any panel is tested without editing this table.
    for (const PanelDescription* kind : KindsOfWealth().kinds) {
      for (const ControlSpec& row : kind->controls) {
        if (row.kind != ControlKind::TextBox || !row.locked) continue;
        QTest::newRow(std::string(row.name).c_str())
            << QString::fromUtf8(kind->option.name) << QString::fromUtf8(row.name);
      }
    }
  }

  void lockedFieldsRefuseWhatIsTypedIntoThem() {
    QFETCH(QString, option);
    QFETCH(QString, field);
    QTest::mouseClick(find<QRadioButton>(qPrintable(option)), Qt::LeftButton);
    auto* box = find<QLineEdit>(qPrintable(field));
    const QString before = box->text();
    // A click, End, two digits and a Backspace try both insertion and deletion. The widget and the
    // session's main form must still hold the text from before.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "57");
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), before);
    QCOMPARE(QString::fromStdString(session->main()->text(field.toStdString())), before);
    QVERIFY(sink->messages().empty());
  }

  void nisabWindowOpensAboveTheMainWindowAndLeavesItsEntries() {
    type("Text15", "100");
    QString nisab;
    bool modal = false;
    bool checked = false;
    // The dialog runs its own event loop; act on it once it is up.
    QTimer::singleShot(0, this, [&] {
      // Reached while Command8's click is still inside the dialog's loop. The findings go into
      // locals and are asserted after the click returns, because a failing QVERIFY here would only
      // leave the lambda.
      QWidget* dialog = desktop->windowOf(*session->nisab())->widget();
      modal = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
      checked = dialog->findChild<QRadioButton*>("Option3")->isChecked();
      QTest::mouseClick(dialog->findChild<QRadioButton*>("Option1"), Qt::LeftButton);
      auto* price = dialog->findChild<QLineEdit*>("Text4");
      price->selectAll();
      QTest::keyClicks(price, "50");
      // After Option1, the price 50 in Text4 and Command1, Text1 is expected to read 4250. It is
      // read before Command3 closes the dialog.
      QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
      nisab = dialog->findChild<QLineEdit*>("Text1")->text();
      QTest::mouseClick(dialog->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>("Command8"), Qt::LeftButton);
    QVERIFY(modal);
    QVERIFY(checked);
    QCOMPARE(nisab, QString("4250"));
    // Once closed, the dialog is gone from the session, and the main window's Text15 is untouched.
    QVERIFY(session->nisab() == nullptr);
    QCOMPARE(find<QLineEdit>("Text15")->text(), QString("100"));
  }

  // Each new icon would keep its pixmaps in Qt's cache under keys of its own.
  void everyWindowShowsTheOneIconMadeAtStart() {
    // cacheKey follows the icon's shared data: copies of one QIcon keep the key, while a newly
    // made icon gets another. Equal keys therefore mean every window shows the same icon.
    const qint64 icon = window()->windowIcon().cacheKey();
    QVERIFY(!window()->windowIcon().isNull());
    QTest::mouseClick(find<QPushButton>("Command7"), Qt::LeftButton);
    QWidget* concepts = desktop->windowOf(*session->concepts())->widget();
    QCOMPARE(concepts->windowIcon().cacheKey(), icon);
    QTest::mouseClick(concepts->findChild<QPushButton*>("Command20"), Qt::LeftButton);
    QCOMPARE(window()->windowIcon().cacheKey(), icon);
  }

  // The concepts window through the real buttons: the main window comes back as it was left.
  void visitToTheConceptsWindowKeepsEveryEntryAndGivesTheFocusBackToTheButton() {
    type("Text15", "100");
    type("Text16", "2");
    QTest::mouseClick(find<QRadioButton>("Option1"), Qt::LeftButton);
    type("Text1", "10");
    type("Text2", "40");
    // QPointer turns null if the widget is deleted, so the later comparisons prove that the very
    // same main window survived the visit.
    QPointer<QWidget> main = window();
    QTest::mouseClick(find<QPushButton>("Command7"), Qt::LeftButton);
    // Lets the hiding and showing set off by the click take effect before visibility is checked.
    QCoreApplication::processEvents();
    QVERIFY(!main->isVisible());
    QWidget* concepts = desktop->windowOf(*session->concepts())->widget();
    QVERIFY(concepts->isVisible());
    QTest::mouseClick(concepts->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    QTest::mouseClick(concepts->findChild<QPushButton*>("Command20"), Qt::LeftButton);
    QCoreApplication::processEvents();

    QVERIFY(session->concepts() == nullptr);
    QCOMPARE(window(), main.data());
    QVERIFY(main->isVisible());
    QVERIFY(find<QGroupBox>("Frame1")->isVisible());
    QVERIFY(!find<QGroupBox>("Frame2")->isVisible());
    QVERIFY(find<QRadioButton>("Option1")->isChecked());
    // The 400 computed from the entries 10 and 40 and the 200 in Text17 are still there after the
    // visit, and focus is back on Command7, the button that left.
    QCOMPARE(find<QLineEdit>("Text3")->text(), QString("400"));
    QCOMPARE(find<QLineEdit>("Text14")->text(), QString("400"));
    QCOMPARE(find<QLineEdit>("Text17")->text(), QString("200"));
    QCOMPARE(main->focusWidget(), find<QPushButton>("Command7"));
    QVERIFY(sink->messages().empty());
  }

  void closingTheConceptsWindowByItsTitleBarGoesBackToTheMainWindowAsItWas() {
    type("Text15", "100");
    QPointer<QWidget> main = window();
    QTest::mouseClick(find<QPushButton>("Command7"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QWidget* concepts = desktop->windowOf(*session->concepts())->widget();
    // Closed by the window itself, as the title bar would do, the visit must end like Command20:
    // the session goes on and the main window returns.
    concepts->close();
    QCoreApplication::processEvents();
    QVERIFY(!session->ended());
    QVERIFY(session->concepts() == nullptr);
    QCOMPARE(window(), main.data());
    QVERIFY(main->isVisible());
    QCOMPARE(find<QLineEdit>("Text15")->text(), QString("100"));
    QVERIFY(sink->messages().empty());
  }

  void closingTheMainWindowAsksOnlyWhenSomethingWouldBeLost_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<int>("questions");
    // With nothing typed, the session ends without asking. With something typed, exactly one
    // question is asked, and its answer decides whether the session ends.
    QTest::newRow("nothing typed") << QString() << false << true << 0;
    QTest::newRow("typed, answered yes") << QString("100") << true << true << 1;
    QTest::newRow("typed, answered no") << QString("100") << false << false << 1;
  }

  void closingTheMainWindowAsksOnlyWhenSomethingWouldBeLost() {
    QFETCH(QString, typed);
    QFETCH(bool, answerYes);
    QFETCH(bool, ends);
    QFETCH(int, questions);
    if (!typed.isEmpty()) type("Text15", typed);
    // The answer is set on the sink before the close, so the question gets it whenever it is
    // asked.
    sink->answerNext(answerYes ? Answer::Yes : Answer::No);
    window()->close();
    QCoreApplication::processEvents();
    // QTRY_COMPARE keeps processing events while it polls, so an end that comes through later
    // events is still seen.
    QTRY_COMPARE(session->ended(), ends);
    QCOMPARE(int(sink->messages().size()), questions);
    if (!ends) QVERIFY(window()->isVisible());
  }

  void livestockPanelNamesWhatIsDueAndValuesItOnceAPriceIsTyped() {
    // The panel opens with livestock.grazing checked and no price field. The counts 130, 75 and
    // 450 bring the dues and the camels' band as text and show the price field. Prices give
    // dueValue and the total. Switching to livestock.fed clears the dues, hides the price field
    // and zeroes the total.
    QTest::mouseClick(find<QRadioButton>("livestock.kindOption"), Qt::LeftButton);
    QVERIFY(find<QGroupBox>("livestock.frame")->isVisible());
    QVERIFY(find<QRadioButton>("livestock.grazing")->isChecked());
    QVERIFY(!find<QLineEdit>("livestock.camels.duePrice")->isVisible());
    type("livestock.camels.count", "130");
    type("livestock.cattle.count", "75");
    type("livestock.sheep.count", "450");
    QCOMPARE(find<QLineEdit>("livestock.camels.due")->text(), QString("حقة وبنتا لبون"));
    QCOMPARE(find<QLineEdit>("livestock.cattle.due")->text(), QString("تبيع ومسنة"));
    QCOMPARE(find<QLineEdit>("livestock.sheep.due")->text(), QString("أربع شياه"));
    QCOMPARE(find<QLineEdit>("livestock.camels.band")->text(),
             QString("الوقص 130–139، ويزيد الواجب عند 140"));
    QVERIFY(find<QLineEdit>("livestock.camels.duePrice")->isVisible());
    QCOMPARE(find<QLabel>("livestock.camels.duePriceCaption")->text(), QString("سعر الحقة"));
    type("livestock.camels.duePrice", "1500");
    type("livestock.camels.otherDuePrice", "1100");
    QCOMPARE(find<QLineEdit>("livestock.camels.dueValue")->text(), QString("3700"));
    QCOMPARE(find<QLineEdit>("livestock.totalDueValue")->text(), QString("3700"));
    QTest::mouseClick(find<QRadioButton>("livestock.fed"), Qt::LeftButton);
    QCOMPARE(find<QLineEdit>("livestock.camels.due")->text(), QString("لا شيء"));
    QVERIFY(!find<QLineEdit>("livestock.camels.duePrice")->isVisible());
    QCOMPARE(find<QLineEdit>("livestock.totalDueValue")->text(), QString("0"));
    QVERIFY(sink->messages().empty());
  }

  void layoutIsTheTwipGeometryUnmirrored() {
    // The Parts' window holds seven kinds; an eighth grows it and the selector by a pitch, 24 px.
    const int grown = 24 * std::max<int>(0, static_cast<int>(KindsOfWealth().kinds.size()) - 7);
    // Exact pixel rectangles in left-to-right coordinates, so a mirrored or rescaled layout fails
    // here.
    QCOMPARE(window()->size(), QSize(506, 361 + grown));
    QCOMPARE(find<QGroupBox>("Frame2")->geometry(), QRect(8, 72, 377, 217));
    QCOMPARE(find<QGroupBox>("selc")->geometry(), QRect(392, 72, 105, 217 + grown));
    QCOMPARE(find<QLineEdit>("Text15")->geometry(), QRect(256, 100, 65, 19));
  }
};

}  // namespace mirvalen

// Makes the QApplication the widgets need and runs every test slot of the class.
QTEST_MAIN(mirvalen::MainWindowTest)
#include "main_window_test.moc"
