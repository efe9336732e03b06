#include "app/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/form1.h"
#include "concepts/form2.h"
#include "concepts/topic_texts.h"
#include "nisab/form3.h"

namespace mirvalen {
namespace {

// Stands in for the desktop: keeps the names of the windows that would be on screen.
class WindowList : public WindowHost {
 public:
  void loaded(Form& window) override {
    open_.push_back(&window);
    ++loads_;
  }
  void shown(Form&) override {}
  void runModal(Form&) override {}
  void unloaded(Form& window) override { std::erase(open_, &window); }
  void quit() override { quitRequested_ = true; }

  std::vector<std::string> open() const {
    std::vector<std::string> names;
    for (const Form* window : open_) names.emplace_back(window->window().name);
    return names;
  }
  int loads() const { return loads_; }
  bool quitRequested() const { return quitRequested_; }

 private:
  std::vector<const Form*> open_;
  int loads_ = 0;
  bool quitRequested_ = false;
};

using Names = std::vector<std::string>;

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override { session.start(); }

  // A click as the event loop delivers it: the unloaded windows go once the handler is done.
  void click(Form& window, const char* button) {
    window.click(button);
    session.collect();
  }

  void enterSilver() {
    session.main()->edit("Text15", "100");
    session.main()->edit("Text16", "2");
  }

  RecordingSink sink;
  WindowList host;
  Session session{sink, false, &host};
};

TEST_F(SessionTest, ConceptsButtonReplacesTheMainWindowWithTheConceptsWindow) {
  click(*session.main(), "Command7");
  ASSERT_NE(session.concepts(), nullptr);
  EXPECT_EQ(session.main(), nullptr);
  EXPECT_EQ(host.open(), Names{"Form2"});
  EXPECT_EQ(session.concepts()->caption("Label1"), JoinedTopicText(1));
  EXPECT_FALSE(session.ended());
}

TEST_F(SessionTest, BackButtonBringsAFreshMainWindowWithEveryEntryGone) {
  enterSilver();
  session.main()->edit("Text18", "x");
  click(*session.main(), "Option1");
  click(*session.main(), "Command7");
  click(*session.concepts(), "Command20");

  Form1* main = session.main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(session.concepts(), nullptr);
  EXPECT_EQ(host.open(), Names{"Form1"});
  const Names silver = {main->text("Text15"), main->text("Text16"), main->text("Text17"),
                        main->text("Text18")};
  EXPECT_EQ(silver, (Names{"0", "0", "0", "0.0"}));
  EXPECT_TRUE(main->isVisible("Frame2"));
  for (const char* panel : {"Frame1", "Frame3", "Frame4", "Frame5", "Frame6"}) {
    EXPECT_FALSE(main->isVisible(panel)) << panel;
  }
  for (const char* option : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"}) {
    EXPECT_FALSE(main->isSelected(option)) << option;
  }
  EXPECT_TRUE(sink.messages().empty()) << "the reloaded main window passes the single-copy test";
}

TEST_F(SessionTest, GoingBackAndForthTenTimesLeavesOneMainWindow) {
  for (int visit = 0; visit < 10; ++visit) {
    click(*session.main(), "Command7");
    ASSERT_NE(session.concepts(), nullptr) << "visit " << visit;
    ASSERT_EQ(host.open(), Names{"Form2"}) << "visit " << visit;
    click(*session.concepts(), "Command20");
    ASSERT_NE(session.main(), nullptr) << "visit " << visit;
    ASSERT_EQ(host.open(), Names{"Form1"}) << "visit " << visit;
  }
  EXPECT_EQ(host.loads(), 21);
  EXPECT_EQ(session.nisab(), nullptr);
  EXPECT_FALSE(session.ended());
  EXPECT_TRUE(sink.messages().empty());
}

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

TEST_F(SessionTest, ExitQuestionAnsweredNoChangesNothing) {
  enterSilver();
  Form1* main = session.main();
  sink.answerNext(Answer::No);
  click(*main, "Command10");
  EXPECT_EQ(
      sink.messages(),
      (std::vector<Message>{{"هل ترغب في الخروج من البرنامج ؟", MessageKind::Question, " "}}));
  EXPECT_EQ(session.main(), main);
  EXPECT_EQ(main->text("Text17"), "200");
  EXPECT_FALSE(session.ended());
  EXPECT_FALSE(host.quitRequested());
}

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

TEST(HeadlessSessionTest, RunsTheConceptsRoundTripWithNoWindowHost) {
  RecordingSink sink;
  Session session(sink, false);
  session.start();
  session.main()->edit("Text15", "100");
  session.main()->click("Command7");
  session.collect();
  ASSERT_NE(session.concepts(), nullptr);
  EXPECT_EQ(session.main(), nullptr);
  session.concepts()->click("Command20");
  session.collect();
  ASSERT_NE(session.main(), nullptr);
  EXPECT_EQ(session.concepts(), nullptr);
  EXPECT_EQ(session.main()->text("Text15"), "0");
}

}  // namespace
}  // namespace mirvalen
