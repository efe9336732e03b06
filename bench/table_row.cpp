#include "bench/table_row.h"

#include <cstdio>

namespace mirvalen::bench {

void PrintRow(const TableRow& row) {
  std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", row.figure.c_str(), row.ours.c_str(), row.bare.c_str(),
              row.ratio.c_str(), row.goal.c_str(), row.command.c_str());
  std::fflush(stdout);
}

std::string CommandLine(int argc, char* argv[]) {
  std::string line;
  for (int i = 0; i < argc; ++i) {
    if (i > 0) line += ' ';
    line += argv[i];
  }
  return line;
}

std::string Ratio(double ours, double bare) {
  return Figure(ours / bare, 2, "x");
}

std::string Figure(double value, int decimals, std::string_view unit) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string figure = text;
  if (unit == "x") return figure + "x";
  return figure + " " + std::string(unit);
}

}  // namespace mirvalen::bench
