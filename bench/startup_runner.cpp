#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/table_row.h"

// Starts the program, the floor (one window of Arabic text) and the bare Qt program in turn,
// each until its first paint and its end, round after round, and prints the median start-up
// time and peak memory of each with their spread and their ratios.
// Usage: startup_runner RUNS offscreen|xvfb PROGRAM FLOOR BARE
// With --book it starts the program alone, in turn with no book and with the book in DATA (the
// book in DATA/mirvalen, as the program keeps it under XDG_DATA_HOME), and prints how much longer
// it takes with the book:
//        startup_runner RUNS offscreen|xvfb --book DATA PROGRAM
// Every other run has a data folder of the runner's own, empty: no book, whatever the user keeps.
// With "xvfb" it starts an X server of its own (Xvfb) for the runs and stops it afterwards.

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTimeoutMs = 20'000;
constexpr int kPrograms = 3;  // ours, the floor, the bare window; or ours with a book, with none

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

// Runs the program once with its data folder, where it looks for its book.
std::optional<Run> RunOnce(const std::string& program, const std::string& data) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const Clock::duration started = Clock::now().time_since_epoch();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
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

template <class Field>
std::vector<double> Values(const std::vector<Run>& runs, Field field) {
  std::vector<double> values;
  for (const Run& run : runs) values.push_back(run.*field);
  return values;
}

