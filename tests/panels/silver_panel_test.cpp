#include "panels/silver_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "fields/focus_requests.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

class SilverPanelTest : public ::testing::Test {
 protected:
  std::vector<std::string> fields() const {
    return {form.text("Text15"), form.text("Text16"), form.text("Text17"), form.text("Text18")};
  }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
  FocusRequests focus{form};
};

using Fields = std::vector<std::string>;

struct Entry {
  const char* name;
  std::vector<std::pair<const char*, const char*>> edits;  // field, text, in order
  Fields expected;                                         // Text15 to Text18
};

class SilverPanelEntries : public SilverPanelTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(SilverPanelEntries, ShowValueAndZakatAsTheUserTypes) {
  for (const auto& [field, text] : GetParam().edits) form.edit(field, text);
  EXPECT_EQ(fields(), GetParam().expected);
  EXPECT_TRUE(sink.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SilverPanelEntries,
    ::testing::Values(
        Entry{"WeightThenPrice", {{"Text15", "100"}, {"Text16", "2"}}, {"100", "2", "200", "5"}},
        Entry{"NisabWeight",
              {{"Text15", "595"}, {"Text16", "1.5"}},
              {"595", "1.5", "892.5", "22.3125"}},
        Entry{"PriceThenWeightFollowsTheWeight",
              {{"Text16", "2"}, {"Text15", "100"}},
              {"100", "2", "200", "5"}},
        Entry{"PriceWithZeroWeightLeavesZakatAtLayout", {{"Text16", "2"}}, {"0", "2", "0", "0.0"}},
        Entry{"CorrectedWeightRecomputes",
              {{"Text15", "100"}, {"Text16", "2"}, {"Text15", "50"}},
              {"50", "2", "100", "2.5"}},
        Entry{"ValueTypedByHand", {{"Text17", "333"}}, {"0", "0", "333", "8.325"}},
        Entry{"HandValueKeptUntilWeightOrPriceChanges",
              {{"Text15", "10"}, {"Text16", "2"}, {"Text17", "1000"}},
              {"10", "2", "1000", "25"}},
        Entry{"NegativeWeight", {{"Text15", "-5"}, {"Text16", "2"}}, {"-5", "2", "-10", "-0.25"}},
        Entry{"NegativePriceWithZeroWeightIsZeroNotMinusZero",
              {{"Text16", "-5"}},
              {"0", "-5", "0", "0.0"}},
        Entry{"GroupSeparatorReadStrictly", {{"Text17", "1,000"}}, {"0", "0", "1,000", "25"}},
        Entry{"ArabicIndicDigits",
              {{"Text15", "١٠٠"}, {"Text16", "٢٫٥"}},
              {"١٠٠", "٢٫٥", "250", "6.25"}},
        Entry{"ZakatFieldTakesAnyText", {{"Text18", "abc"}}, {"0", "0", "0", "abc"}},
        Entry{"OverflowingValueKeepsThePreviousValue",
              {{"Text15", "2"}, {"Text16", "3"}, {"Text15", "1e300"}, {"Text16", "1e300"}},
              {"1e300", "1e300", "3E+300", "7.5E+298"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SilverPanelTest, EmptiedPriceReadsAsZeroWithoutAWordAndIsZeroOnceLeft) {
  form.edit("Text15", "100");
  form.edit("Text16", "2");
  form.edit("Text16", "");
  EXPECT_EQ(fields(), (Fields{"100", "", "0", "0"}));
  form.leave("Text16");
  EXPECT_EQ(fields(), (Fields{"100", "0", "0", "0"}));
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_TRUE(focus.names().empty());
}

TEST_F(SilverPanelTest, LetterAfterDigitsResetsToZeroNotToTheDigits) {
  form.edit("Text15", "12");
  form.edit("Text15", "12a");
  EXPECT_EQ(form.text("Text15"), "0");
  EXPECT_EQ(sink.messages().size(), 1u);
}

TEST_F(SilverPanelTest, NewCalculationRestoresTheLayoutTexts) {
  form.edit("Text15", "100");
  form.edit("Text16", "2");
  form.edit("Text18", "x");
  form.click("Command2");
  EXPECT_EQ(fields(), (Fields{"0", "0", "0", "0.0"}));
  EXPECT_TRUE(sink.messages().empty());
}

}  // namespace
}  // namespace mirvalen
