#include <QWidget>

#include "bench/first_paint.h"
#include "ui/program.h"

// The program exactly as main() runs it, ended after the main window's first paint.
int main(int argc, char* argv[]) {
  return mirvalen::RunProgram(
      argc, argv, [](QWidget& window) { mirvalen::bench::QuitAfterFirstPaint(window); });
}
