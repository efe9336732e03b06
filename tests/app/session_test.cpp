/*
 * Tests how Session opens, hides, shows and closes the program's windows, and what each window
 * keeps along the way. WindowList stands in for the desktop and records each load, show, hide and
 * unload. A recording sink gives answers to the question boxes and keeps every message shown. Each
 * fixture test starts a session in SetUp, drives its windows by edits and clicks, and calls
 * collect after each click, as the event loop would. The tests check that the main window keeps
 * its entries across visits to other windows, that the exit question comes only when entries would
 * be lost, and that prices carry between the nisab and summary windows.
 */
#include "app/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/form1.h"
#include "concepts/form2.h"
#include "concepts/topic_texts.h"
#include "nisab/form3.h"
#include "summary/form4.h"
#include "support/recording_observer.h"
#include "support/recording_report_devices.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

// Stands in for the desktop: keeps the names of the windows that would be loaded, and of those
// that would be on screen.
class WindowList : public WindowHost {
 public:
  // Each load is counted as well as listed, so a test can tell a window loaded once from one
  // loaded anew on each visit.
  void loaded(Form& window) override {
    open_.push_back(&window);
    ++loads_;
  }
  void shown(Form& window) override { onScreen_.push_back(&window); }
  // A hidden window leaves only the on-screen list; it stays in the open list until it is
  // unloaded.
  void hidden(Form& window) override { std::erase(onScreen_, &window); }
  // A modal run counts as being on screen, just as shown does; this fake returns at once instead
  // of waiting for the window to close.
  void runModal(Form& window) override { onScreen_.push_back(&window); }
  // Unloading takes the window off both lists, so a window never stays on screen after it has been
  // unloaded.
  void unloaded(Form& window) override {
    std::erase(open_, &window);
    std::erase(onScreen_, &window);
  }
  void quit() override { quitRequested_ = true; }

  std::vector<std::string> open() const { return Names(open_); }
  std::vector<std::string> onScreen() const { return Names(onScreen_); }
  int loads() const { return loads_; }
  bool quitRequested() const { return quitRequested_; }

 private:
  // Names keep the order in which windows were loaded or shown, and the tests compare them against
  // ordered lists such as {"Form1", "Form2"}.
  static std::vector<std::string> Names(const std::vector<const Form*>& windows) {
    std::vector<std::string> names;
    for (const Form* window : windows) names.emplace_back(window->window().name);
    return names;
  }

  // Raw pointers used only to tell windows apart and read their names; this class owns none of
  // them.
  std::vector<const Form*> open_;
  std::vector<const Form*> onScreen_;
  int loads_ = 0;
  bool quitRequested_ = false;
};

// Every control's text, and which are visible and selected, as one list.
std::vector<std::string> Snapshot(const Form& form) {
  std::vector<std::string> state;
  // One entry per control, for example "Text17=200" or "Option1=... selected". Any change to a
  // text, a visibility or a selection makes two snapshots differ.
  for (const ControlSpec* row : form.controls()) {
    state.push_back(std::string(row->name) + "=" + form.text(row->name) +
                    (form.isVisible(row->name) ? "" : " hidden") +
                    (form.isSelected(row->name) ? " selected" : ""));
  }
  return state;
}

using Names = std::vector<std::string>;

class SessionTest : public ::testing::Test {
 protected:
  // The report devices are set before start, and start loads the main window, so every fixture
  // test begins with session.main() already in place.
  void SetUp() override {
    session.setReportDevices(devices);
    session.start();
  }

  // A click as the event loop delivers it: the unloaded windows go once the handler is done.
  void click(Form& window, const char* button) {
    window.click(button);
    session.collect();
  }

  // Quantity 100 and price 2, so Text17 should read 200 (100 x 2), and the main window then holds
  // entries that closing would lose.
  void enterSilver() {
    session.main()->edit("Text15", "100");
    session.main()->edit("Text16", "2");
  }

