#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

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

mirvalen::YearRecord AYear(std::int64_t member, int year) {
  mirvalen::YearRecord record;
  record.member = member;
  record.hijriYear = year;
  record.saved = {{2026, 12, 13}, {1448, 6, 24}};
  for (int i = 0; i < 40; ++i) {
    record.entries.push_back({"main", "Text" + std::to_string(i), std::to_string(1000 + i)});
  }
  record.due = mirvalen::Exact::Whole(342);
  record.report.title = "ملخص الزكاة";
  record.report.rows.assign(9, {"الذهب", "13,700.00", "2.5٪", "342.50", "تجب"});
  record.report.verdict = std::string(600, 'v');
  return record;
}

void Execute(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "book_bench: %s\n", sqlite3_errmsg(db));
    std::exit(EXIT_FAILURE);
  }
}

// The household's book, made by the book itself for its first year and filled, for speed, by
// copying that year's rows in one transaction.
void FillBook(const std::string& folder) {
  {
    mirvalen::Book book(folder);
    book.saveRecord(AYear(1, 1400));
  }
  sqlite3* db = nullptr;
  sqlite3_open((fs::path(folder) / mirvalen::kBookFileName).string().c_str(), &db);
  Execute(db, "BEGIN");
  for (int member = 2; member <= kMembers; ++member) {
    Execute(db, "INSERT INTO member(name, hawl_month, hawl_day) VALUES('فرد " +
                    std::to_string(member) + "', 9, 1)");
  }
  Execute(db,
          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1499) "
          "INSERT INTO year_record(member_id, hijri_year, saved_gregorian, saved_hijri, due, "
          "report) SELECT 1 + i / 30, 1401 + i % 30, saved_gregorian, saved_hijri, due, report "
          "FROM n, year_record WHERE year_record.id = 1 AND NOT (i / 30 = 0 AND i % 30 = 29)");
  Execute(db,
          "INSERT INTO record_text(record_id, position, window, control, text) "
          "SELECT r.id, t.position, t.window, t.control, t.text FROM year_record r, record_text t "
          "WHERE r.id <> 1 AND t.record_id = 1");
  Execute(db, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(kPayments - 1) +
                  ") INSERT INTO payment(member_id, hijri_year, paid_on, amount, recipient, note) "
                  "SELECT r.member_id, r.hijri_year, '2026-12-13', '6.85', i % 8, 'جمعية' "
                  "FROM year_record r, n");
  Execute(db, "COMMIT");
  sqlite3_close(db);
}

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
  FillBook(household);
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
