/*
 * Measures the core without windows: number parsing and formatting, and one keystroke in each of
 * six panels of a Form1 driven through recording sink and platform. Each case reads
 * AllocationCount before its loop and stores the difference as a per-iteration counter, so setup
 * outside the loop is not counted. TableReporter turns each finished run into a table row of
 * nanoseconds and allocations, with a goal of no allocation for every case except the keystrokes.
 * main registers all cases and runs them through that reporter.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "bench/allocation_count.h"
#include "bench/table_row.h"
#include "fields/message.h"
#include "fields/number_text.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

// The core alone: the number operations, and one keystroke's cascade in each panel, with the
// heap allocations each of them makes.

namespace {

// The counter's key, written by ReportAllocations and read back by the reporter.
constexpr char kAllocations[] = "allocations";

void ReportAllocations(benchmark::State& state, std::size_t before) {
  // kAvgIterations divides by the iteration count: 2,000,000 allocations over 1,000,000 iterations
  // shows as 2.00.
  state.counters[kAllocations] =
      benchmark::Counter(static_cast<double>(mirvalen::bench::AllocationCount() - before),
                         benchmark::Counter::kAvgIterations);
}

// Named after the text, or after what it shows when its letters would not line up in the table.
void RegisterReading(const char* operation, std::optional<double> (*read)(std::string_view),
                     std::string_view text, std::string_view shown = {}) {
  // "595" gives ParseStrict("595"); a shown label gives ParseStrict(Arabic-Indic "1234.5").
  std::string name = std::string(operation) + "(";
  if (shown.empty()) {
    name.append(1, '"').append(text).append(1, '"');
  } else {
    name.append(shown);
  }
  name += ")";
  // The captured view points at a string literal from RegisterAll, which lasts for the whole
  // program.
  benchmark::RegisterBenchmark(name.c_str(), [read, text](benchmark::State& state) {
    const std::size_t before = mirvalen::bench::AllocationCount();
    for (auto _ : state) {
      // Copying into a local that DoNotOptimize sees keeps the compiler from treating the input as
      // a known constant.
      std::string_view input = text;
      benchmark::DoNotOptimize(input);
      benchmark::DoNotOptimize(read(input));
    }
    ReportAllocations(state, before);
  });
}

// Two cases per value; `written` only labels the name, and the double is what gets formatted.
void RegisterFormat(double value, const char* written) {
  const std::string name = std::string("FormatNumber(") + written + ")";
  benchmark::RegisterBenchmark(name.c_str(), [value](benchmark::State& state) {
    const std::size_t before = mirvalen::bench::AllocationCount();
    // Read through a volatile each time: GCC 12 drops the store that DoNotOptimize needs.
    volatile double input = value;
    for (auto _ : state) benchmark::DoNotOptimize(mirvalen::FormatNumber(input));
    ReportAllocations(state, before);
  });
  // What a handler's write uses: the same text in a buffer of its own.
  const std::string inPlace = std::string("FormatNumberText(") + written + ")";
  benchmark::RegisterBenchmark(inPlace.c_str(), [value](benchmark::State& state) {
    const std::size_t before = mirvalen::bench::AllocationCount();
    volatile double input = value;
    for (auto _ : state) benchmark::DoNotOptimize(mirvalen::FormatNumberText(input));
    ReportAllocations(state, before);
  });
}

// A panel with its other fields filled, and a field whose text one key turns into another.
struct Keystroke {
  // Panel name, used only in the case name.
  const char* panel;
  // The radio button clicked to bring up the panel.
  const char* option;
  // Field and text pairs entered before the measured field.
  std::vector<std::pair<const char*, const char*>> filled;
  const char* field;
  const char* before;
  const char* after;
};

// Each iteration is one key: typed, then taken back by the next iteration's Backspace.
void RegisterKeystroke(const Keystroke& key) {
  const std::string name = std::string(key.panel) + ": one key in " + key.field;
  benchmark::RegisterBenchmark(name.c_str(), [key](benchmark::State& state) {
    mirvalen::RecordingSink sink;
    mirvalen::RecordingPlatform platform;
    mirvalen::Form1 form(sink, platform);
    // Setup runs before the count is taken, so only the measured keys' allocations are reported.
    form.click(key.option);
    for (const auto& [field, text] : key.filled) form.edit(field, text);
    form.edit(key.field, key.before);
    bool typed = false;
    const std::size_t before = mirvalen::bench::AllocationCount();
    for (auto _ : state) {
      // Odd iterations type `after`, even ones restore `before`: "2.5" → "2.55" → "2.5", so every
      // iteration is a single key.
      typed = !typed;
      form.edit(key.field, typed ? key.after : key.before);
    }
    ReportAllocations(state, before);
    // Checked once after all iterations; the error makes the reporter print to standard error
    // instead of a row.
    if (!sink.messages().empty()) state.SkipWithError("the keystroke raised a message");
  });
}

void RegisterAll() {
  RegisterReading("ParseStrict", mirvalen::ParseStrict, "595");
  RegisterReading("ParseStrict", mirvalen::ParseStrict, "1,234,567.89");
  RegisterReading("ParseStrict", mirvalen::ParseStrict, "١٢٣٤٫٥", "Arabic-Indic \"1234.5\"");
  RegisterReading("ParseStrict", mirvalen::ParseStrict, "12abc");
  RegisterReading("ParseLeading", mirvalen::ParseLeading, "1234.5");
  RegisterReading("ParseLeading", mirvalen::ParseLeading, "12abc");
  benchmark::RegisterBenchmark("IsNumericText(\"1234.5\")", [](benchmark::State& state) {
    const std::size_t before = mirvalen::bench::AllocationCount();
    for (auto _ : state) {
      std::string_view input = "1234.5";
      benchmark::DoNotOptimize(input);
      benchmark::DoNotOptimize(mirvalen::IsNumericText(input));
    }
    ReportAllocations(state, before);
  });
  RegisterFormat(8.325, "8.325");
  RegisterFormat(123456789000.0, "123456789000");
  RegisterFormat(1.0 / 3.0, "1/3 = 0.333333333333333");
  RegisterFormat(1.5e15, "1.5E+15");

  // In every case `after` is `before` with one more character, the key being measured.
  RegisterKeystroke(
      {"Gold",
       "Option1",
       {{"Text1", "100"}, {"Text5", "200"}, {"Text6", "40"}, {"Text9", "300"}, {"Text10", "30"}},
       "Text2",
       "123456789",
       "1234567890"});
  RegisterKeystroke({"Silver", "Option2", {{"Text15", "595"}}, "Text16", "2.5", "2.55"});
  RegisterKeystroke({"Cash",
                     "Option3",
                     {{"Text29", "1000"}, {"Text23", "2000"}, {"Text25", "3000"}},
                     "Text21",
                     "4000",
                     "40000"});
  RegisterKeystroke(
      {"Crops", "Option4", {{"Text34", "1000"}, {"Text32", "2000"}}, "Text27", "500", "5000"});
  RegisterKeystroke({"Investment",
                     "Option5",
                     {{"Text41", "1000"}, {"Text43", "300"}, {"Text44", "200"}},
                     "Text37",
                     "5000",
                     "50000"});
  RegisterKeystroke({"Rikaz", "Option6", {}, "Text38", "1000", "10000"});
}

// Prints each case as a row of the table of `make bench`.
class TableReporter : public benchmark::BenchmarkReporter {
 public:
  explicit TableReporter(std::string command) : command_(std::move(command)) {}

  // Returning true lets the runs go on with no context printed.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Errored runs get no row, only their message on standard error.
      if (run.error_occurred) {
        std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
        continue;
      }
      // Converts to nanoseconds: 1.5 in microseconds gives 1.5 × 1e9 / 1e6 = 1500.
      const double nanoseconds = run.GetAdjustedRealTime() *
                                 benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                 benchmark::GetTimeUnitMultiplier(run.time_unit);
      const auto found = run.counters.find(kAllocations);
      // A run with no allocation counter shows 0.
      const double allocated = found == run.counters.end() ? 0 : found->second.value;
      using mirvalen::bench::Figure;
      // Columns: name, figure, four empty ones, goal and command line.
      mirvalen::bench::PrintRow(
          {"Core: " + run.benchmark_name(),
           Figure(nanoseconds, 0, "ns") + ", " + Figure(allocated, 2, "allocations"), "", "", "",
           "", Goal(run.benchmark_name()), command_});
    }
  }

 private:
  static std::string Goal(const std::string& name) {
    // Keystroke cases, found by "one key" in their name, get no goal.
    return name.find("one key") == std::string::npos ? "no allocation" : "";
  }

  std::string command_;
};

}  // namespace

int main(int argc, char* argv[]) {
  // Taken before Initialize, which removes the benchmark flags it recognizes from argc and argv.
  const std::string command = mirvalen::bench::CommandLine(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Any argument left over ends the program with failure.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  RegisterAll();
  TableReporter reporter(command);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