  RecordingSink sink;
  WindowList host;
  RecordingReportDevices devices;
  // Declared after sink, host and devices so that those are built before the session that refers
  // to them and destroyed after it. The false flag runs a normal session; SecondCopyTest passes
  // true and gets only the error box.
  Session session{sink, false, &host};
};

// Command7 hides the main window instead of unloading it: the same Form1 pointer survives, Form1
// stays open but off screen, and the concepts window opens on topic 1.
TEST_F(SessionTest, ConceptsButtonHidesTheMainWindowAndShowsTheConceptsWindowInItsPlace) {
  Form1* main = session.main();
  click(*main, "Command7");
  ASSERT_NE(session.concepts(), nullptr);
  EXPECT_EQ(session.main(), main);
  EXPECT_FALSE(session.isShown(WindowId::Main));
  EXPECT_EQ(session.active(), session.concepts());
  EXPECT_EQ(host.open(), (Names{"Form1", "Form2"}));
  EXPECT_EQ(host.onScreen(), Names{"Form2"});
  EXPECT_EQ(session.concepts()->caption("Label1"), JoinedTopicText(1));
  EXPECT_FALSE(main->requestFocus("Command7")) << "a hidden window takes no focus";
  EXPECT_FALSE(session.ended());
}

// The observer is attached only after the entries are typed, so any handler that ran or any reload
// of the main window during the round trip would leave an event behind.
TEST_F(SessionTest, BackButtonShowsTheMainWindowExactlyAsItWasWithoutRunningAnything) {
  Form1& main = *session.main();
  enterSilver();
  main.edit("Text18", "x");
  click(main, "Option1");
  main.edit("Text1", "10");
  main.edit("Text2", "40");
  main.edit("Text29", "1000");
  main.edit("Text38", "50");
  // The sink is cleared after the snapshot, so only messages shown during the round trip are
  // checked.
  const std::vector<std::string> before = Snapshot(main);
  sink.clear();

  RecordingObserver screen;
  main.addObserver(screen);
  click(main, "Command7");
  // Several topics are viewed before going back, to show that changes in the concepts window never
  // reach the main one.
  for (const char* topic : {"Command3", "Command19", "Command15", "Command1"}) {
    click(*session.concepts(), topic);
  }
  click(*session.concepts(), "Command20");
  main.removeObserver(screen);

  ASSERT_EQ(session.main(), &main);
  EXPECT_EQ(session.concepts(), nullptr);
  EXPECT_EQ(session.active(), &main);
  EXPECT_EQ(host.open(), Names{"Form1"});
  EXPECT_EQ(host.onScreen(), Names{"Form1"});
  EXPECT_EQ(Snapshot(main), before);
  EXPECT_TRUE(main.isSelected("Option1"));
  EXPECT_EQ(main.text("Text17"), "200");
  EXPECT_TRUE(screen.events().empty()) << "no handler ran and Form_Load did not run again";
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_TRUE(main.requestFocus("Command7"));
}

