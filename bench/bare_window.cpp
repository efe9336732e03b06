#include <QApplication>
#include <QWidget>

#include "bench/first_paint.h"

// The least a Qt Widgets program costs: one empty window, ended after its first paint.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.show();
  mirvalen::bench::QuitAfterFirstPaint(window);
  return QApplication::exec();
}