// A runtime folder of our own, so that a copy of the program the user has open does not make
// every run a second copy, and so that we can see the lock go when each run ends.
std::filesystem::path PrivateRuntimeFolder() {
  std::string folder = (std::filesystem::temp_directory_path() / "mirvalen-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return {};
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  return folder;
}

// An X server of our own, on the first free display; stopped when this goes out of scope.
class XServer {
 public:
  bool start() {
    int number[2];
    if (pipe(number) != 0) return false;
    server_ = fork();
    if (server_ == 0) {
      close(number[0]);
      const std::string fd = std::to_string(number[1]);
      const int quiet = ::open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(number[1]);
    // The server writes its display's number and a line break once it takes connections.
    std::string said;
    char c = 0;
    pollfd wanted{number[0], POLLIN, 0};
    while (poll(&wanted, 1, kTimeoutMs) > 0 && read(number[0], &c, 1) == 1 && c != '\n') {
      said += c;
    }
    close(number[0]);
    if (said.empty()) return false;
    setenv("DISPLAY", (":" + said).c_str(), 1);
    return true;
  }

  ~XServer() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

 private:
  pid_t server_ = 0;
};

// A socket that does not exist: the programs find no session bus and start none.
constexpr const char* kNoSessionBus = "unix:path=/nonexistent/mirvalen-bench/bus";

}  // namespace

int main(int argc, char* argv[]) {
  const bool withBook = argc == 6 && std::strcmp(argv[3], "--book") == 0;
  const bool onX = argc == 6 && std::strcmp(argv[2], "xvfb") == 0;
  if (argc != 6 || (!onX && std::strcmp(argv[2], "offscreen") != 0)) {
    std::fputs(
        "usage: startup_runner RUNS offscreen|xvfb PROGRAM FLOOR BARE\n"
        "       startup_runner RUNS offscreen|xvfb --book DATA PROGRAM\n",
        stderr);
    return EXIT_FAILURE;
  }
  const int runs = std::atoi(argv[1]);
  XServer server;
  if (onX) {
    // Nothing of the user's session: no bus for the accessibility bridge to find, no other X.
    // The bus address leads nowhere rather than being unset: unset, every Qt start runs
    // dbus-launch where dbus-x11 is installed, which costs every program alike and flatters the
    // ratios.
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("WAYLAND_DISPLAY");
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
    if (!server.start()) {
      std::fputs("startup_runner: Xvfb did not start (scripts/install-deps bench installs it)\n",
                 stderr);
      return EXIT_FAILURE;
    }
  } else {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  const std::filesystem::path runtime = PrivateRuntimeFolder();
  if (runtime.empty()) return EXIT_FAILURE;
  const std::filesystem::path lock = runtime / "mirvalen.lock";
  const std::string noBook = (runtime / "data").string();
  std::filesystem::create_directory(noBook);

  struct Start {
    std::string program;
    std::string data;
  };
  std::vector<Start> starts;
  if (withBook) {
    starts.push_back({argv[5], argv[4]});
    starts.push_back({argv[5], noBook});
  } else {
    for (int program = 3; program < 6; ++program) starts.push_back({argv[program], noBook});
  }
  const int programs = static_cast<int>(starts.size());

  // One run each that is not counted, to bring the libraries and the book into the page cache.
  // Then rounds of one run each, in an order that turns every round, so that no program always
  // comes first.
  for (int which = 0; which < programs; ++which) {
    const Start& start = starts[static_cast<std::size_t>(which)];
    if (!RunOnce(start.program, start.data)) return EXIT_FAILURE;
  }
  std::array<std::vector<Run>, kPrograms> measured;
  for (int round = 0; round < runs; ++round) {
    for (int turn = 0; turn < programs; ++turn) {
      const int which = (round + turn) % programs;
      const Start& start = starts[static_cast<std::size_t>(which)];
      const std::optional<Run> run = RunOnce(start.program, start.data);
      if (!run) return EXIT_FAILURE;
      if (std::filesystem::exists(lock)) {
        std::fprintf(stderr, "startup_runner: round %d left %s behind\n", round, lock.c_str());
        return EXIT_FAILURE;
      }
      measured[static_cast<std::size_t>(which)].push_back(*run);
    }
  }
  std::filesystem::remove_all(runtime);

  using mirvalen::bench::Figure;
  using mirvalen::bench::Ratios;
  using mirvalen::bench::SpreadOf;
  const std::string command = mirvalen::bench::CommandLine(argc, argv);
  const std::string setting =
      std::string(onX ? " (Xvfb" : " (offscreen") + ", " + std::to_string(runs) + " runs each)";
  if (withBook) {
    // The program with the book, beside the same program with none: the floor of this row.
    const auto row = [&](const std::string& figure, auto field, int decimals, const char* unit,
                         const char* goal) {
      const std::vector<double> book = Values(measured[0], field);
      const std::vector<double> none = Values(measured[1], field);
      mirvalen::bench::PrintRow({figure + setting, Figure(SpreadOf(book), decimals, unit),
                                 Figure(SpreadOf(none), decimals, unit) + " with no book", "",
                                 Figure(SpreadOf(Ratios(book, none)), 2, "x"), "", goal, command});
    };
    row("Start-up with a large book: process start to first paint", &Run::firstPaintMs, 1, "ms",
        "<= 1.05x no book");
    row("Start-up and quit with a large book: process start to exit", &Run::exitMs, 1, "ms", "");
    return EXIT_SUCCESS;
  }
  const auto row = [&](const std::string& figure, auto field, int decimals, const char* unit,
                       const char* goal) {
    const std::vector<double> ours = Values(measured[0], field);
    const std::vector<double> floor = Values(measured[1], field);
    const std::vector<double> bare = Values(measured[2], field);
    mirvalen::bench::PrintRow({figure + setting, Figure(SpreadOf(ours), decimals, unit),
                               Figure(SpreadOf(floor), decimals, unit),
                               Figure(SpreadOf(bare), decimals, unit),
                               Figure(SpreadOf(Ratios(ours, floor)), 2, "x"),
                               Figure(SpreadOf(Ratios(ours, bare)), 2, "x"), goal, command});
  };
  row("Start-up: process start to first paint", &Run::firstPaintMs, 1, "ms", "<= 1.15x floor");
  row("Start-up and quit: process start to exit", &Run::exitMs, 1, "ms", "");
  row("Peak memory, max RSS", &Run::peakMb, 1, "MB", "<= 1.10x floor");
  return EXIT_SUCCESS;
}
