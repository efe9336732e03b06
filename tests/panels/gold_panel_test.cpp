#include "panels/gold_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "fields/focus_requests.h"
#include "panels/panel_style.h"
#include "support/recording_observer.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

using Fields = std::vector<std::string>;  // Text1 to Text14
using Texts = std::vector<std::string>;

const std::string kNotNumeric(kNotNumericMessage);
const std::string kNoMoney(kNoMoneyMessage);
const Fields kCleared(14, "0");

// One user action: typing a whole text into a field and going on from it, or a click when
// there is no text.
struct Step {
  const char* control;
  const char* text = nullptr;
};

Fields PanelFields(const Form& form) {
  Fields fields;
  for (int field = 1; field <= 14; ++field)
    fields.push_back(form.text("Text" + std::to_string(field)));
  return fields;
}

class GoldPanelTest : public ::testing::Test {
 protected:
  void SetUp() override { form.click("Option1"); }

  void perform(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      if (step.text) {
        form.edit(step.control, step.text);
        form.leave(step.control);
      } else {
        form.click(step.control);
      }
    }
  }

  Fields fields() const { return PanelFields(form); }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
  FocusRequests focus{form};
};

const std::vector<Step> kWorkedExample = {{"Text1", "10"}, {"Text2", "50"}, {"Text5", "20"},
                                          {"Text6", "40"}, {"Text9", "30"}, {"Text10", "30"}};
const Fields kWorkedExampleFields = {"10", "50", "500", "12.5", "20",   "40", "800",
                                     "20", "30", "30",  "900",  "22.5", "55", "2200"};

struct Entry {
  const char* name;
  std::vector<Step> steps;
  Fields expected;
};

