#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "ui/program.h"

// A copy of the program for the tests that start it: the program as main() runs it, with a hand
// that reads each message box it opens, reports it on standard output and presses its default
// button, and takes what a save dialog offers, reporting it too. Without an argument it closes
// once its main window is up; with --stay it runs until killed; with --save-summary it opens the
// summary, saves its report, reports the line under the summary's buttons, and closes.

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
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    Say("box " + IconName(box->icon()) + " " + box->windowTitle() + " " + box->text());
    box->defaultButton()->click();
  } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
    Say("save dialog " + dialog->selectedFiles().value(0));
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept, as its button does
  }
  // Look again once the events in hand are done: a box may open later than the first look.
  QTimer::singleShot(10, QCoreApplication::instance(), AnswerBoxes);
}

// Runs as QApplication is made, before the program can open any box.
void StartAnswering() {
  QMetaObject::invokeMethod(QCoreApplication::instance(), AnswerBoxes, Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(StartAnswering)

template <class Widget>
Widget* Find(QWidget* window, const char* name) {
  auto* widget = window ? window->findChild<Widget*>(name) : nullptr;
  if (!widget) qFatal("no %s", name);
  return widget;
}

// The summary is modal: what is done in it runs inside its own loop, and the save's dialog and
// boxes inside the save's.
void SaveTheSummary(QWidget& main) {
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    QWidget* summary = QApplication::activeModalWidget();
    Find<QPushButton>(summary, "summary.savePdf")->click();
    Say("line " + Find<QLabel>(summary, "summary.savedLine")->text());
    Find<QPushButton>(summary, "summary.close")->click();
  });
  Find<QPushButton>(&main, "Command12")->click();
}

}  // namespace

int main(int argc, char* argv[]) {
  const char* option = argc > 1 ? argv[1] : "";
  return mirvalen::RunProgram(argc, argv, [option](QWidget& main) {
    Say("main window");
    if (std::strcmp(option, "--stay") == 0) return;
    QTimer::singleShot(0, QCoreApplication::instance(), [option, &main] {
      if (std::strcmp(option, "--save-summary") == 0) SaveTheSummary(main);
      QCoreApplication::quit();
    });
  });
}
