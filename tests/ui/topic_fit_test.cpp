#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "app/form1.h"
#include "app/session.h"
#include "concepts/form2.h"
#include "concepts/topic_texts.h"
#include "fields/recording_platform.h"
#include "ui/desktop.h"
#include "ui/form_window.h"
#include "ui/look.h"

namespace mirvalen {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

std::string CommandName(int number) {
  return "Command" + std::to_string(number);
}

int VisibleWindows() {
  int count = 0;
  for (const QWidget* widget : QApplication::topLevelWidgets()) count += widget->isVisible();
  return count;
}

}  // namespace

// The concepts window on real widgets: every topic text shows whole in its label at the font
// the window draws it with, and the real buttons swap the labels and the windows.
class TopicFitTest : public QObject {
  Q_OBJECT

 private:
  template <class Widget>
  static Widget* find(QWidget* window, const std::string& name) {
    auto* widget = window->findChild<Widget*>(Q(name));
    if (!widget) qFatal("no widget %s", name.c_str());
    return widget;
  }

  RecordingSink sink;
  RecordingPlatform platform;
  std::unique_ptr<Form2> form;
  std::unique_ptr<FormWindow> window;

 private slots:
  void initTestCase() {
    SetUpApplication(*qobject_cast<QApplication*>(qApp));
    form = std::make_unique<Form2>(sink, platform);
    window = std::make_unique<FormWindow>(*form, nullptr, [] {});
  }

  void cleanupTestCase() {
    window.reset();
    form.reset();
  }

  void everyTopicTextShowsWholeInItsLabel_data() {
    QTest::addColumn<int>("topic");
    for (int topic = 1; topic <= kTopicCount; ++topic) QTest::addRow("topic %d", topic) << topic;
  }

  // A plain label draws what its heightForWidth measures and clips the rest.
  void everyTopicTextShowsWholeInItsLabel() {
    QFETCH(int, topic);
    form->click(CommandName(topic));
    auto* label = find<QLabel>(window->widget(), topic == 19 ? "Label2" : "Label1");
    QCOMPARE(label->text(), Q(JoinedTopicText(topic)));
    const int needed = label->heightForWidth(label->width());
    const QFontInfo font(label->font());
    const QByteArray figures =
        QStringLiteral("topic %1: text needs %2 px at %3 %4 px, label is %5 x %6 px")
            .arg(topic)
            .arg(needed)
            .arg(font.family())
            .arg(font.pixelSize())
            .arg(label->width())
            .arg(label->height())
            .toUtf8();
    qInfo("%s", figures.constData());
    QVERIFY2(needed <= label->height(), figures.constData());
  }

  void labelsHaveTheirTwipGeometryInsideTheFrame() {
    QCOMPARE(find<QLabel>(window->widget(), "Label1")->geometry(), QRect(3, 8, 337, 281));
    QCOMPARE(find<QLabel>(window->widget(), "Label2")->geometry(), QRect(32, 104, 281, 81));
    QCOMPARE(find<QLabel>(window->widget(), "Label2")->palette().color(QPalette::WindowText),
             QColor(0x00, 0x80, 0x00));
  }

  // Ten visits on the real desktop, every click a real one; the windows take turns.
  void realButtonsSwitchWindowsAndSwapTheLabels() {
    RecordingSink deskSink;
    Desktop desktop;
    Session session(deskSink, false, &desktop);
    desktop.attach(session);
    session.start();
    for (int visit = 0; visit < 10; ++visit) {
      QPointer<QWidget> main = desktop.windowOf(*session.main())->widget();
      auto* weight = find<QLineEdit>(main, "Text15");
      weight->selectAll();
      QTest::keyClicks(weight, "100");
      QCOMPARE(session.main()->text("Text15"), std::string("100"));
      QTest::mouseClick(find<QPushButton>(main, "Command7"), Qt::LeftButton);
      QCoreApplication::processEvents();
      QVERIFY(session.concepts() != nullptr);
      QWidget* concepts = desktop.windowOf(*session.concepts())->widget();
      QVERIFY(concepts->isVisible());
      QCOMPARE(VisibleWindows(), 1);
      QCOMPARE(concepts->focusWidget(), find<QPushButton>(concepts, "Command1"));

      auto* text = find<QLabel>(concepts, "Label1");
      auto* source = find<QLabel>(concepts, "Label2");
      QCOMPARE(text->text(), Q(JoinedTopicText(1)));
      QTest::mouseClick(find<QPushButton>(concepts, "Command19"), Qt::LeftButton);
      QVERIFY(source->isVisible());
      QVERIFY(!text->isVisible());
      QCOMPARE(source->text(), Q(JoinedTopicText(19)));
      QTest::mouseClick(find<QPushButton>(concepts, "Command5"), Qt::LeftButton);
      QVERIFY(!source->isVisible());
      QVERIFY(text->isVisible());
      QCOMPARE(text->text(), Q(JoinedTopicText(5)));

      QTest::mouseClick(find<QPushButton>(concepts, "Command20"), Qt::LeftButton);
      QCoreApplication::processEvents();
      QVERIFY(session.main() != nullptr);
      QWidget* fresh = desktop.windowOf(*session.main())->widget();
      QVERIFY(fresh->isVisible());
      QCOMPARE(VisibleWindows(), 1);
      QCOMPARE(find<QLineEdit>(fresh, "Text15")->text(), QString("0"));
    }
    QVERIFY(deskSink.messages().empty());
    session.quit();
    QCoreApplication::processEvents();
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::TopicFitTest)
#include "topic_fit_test.moc"
