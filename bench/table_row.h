#pragma once

#include <string>
#include <string_view>

namespace mirvalen::bench {

// One row of the table that `make bench` prints; the benchmark programs write their rows on
// standard output, tab-separated, and bench/run-bench lines them up.
struct TableRow {
  std::string figure;
  std::string ours;
  std::string bare;
  std::string ratio;
  std::string goal;
  std::string command;
};

void PrintRow(const TableRow& row);

// The command line that produced a figure, as it can be typed again.
std::string CommandLine(int argc, char* argv[]);

// "1.23x", the ratio of our figure to the bare one.
std::string Ratio(double ours, double bare);

// A figure with a fixed number of decimals and its unit: Figure(52.14, 1, "ms") is "52.1 ms".
std::string Figure(double value, int decimals, std::string_view unit);

}  // namespace mirvalen::bench