class GoldPanelEntries : public GoldPanelTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(GoldPanelEntries, ShowValuesZakatAndTotalsAsTheUserTypes) {
  perform(GetParam().steps);
  EXPECT_EQ(fields(), GetParam().expected);
  EXPECT_TRUE(sink.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoldPanelEntries,
    ::testing::Values(
        Entry{"WorkedExampleWeightsBeforePrices", kWorkedExample, kWorkedExampleFields},
        Entry{"WorkedExamplePricesBeforeWeights",
              {{"Text2", "50"},
               {"Text1", "10"},
               {"Text6", "40"},
               {"Text5", "20"},
               {"Text10", "30"},
               {"Text9", "30"}},
              kWorkedExampleFields},
        Entry{"PriceWithZeroWeightLeavesTheTotalsAtTheirLayout",
              {{"Text2", "50"}},
              {"0", "50", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0.0", "0.0"}},
        Entry{"CorrectedWeightRecomputesValueZakatAndTotals",
              {{"Text1", "10"}, {"Text2", "50"}, {"Text1", "20"}},
              {"20", "50", "1000", "25", "0", "0", "0", "0", "0", "0", "0", "0", "25", "1000"}},
        Entry{"ZeroWeightDropsItsRowFromTheTotals",
              {{"Text1", "10"}, {"Text2", "50"}, {"Text5", "20"}, {"Text6", "40"}, {"Text1", "0"}},
              {"0", "50", "0", "0", "20", "40", "800", "20", "0", "0", "0", "0", "20", "800"}},
        Entry{"ValueTypedByHandIsUsedAsTyped",
              {{"Text7", "1000"}},
              {"0", "0", "0", "0", "0", "0", "1000", "25", "0", "0", "0", "0", "25", "1000"}},
        Entry{"ValueTypedByHandOverridesWeightTimesPrice",
              {{"Text1", "10"}, {"Text2", "50"}, {"Text3", "1000"}},
              {"10", "50", "1000", "25", "0", "0", "0", "0", "0", "0", "0", "0", "25", "1000"}},
        Entry{"WeightTypedAfterAHandValueRecomputesTheRow",
              {{"Text1", "10"}, {"Text2", "50"}, {"Text3", "1000"}, {"Text1", "30"}},
              {"30", "50", "1500", "37.5", "0", "0", "0", "0", "0", "0", "0", "0", "37.5", "1500"}},
        Entry{"ZakatTypedByHandRewritesOnlyTheTotalZakat",
              {{"Text1", "10"}, {"Text2", "50"}, {"Text4", "20"}},
              {"10", "50", "500", "20", "0", "0", "0", "0", "0", "0", "0", "0", "20", "500"}},
        Entry{"GroupSeparatorInAValueCountsAsTheSameNumberEverywhere",
              {{"Text3", "1,000"}},
              {"0", "0", "1,000", "25", "0", "0", "0", "0", "0", "0", "0", "0", "25", "1000"}},
        Entry{"RowBelowZeroUnderAPositiveTotalIsKept",
              {{"Text1", "10"}, {"Text2", "50"}, {"Text5", "-1"}, {"Text6", "40"}},
              {"10", "50", "500", "12.5", "-1", "40", "-40", "-1", "0", "0", "0", "0", "11.5",
               "460"}},
        Entry{"ProductBeyondTheDoubleRangeKeepsTheValue",
              {{"Text9", "2"}, {"Text10", "3"}, {"Text10", "1e308"}},
              {"0", "0", "0", "0", "0", "0", "0", "0", "2", "1e308", "6", "0.15", "0.15", "6"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Clearing {
  const char* name;
  std::vector<Step> steps;
  Texts messages;  // in the order shown
  Texts focus;
  Fields expected = kCleared;  // what the user typed stays; what the panel computed is cleared
};

class GoldPanelClearings : public GoldPanelTest, public ::testing::WithParamInterface<Clearing> {};

TEST_P(GoldPanelClearings, EmptyTotalClearsWhatThePanelComputedAndSaysSoOnce) {
  perform(GetParam().steps);
  EXPECT_EQ(sink.texts(), GetParam().messages);
  for (const Message& message : sink.messages()) {
    EXPECT_EQ(message.kind, MessageKind::Information);
    EXPECT_EQ(message.title, "Mirvalen");
  }
  EXPECT_EQ(fields(), GetParam().expected);
  EXPECT_EQ(focus.names(), GetParam().focus);
  EXPECT_LT(form.deepestNesting(), 40);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoldPanelClearings,
    ::testing::Values(
        Clearing{"NewCalculationAfterACalculation",
                 {{"Text1", "10"},
                  {"Text2", "50"},
                  {"Text5", "20"},
                  {"Text6", "40"},
                  {"Text9", "30"},
                  {"Text10", "30"},
                  {"Command1"}},
                 {kNoMoney},
                 {}},
        Clearing{"NewCalculationAfterARowBelowZero",
                 {{"Text1", "10"}, {"Text2", "50"}, {"Text5", "-1"}, {"Text6", "40"}, {"Command1"}},
                 {kNoMoney},
                 {}},
        Clearing{"NewCalculationAfterAValueTypedByHand",
                 {{"Text5", "10"}, {"Text6", "50"}, {"Text7", "1000"}, {"Command1"}},
                 {kNoMoney},
                 {}},
        Clearing{"EmptiedPriceOfTheOnlyRow",
                 {{"Text1", "10"}, {"Text2", "50"}, {"Text2", ""}},
                 {kNoMoney},
                 {},
                 {"10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        Clearing{"EmptiedWeightOfTheOnlyRow",
                 {{"Text1", "10"}, {"Text2", "50"}, {"Text1", ""}},
                 {kNoMoney},
                 {},
                 {"0", "50", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        Clearing{"LetterInTheValueOfTheOnlyRow",
                 {{"Text11", "12"}, {"Text11", "12a"}},
                 {kNotNumeric, kNoMoney},
                 {"Text11"}},
        Clearing{"ZeroWeightOfTheOnlyRow",
                 {{"Text1", "10"}, {"Text2", "50"}, {"Text1", "0"}},
                 {kNoMoney},
                 {},
                 {"0", "50", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        Clearing{"NegativeWeightBeforeThePrice",
                 {{"Text1", "-10"}, {"Text2", "5"}},
                 {kNoMoney},
                 {},
                 {"-10", "5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        Clearing{"NegativeWeightAfterThePrice",
                 {{"Text2", "5"}, {"Text1", "-10"}},
                 {kNoMoney},
                 {},
                 {"-10", "5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        Clearing{"NegativeValueTypedByHand", {{"Text7", "-50"}}, {kNoMoney}, {}},
        Clearing{"RowValuesOfOppositeSignAddingToZero",
                 {{"Text1", "10"}, {"Text2", "50"}, {"Text5", "-10"}, {"Text6", "50"}},
                 {kNoMoney},
                 {},
                 {"10", "50", "0", "0", "-10", "50", "0", "0", "0", "0", "0", "0", "0", "0"}},
        Clearing{"HandValuesOfOppositeSignAddingToZero",
                 {{"Text3", "500"}, {"Text11", "-500"}},
                 {kNoMoney},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoldPanelTest, EmptiedWeightOfOneRowOfTwoDropsThatRowWithoutAWord) {
  perform({{"Text1", "10"}, {"Text2", "50"}, {"Text5", "20"}, {"Text6", "40"}, {"Text1", ""}});
  EXPECT_TRUE(sink.texts().empty());
  EXPECT_EQ(fields(), (Fields{"0", "50", "0", "0", "20", "40", "800", "20", "0", "0", "0", "0",
                              "20", "800"}));
  EXPECT_TRUE(focus.names().empty());
}

// Typing over a weight of 120 g: "0", then "0.", then "0.5"; the total passes through zero on
// the way, and the test waits until the user leaves the field.
TEST_F(GoldPanelTest, ZeroOnTheWayToAWeightNeitherWarnsNorClearsTheRow) {
  perform({{"Text1", "120"}, {"Text2", "271.25"}});
  for (const char* typed : {"0", "0.", "0.5"}) {
    form.edit("Text1", typed);
    EXPECT_TRUE(sink.messages().empty()) << typed;
    EXPECT_EQ(form.text("Text2"), "271.25") << typed;
  }
  form.leave("Text1");
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_EQ(fields(), (Fields{"0.5", "271.25", "135.625", "3.390625", "0", "0", "0", "0", "0", "0",
                              "0", "0", "3.390625", "135.625"}));
}

TEST_F(GoldPanelTest, TotalsRefuseTheUsersEdits) {
  form.edit("Text13", "5");
  form.edit("Text14", "-5");
  EXPECT_EQ(form.text("Text13"), "0.0");
  EXPECT_EQ(form.text("Text14"), "0.0");
  EXPECT_TRUE(sink.messages().empty());
}

Texts GoldFields() {
  Texts names;
  for (int field = 1; field <= 14; ++field) names.push_back("Text" + std::to_string(field));
  return names;
}

TEST(GoldPanelMessages, EveryNoMoneyMessageComesAfterThePanelIsCleared) {
  BoxWitness sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
  FocusRequests focus{form};
  sink.watch(form, GoldFields());
  form.click("Option1");
  form.edit("Text1", "-10");
  form.leave("Text1");
  form.edit("Text2", "5");
  EXPECT_TRUE(sink.messages().empty());
  form.leave("Text2");
  ASSERT_EQ(sink.messages().size(), 1u);
  EXPECT_EQ(sink.messages()[0].text, kNoMoney);
  EXPECT_EQ(sink.behind()[0],
            (Fields{"-10", "5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST(GoldPanelMessages, RejectedTextStaysOnShowUntilItsMessageIsClosed) {
  BoxWitness sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
  FocusRequests focus{form};
  sink.watch(form, GoldFields());
  form.click("Option1");
  form.edit("Text1", "10");
  form.edit("Text2", "50");
  form.edit("Text2", "50a");
  form.leave("Text2");
  ASSERT_EQ(sink.messages().size(), 2u);
  EXPECT_EQ(sink.messages()[0].text, kNotNumeric);
  EXPECT_EQ(sink.behind()[0][1], "50a");
  EXPECT_EQ(sink.behind()[0][2], "500");
  EXPECT_EQ(sink.messages()[1].text, kNoMoney);
  EXPECT_EQ(sink.behind()[1],
            (Fields{"10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

}  // namespace
}  // namespace mirvalen
