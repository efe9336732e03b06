#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "ui/program.h"

// A copy of the program for the single-instance test: the program as main() runs it, with a hand
// that reads each message box it opens, reports it on standard output and presses its default
// button. Without --stay it closes once its main window is up; with it, it runs until killed.

namespace {

void Say(const QString& line) {
  std::fputs((line + '\n').toUtf8().constData(), stdout);
  std::fflush(stdout);
}

QString IconName(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Information:
      return "information";
    case QMessageBox::Critical:
      return "error";
    case QMessageBox::Question:
      return "question";
    default:
      return "other";
  }
}

void AnswerBoxes() {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    Say("box " + IconName(box->icon()) + " " + box->windowTitle() + " " + box->text());
    box->defaultButton()->click();
  }
  // Look again once the events in hand are done: a box may open later than the first look.
  QTimer::singleShot(10, QCoreApplication::instance(), AnswerBoxes);
}

// Runs as QApplication is made, before the program can open any box.
void StartAnswering() {
  QMetaObject::invokeMethod(QCoreApplication::instance(), AnswerBoxes, Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(StartAnswering)

}  // namespace

int main(int argc, char* argv[]) {
  const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
  return mirvalen::RunProgram(argc, argv, [stay](QWidget&) {
    Say("main window");
    if (!stay) QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
  });
}
