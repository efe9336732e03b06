#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/form1.h"
#include "app/session.h"
#include "panels/catalogue.h"
#include "program_on_screen.h"
#include "ui/desktop.h"
#include "ui/look.h"

namespace mirvalen {

// The windows that can outgrow a small screen, with every kind filled in, on the screen ctest
// gives this program: each opens inside the screen's free area, and Tab brings every control it
// reaches into sight by scrolling.
class WindowFitTest : public QObject, private ProgramOnScreen {
  Q_OBJECT

 private:
  // Every amount and head count of every panel typed in, as a household with all of it would.
  void fillEveryKind() {
    Form& main = *session->main();
    for (const PanelDescription* kind : KindsOfWealth().kinds) {
      main.click(kind->option.name);
      for (const ControlSpec& row : kind->controls) {
        if (row.role == FieldRole::Amount) main.edit(row.name, "1000");
        if (row.role == FieldRole::Count) main.edit(row.name, "130");
      }
    }
    sink->clear();
  }

  // Runs the check inside the modal loop of the window the main window's button opens.
  void withWindow(const QString& button, const std::function<void(QWidget*)>& check) {
    bool ran = false;
    QTimer::singleShot(0, this, [&] {
      QWidget* window = QApplication::activeModalWidget();
      QVERIFY(window);
      QVERIFY(QTest::qWaitForWindowExposed(window));
      check(window);
      ran = true;
      window->close();
    });
    QTest::mouseClick(find<QPushButton>(mainWindow(), button), Qt::LeftButton);
    QVERIFY(ran);
  }

  static void checkFits(QWidget* window) {
    const QRect free = window->screen()->availableGeometry();
    QVERIFY2(free.contains(window->frameGeometry()),
             qPrintable(QString("%1x%2 at %3,%4 on a free area of %5x%6")
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(free.width())
                            .arg(free.height())));
  }

  // Tab goes once round the window; each control it stops on is inside the part on show.
  static void checkEveryStopInSight(QWidget* window) {
    auto* area = window->findChild<QScrollArea*>("page");
    QVERIFY(area);
    QWidget* first = window->focusWidget();
    QVERIFY(first);
    int stops = 0;
    bool scrolled = false;
    do {
      QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
      QWidget* stop = window->focusWidget();
      QVERIFY(stop);
      QVERIFY2(area->widget()->isAncestorOf(stop),
               qPrintable(stop->objectName() + " " + stop->metaObject()->className() +
                          " is not on the page"));
      const QRect place(stop->mapTo(area->viewport(), QPoint()), stop->size());
      QVERIFY2(area->viewport()->rect().intersects(place),
               qPrintable(stop->objectName() + " is out of sight"));
      scrolled = scrolled || area->verticalScrollBar()->value() != 0;
    } while (window->focusWidget() != first && ++stops < 200);
    QVERIFY2(stops < 200, "Tab never came back to where it started");
    // A page taller than the screen's free area scrolled on the way round.
    const bool cut = area->widget()->height() > area->viewport()->height();
    QCOMPARE(scrolled, cut);
  }

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void init() {
    QVERIFY(start());
    fillEveryKind();
  }

  void cleanup() { stop(); }

  void everyWindowFitsAndScrollsToEveryControl_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("view");  // the option to choose first, if any
    QTest::newRow("the summary") << "Command12" << QString();
    QTest::newRow("the comparison") << "Command12"
                                    << "summary.view.comparison";
    QTest::newRow("the book") << "Command14" << QString();
  }

  void everyWindowFitsAndScrollsToEveryControl() {
    QFETCH(QString, button);
    QFETCH(QString, view);
    withWindow(button, [&](QWidget* window) {
      if (!view.isEmpty()) find<QRadioButton>(window, view)->click();
      checkFits(window);
      checkEveryStopInSight(window);
    });
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::WindowFitTest)
#include "window_fit_test.moc"
