#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/form1.h"
#include "app/session.h"
#include "book/form5.h"
#include "book/temporary_folder.h"
#include "concepts/form2.h"
#include "concepts/topic_texts.h"
#include "fields/number_text.h"
#include "nisab/form3.h"
#include "panels/panel_style.h"
#include "reckoning/kind_entries.h"
#include "reckoning/money_text.h"
#include "summary/form4.h"
#include "support/recording_platform.h"
#include "support/recording_report_devices.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

// Random user events through the driver interface, checked after every one of them against what
// must hold whatever the user does: amount fields hold number texts, every message is one of the
// program's own, and the cascade never runs away.

constexpr std::uint64_t kEventsPerWindow = 100'000;
constexpr int kNestingBound = 64;

struct Event {
  enum class Kind { Edit, Click } kind;
  std::string window;
  std::string control;
  std::string text;              // what an edit leaves in the field
  Answer answer = Answer::None;  // how a click answers the question box it may show
};

// Long runs of one character shown as [c x n], so that a long text still reads in a report.
std::string Shown(std::string_view text) {
  std::string shown = "\"";
  for (std::size_t i = 0; i < text.size();) {
    std::size_t run = 1;
    while (i + run < text.size() && text[i + run] == text[i]) ++run;
    if (run > 8) {
      shown.append("[").append(1, text[i]).append(" x ").append(std::to_string(run)).append("]");
    } else {
      shown.append(text.substr(i, run));
    }
    i += run;
  }
  return shown + "\"";
}

std::string Shown(const Event& event) {
  const std::string where = event.window + ": ";
  if (event.kind == Event::Kind::Edit) {
    return where + "edit " + event.control + " " + Shown(event.text);
  }
  if (event.answer == Answer::None) return where + "click " + event.control;
  return where + "click " + event.control +
         (event.answer == Answer::Yes ? " answering Yes" : " answering No");
}

// What a window is for the soak: how to load it, which of its text boxes the program leaves open
// to any text, which messages it may show, and what else must hold in it.
struct SoakedWindow {
  std::string name;
  std::uint64_t seed;
  std::function<std::unique_ptr<Form>(MessageSink&, Platform&)> load;
  std::set<std::string> freeTextFields;
  std::vector<Message> messages;
  // Titles whose every message is the window's own, for a window whose messages name what the
  // user typed.
  std::set<std::string> messageTitles = {};
  std::function<std::optional<std::string>(const Form&)> alsoHolds = [](const Form&) {
    return std::nullopt;
  };
};

void PrintTo(const SoakedWindow& window, std::ostream* out) {
  *out << window.name;
}

Message NotNumeric() {
  return {std::string(kNotNumericMessage), MessageKind::Information, std::string(kProgramTitle)};
}

SoakedWindow MainWindow() {
  return {.name = "Form1",
          .seed = 1,
          .load = [](MessageSink& sink,
                     Platform& platform) { return std::make_unique<Form1>(sink, platform); },
          // The silver zakat due is open to the user and has no handler.
          .freeTextFields = {"Text18"},
          .messages = {
              NotNumeric(),
              {std::string(kNoMoneyMessage), MessageKind::Information, std::string(kProgramTitle)},
              {Form1::AboutText(), MessageKind::Information, std::string(kAboutTitle)},
              {std::string(kExitQuestion), MessageKind::Question, " "}}};
}

SoakedWindow NisabWindow() {
  return {.name = "Form3",
          .seed = 3,
          .load = [](MessageSink& sink,
                     Platform& platform) { return std::make_unique<Form3>(sink, platform); },
          // The price fields have no handler; the compute buttons judge them.
          .freeTextFields = {"Text4", "Text3", "Text7", "Text8"},
          .messages = {NotNumeric(),
                       {std::string(kImplausibleInputMessage), MessageKind::Error,
                        std::string(kProgramTitle)}}};
}

