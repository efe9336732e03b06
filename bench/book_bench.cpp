#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/book_filler.h"
#include "bench/table_row.h"
#include "book/book.h"

// The zakat book: opening it as the book window does (its members, and the first member's years
// with what was due, paid and left) and saving a year into it, for a household's book of 50
// members with 30 years each and 50 payments a year, beside an empty book.

namespace {

namespace fs = std::filesystem;

constexpr int kMembers = 50;
constexpr int kYears = 30;
constexpr int kPayments = 50;

using mirvalen::bench::AYear;

void Open(benchmark::State& state, const std::string& folder) {
  for (auto _ : state) {
    mirvalen::Book book(folder);
    const std::vector<mirvalen::Member> members = book.members();
    benchmark::DoNotOptimize(members);
    benchmark::DoNotOptimize(book.accounts(members.front().id));
  }
}

void Save(benchmark::State& state, const std::string& folder) {
  mirvalen::Book book(folder);
  book.state();  // the check of the whole file, which opening leaves to come, is not the save's
  const mirvalen::YearRecord record = AYear(1, 1500);
  for (auto _ : state) benchmark::DoNotOptimize(book.saveRecord(record));
}

class TableReporter : public benchmark::BenchmarkReporter {
 public:
  explicit TableReporter(std::string command) : command_(std::move(command)) {}
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const double milliseconds = run.GetAdjustedRealTime() *
                                  benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                                  benchmark::GetTimeUnitMultiplier(run.time_unit);
      mirvalen::bench::PrintRow({"Book: " + run.benchmark_name(),
                                 mirvalen::bench::Figure(milliseconds, 2, "ms"), "", "", "", "",
                                 "within 50 ms", command_});
    }
  }

 private:
  std::string command_;
};

}  // namespace

int main(int argc, char* argv[]) {
  const std::string command = mirvalen::bench::CommandLine(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  // Books of the benchmark's own, in a temporary folder it removes.
  const fs::path root =
      fs::temp_directory_path() / ("mirvalen-book-bench-" + std::to_string(std::random_device()()));
  const std::string empty = (root / "empty").string();
  const std::string household = (root / "household").string();
  { mirvalen::Book(empty).saveRecord(AYear(1, 1400)); }
  mirvalen::bench::FillBook(household, kMembers, kYears, kPayments);
  const std::string size = std::to_string(kMembers) + " members x " + std::to_string(kYears) +
                           " years x " + std::to_string(kPayments) + " payments";
  benchmark::RegisterBenchmark("open, book of one year", Open, empty)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("open, book of " + size).c_str(), Open, household)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("save a year, book of one year", Save, empty)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("save a year, book of " + size).c_str(), Save, household)
      ->Unit(benchmark::kMillisecond);
  TableReporter reporter(command);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  fs::remove_all(root);
  return EXIT_SUCCESS;
}
