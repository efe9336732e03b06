#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

#include "panels/catalogue.h"
#include "support/recording_platform.h"
#include "ui/form_window.h"
#include "ui/look.h"
#include "window_alone.h"

namespace mirvalen {

namespace {

// Counts the times the announcer appears, which is when a screen reader presents it.
class Appearances : public QObject {
 public:
  explicit Appearances(QWidget* announcer) { announcer->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++count;
    return false;
  }
};

}  // namespace

// Results that change away from the focus are read out once the user pauses.
class AnnouncerTest : public QObject, private WindowAlone {
  Q_OBJECT

 private:
  void open(const QString& name, const QString& option) {
    WindowAlone::open(name);
    form->click(option.toStdString());
    QVERIFY(QTest::qWaitForWindowActive(window->widget()));
    announcer = window->widget()->findChild<Announcer*>();
    QVERIFY(announcer);
    appearances = std::make_unique<Appearances>(announcer);
  }

  QLineEdit* field(const char* name) const {
    return qobject_cast<QLineEdit*>(window->control(name));
  }

  void typeInto(const char* name, const QString& text) {
    QLineEdit* box = field(name);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, text);
  }

  QString heard() const {
    return QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name);
  }

  Announcer* announcer = nullptr;
  std::unique_ptr<Appearances> appearances;

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void cleanup() {
    appearances.reset();
    close();
  }

  // Every panel and every nisab method has the one result that is read out.
  void eachPanelAndMethodReadsOutOneResult() {
    for (const QString name : {"Form1", "Form3"}) {
      WindowAlone::open(name);
      std::map<std::string_view, int> perFrame;
      for (const ControlSpec* row : form->controls()) {
        if (row->announced) ++perFrame[row->parent];
      }
      QCOMPARE(perFrame.size(), name == "Form1" ? KindsOfWealth().kinds.size() : std::size_t{3});
      for (const auto& [frame, count] : perFrame) QCOMPARE(count, 1);
    }
  }

  // The bridge to AT-SPI in this Qt sends the notification's name and its showing anew.
  void theZakatDueIsReadOutOnceTheUserPauses() {
    open("Form1", "Option1");
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    typeInto("Text1", "100");
    typeInto("Text2", "20");
    QCOMPARE(field("Text13")->text(), QString("50"));
    QCOMPARE(appearances->count, 0);
    QTRY_COMPARE(appearances->count, 1);
    QCOMPARE(heard(), field("Text13")->accessibleName() + " 50");
    QVERIFY(field("Text2")->hasFocus());
  }

  void theNisabIsReadOutOnceComputed() {
    open("Form3", "Option1");
    typeInto("Text4", "50");
    QTest::mouseClick(qobject_cast<QPushButton*>(window->control("Command1")), Qt::LeftButton);
    QTRY_COMPARE(appearances->count, 1);
    QCOMPARE(heard(), field("Text1")->accessibleName() + " 4250");
  }

  void nothingIsAnnouncedAsAWindowOpens_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("option");
    QTest::newRow("main window") << "Form1"
                                 << "Option2";
    QTest::newRow("nisab window") << "Form3"
                                  << "Option3";
  }

  // An announcer on show with the window is a bare "notification" to a screen reader.
  void nothingIsAnnouncedAsAWindowOpens() {
    QFETCH(QString, window);
    QFETCH(QString, option);
    open(window, option);
    QVERIFY(!announcer->isVisible());
    QTest::qWait(1000);
    QCOMPARE(appearances->count, 0);
  }

  // Coming back from the concepts window, the last result would be read out again.
  void aWindowShownAgainDoesNotReplayItsLastResult() {
    open("Form1", "Option1");
    typeInto("Text1", "100");
    typeInto("Text2", "20");
    QTRY_COMPARE(appearances->count, 1);
    window->hide();
    window->showCentred(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(window->widget()));
    QTest::qWait(1000);
    QVERIFY(!announcer->isVisible());
    QCOMPARE(appearances->count, 1);
  }

  // A change waiting to be read out when the window goes is not read out when it comes back.
  void aWindowHiddenDuringThePauseSaysNothing() {
    open("Form1", "Option1");
    typeInto("Text1", "100");
    typeInto("Text2", "20");
    window->hide();
    window->showCentred(nullptr);
    QTest::qWait(1500);
    QCOMPARE(appearances->count, 0);
  }

  // The result read out belongs to the panel the user has left.
  void anotherPanelTakesAwayTheLastResult() {
    open("Form1", "Option1");
    typeInto("Text1", "100");
    typeInto("Text2", "20");
    QTRY_COMPARE(appearances->count, 1);
    QVERIFY(announcer->isVisible());
    form->click("Option3");
    QVERIFY(!announcer->isVisible());
    form->click("Option1");
    QVERIFY(!announcer->isVisible());
    QCOMPARE(appearances->count, 1);
  }

  // A screen reader reads the field the user types into by itself.
  void aResultTheUserIsInIsNotReadOutAgain() {
    open("Form1", "Option2");
    typeInto("Text18", "3");
    form->write("Text18", "4");
    QTest::qWait(1500);
    QCOMPARE(appearances->count, 0);
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::AnnouncerTest)
#include "announcer_test.moc"
