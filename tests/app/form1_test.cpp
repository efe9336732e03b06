#include "app/form1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

std::vector<std::string> VisiblePanels(const Form1& form) {
  std::vector<std::string> visible;
  for (const PanelDescription* kind : form.catalogue().kinds) {
    if (form.isVisible(kind->frame())) visible.emplace_back(kind->frame());
  }
  return visible;
}

class Form1Test : public ::testing::Test {
 protected:
  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
};

TEST_F(Form1Test, StartsWithTheSilverPanelAndNoOptionSelected) {
  EXPECT_EQ(VisiblePanels(form), std::vector<std::string>{"Frame2"});
  for (const PanelDescription* kind : form.catalogue().kinds)
    EXPECT_FALSE(form.isSelected(kind->option.name));
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_TRUE(platform.calls().empty());
}

class Form1Options : public Form1Test,
                     public ::testing::WithParamInterface<const PanelDescription*> {};

TEST_P(Form1Options, OptionShowsItsPanelAlone) {
  const PanelDescription& kind = *GetParam();
  form.click(kind.option.name);
  EXPECT_EQ(VisiblePanels(form), std::vector<std::string>{std::string(kind.frame())});
  EXPECT_TRUE(form.isSelected(kind.option.name));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Form1Options, ::testing::ValuesIn(KindsOfWealth().kinds),
                         [](const auto& info) { return std::string(info.param->name); });

struct Place {
  const char* control;
  Twips geometry;
};

class Form1Places : public Form1Test, public ::testing::WithParamInterface<Place> {};

// The six first options stand where the main window has always had them, however many kinds
// follow them.
TEST_P(Form1Places, FirstSixOptionsKeepTheirPlaces) {
  const Twips& at = form.row(GetParam().control).geometry;
  const Twips& expected = GetParam().geometry;
  EXPECT_EQ((std::vector<int>{at.left, at.top, at.width, at.height}),
            (std::vector<int>{expected.left, expected.top, expected.width, expected.height}));
}

INSTANTIATE_TEST_SUITE_P(Layout, Form1Places,
                         ::testing::Values(Place{"Option1", {240, 840, 1215, 255}},
                                           Place{"Option2", {360, 1200, 1095, 195}},
                                           Place{"Option3", {360, 1440, 1095, 375}},
                                           Place{"Option4", {240, 1800, 1215, 255}},
                                           Place{"Option5", {120, 2160, 1335, 255}},
                                           Place{"Option6", {240, 2520, 1215, 255}}),

                         [](const auto& info) { return std::string(info.param.control); });

TEST_F(Form1Test, HiddenPanelKeepsItsEntries) {
  form.edit("Text15", "100");
  form.edit("Text16", "2");
  form.click("Option1");
  form.click("Option2");
  EXPECT_EQ(form.text("Text17"), "200");
  EXPECT_EQ(form.text("Text18"), "5");
}

TEST_F(Form1Test, AboutBoxHasFourLinesEachEndingInCarriageReturnLineFeed) {
  form.click("Command9");
  ASSERT_EQ(sink.messages().size(), 1u);
  const Message& about = sink.messages()[0];
  EXPECT_EQ(about.kind, MessageKind::Information);
  EXPECT_EQ(about.title, "حول البرنامج");
  EXPECT_TRUE(about.text.starts_with("Mirvalen\r\n"));
  EXPECT_TRUE(about.text.ends_with("\r\n"));
  size_t lines = 0;
  for (size_t at = about.text.find("\r\n"); at != std::string::npos;
       at = about.text.find("\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 4u);
}

TEST_F(Form1Test, ExitQuestionAnsweredNoChangesNothing) {
  form.edit("Text15", "3");
  sink.answerNext(Answer::No);
  form.click("Command10");
  EXPECT_EQ(
      sink.messages(),
      (std::vector<Message>{{"هل ترغب في الخروج من البرنامج ؟", MessageKind::Question, " "}}));
  EXPECT_TRUE(platform.calls().empty());
  EXPECT_EQ(form.text("Text15"), "3");
}

TEST_F(Form1Test, ExitQuestionAnsweredYesEndsTheProgram) {
  form.click("Command10");
  EXPECT_EQ(platform.calls(), std::vector<std::string>{"quit"});
}

TEST_F(Form1Test, ConceptsButtonHidesTheMainWindowBeforeShowingTheConcepts) {
  form.click("Command7");
  EXPECT_EQ(platform.calls(), (std::vector<std::string>{"hide Form1", "show Form2"}));
}

TEST_F(Form1Test, NisabButtonShowsTheNisabWindowAndLeavesEntries) {
  form.edit("Text15", "3");
  form.click("Command8");
  EXPECT_EQ(platform.calls(), std::vector<std::string>{"show Form3"});
  EXPECT_EQ(form.text("Text15"), "3");
}

TEST(Form1SecondCopy, ShowsOnlyTheErrorBoxAndUnloadsItself) {
  RecordingSink sink;
  RecordingPlatform platform(true);
  Form1 form(sink, platform);
  EXPECT_EQ(sink.messages(),
            (std::vector<Message>{{"عفواً .. لا يمكن تشغيل أكثر من نسخة من البرنامج!",
                                   MessageKind::Error, "Mirvalen"}}));
  EXPECT_EQ(platform.calls(), std::vector<std::string>{"unload Form1"});
  EXPECT_EQ(VisiblePanels(form), std::vector<std::string>{"Frame2"});
}

}  // namespace
}  // namespace mirvalen
