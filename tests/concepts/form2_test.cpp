#include "concepts/form2.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "concepts/topic_texts.h"
#include "support/recording_observer.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

class Form2Test : public ::testing::Test {
 protected:
  RecordingSink sink;
  RecordingPlatform platform;
  Form2 form{sink, platform};
};

TEST_F(Form2Test, OpeningShowsTheDefinitionInTheTextLabelAndLeavesTheSourceLabelEmpty) {
  EXPECT_EQ(form.caption("Label1"), JoinedTopicText(1));
  EXPECT_TRUE(form.isVisible("Label1"));
  EXPECT_TRUE(form.isVisible("Label2"));
  EXPECT_EQ(form.caption("Label2"), "");
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_TRUE(platform.calls().empty());
}

TEST_F(Form2Test, OpeningShowsTheSamePictureAsTheDefinitionButtonButForTheSourceLabel) {
  const std::string opened = form.caption("Label1");
  form.click("Command1");
  EXPECT_EQ(form.caption("Label1"), opened);
  EXPECT_FALSE(form.isVisible("Label2"));
}

class Form2TopicTest : public Form2Test, public ::testing::WithParamInterface<int> {};

// Each button is pressed after the source text is on show, so hiding it is part of the check.
TEST_P(Form2TopicTest, TopicButtonShowsItsTextInTheTextLabelAndHidesTheSourceLabel) {
  const int topic = GetParam();
  form.click("Command19");
  form.click("Command" + std::to_string(topic));
  EXPECT_EQ(form.caption("Label1"), JoinedTopicText(topic));
  EXPECT_TRUE(form.isVisible("Label1"));
  EXPECT_FALSE(form.isVisible("Label2"));
  EXPECT_EQ(form.caption("Label2"), JoinedTopicText(19));
  EXPECT_TRUE(platform.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Topics, Form2TopicTest, ::testing::Range(1, 19),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Command" + std::to_string(info.param);
                         });

TEST_F(Form2Test, SourceThenGoldAndSilverThenSourceAgainSwapsTheLabelsKeepingTheirCaptions) {
  form.click("Command19");
  EXPECT_TRUE(form.isVisible("Label2"));
  EXPECT_FALSE(form.isVisible("Label1"));
  EXPECT_EQ(form.caption("Label2"), JoinedTopicText(19));
  EXPECT_EQ(form.caption("Label1"), JoinedTopicText(1)) << "the hidden label keeps its caption";

  form.click("Command5");
  EXPECT_FALSE(form.isVisible("Label2"));
  EXPECT_TRUE(form.isVisible("Label1"));
  EXPECT_EQ(form.caption("Label1"), JoinedTopicText(5));
  EXPECT_EQ(form.caption("Label2"), JoinedTopicText(19)) << "the hidden label keeps its caption";

  form.click("Command19");
  EXPECT_TRUE(form.isVisible("Label2"));
  EXPECT_FALSE(form.isVisible("Label1"));
  EXPECT_EQ(form.caption("Label2"), JoinedTopicText(19));
  EXPECT_EQ(form.caption("Label1"), JoinedTopicText(5));
}

struct StepCase {
  const char* name;
  std::vector<const char*> before;
  const char* button;
  std::vector<std::string> steps;  // only the ones that change something reach the window

  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class Form2StepOrderTest : public Form2Test, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Form2StepOrderTest, ButtonSetsTheLabelsVisibleBeforeItSetsTheText) {
  for (const char* button : GetParam().before) form.click(button);
  RecordingObserver recorder;
  form.addObserver(recorder);
  form.click(GetParam().button);
  form.removeObserver(recorder);
  EXPECT_EQ(recorder.events(), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form2StepOrderTest,
    ::testing::Values(
        StepCase{
            "TopicAtOpening", {}, "Command5", {"hide Label2", "Label1 = " + JoinedTopicText(5)}},
        StepCase{"TopicAfterSource",
                 {"Command19"},
                 "Command5",
                 {"hide Label2", "show Label1", "Label1 = " + JoinedTopicText(5)}},
        StepCase{
            "SourceAtOpening", {}, "Command19", {"hide Label1", "Label2 = " + JoinedTopicText(19)}},
        StepCase{"SourceAfterTopic",
                 {"Command19", "Command5"},
                 "Command19",
                 {"show Label2", "hide Label1"}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// The label counts characters, so a length is the number of UTF-8 lead bytes.
int CodePoints(const std::string& text) {
  int count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

struct JoinedCase {
  const char* name;
  int topic;

  friend void PrintTo(const JoinedCase& c, std::ostream* os) { *os << c.name; }
};

class Form2JoinedTopicTest : public Form2Test, public ::testing::WithParamInterface<JoinedCase> {};

TEST_P(Form2JoinedTopicTest, TwoPartTopicShowsBothPartsJoinedAsOneText) {
  const int topic = GetParam().topic;
  const TopicText& parts = kTopicTexts[topic - 1];
  form.click("Command" + std::to_string(topic));
  const std::string& shown = form.caption("Label1");
  EXPECT_EQ(shown, std::string(parts.first) + std::string(parts.second));
  EXPECT_EQ(CodePoints(shown), CodePoints(JoinedTopicText(topic)));
}

INSTANTIATE_TEST_SUITE_P(CropsRecipientsAndQuestions, Form2JoinedTopicTest,
                         ::testing::Values(JoinedCase{"Crops", 15}, JoinedCase{"Recipients", 17},
                                           JoinedCase{"Questions", 18}),
                         [](const ::testing::TestParamInfo<JoinedCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Form2Test, BackButtonUnloadsThisWindowBeforeShowingTheMainWindow) {
  form.click("Command5");
  form.click("Command20");
  EXPECT_EQ(platform.calls(), (std::vector<std::string>{"unload Form2", "show Form1"}));
  EXPECT_TRUE(sink.messages().empty());
}

}  // namespace
}  // namespace mirvalen
