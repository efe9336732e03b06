#include "ui/program.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "book/book.h"
#include "ui/after_first_paint.h"
#include "ui/desktop.h"
#include "ui/file_size_limit.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/report_desk.h"
#include "ui/single_instance.h"

namespace mirvalen {

namespace {

bool IsSetInEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

void SayNoDisplay() {
  std::fputs("mirvalen: no display to show its windows on (is DISPLAY or WAYLAND_DISPLAY set?)\n",
             stderr);
}

// Qt ends a program that cannot reach its display with a fatal message and a crash dump;
// say it in one line and leave quietly instead.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    if (text.contains("platform plugin") || text.contains("display")) {
      SayNoDisplay();
    } else {
      std::fprintf(stderr, "mirvalen: %s\n", text.toLocal8Bit().constData());
    }
    std::_Exit(EXIT_FAILURE);
  }
  // The fatal message that follows says it once, in the program's own words.
  if (text.contains("connect to display")) return;
  if (type == QtWarningMsg || type == QtCriticalMsg) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  }
}

}  // namespace

// A relative XDG_DATA_HOME is no folder at all, the XDG rules say, and the default is taken in
// its place, never a folder under wherever the program was started from.
std::string BookFolder() {
  QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
  const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
  if (!configured.isEmpty() && QDir::isRelativePath(configured)) {
    data = QDir::homePath() + "/.local/share";
  }
#endif
  return (data + "/mirvalen").toStdString();
}

int RunProgram(int argc, char* argv[], const MainWindowShown& shown) {
  LetWritesFailAtTheFileSizeLimit();
  if (!IsSetInEnvironment("QT_QPA_PLATFORM") && !IsSetInEnvironment("DISPLAY") &&
      !IsSetInEnvironment("WAYLAND_DISPLAY")) {
    SayNoDisplay();
    return EXIT_FAILURE;
  }
  qInstallMessageHandler(OnQtMessage);
  QApplication app(argc, argv);
  SetUpApplication(app);

  SingleInstanceLock lock;
  const bool anotherCopyRunning = !lock.acquire();

  MessageBoxSink sink;
  ReportDesk reportDesk;
  Desktop desktop(sink, anotherCopyRunning);
  desktop.session().setReportDevices(reportDesk);
  Book book(BookFolder());
  desktop.session().setBook(book);
  desktop.session().start();
  if (desktop.session().ended()) return anotherCopyRunning ? EXIT_FAILURE : EXIT_SUCCESS;
  if (QWidget* main = desktop.mainWidget()) {
    // The book's check of its whole file, which takes longer the larger the book, runs once the
    // main window is up, beside it.
    AfterFirstPaint(*main, [&book] { book.checkInBackground(); });
    if (shown) shown(*main);
  }
  return QApplication::exec();
}

}  // namespace mirvalen
