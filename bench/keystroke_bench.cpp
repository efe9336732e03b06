#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/session.h"
#include "bench/table_row.h"
#include "support/recording_sink.h"
#include "ui/desktop.h"
#include "ui/look.h"

// Types a ten-digit price into the gold panel's 24-carat price field, with all three purity
// rows filled so that each key runs the longest cascade of the program, and the same digits
// into a line edit with no handler; prints the median time per key of both.

namespace {

using Clock = std::chrono::steady_clock;
constexpr char kPrice[] = "1234567890";
constexpr int kRounds = 60;
constexpr int kWarmUpRounds = 5;

// Per key, in microseconds: until the key event returned (the handlers have run), and until
// the window was repainted as well.
struct KeyTimes {
  std::vector<double> handled;
  std::vector<double> painted;
};

double MicrosecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}

void Type(QLineEdit& box, const char* text) {
  box.selectAll();
  QTest::keyClicks(&box, text);
  QCoreApplication::processEvents();
}

void TypeTimed(QLineEdit& box, KeyTimes* times) {
  box.setFocus();
  box.selectAll();
  QCoreApplication::processEvents();
  for (const char* key = kPrice; *key; ++key) {
    const Clock::time_point start = Clock::now();
    QTest::keyClick(&box, *key);
    const Clock::time_point handled = Clock::now();
    QCoreApplication::processEvents();
    const Clock::time_point painted = Clock::now();
    if (!times) continue;
    times->handled.push_back(MicrosecondsBetween(start, handled));
    times->painted.push_back(MicrosecondsBetween(start, painted));
  }
}

template <class Widget>
Widget& Find(QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(name);
  if (!widget) qFatal("no widget %s", name);
  return *widget;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Offscreen, or "xcb" on the X server of DISPLAY (bench/run-bench gives it an Xvfb of its own).
  const bool onX = argc > 1 && std::strcmp(argv[1], "xcb") == 0;
  qputenv("QT_QPA_PLATFORM", onX ? "xcb" : "offscreen");
  QApplication app(argc, argv);
  mirvalen::SetUpApplication(app);

  mirvalen::RecordingSink sink;
  mirvalen::Desktop desktop(sink, false);
  mirvalen::Session& session = desktop.session();
  session.start();
  QWidget& window = *desktop.windowOf(*session.main())->widget();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the main window was not shown");
  Find<QRadioButton>(window, "Option1").click();
  Type(Find<QLineEdit>(window, "Text1"), "100");
  Type(Find<QLineEdit>(window, "Text5"), "200");
  Type(Find<QLineEdit>(window, "Text6"), "40");
  Type(Find<QLineEdit>(window, "Text9"), "300");
  Type(Find<QLineEdit>(window, "Text10"), "30");
  QLineEdit& price = Find<QLineEdit>(window, "Text2");

  QWidget plainWindow;
  plainWindow.resize(window.size());
  QLineEdit plain(&plainWindow);
  plain.setGeometry(price.geometry());
  plainWindow.show();
  if (!QTest::qWaitForWindowExposed(&plainWindow)) qFatal("the plain window was not shown");

  KeyTimes ours;
  KeyTimes bare;
  for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
    const bool counted = round >= kWarmUpRounds;
    TypeTimed(price, counted ? &ours : nullptr);
    TypeTimed(plain, counted ? &bare : nullptr);
  }
  const mirvalen::Form1& form = *session.main();
  if (form.text("Text2") != kPrice || form.text("Text3") != "123456789000" ||
      form.text("Text14") != "123456806000" || !sink.messages().empty()) {
    std::fprintf(stderr, "keystroke_bench: the gold panel did not compute what was typed\n");
    return EXIT_FAILURE;
  }

  using mirvalen::bench::Figure;
  using mirvalen::bench::SpreadOf;
  const std::string platform = onX ? "Xvfb" : "offscreen";
  // On X the row names the session bus address it ran with, so that it can be run again alike.
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string command =
      (onX ? "xvfb-run -a " : "") +
      (onX && bus ? "env DBUS_SESSION_BUS_ADDRESS=" + std::string(bus) + " " : std::string()) +
      mirvalen::bench::CommandLine(argc, argv);
  const std::string keys = std::to_string(ours.painted.size()) + " keys each";
  const auto row = [&](const std::string& figure, const std::vector<double>& our,
                       const std::vector<double>& their, const char* goal) {
    mirvalen::bench::PrintRow({figure + " (" + platform + ", " + keys + ")",
                               Figure(SpreadOf(our), 1, "us"), "", Figure(SpreadOf(their), 1, "us"),
                               "", Figure(SpreadOf(mirvalen::bench::Ratios(our, their)), 2, "x"),
                               goal, command});
  };
  row("Keystroke in gold Text2, three rows filled, to repainted", ours.painted, bare.painted,
      "<= 1.5x bare");
  row("Keystroke in gold Text2, three rows filled, handlers only", ours.handled, bare.handled, "");
  return EXIT_SUCCESS;
}