// The grand total is the sum of the zakat of the rows that say it is due (a herd's row by its
// words, with no rate), the debts' row, the last, with the money when the money is due.
std::optional<std::string> AddsUp(const Form& form) {
  const Report& report = dynamic_cast<const Form4&>(form).report();
  Exact sum;
  bool moneyDue = false;
  for (std::size_t i = 0; i + 1 < report.rows.size(); ++i) {
    const ReportRow& row = report.rows[i];
    const std::optional<Exact> zakat =
        row[3] == kTooLargeToAdd ? Exact::TooLarge() : Exact::Read(row[3]);
    if (!zakat || !(row[4].starts_with("تجب") || row[2].empty())) continue;
    if (row[4].starts_with("تجب عن كل شخص")) continue;  // apart from the grand total
    moneyDue = moneyDue || row[4].starts_with("تجب: بلغ مجموعها");
    sum = sum + *zakat;
  }
  if (moneyDue && report.rows.back()[3] != "—") sum = sum + *Exact::Read(report.rows.back()[3]);
  const std::string& total = report.grandTotal;
  if (total == FormatMoney(sum)) return std::nullopt;
  return "the grand total " + total + " is not the rows' " + FormatMoney(sum);
}

// The summary alone, over a panel of every rule, with devices that record and prices that it keeps
// from one load to the next.
SoakedWindow SummaryWindow() {
  struct Kept {
    RecordingReportDevices devices;
    KeptPrices prices;
  };
  auto kept = std::make_shared<Kept>();
  return {
      .name = "Form4",
      .seed = 5,
      .load =
          [kept](MessageSink& sink, Platform& platform) {
            return std::make_unique<Form4>(
                sink, platform, kept->devices, kept->prices,
                std::vector<KindEntry>{Kind("الذهب", NisabRule::Money, "3000", 0.025, "75"),
                                       Kind("النقود", NisabRule::Money, "100.2", 0.025, "2.505"),
                                       Kind("الاستثمار", NisabRule::Money, "100.2", 0.025, "2.505"),
                                       Kind("الزروع", NisabRule::Crops, "100", 0.1, "10"),
                                       Kind("الركاز", NisabRule::None, "-5", 0.2, "-1")});
          },
      .freeTextFields = {},
      .messages =
          {NotNumeric(),
           {std::string(kCaratMessage), MessageKind::Information, std::string(kProgramTitle)},
           {std::string(kMoreWornThanHeldMessage), MessageKind::Information,
            std::string(kProgramTitle)},
           {std::string(kSaveFailedMessage), MessageKind::Error, std::string(kProgramTitle)},
           {std::string(kPrintFailedMessage), MessageKind::Error, std::string(kProgramTitle)}},
      .alsoHolds = AddsUp};
}

std::optional<std::string> ShowsATopicText(const Form& form) {
  for (int topic = 1; topic <= kTopicCount; ++topic) {
    if (form.caption("Label1") == JoinedTopicText(topic)) return std::nullopt;
  }
  return "Label1 shows " + Shown(form.caption("Label1")) + ", which is no topic text";
}

SoakedWindow ConceptsWindow() {
  return {.name = "Form2",
          .seed = 2,
          .load = [](MessageSink& sink,
                     Platform& platform) { return std::make_unique<Form2>(sink, platform); },
          .freeTextFields = {},
          .messages = {},
          .alsoHolds = ShowsATopicText};
}

// Every year of the book's table owes what is due less what was paid.
std::optional<std::string> YearsAddUp(const Form& form) {
  for (const std::vector<std::string>& year : form.rows("book.yearsTable")) {
    const auto figure = [&](std::size_t column) {
      return Exact::Read(year[column]).value_or(Exact::TooLarge());
    };
    if (figure(1) - figure(2) != figure(3)) {
      return "the book's year " + year[0] + " leaves " + year[3];
    }
  }
  return std::nullopt;
}

