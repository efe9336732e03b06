#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirvalen::bench {

// One row of the table that `make bench` prints; the benchmark programs write their rows on
// standard output, tab-separated, and bench/run-bench lines them up. A row measured against
// one baseline only leaves the other's columns empty.
struct TableRow {
  std::string figure;
  std::string ours;
  std::string floor;
  std::string bare;
  std::string floorRatio;
  std::string bareRatio;
  std::string goal;
  std::string command;
};

void PrintRow(const TableRow& row);

// The command line that produced a figure, as it can be typed again.
std::string CommandLine(int argc, char* argv[]);

// A figure with a fixed number of decimals and its unit: Figure(52.14, 1, "ms") is "52.1 ms",
// Figure(1.234, 2, "x") is "1.23x".
std::string Figure(double value, int decimals, std::string_view unit);

// The median of repeated measurements and, as their spread, the range of the middle half.
struct Spread {
  double median = 0;
  double lower = 0;  // first quartile
  double upper = 0;  // third quartile
};
Spread SpreadOf(std::vector<double> values);

// "52.1 ms (51.0-53.4)": the median, then the range of the middle half of the measurements.
std::string Figure(const Spread& spread, int decimals, std::string_view unit);

// The ratios of paired measurements taken in the same round, ours[i] / theirs[i].
std::vector<double> Ratios(const std::vector<double>& ours, const std::vector<double>& theirs);

}  // namespace mirvalen::bench
