#include "bench/table_row.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mirvalen::bench {

void PrintRow(const TableRow& row) {
  std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", row.figure.c_str(), row.ours.c_str(),
              row.floor.c_str(), row.bare.c_str(), row.floorRatio.c_str(), row.bareRatio.c_str(),
              row.goal.c_str(), row.command.c_str());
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

namespace {

std::string Number(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string WithUnit(std::string number, std::string_view unit) {
  if (unit == "x") return number + "x";
  return number + " " + std::string(unit);
}

// The value a fraction of the way through sorted values, between neighbours where it falls
// between two.
double Quantile(const std::vector<double>& sorted, double fraction) {
  const double at = fraction * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

}  // namespace

std::string Figure(double value, int decimals, std::string_view unit) {
  return WithUnit(Number(value, decimals), unit);
}

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75)};
}

std::string Figure(const Spread& spread, int decimals, std::string_view unit) {
  return WithUnit(Number(spread.median, decimals), unit) + " (" + Number(spread.lower, decimals) +
         "-" + Number(spread.upper, decimals) + ")";
}

std::vector<double> Ratios(const std::vector<double>& ours, const std::vector<double>& theirs) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i) {
    ratios.push_back(ours[i] / theirs[i]);
  }
  return ratios;
}

}  // namespace mirvalen::bench