// Its book in a folder of its own, begun afresh with each load, and a host that keeps nothing.
SoakedWindow BookWindow() {
  struct Kept : BookHost {
    std::int64_t member() const override { return chosen; }
    void chooseMember(std::int64_t id) override { chosen = id; }
    void transfer(const std::vector<SavedText>&) override {}
    std::int64_t chosen = 0;
    RecordingReportDevices devices;
    TemporaryFolder folder;
    std::unique_ptr<Book> book;
    int loads = 0;
  };
  auto kept = std::make_shared<Kept>();
  return {.name = "Form5",
          .seed = 6,
          .load =
              [kept](MessageSink& sink, Platform& platform) {
                kept->book = std::make_unique<Book>(
                    (kept->folder.path() / std::to_string(++kept->loads)).string());
                kept->devices.setSaveFolder(kept->folder.path().string());
                return std::make_unique<Form5>(sink, platform, *kept->book, kept->devices, *kept);
              },
          // The entries of a payment, a missed year and the year shown are judged when used.
          .freeTextFields = {"book.memberName", "book.year", "book.paymentDate",
                             "book.paymentAmount", "book.paymentNote", "book.missedYear",
                             "book.missedWealth", "book.missedGoldPrice", "book.missedSilverPrice"},
          .messages = {NotNumeric()},
          .messageTitles = {std::string(kBookTitle), std::string(kProgramTitle)},
          .alsoHolds = YearsAddUp};
}

// Answers each question box as the event that raised it says.
class AnsweringSink : public RecordingSink {
 public:
  Answer show(const Message& message) override {
    RecordingSink::show(message);
    if (message.kind != MessageKind::Question) return Answer::None;
    asked = true;
    return answer;
  }

  Answer answer = Answer::Yes;
  bool asked = false;
};

// The frame around each control of a window, by name.
// The names are copied: the summary window makes its table when it loads, so its names go with it.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};
using Frames = std::unordered_map<std::string, std::string, NameHash, std::equal_to<>>;

Frames FramesOf(const Form& form) {
  Frames frames;
  for (const ControlSpec* control : form.controls()) {
    frames.emplace(control->name, control->parent);
  }
  return frames;
}

// Whether a user could reach the control: it and every frame around it are visible.
bool Reachable(const Form& form, const Frames& frames, std::string_view control) {
  for (std::string_view name = control; !name.empty(); name = frames.find(name)->second) {
    if (!form.isVisible(name)) return false;
  }
  return true;
}

// Makes the event on the window, unless it is meant for another window or its control is out of
// the user's reach, so that a shortened list of events is still one that a user can make.
bool Make(Form& form, const Frames& frames, AnsweringSink& sink, Event& event) {
  if (form.window().name != event.window || !Reachable(form, frames, event.control)) return false;
  // The user goes on from the field: to the next one, a button or another window.
  if (event.kind == Event::Kind::Edit) {
    form.edit(event.control, event.text);
    form.leave(event.control);
    return true;
  }
  sink.answer = event.answer == Answer::None ? Answer::Yes : event.answer;
  sink.asked = false;
  form.click(event.control);
  // Only an answer that was asked for belongs to the event.
  if (!sink.asked) event.answer = Answer::None;
  return true;
}

// What the window shows that it never may.
std::optional<std::string> FaultIn(const Form& form, const SoakedWindow& window) {
  for (const ControlSpec* control : form.controls()) {
    if (control->kind != ControlKind::TextBox) continue;
    const std::string name(control->name);
    if (window.freeTextFields.contains(name) || control->role == FieldRole::Words) continue;
    if (!IsNumericText(form.text(name))) {
      return window.name + "." + name + " holds " + Shown(form.text(name)) +
             ", which is not a number text";
    }
  }
  if (form.deepestNesting() >= kNestingBound) {
    return window.name + " nested handlers " + std::to_string(form.deepestNesting()) + " deep";
  }
  return window.alsoHolds(form);
}

// A message shown since the last look that is none of these; forgets the messages looked at.
std::optional<std::string> StrangeMessage(RecordingSink& sink, const std::vector<Message>& own,
                                          const std::set<std::string>& titles = {}) {
  for (const Message& message : sink.messages()) {
    if (std::find(own.begin(), own.end(), message) == own.end() &&
        !titles.contains(message.title)) {
      return "a message that is not the program's own: " + Shown(message.text) + " titled " +
             Shown(message.title);
    }
  }
  sink.clear();
  return std::nullopt;
}

