#include "ui/program.h"

int main(int argc, char* argv[]) {
  return mirvalen::RunProgram(argc, argv);
}
