#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "app/form1.h"
#include "bench/first_paint.h"
#include "ui/look.h"

// The least a window of Arabic text costs: a window of the main window's size holding one label
// in the program's font, right to left, ended after its first paint. Text makes Qt set up its
// font database and load a face for shaping before the first paint, which the empty window
// never does; a window of that size fills a backing store of that size.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setLayoutDirection(Qt::RightToLeft);
  QApplication::setFont(mirvalen::ProgramFont());
  QWidget window;
  window.resize(mirvalen::Pixels(mirvalen::kMainWindowWidth),
                mirvalen::Pixels(mirvalen::kMainWindowHeight));
  QLabel label(QStringLiteral("حاسبة الزكاة"), &window);
  label.move(mirvalen::Pixels(mirvalen::kMainWindowWidth) / 2, 0);
  window.show();
  mirvalen::bench::QuitAfterFirstPaint(window);
  return QApplication::exec();
}
