#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/table_row.h"

// Starts the program and the bare Qt program in turn, each until its first paint and its end,
// and prints the medians of start-up time and peak memory side by side.
// Usage: startup_runner RUNS PROGRAM BARE_PROGRAM

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTimeoutMs = 20'000;

struct Run {
  double firstPaintMs = 0;
  double exitMs = 0;
  double peakMb = 0;
};

double MsBetween(Clock::duration from, Clock::duration to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// What the child wrote on its standard output; empty when it said nothing before the timeout.
std::string ReadAll(int fd, pid_t child) {
  std::string text;
  char buffer[256];
  pollfd wanted{fd, POLLIN, 0};
  while (poll(&wanted, 1, kTimeoutMs) > 0) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  kill(child, SIGKILL);
  return {};
}

std::optional<Run> RunOnce(const std::string& program) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const Clock::duration started = Clock::now().time_since_epoch();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  const std::string said = ReadAll(out[0], child);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const Clock::duration ended = Clock::now().time_since_epoch();
  if (said.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "startup_runner: %s did not paint and end normally (status %d)\n",
                 program.c_str(), status);
    return std::nullopt;
  }
  const Clock::duration painted = std::chrono::nanoseconds(std::atoll(said.c_str()));
  return Run{MsBetween(started, painted), MsBetween(started, ended),
             static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <class Field>
double MedianOf(const std::vector<Run>& runs, Field field) {
  std::vector<double> values;
  for (const Run& run : runs) values.push_back(run.*field);
  return Median(values);
}

// A runtime folder of our own, so that a copy of the program the user has open does not make
// every run a second copy, and so that we can see the lock go when each run ends.
std::filesystem::path PrivateRuntimeFolder() {
  std::string folder = (std::filesystem::temp_directory_path() / "mirvalen-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return {};
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  return folder;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: startup_runner RUNS PROGRAM BARE_PROGRAM\n", stderr);
    return EXIT_FAILURE;
  }
  const int runs = std::atoi(argv[1]);
  const std::string ours = argv[2];
  const std::string bare = argv[3];
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::filesystem::path runtime = PrivateRuntimeFolder();
  if (runtime.empty()) return EXIT_FAILURE;
  const std::filesystem::path lock = runtime / "mirvalen.lock";

  // One run each that is not counted, to bring the libraries into the page cache.
  if (!RunOnce(ours) || !RunOnce(bare)) return EXIT_FAILURE;
  std::vector<Run> ourRuns;
  std::vector<Run> bareRuns;
  for (int i = 0; i < runs; ++i) {
    const std::optional<Run> our = RunOnce(ours);
    if (!our) return EXIT_FAILURE;
    if (std::filesystem::exists(lock)) {
      std::fprintf(stderr, "startup_runner: run %d left %s behind\n", i, lock.c_str());
      return EXIT_FAILURE;
    }
    ourRuns.push_back(*our);
    const std::optional<Run> theirs = RunOnce(bare);
    if (!theirs) return EXIT_FAILURE;
    bareRuns.push_back(*theirs);
  }
  std::filesystem::remove_all(runtime);

  using mirvalen::bench::Figure;
  using mirvalen::bench::Ratio;
  const std::string command = mirvalen::bench::CommandLine(argc, argv);
  const std::string median = " (offscreen, median of " + std::to_string(runs) + " runs)";
  const auto row = [&](const std::string& figure, auto field, int decimals, const char* unit,
                       const char* goal) {
    const double our = MedianOf(ourRuns, field);
    const double their = MedianOf(bareRuns, field);
    mirvalen::bench::PrintRow({figure + median, Figure(our, decimals, unit),
                               Figure(their, decimals, unit), Ratio(our, their), goal, command});
  };
  row("Start-up: process start to first paint", &Run::firstPaintMs, 1, "ms", "<= 1.15x");
  row("Start-up and quit: process start to exit", &Run::exitMs, 1, "ms", "");
  row("Peak memory, max RSS", &Run::peakMb, 1, "MB", "<= 1.15x");
  return EXIT_SUCCESS;
}