// One window, loaded afresh, with the events run on it in order and checked after each.
class SoakRun {
 public:
  explicit SoakRun(const SoakedWindow& window)
      : window_(window), form_(window.load(sink_, platform_)), frames_(FramesOf(*form_)) {}

  Form& form() { return *form_; }
  const Form& form() const { return *form_; }
  const Frames& frames() const { return frames_; }

  // What the event broke, if anything.
  std::optional<std::string> apply(Event& event) {
    if (!Make(*form_, frames_, sink_, event)) return std::nullopt;
    return fault();
  }

  std::optional<std::string> fault() {
    if (auto strange = StrangeMessage(sink_, window_.messages, window_.messageTitles)) {
      return strange;
    }
    return FaultIn(*form_, window_);
  }

 private:
  const SoakedWindow& window_;
  AnsweringSink sink_;
  RecordingPlatform platform_;
  std::unique_ptr<Form> form_;
  Frames frames_;
};

using ReplayOf = std::function<std::optional<std::string>(std::vector<Event>)>;

template <class Run, class... Arguments>
ReplayOf Replaying(const Arguments&... arguments) {
  return [&arguments...](std::vector<Event> events) -> std::optional<std::string> {
    Run run(arguments...);
    for (Event& event : events) {
      if (auto fault = run.apply(event)) return fault;
    }
    return std::nullopt;
  };
}

// Delta debugging: drops ever smaller chunks of the events while the rest still fails.
std::vector<Event> Shortened(const ReplayOf& replay, std::vector<Event> events) {
  int replays = 0;
  constexpr int kReplayBudget = 20'000;
  for (std::size_t chunk = events.size() / 2; chunk > 0 && replays < kReplayBudget; chunk /= 2) {
    for (std::size_t start = 0; start < events.size() && replays < kReplayBudget;) {
      std::vector<Event> rest(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
      rest.insert(
          rest.end(),
          events.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, events.size())),
          events.end());
      ++replays;
      if (!rest.empty() && replay(rest)) {
        events = std::move(rest);
      } else {
        start += chunk;
      }
    }
  }
  return events;
}

constexpr std::string_view kKeys[] = {"0", "1", "2", "5", "7", "9", ".", ",", "-", "+", "e", "E",
                                      " ", "a", "٠", "١", "٥", "٩", "۳", "٫", "٬", "،", "٪", "$"};
// The zero of each script the program reads digits in; the other digits follow it.
constexpr std::string_view kZeros[] = {"0", "٠", "۰"};
constexpr std::string_view kRangeEdges[] = {"1e400",
                                            "-1e400",
                                            "1e-400",
                                            "5e-324",
                                            "1.7976931348623157e308",
                                            "-1.7976931348623157e308",
                                            "1.7976931348623159e308"};
constexpr std::string_view kOddTexts[] = {
    "",     " ",     "0",  "0.0", "-0", ".",    "-",   "+",     "1,",  ",5",
    "1,,0", "1.2.3", "1e", "1e+", "e5", "0x10", "nan", "inf",   "\t7", "7\n",
    "٥٪",   "1،000", "$5", "(5)", "5-", "1D3",  "7 8", "١٢abc", "\xD9"};
constexpr std::string_view kJunk[] = {"abc",  "x",    "ذهب", "!", "%", "\xD9",
                                      "\xA1", "\x7F", "٪",   "،", " "};

// Texts that a user types or pastes: numbers of every form the program reads, in Arabic-Indic and
// Persian digits too, separators alone and in odd places, signs, junk, nothing, texts far longer
// than any field and numbers beyond the double range.
class TextMaker {
 public:
  explicit TextMaker(std::mt19937_64& random) : random_(random) {}

  std::string pasted() {
    switch (pick(10)) {
      case 0:
        return special();
      case 1:
        return junk();
      case 2:
        return pick(20) == 0 ? longText() : junk() + number();
      case 3:
        return number() + junk();
      default:
        return number();
    }
  }

  // A key that a user may type into a number.
  std::string key() { return std::string(kKeys[pick(std::size(kKeys))]); }

