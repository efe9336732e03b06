#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/session.h"
#include "book/book.h"
#include "support/recording_platform.h"
#include "support/recording_report_devices.h"
#include "support/recording_sink.h"
#include "ui/desktop.h"

namespace mirvalen {

// Records every message as the program shows it and lets a test look at the windows behind it
// at that moment.
class WatchingSink : public RecordingSink {
 public:
  Answer show(const Message& message) override {
    if (watch) watch(message);
    return RecordingSink::show(message);
  }
  std::function<void(const Message&)> watch;
};

// The program started for a test as main() starts it, its main window on screen, with a
// recording sink in place of message boxes. A test class derives from it beside QObject.
class ProgramOnScreen {
 protected:
  // Starts the session; true once the main window is on screen.
  bool start() {
    sink = std::make_unique<WatchingSink>();
    desktop = std::make_unique<Desktop>(*sink, false);
    session = &desktop->session();
    session->setReportDevices(devices);
    // A new book for each start, so that no test sees another's.
    book.reset();
    bookFolder = std::make_unique<QTemporaryDir>();
    book = std::make_unique<Book>(bookFolder->filePath("mirvalen").toStdString());
    session->setBook(*book);
    session->start();
    return QTest::qWaitForWindowExposed(mainWindow());
  }

  void stop() { desktop.reset(); }

  QWidget* mainWindow() { return desktop->windowOf(*session->main())->widget(); }

  template <class Widget>
  static Widget* find(QWidget* window, const QString& name) {
    auto* widget = window->findChild<Widget*>(name);
    if (!widget) qFatal("no widget %s", qPrintable(name));
    return widget;
  }

  std::unique_ptr<WatchingSink> sink;
  RecordingReportDevices devices;             // before the desktop, whose summary uses them
  std::unique_ptr<QTemporaryDir> bookFolder;  // the zakat book of the test's own
  std::unique_ptr<Book> book;
  std::unique_ptr<Desktop> desktop;
  Session* session = nullptr;
};

}  // namespace mirvalen