// The concepts window is unloaded on each return, so ten visits load it ten times, plus the single
// load of the main window: 11 in all.
TEST_F(SessionTest, GoingBackAndForthTenTimesKeepsTheOneMainWindowAndItsEntries) {
  Form1* main = session.main();
  enterSilver();
  for (int visit = 0; visit < 10; ++visit) {
    click(*session.main(), "Command7");
    ASSERT_NE(session.concepts(), nullptr) << "visit " << visit;
    ASSERT_EQ(host.onScreen(), Names{"Form2"}) << "visit " << visit;
    click(*session.concepts(), "Command20");
    ASSERT_EQ(session.main(), main) << "visit " << visit;
    ASSERT_EQ(host.onScreen(), Names{"Form1"}) << "visit " << visit;
  }
  EXPECT_EQ(host.loads(), 11) << "the main window once, the concepts window on each visit";
  EXPECT_EQ(main->text("Text17"), "200");
  EXPECT_EQ(session.nisab(), nullptr);
  EXPECT_FALSE(session.ended());
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(SessionTest, ClosingTheConceptsWindowByItsTitleBarGoesBackToTheMainWindowAsItWas) {
  enterSilver();
  Form1* main = session.main();
  click(*main, "Command7");
  // The title bar goes through session.close rather than a button, so collect must be called by
  // hand.
  session.close(*session.concepts());
  session.collect();
  EXPECT_EQ(session.main(), main);
  EXPECT_EQ(session.concepts(), nullptr);
  EXPECT_EQ(host.onScreen(), Names{"Form1"});
  EXPECT_EQ(main->text("Text17"), "200");
  EXPECT_FALSE(session.ended());
  EXPECT_TRUE(sink.messages().empty());
}

// name labels the test case, typed says whether silver is entered first, answer is queued for the
// exit question, ends is the expected outcome, and asked says whether the question should appear.
struct MainWindowClosing {
  const char* name;
  bool typed;
  Answer answer;
  bool ends;
  bool asked;
};

class ClosingTheMainWindow : public SessionTest,
                             public ::testing::WithParamInterface<MainWindowClosing> {};

TEST_P(ClosingTheMainWindow, AsksTheExitQuestionOnlyWhenSomethingWouldBeLost) {
  if (GetParam().typed) enterSilver();
  // The answer is queued even when no question is expected; in the NothingTyped case it is never
  // used.
  sink.answerNext(GetParam().answer);
  session.close(*session.main());
  session.collect();
  EXPECT_EQ(session.ended(), GetParam().ends);
  const std::vector<std::string> question{std::string(kExitQuestion)};
  EXPECT_EQ(sink.texts(), GetParam().asked ? question : std::vector<std::string>{});
  // Only a session that goes on still has a main window to read.
  if (!GetParam().ends) {
    EXPECT_EQ(session.main()->text("Text17"), "200");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingTheMainWindow,
    ::testing::Values(MainWindowClosing{"NothingTyped", false, Answer::No, true, false},
                      MainWindowClosing{"TypedAndAnsweredYes", true, Answer::Yes, true, true},
                      MainWindowClosing{"TypedAndAnsweredNo", true, Answer::No, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Command2 is clicked directly, without collect. It clears the entries, so closing then ends the
// program without any question.
TEST_F(SessionTest, EntriesClearedByANewCalculationLeaveNothingToLoseOnClosing) {
  enterSilver();
  session.main()->click("Command2");
  EXPECT_FALSE(session.main()->hasEntries());
  session.close(*session.main());
  session.collect();
  EXPECT_TRUE(session.ended());
  EXPECT_TRUE(sink.messages().empty());
}

// After viewing another topic and going back, a fresh visit shows topic 1 again with Label1
// visible, because the concepts window is loaded anew each time.
TEST_F(SessionTest, ConceptsWindowOpensOnItsStartingStateOnEveryVisit) {
  click(*session.main(), "Command7");
  click(*session.concepts(), "Command19");
  click(*session.concepts(), "Command20");
  click(*session.main(), "Command7");
  EXPECT_EQ(session.concepts()->caption("Label1"), JoinedTopicText(1));
  EXPECT_TRUE(session.concepts()->isVisible("Label1"));
}

// Command8 opens the nisab window as a second open window while the main one stays loaded.
// Command3 closes it and leaves the main window's entries and Frame2 as they were.
TEST_F(SessionTest, NisabWindowOpensAboveTheMainWindowAndClosesBackToItsEntries) {
  enterSilver();
  Form1* main = session.main();
  click(*main, "Command8");
  ASSERT_NE(session.nisab(), nullptr);
  EXPECT_EQ(session.main(), main);
  EXPECT_EQ(host.open(), (Names{"Form1", "Form3"}));

  click(*session.nisab(), "Command3");
  EXPECT_EQ(session.nisab(), nullptr);
  ASSERT_EQ(session.main(), main);
  EXPECT_EQ(host.open(), Names{"Form1"});
  EXPECT_EQ(main->text("Text15"), "100");
  EXPECT_EQ(main->text("Text17"), "200");
  EXPECT_TRUE(main->isVisible("Frame2"));
}

// The summary window reads 200.00 from the main window's panels. The silver price typed in it
// survives closing and reopening the summary.
TEST_F(SessionTest, SummaryOpensAboveTheMainWindowReadingItsPanelsAndKeepsItsPrices) {
  enterSilver();
  Form1* main = session.main();
  click(*main, "Command12");
  ASSERT_NE(session.summary(), nullptr);
  EXPECT_EQ(host.open(), (Names{"Form1", "Form4"}));
  EXPECT_EQ(session.summary()->kindsCell(1, 1), "200.00");
  session.summary()->edit("summary.silverPrice", "2");
  click(*session.summary(), "summary.close");
  EXPECT_EQ(session.summary(), nullptr);
  EXPECT_EQ(host.open(), Names{"Form1"});
  EXPECT_EQ(main->text("Text15"), "100");

  click(*main, "Command12");
  ASSERT_NE(session.summary(), nullptr);
  EXPECT_EQ(session.summary()->text("summary.silverPrice"), "2");
  EXPECT_EQ(session.summary()->caption("summary.grandTotal"), "0.00");  // 200 is below 595 x 2
  EXPECT_TRUE(sink.messages().empty());
}

// How the user closes the nisab window: its close button, or its title bar.
class PricesTypedOnce : public SessionTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter picks how the window closes: true uses its Command3 button, false uses its title
  // bar through session.close and collect.
  void closeNisab() {
    if (GetParam()) {
      click(*session.nisab(), "Command3");
    } else {
      session.close(*session.nisab());
      session.collect();
    }
    ASSERT_EQ(session.nisab(), nullptr);
  }
};

// Each price fills two nisab fields: Text4 and Text7 show gold 70, while Text3 and Text8 show
// silver 0.4, the value last typed in the summary. Text2 keeps its starting 0.0.
TEST_P(PricesTypedOnce, InTheNisabWindowAreOfferedInTheSummaryAndBack) {
  enterSilver();
  click(*session.main(), "Command8");
  session.nisab()->edit("Text7", "70");
  session.nisab()->edit("Text8", "0.3");
  closeNisab();

  click(*session.main(), "Command12");
  EXPECT_EQ(session.summary()->text("summary.goldPrice"), "70");
  EXPECT_EQ(session.summary()->text("summary.silverPrice"), "0.3");
  EXPECT_NE(session.summary()->caption("summary.nisabLine").find("178.50"),
            std::string::npos);  // 595 x 0.3
  session.summary()->edit("summary.silverPrice", "0.4");
  click(*session.summary(), "summary.close");

  click(*session.main(), "Command8");
  const Form3& nisab = *session.nisab();
  EXPECT_EQ(
      (Names{nisab.text("Text4"), nisab.text("Text7"), nisab.text("Text3"), nisab.text("Text8")}),
      (Names{"70", "70", "0.4", "0.4"}));
  EXPECT_EQ(nisab.text("Text2"), "0.0");  // offered, not computed
  EXPECT_TRUE(sink.messages().empty());
}

// Gold typed in the summary (100) is offered in the nisab window. The nisab window's later 105
// does not replace it, but silver, which was never typed in the summary, takes the nisab window's
// 2.
TEST_P(PricesTypedOnce, InTheSummaryStayOverThoseOfTheNisabWindow) {
  click(*session.main(), "Command12");
  session.summary()->edit("summary.goldPrice", "100");
  click(*session.summary(), "summary.close");

  click(*session.main(), "Command8");
  EXPECT_EQ(session.nisab()->text("Text7"), "100");
  session.nisab()->edit("Text7", "105");
  session.nisab()->edit("Text3", "2");
  closeNisab();

  click(*session.main(), "Command12");
  EXPECT_EQ(session.summary()->text("summary.goldPrice"), "100");
  EXPECT_EQ(session.summary()->text("summary.silverPrice"), "2");
}

TEST_P(PricesTypedOnce, AreKeptOnlyWhileTheProgramRuns) {
  click(*session.main(), "Command8");
  session.nisab()->edit("Text7", "70");
  closeNisab();

  // A second Session built on the same sink and devices, with no window host, starts every price
  // at 0. The prices belong to a session and last only while it runs.
  Session started{sink, false};
  started.setReportDevices(devices);
  started.start();
  started.main()->click("Command12");
  EXPECT_EQ(started.summary()->text("summary.goldPrice"), "0");
  started.summary()->click("summary.close");
  started.main()->click("Command8");
  EXPECT_EQ(started.nisab()->text("Text7"), "0");
}

INSTANTIATE_TEST_SUITE_P(Closing, PricesTypedOnce, ::testing::Values(true, false),
                         [](const auto& info) {
                           return std::string(info.param ? "ByItsCloseButton" : "ByItsTitleBar");
                         });

TEST_F(SessionTest, ExitQuestionAnsweredNoChangesNothing) {
  enterSilver();
  Form1* main = session.main();
  sink.answerNext(Answer::No);
  // Answering No to the exact Arabic question, shown with the Question kind and a title of one
  // space, leaves the session, the main window and its 200 untouched, and no quit is asked of the
  // host.
  click(*main, "Command10");
  EXPECT_EQ(
      sink.messages(),
      (std::vector<Message>{{"هل ترغب في الخروج من البرنامج ؟", MessageKind::Question, " "}}));
  EXPECT_EQ(session.main(), main);
  EXPECT_EQ(main->text("Text17"), "200");
  EXPECT_FALSE(session.ended());
  EXPECT_FALSE(host.quitRequested());
}

// Yes unloads every window, clears session.main() and asks the host to quit.
TEST_F(SessionTest, ExitQuestionAnsweredYesEndsTheProgram) {
  sink.answerNext(Answer::Yes);
  click(*session.main(), "Command10");
  EXPECT_EQ(sink.messages().size(), 1u);
  EXPECT_EQ(session.main(), nullptr);
  EXPECT_TRUE(session.ended());
  EXPECT_TRUE(host.quitRequested());
  EXPECT_TRUE(host.open().empty());
}

TEST(SecondCopyTest, ShowsOnlyTheErrorBoxAndEndsWithoutShowingAWindow) {
  RecordingSink sink;
  WindowList host;
  // With the second-copy flag set and no report devices, start shows only the error box and ends
  // the session; no window is ever loaded.
  Session session(sink, true, &host);
  session.start();
  session.collect();
  EXPECT_EQ(sink.messages(),
            (std::vector<Message>{{"عفواً .. لا يمكن تشغيل أكثر من نسخة من البرنامج!",
                                   MessageKind::Error, "Mirvalen"}}));
  EXPECT_EQ(session.main(), nullptr);
  EXPECT_TRUE(session.ended());
  EXPECT_EQ(host.loads(), 0) << "the main window was never put on screen";
}

// With no window host, the session still tracks on its own whether the main window is shown, and
// the round trip keeps what was typed in Text15.
TEST(HeadlessSessionTest, RunsTheConceptsRoundTripWithNoWindowHostKeepingTheEntries) {
  RecordingSink sink;
  Session session(sink, false);
  session.start();
  session.main()->edit("Text15", "100");
  session.main()->click("Command7");
  session.collect();
  ASSERT_NE(session.concepts(), nullptr);
  EXPECT_FALSE(session.isShown(WindowId::Main));
  session.concepts()->click("Command20");
  session.collect();
  ASSERT_NE(session.main(), nullptr);
  EXPECT_EQ(session.concepts(), nullptr);
  EXPECT_EQ(session.main()->text("Text15"), "100");
}

}  // namespace
}  // namespace mirvalen