  std::size_t pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }

 private:
  std::string digits(std::size_t count) {
    const std::string_view script = kZeros[pick(8) < 6 ? 0 : 1 + pick(2)];
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
      std::string digit(script);
      digit.back() = static_cast<char>(digit.back() + static_cast<char>(pick(10)));
      text += digit;
    }
    return text;
  }

  std::string number() {
    std::string text;
    if (pick(4) == 0) text += pick(2) == 0 ? "-" : "+";
    text += digits(1 + pick(pick(4) == 0 ? 20 : 4));
    if (pick(6) == 0) text += (pick(3) == 0 ? "٬" : ",") + digits(3);
    if (pick(3) == 0) text += (pick(4) == 0 ? "٫" : ".") + digits(pick(6));
    if (pick(8) == 0) {
      text += pick(2) == 0 ? "e" : "E";
      if (pick(2) == 0) text += pick(2) == 0 ? "-" : "+";
      text += digits(1 + pick(3));
    }
    if (pick(10) == 0) text = " " + text + " ";
    return text;
  }

  std::string special() {
    if (pick(3) == 0) return std::string(kRangeEdges[pick(std::size(kRangeEdges))]);
    return std::string(kOddTexts[pick(std::size(kOddTexts))]);
  }

  std::string junk() { return std::string(kJunk[pick(std::size(kJunk))]); }

  std::string longText() {
    const std::size_t length = 1'000 + pick(20'000);
    switch (pick(4)) {
      case 0:
        return std::string(length, '9');  // far beyond the double range
      case 1:
        return "0." + std::string(length, '0') + "1";  // far below it
      case 2:
        return std::string(length, 'a');
      default:
        return digits(length / 2);
    }
  }

  std::mt19937_64& random_;
};

// The text left after deleting the last character, as Backspace does.
std::string WithoutLastCharacter(std::string text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xC0) != 0x80) break;
  }
  return text;
}

// The next event a user could make on the window as it stands.
Event NextEvent(const Form& form, const Frames& frames, TextMaker& texts) {
  std::vector<const ControlSpec*> fields;
  std::vector<const ControlSpec*> buttons;
  for (const ControlSpec* control : form.controls()) {
    if (!Reachable(form, frames, control->name)) continue;
    if (control->kind == ControlKind::TextBox && !control->locked) fields.push_back(control);
    if (control->kind == ControlKind::Button || control->kind == ControlKind::Option) {
      buttons.push_back(control);
    }
  }
  const std::string window(form.window().name);
  const std::size_t roll = texts.pick(20);
  if (fields.empty() || roll < 5) {
    const ControlSpec& button = *buttons[texts.pick(buttons.size())];
    return {Event::Kind::Click,
            window,
            std::string(button.name),
            {},
            texts.pick(2) == 0 ? Answer::Yes : Answer::No};
  }
  const ControlSpec& field = *fields[texts.pick(fields.size())];
  const std::string& now = form.text(field.name);
  std::string text;
  if (roll < 10) {
    text = texts.pasted();
  } else if (roll < 13) {
    text = WithoutLastCharacter(now);
  } else {
    text = now + texts.key();
  }
  return {Event::Kind::Edit, window, std::string(field.name), std::move(text)};
}

// MIRVALEN_SOAK_SEED and MIRVALEN_SOAK_EVENTS run another or a longer soak by hand.
std::uint64_t FromEnvironment(const char* variable, std::uint64_t otherwise) {
  const char* value = std::getenv(variable);
  return value == nullptr ? otherwise : std::strtoull(value, nullptr, 10);
}

