#include "panels/livestock_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "fields/focus_requests.h"
#include "fields/recording_platform.h"

namespace mirvalen {
namespace {

using Fields = std::vector<std::string>;

constexpr const char* kFedBand = "لا زكاة في المعلوفة عند الجمهور";

class LivestockPanelTest : public ::testing::Test {
 protected:
  LivestockPanelTest() { form.click("Option7"); }

  // What is due and the band, camels, cattle, sheep.
  Fields words() const {
    return {form.text("Text46"), form.text("Text48"), form.text("Text52"),
            form.text("Text54"), form.text("Text58"), form.text("Text60")};
  }
  // The rows' values and the total value.
  Fields values() const {
    return {form.text("Text47"), form.text("Text53"), form.text("Text59"), form.text("Text62")};
  }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
  FocusRequests focus{form};
};

TEST_F(LivestockPanelTest, NamesWhatHerdsOfEveryKindOweAsTheUserTypes) {
  form.edit("Text45", "130");
  form.edit("Text51", "75");
  form.edit("Text57", "450");
  EXPECT_EQ(words(), (Fields{"حقة وبنتا لبون", "الوقص 130–139، ويزيد الواجب عند 140", "تبيع ومسنة",
                             "الوقص 70–79، ويزيد الواجب عند 80", "أربع شياه",
                             "الوقص 400–499، ويزيد الواجب عند 500"}));
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(LivestockPanelTest, TellsWhatTheHerdsOweRowByRowToWhatReadsAcrossPanels) {
  EXPECT_EQ(kLivestockPanel.dueInWords(form), "");
  form.edit("Text45", "130");
  form.edit("Text57", "450");
  EXPECT_EQ(kLivestockPanel.dueInWords(form), "الإبل: حقة وبنتا لبون؛ الضأن والمعز: أربع شياه");
  form.click("Option9");
  EXPECT_EQ(kLivestockPanel.dueInWords(form), "");
}

TEST_F(LivestockPanelTest, OpensWithTheWordsOfNoHeadAndGrazingChosen) {
  EXPECT_TRUE(form.isVisible("Frame8"));
  EXPECT_TRUE(form.isSelected("Option8"));
  EXPECT_FALSE(form.isSelected("Option9"));
  const Fields opening = words();
  for (const char* count : {"Text45", "Text51", "Text57"}) {
    form.edit(count, "500");
    form.edit(count, "0");
  }
  EXPECT_EQ(words(), opening);
  EXPECT_EQ(opening[1], "دون النصاب، وتجب عند 5");
}

struct Count {
  const char* name;
  const char* typed;
};

class LivestockCounts : public LivestockPanelTest, public ::testing::WithParamInterface<Count> {};

TEST_P(LivestockCounts, AcceptOnlyAWholeNumberOfHead) {
  form.edit("Text57", "450");
  form.edit("Text57", GetParam().typed);
  form.leave("Text57");
  ASSERT_EQ(sink.messages().size(), 1u);
  EXPECT_EQ(sink.messages()[0],
            (Message{"القيمة المدخلة ليست عددية!", MessageKind::Information, "Mirvalen"}));
  EXPECT_EQ(form.text("Text57"), "0");
  EXPECT_EQ(form.text("Text58"), "لا شيء");
  EXPECT_EQ(form.text("Text60"), "دون النصاب، وتجب عند 40");
  EXPECT_EQ(focus.names(), std::vector<std::string>{"Text57"});
}

INSTANTIATE_TEST_SUITE_P(NotACount, LivestockCounts,
                         ::testing::Values(Count{"Fraction", "40.5"}, Count{"Negative", "-40"},
                                           Count{"Letters", "abc"}, Count{"LoneMinusSign", "-"},
                                           Count{"BeyondFifteenDigits", "1e15"},
                                           Count{"BeyondTheDoubleRange", "1e309"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivestockPanelTest, CountsWrittenWithSeparatorsOrArabicDigitsAreCounts) {
  form.edit("Text57", "1,000");
  form.edit("Text45", "١٣٠");
  EXPECT_EQ(form.text("Text58"), "عشر شياه");
  EXPECT_EQ(form.text("Text46"), "حقة وبنتا لبون");
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(LivestockPanelTest, PricesOfTheClassesDueGiveEachRowsValueAndTheTotal) {
  form.edit("Text45", "130");
  form.edit("Text51", "75");
  form.edit("Text57", "450");
  EXPECT_EQ(form.caption("Label36"), "سعر الحقة");
  EXPECT_EQ(form.caption("Label37"), "سعر بنت اللبون");
  EXPECT_EQ(form.caption("Label38"), "سعر التبيع");
  EXPECT_EQ(form.caption("Label39"), "سعر المسنة");
  EXPECT_EQ(form.caption("Label40"), "سعر الشاة");
  form.edit("Text49", "1500");
  form.edit("Text50", "1100");
  form.edit("Text55", "900");
  form.edit("Text56", "600");
  form.edit("Text61", "250");
  EXPECT_EQ(values(), (Fields{"3700", "1500", "1000", "6200"}));
}

TEST_F(LivestockPanelTest, APriceIsShownOnlyWhileItsClassIsDue) {
  EXPECT_FALSE(form.isVisible("Text49"));
  EXPECT_FALSE(form.isVisible("Label36"));
  form.edit("Text45", "150");
  EXPECT_TRUE(form.isVisible("Text49"));
  EXPECT_FALSE(form.isVisible("Text50"));
  EXPECT_EQ(form.text("Text46"), "ثلاث حقاق");
  form.edit("Text49", "1500");
  EXPECT_EQ(form.text("Text47"), "4500");
  form.edit("Text45", "140");
  EXPECT_TRUE(form.isVisible("Text50"));
  EXPECT_EQ(form.text("Text49"), "1500");
  EXPECT_EQ(form.text("Text47"), "3000");
}

TEST_F(LivestockPanelTest, APriceStartsAgainWhenItComesToStandForAnotherClass) {
  form.edit("Text45", "130");
  form.edit("Text49", "1500");
  form.edit("Text50", "1100");
  form.edit("Text45", "160");
  EXPECT_EQ(form.text("Text46"), "أربع بنات لبون");
  EXPECT_EQ(form.caption("Label36"), "سعر بنت اللبون");
  EXPECT_EQ(form.text("Text49"), "0");
  EXPECT_EQ(form.text("Text47"), "0");
}

TEST_F(LivestockPanelTest, AnAlternativePaymentIsNamedAndTheFirstIsValued) {
  form.edit("Text45", "200");
  EXPECT_EQ(form.text("Text46"), "أربع حقاق أو خمس بنات لبون");
  EXPECT_FALSE(form.isVisible("Text50"));
  form.edit("Text49", "1500");
  EXPECT_EQ(form.text("Text47"), "6000");
}

TEST_F(LivestockPanelTest, FedAnimalsOweNothingAndTheNoteGivesTheSchools) {
  form.edit("Text45", "130");
  form.edit("Text49", "1500");
  form.edit("Text57", "450");
  form.click("Option9");
  EXPECT_EQ(words(), (Fields{"لا شيء", kFedBand, "لا شيء", kFedBand, "لا شيء", kFedBand}));
  EXPECT_EQ(form.caption("Label42"),
            "المعلوفة لا زكاة فيها عند الجمهور إلا أن تكون للتجارة فتزكى زكاة عروض التجارة، "
            "وعند المالكية تجب فيها كالسائمة.");
  EXPECT_FALSE(form.isVisible("Text49"));
  EXPECT_EQ(values(), (Fields{"0", "0", "0", "0"}));
  form.click("Option8");
  EXPECT_EQ(form.text("Text46"), "حقة وبنتا لبون");
  EXPECT_EQ(form.text("Text49"), "1500");
  EXPECT_EQ(form.text("Text47"), "1500");
  EXPECT_NE(form.caption("Label42").find("الحنفية"), std::string::npos);
}

TEST_F(LivestockPanelTest, NewCalculationReturnsThePanelToHowItOpened) {
  const Fields opening = words();
  const std::string note = form.caption("Label42");
  form.edit("Text45", "130");
  form.edit("Text49", "1500");
  form.edit("Text51", "75");
  form.edit("Text57", "450");
  form.click("Option9");
  form.click("Command11");
  EXPECT_TRUE(form.isSelected("Option8"));
  EXPECT_EQ(form.caption("Label42"), note);
  EXPECT_EQ(words(), opening);
  EXPECT_EQ(values(), (Fields{"0", "0", "0", "0"}));
  for (const char* field :
       {"Text45", "Text49", "Text50", "Text51", "Text55", "Text56", "Text57", "Text61"}) {
    EXPECT_EQ(form.text(field), "0") << field;
  }
  EXPECT_FALSE(form.isVisible("Text49"));
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(LivestockPanelTest, SwitchingToAnotherKindAndBackKeepsTheCounts) {
  form.edit("Text45", "130");
  form.click("Option3");
  EXPECT_FALSE(form.isVisible("Frame8"));
  form.click("Option7");
  EXPECT_EQ(form.text("Text45"), "130");
  EXPECT_EQ(form.text("Text46"), "حقة وبنتا لبون");
}

}  // namespace
}  // namespace mirvalen
