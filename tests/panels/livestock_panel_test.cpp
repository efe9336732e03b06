#include "panels/livestock_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "fields/focus_requests.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

using Fields = std::vector<std::string>;

constexpr const char* kFedBand = "لا زكاة في المعلوفة عند الجمهور";

class LivestockPanelTest : public ::testing::Test {
 protected:
  LivestockPanelTest() { form.click("livestock.kindOption"); }

  // What is due and the band, camels, cattle, sheep.
  Fields words() const {
    return {form.text("livestock.camels.due"), form.text("livestock.camels.band"),
            form.text("livestock.cattle.due"), form.text("livestock.cattle.band"),
            form.text("livestock.sheep.due"),  form.text("livestock.sheep.band")};
  }
  // The rows' values and the total value.
  Fields values() const {
    return {form.text("livestock.camels.dueValue"), form.text("livestock.cattle.dueValue"),
            form.text("livestock.sheep.dueValue"), form.text("livestock.totalDueValue")};
  }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
  FocusRequests focus{form};
};

TEST_F(LivestockPanelTest, NamesWhatHerdsOfEveryKindOweAsTheUserTypes) {
  form.edit("livestock.camels.count", "130");
  form.edit("livestock.cattle.count", "75");
  form.edit("livestock.sheep.count", "450");
  EXPECT_EQ(words(), (Fields{"حقة وبنتا لبون", "الوقص 130–139، ويزيد الواجب عند 140", "تبيع ومسنة",
                             "الوقص 70–79، ويزيد الواجب عند 80", "أربع شياه",
                             "الوقص 400–499، ويزيد الواجب عند 500"}));
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(LivestockPanelTest, TellsWhatTheHerdsOweRowByRowToWhatReadsAcrossPanels) {
  EXPECT_EQ(kLivestockPanel.dueInWords(form), "");
  form.edit("livestock.camels.count", "130");
  form.edit("livestock.sheep.count", "450");
  EXPECT_EQ(kLivestockPanel.dueInWords(form), "الإبل: حقة وبنتا لبون؛ الضأن والمعز: أربع شياه");
  form.click("livestock.fed");
  EXPECT_EQ(kLivestockPanel.dueInWords(form), "");
}

TEST_F(LivestockPanelTest, OpensWithTheWordsOfNoHeadAndGrazingChosen) {
  EXPECT_TRUE(form.isVisible("livestock.frame"));
  EXPECT_TRUE(form.isSelected("livestock.grazing"));
  EXPECT_FALSE(form.isSelected("livestock.fed"));
  const Fields opening = words();
  for (const char* count :
       {"livestock.camels.count", "livestock.cattle.count", "livestock.sheep.count"}) {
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
  form.edit("livestock.sheep.count", "450");
  form.edit("livestock.sheep.count", GetParam().typed);
  form.leave("livestock.sheep.count");
  ASSERT_EQ(sink.messages().size(), 1u);
  EXPECT_EQ(sink.messages()[0],
            (Message{"القيمة المدخلة ليست عددية!", MessageKind::Information, "Mirvalen"}));
  EXPECT_EQ(form.text("livestock.sheep.count"), "0");
  EXPECT_EQ(form.text("livestock.sheep.due"), "لا شيء");
  EXPECT_EQ(form.text("livestock.sheep.band"), "دون النصاب، وتجب عند 40");
  EXPECT_EQ(focus.names(), std::vector<std::string>{"livestock.sheep.count"});
}

INSTANTIATE_TEST_SUITE_P(NotACount, LivestockCounts,
                         ::testing::Values(Count{"Fraction", "40.5"}, Count{"Negative", "-40"},
                                           Count{"Letters", "abc"}, Count{"LoneMinusSign", "-"},
                                           Count{"BeyondFifteenDigits", "1e15"},
                                           Count{"BeyondTheDoubleRange", "1e309"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivestockPanelTest, CountsWrittenWithSeparatorsOrArabicDigitsAreCounts) {
  form.edit("livestock.sheep.count", "1,000");
  form.edit("livestock.camels.count", "١٣٠");
  EXPECT_EQ(form.text("livestock.sheep.due"), "عشر شياه");
  EXPECT_EQ(form.text("livestock.camels.due"), "حقة وبنتا لبون");
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(LivestockPanelTest, PricesOfTheClassesDueGiveEachRowsValueAndTheTotal) {
  form.edit("livestock.camels.count", "130");
  form.edit("livestock.cattle.count", "75");
  form.edit("livestock.sheep.count", "450");
  EXPECT_EQ(form.caption("livestock.camels.duePriceCaption"), "سعر الحقة");
  EXPECT_EQ(form.caption("livestock.camels.otherDuePriceCaption"), "سعر بنت اللبون");
  EXPECT_EQ(form.caption("livestock.cattle.duePriceCaption"), "سعر التبيع");
  EXPECT_EQ(form.caption("livestock.cattle.otherDuePriceCaption"), "سعر المسنة");
  EXPECT_EQ(form.caption("livestock.sheep.duePriceCaption"), "سعر الشاة");
  form.edit("livestock.camels.duePrice", "1500");
  form.edit("livestock.camels.otherDuePrice", "1100");
  form.edit("livestock.cattle.duePrice", "900");
  form.edit("livestock.cattle.otherDuePrice", "600");
  form.edit("livestock.sheep.duePrice", "250");
  EXPECT_EQ(values(), (Fields{"3700", "1500", "1000", "6200"}));
}

TEST_F(LivestockPanelTest, APriceIsShownOnlyWhileItsClassIsDue) {
  EXPECT_FALSE(form.isVisible("livestock.camels.duePrice"));
  EXPECT_FALSE(form.isVisible("livestock.camels.duePriceCaption"));
  form.edit("livestock.camels.count", "150");
  EXPECT_TRUE(form.isVisible("livestock.camels.duePrice"));
  EXPECT_FALSE(form.isVisible("livestock.camels.otherDuePrice"));
  EXPECT_EQ(form.text("livestock.camels.due"), "ثلاث حقاق");
  form.edit("livestock.camels.duePrice", "1500");
  EXPECT_EQ(form.text("livestock.camels.dueValue"), "4500");
  form.edit("livestock.camels.count", "140");
  EXPECT_TRUE(form.isVisible("livestock.camels.otherDuePrice"));
  EXPECT_EQ(form.text("livestock.camels.duePrice"), "1500");
  EXPECT_EQ(form.text("livestock.camels.dueValue"), "3000");
}

TEST_F(LivestockPanelTest, APriceStartsAgainWhenItComesToStandForAnotherClass) {
  form.edit("livestock.camels.count", "130");
  form.edit("livestock.camels.duePrice", "1500");
  form.edit("livestock.camels.otherDuePrice", "1100");
  form.edit("livestock.camels.count", "160");
  EXPECT_EQ(form.text("livestock.camels.due"), "أربع بنات لبون");
  EXPECT_EQ(form.caption("livestock.camels.duePriceCaption"), "سعر بنت اللبون");
  EXPECT_EQ(form.text("livestock.camels.duePrice"), "0");
  EXPECT_EQ(form.text("livestock.camels.dueValue"), "0");
}

TEST_F(LivestockPanelTest, AnAlternativePaymentIsNamedAndTheFirstIsValued) {
  form.edit("livestock.camels.count", "200");
  EXPECT_EQ(form.text("livestock.camels.due"), "أربع حقاق أو خمس بنات لبون");
  EXPECT_FALSE(form.isVisible("livestock.camels.otherDuePrice"));
  form.edit("livestock.camels.duePrice", "1500");
  EXPECT_EQ(form.text("livestock.camels.dueValue"), "6000");
}

TEST_F(LivestockPanelTest, FedAnimalsOweNothingAndTheNoteGivesTheSchools) {
  form.edit("livestock.camels.count", "130");
  form.edit("livestock.camels.duePrice", "1500");
  form.edit("livestock.sheep.count", "450");
  form.click("livestock.fed");
  EXPECT_EQ(words(), (Fields{"لا شيء", kFedBand, "لا شيء", kFedBand, "لا شيء", kFedBand}));
  EXPECT_EQ(form.caption("livestock.note"),
            "المعلوفة لا زكاة فيها عند الجمهور إلا أن تكون للتجارة فتزكى زكاة عروض التجارة، "
            "وعند المالكية تجب فيها كالسائمة.");
  EXPECT_FALSE(form.isVisible("livestock.camels.duePrice"));
  EXPECT_EQ(values(), (Fields{"0", "0", "0", "0"}));
  form.click("livestock.grazing");
  EXPECT_EQ(form.text("livestock.camels.due"), "حقة وبنتا لبون");
  EXPECT_EQ(form.text("livestock.camels.duePrice"), "1500");
  EXPECT_EQ(form.text("livestock.camels.dueValue"), "1500");
  EXPECT_NE(form.caption("livestock.note").find("الحنفية"), std::string::npos);
}

TEST_F(LivestockPanelTest, NewCalculationReturnsThePanelToHowItOpened) {
  const Fields opening = words();
  const std::string note = form.caption("livestock.note");
  form.edit("livestock.camels.count", "130");
  form.edit("livestock.camels.duePrice", "1500");
  form.edit("livestock.cattle.count", "75");
  form.edit("livestock.sheep.count", "450");
  form.click("livestock.fed");
  form.click("livestock.newCalculation");
  EXPECT_TRUE(form.isSelected("livestock.grazing"));
  EXPECT_EQ(form.caption("livestock.note"), note);
  EXPECT_EQ(words(), opening);
  EXPECT_EQ(values(), (Fields{"0", "0", "0", "0"}));
  for (const char* field :
       {"livestock.camels.count", "livestock.camels.duePrice", "livestock.camels.otherDuePrice",
        "livestock.cattle.count", "livestock.cattle.duePrice", "livestock.cattle.otherDuePrice",
        "livestock.sheep.count", "livestock.sheep.duePrice"}) {
    EXPECT_EQ(form.text(field), "0") << field;
  }
  EXPECT_FALSE(form.isVisible("livestock.camels.duePrice"));
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(LivestockPanelTest, SwitchingToAnotherKindAndBackKeepsTheCounts) {
  form.edit("livestock.camels.count", "130");
  form.click("Option3");
  EXPECT_FALSE(form.isVisible("livestock.frame"));
  form.click("livestock.kindOption");
  EXPECT_EQ(form.text("livestock.camels.count"), "130");
  EXPECT_EQ(form.text("livestock.camels.due"), "حقة وبنتا لبون");
}

}  // namespace
}  // namespace mirvalen