// Makes the events one by one on the run; at the first fault, fails with the seed and the
// shortest list of events that still breaks something.
template <class Run>
void Soak(Run& run, const ReplayOf& replay, const std::string& what, std::uint64_t seed,
          std::uint64_t count) {
  seed = FromEnvironment("MIRVALEN_SOAK_SEED", seed);
  count = FromEnvironment("MIRVALEN_SOAK_EVENTS", count);
  std::mt19937_64 random(seed);
  TextMaker texts(random);
  std::vector<Event> events;
  for (std::uint64_t i = 0; i < count; ++i) {
    events.push_back(NextEvent(run.form(), run.frames(), texts));
    const std::optional<std::string> fault = run.apply(events.back());
    if (!fault) continue;
    const std::vector<Event> shortest = Shortened(replay, events);
    std::ostringstream report;
    report << what << " with seed " << seed << ", after event " << i + 1 << ": " << *fault
           << "\nThe shortest events that still break it (" << shortest.size()
           << "), from the start:\n";
    for (const Event& event : shortest) report << "  " << Shown(event) << "\n";
    report << "which end in: " << replay(shortest).value_or("(no fault)");
    FAIL() << report.str();
  }
}

class SoakingOneWindow : public ::testing::TestWithParam<SoakedWindow> {};

TEST_P(SoakingOneWindow, KeepsEveryAmountFieldNumericEveryMessageItsOwnAndTheCascadeBounded) {
  const SoakedWindow& window = GetParam();
  SoakRun run(window);
  Soak(run, Replaying<SoakRun>(window), window.name, window.seed, kEventsPerWindow);
}

INSTANTIATE_TEST_SUITE_P(Windows, SoakingOneWindow,
                         ::testing::Values(MainWindow(), NisabWindow(), ConceptsWindow(),
                                           SummaryWindow(), BookWindow()),
                         [](const auto& info) { return info.param.name; });

// The whole program without a screen: the user goes from window to window, and once the user has
// ended the program it starts again.
class SessionRun {
 public:
  SessionRun() : windows_{MainWindow(), NisabWindow(), ConceptsWindow(), SummaryWindow()} {
    for (const SoakedWindow& window : windows_) {
      own_.insert(own_.end(), window.messages.begin(), window.messages.end());
    }
    start();
  }

  // The window that takes the user's events: the nisab or the summary window while it is open
  // above the main one, else the window on screen.
  Form& form() { return *session_->active(); }

  const Frames& frames() {
    Frames& frames = frames_[std::string(form().window().name)];
    if (frames.empty()) frames = FramesOf(form());
    return frames;
  }

  std::optional<std::string> apply(Event& event) {
    if (!Make(form(), frames(), sink_, event)) return std::nullopt;
    // As the event loop does once a handler is done.
    session_->collect();
    if (auto strange = StrangeMessage(sink_, own_)) return strange;
    if (session_->ended()) {
      start();
      return std::nullopt;
    }
    for (const Form* open :
         {static_cast<Form*>(session_->main()), static_cast<Form*>(session_->concepts()),
          static_cast<Form*>(session_->nisab()), static_cast<Form*>(session_->summary())}) {
      if (open == nullptr) continue;
      if (auto fault = FaultIn(*open, described(*open))) return fault;
    }
    return std::nullopt;
  }

 private:
  void start() {
    session_ = std::make_unique<Session>(sink_, false);
    session_->setReportDevices(devices_);
    session_->start();
  }

  const SoakedWindow& described(const Form& form) const {
    return *std::find_if(windows_.begin(), windows_.end(), [&](const SoakedWindow& window) {
      return window.name == form.window().name;
    });
  }

  std::vector<SoakedWindow> windows_;
  std::vector<Message> own_;
  AnsweringSink sink_;
  RecordingReportDevices devices_;
  std::unique_ptr<Session> session_;
  std::unordered_map<std::string, Frames> frames_;  // by window name
};

TEST(SoakingTheWholeProgram, KeepsEveryWindowSoundAsTheUserGoesFromWindowToWindow) {
  SessionRun run;
  Soak(run, Replaying<SessionRun>(), "The program", 4, kEventsPerWindow);
}

std::vector<std::string> UnlockedFields(const Form& form) {
  std::vector<std::string> names;
  for (const ControlSpec* control : form.controls()) {
    if (control->kind == ControlKind::TextBox && !control->locked)
      names.emplace_back(control->name);
  }
  return names;
}

