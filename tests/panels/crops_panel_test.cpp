#include "panels/crops_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "fields/focus_requests.h"
#include "support/recording_observer.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

using Fields = std::vector<std::string>;

class CropsPanelTest : public ::testing::Test {
 protected:
  CropsPanelTest() { form.click("Option4"); }

  // Rain, irrigation and joint rows, value before zakat, then the total value and total zakat.
  Fields fields() const {
    Fields texts;
    for (const char* name :
         {"Text27", "Text30", "Text34", "Text33", "Text32", "Text31", "Text36", "Text35"}) {
      texts.push_back(form.text(name));
    }
    return texts;
  }

  void enterThousandInEachRow() {
    form.edit("Text27", "1000");
    form.edit("Text34", "1000");
    form.edit("Text32", "1000");
  }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
  FocusRequests focus{form};
};

struct Entry {
  const char* name;
  std::vector<std::pair<const char*, const char*>> edits;  // field, text, in order
  Fields expected;                                         // as CropsPanelTest::fields()
};

class CropsPanelEntries : public CropsPanelTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(CropsPanelEntries, ShowEachRowsZakatAtItsRateAndBothTotalsAsTheUserTypes) {
  for (const auto& [field, text] : GetParam().edits) form.edit(field, text);
  EXPECT_EQ(fields(), GetParam().expected);
  EXPECT_TRUE(sink.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CropsPanelEntries,
    ::testing::Values(Entry{"EachRowAtItsRate",
                            {{"Text27", "1000"}, {"Text34", "1000"}, {"Text32", "1000"}},
                            {"1000", "100", "1000", "50", "1000", "75", "3000", "225"}},
                      Entry{"JointRowAlone",
                            {{"Text32", "250"}},
                            {"0", "0", "0", "0", "250", "18.75", "250", "18.75"}},
                      Entry{"IrrigationRowAlone",
                            {{"Text34", "333"}},
                            {"0", "0", "333", "16.65", "0", "0", "333", "16.65"}},
                      Entry{"CorrectedValueReplacesItsRow",
                            {{"Text27", "500"}, {"Text32", "1000"}, {"Text32", "200"}},
                            {"500", "50", "0", "0", "200", "15", "700", "65"}},
                      Entry{"NegativeRainValueLowersBothTotals",
                            {{"Text27", "-200"}, {"Text34", "1000"}},
                            {"-200", "-20", "1000", "50", "0", "0", "800", "30"}},
                      Entry{"NegativeTotalsGetNoMessage",
                            {{"Text34", "-40"}},
                            {"0", "0", "-40", "-2", "0", "0", "-40", "-2"}},
                      Entry{"GroupSeparatorReadAlikeInRowAndTotal",
                            {{"Text27", "1,000"}, {"Text32", "2"}},
                            {"1,000", "100", "0", "0", "2", "0.15", "1002", "100.15"}},
                      Entry{
                          "TotalBeyondRangeKeepsItsText",
                          {{"Text27", "1e308"}, {"Text34", "1e308"}},
                          {"1e308", "1E+307", "1e308", "5E+306", "0", "0", "1E+308", "1.5E+307"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CropsPanelTest, EmptiedValueReadsAsZeroWithoutAWordAndIsZeroOnceLeft) {
  enterThousandInEachRow();
  form.edit("Text34", "");
  EXPECT_EQ(fields(), (Fields{"1000", "100", "", "0", "1000", "75", "2000", "175"}));
  form.leave("Text34");
  EXPECT_EQ(fields(), (Fields{"1000", "100", "0", "0", "1000", "75", "2000", "175"}));
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_TRUE(focus.names().empty());
}

TEST_F(CropsPanelTest, RowZakatAndTotalZakatAreWrittenBeforeTheTotalValue) {
  RecordingObserver trace;
  form.addObserver(trace);
  form.edit("Text34", "1000");
  form.removeObserver(trace);
  EXPECT_EQ(trace.events(), (std::vector<std::string>{"Text34 = 1000", "Text33 = 50", "Text35 = 50",
                                                      "Text36 = 1000"}));
}

TEST_F(CropsPanelTest, NewCalculationClearsInOrderWhileTheTotalsFollowTheRowsLeft) {
  enterThousandInEachRow();
  RecordingObserver trace;
  form.addObserver(trace);
  form.click("Command4");
  form.removeObserver(trace);
  EXPECT_EQ(trace.events(),
            (std::vector<std::string>{"Text27 = 0", "Text30 = 0", "Text35 = 125", "Text36 = 2000",
                                      "Text31 = 0", "Text35 = 50", "Text32 = 0", "Text36 = 1000",
                                      "Text33 = 0", "Text35 = 0", "Text34 = 0", "Text36 = 0"}));
  EXPECT_EQ(fields(), Fields(8, "0"));
  EXPECT_TRUE(sink.messages().empty());
}

}  // namespace
}  // namespace mirvalen