std::string Repeated(std::string_view text, std::size_t times) {
  std::string repeated;
  repeated.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

struct Paste {
  std::string name;
  std::string text;
};

void PrintTo(const Paste& paste, std::ostream* out) {
  *out << paste.name;
}

class PastingAMillionCharacters : public ::testing::TestWithParam<Paste> {
 protected:
  // After the paste, a calculation still gives its result.
  static void ExpectMainWindowStillCalculates(Form& form) {
    form.click("Option2");
    form.edit("Text15", "100");
    form.edit("Text16", "2");
    EXPECT_EQ(form.text("Text17"), "200");
    EXPECT_EQ(form.text("Text18"), "5");
  }

  static void ExpectNisabWindowStillCalculates(Form& form) {
    form.click("Option1");
    form.edit("Text4", "10");
    form.click("Command1");
    EXPECT_EQ(form.text("Text1"), "850");
  }

  void pasteIntoEveryField(const SoakedWindow& window, void (*stillCalculates)(Form&)) {
    for (const std::string& field : UnlockedFields(*window.load(sink, platform))) {
      SCOPED_TRACE(field);
      SoakRun run(window);
      run.form().edit(field, GetParam().text);
      EXPECT_EQ(run.fault(), std::nullopt);
      stillCalculates(run.form());
    }
  }

  RecordingSink sink;
  RecordingPlatform platform;
};

TEST_P(PastingAMillionCharacters, IntoAnyFieldOfTheMainWindowFinishesItsCascade) {
  pasteIntoEveryField(MainWindow(), ExpectMainWindowStillCalculates);
}

TEST_P(PastingAMillionCharacters, IntoAnyFieldOfTheNisabWindowFinishesItsCascade) {
  pasteIntoEveryField(NisabWindow(), ExpectNisabWindowStillCalculates);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PastingAMillionCharacters,
    ::testing::Values(Paste{"Nines", std::string(1'000'000, '9')},
                      Paste{"Letters", std::string(1'000'000, 'a')},
                      Paste{"ArabicIndicSevens", Repeated("٧", 500'000)},
                      Paste{"NumberFarBelowTheRange", "0." + std::string(999'997, '0') + "1"},
                      Paste{"NumberThenLetters", "5" + std::string(999'999, 'x')}),
    [](const auto& info) { return info.param.name; });

struct AmountField {
  SoakedWindow window;
  std::string field;
};

void PrintTo(const AmountField& row, std::ostream* out) {
  *out << row.window.name << "." << row.field;
}

std::vector<AmountField> AmountFields() {
  std::vector<AmountField> rows;
  for (const SoakedWindow& window : {MainWindow(), NisabWindow()}) {
    RecordingSink sink;
    RecordingPlatform platform;
    for (const std::string& field : UnlockedFields(*window.load(sink, platform))) {
      if (!window.freeTextFields.contains(field)) rows.push_back({window, field});
    }
  }
  return rows;
}

// A test's name from a control's, which may hold dots: "livestock.camels.count" gives
// "LivestockCamelsCount".
std::string TestNameOf(std::string_view control) {
  std::string name;
  bool capital = true;
  for (const char c : control) {
    if (c == '.') {
      capital = true;
      continue;
    }
    name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    capital = false;
  }
  return name;
}

class DigitsFarBeyondTheDoubleRange : public ::testing::TestWithParam<AmountField> {};

TEST_P(DigitsFarBeyondTheDoubleRange, AreRejectedByAnAmountFieldLikeAnyText) {
  RecordingSink sink;
  RecordingPlatform platform;
  const std::unique_ptr<Form> form = GetParam().window.load(sink, platform);
  form->edit(GetParam().field, std::string(400, '9'));
  ASSERT_FALSE(sink.messages().empty());
  EXPECT_EQ(sink.messages().front(), NotNumeric());
  EXPECT_EQ(form->text(GetParam().field), kZeroText);
}

INSTANTIATE_TEST_SUITE_P(Fields, DigitsFarBeyondTheDoubleRange, ::testing::ValuesIn(AmountFields()),
                         [](const auto& info) {
                           return info.param.window.name + TestNameOf(info.param.field);
                         });

}  // namespace
}  // namespace mirvalen
