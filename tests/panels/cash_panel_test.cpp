#include "panels/cash_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "fields/control.h"
#include "fields/focus_requests.h"
#include "support/recording_observer.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

using Fields = std::vector<std::string>;

class CashPanelTest : public ::testing::Test {
 protected:
  CashPanelTest() { form.click("Option3"); }

  // Row by row, amount before zakat, then the total amount and the total zakat.
  Fields fields() const {
    Fields texts;
    for (const char* name : {"Text29", "Text28", "Text21", "Text22", "Text23", "Text24", "Text25",
                             "Text26", "Text19", "Text20"}) {
      texts.push_back(form.text(name));
    }
    return texts;
  }

  void enterWorkedExample() {
    form.edit("Text29", "10000");
    form.edit("Text21", "4000");
    form.edit("Text23", "2000");
    form.edit("Text25", "20000");
  }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
  FocusRequests focus{form};
};

struct Entry {
  const char* name;
  std::vector<std::pair<const char*, const char*>> edits;  // field, text, in order
  Fields expected;                                         // as CashPanelTest::fields()
};

class CashPanelEntries : public CashPanelTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(CashPanelEntries, ShowEachRowsZakatAndBothTotalsAsTheUserTypes) {
  for (const auto& [field, text] : GetParam().edits) form.edit(field, text);
  EXPECT_EQ(fields(), GetParam().expected);
  EXPECT_TRUE(sink.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CashPanelEntries,
    ::testing::Values(
        Entry{"FourRows",
              {{"Text29", "10000"}, {"Text21", "4000"}, {"Text23", "2000"}, {"Text25", "20000"}},
              {"10000", "250", "4000", "100", "2000", "50", "20000", "500", "36000", "900"}},
        Entry{"OneRowLeavesTheOthersAtZero",
              {{"Text25", "20000"}},
              {"0", "0", "0", "0", "0", "0", "20000", "500", "20000", "500"}},
        Entry{"CorrectedAmountReplacesItsRow",
              {{"Text29", "100"}, {"Text21", "200"}, {"Text29", "40"}},
              {"40", "1", "200", "5", "0", "0", "0", "0", "240", "6"}},
        Entry{"NegativeCurrentAccountsLowerBothTotals",
              {{"Text29", "10000"}, {"Text21", "4000"}, {"Text23", "-1000"}, {"Text25", "20000"}},
              {"10000", "250", "4000", "100", "-1000", "-25", "20000", "500", "33000", "825"}},
        Entry{"NegativeTotalsGetNoMessage",
              {{"Text29", "-500"}},
              {"-500", "-12.5", "0", "0", "0", "0", "0", "0", "-500", "-12.5"}},
        Entry{"CancellingAmountsLeaveZeroTotals",
              {{"Text21", "100"}, {"Text23", "-100"}},
              {"0", "0", "100", "2.5", "-100", "-2.5", "0", "0", "0", "0"}},
        Entry{"GroupSeparatorReadAlikeInRowAndTotal",
              {{"Text21", "1,000"}, {"Text23", "1"}},
              {"0", "0", "1,000", "25", "1", "0.025", "0", "0", "1001", "25.025"}},
        Entry{"FifteenDigitsHideTheRepresentationError",
              {{"Text29", "333"}},
              {"333", "8.325", "0", "0", "0", "0", "0", "0", "333", "8.325"}},
        Entry{"BlanksAndExponentForms",
              {{"Text29", " 7 "}, {"Text21", "1e3"}, {"Text23", ".5"}},
              {" 7 ", "0.175", "1e3", "25", ".5", "0.0125", "0", "0", "1007.5", "25.1875"}},
        Entry{
            "RunningSumBeyondRangeDropsTheTotalThoughTheRowsCancel",
            {{"Text23", "-1e308"}, {"Text25", "-1e308"}, {"Text29", "1e308"}, {"Text21", "1e308"}},
            {"1e308", "2.5E+306", "1e308", "2.5E+306", "-1e308", "-2.5E+306", "-1e308", "-2.5E+306",
             "-1E+308", "0"}},
        Entry{"TotalBeyondRangeKeepsItsText",
              {{"Text29", "1e308"}, {"Text21", "1e308"}},
              {"1e308", "2.5E+306", "1e308", "2.5E+306", "0", "0", "0", "0", "1E+308", "5E+306"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CashPanelTest, EmptiedAmountReadsAsZeroWithoutAWordAndIsZeroOnceLeft) {
  enterWorkedExample();
  form.edit("Text21", "");
  EXPECT_EQ(fields(),
            (Fields{"10000", "250", "", "0", "2000", "50", "20000", "500", "32000", "800"}));
  form.leave("Text21");
  EXPECT_EQ(fields(),
            (Fields{"10000", "250", "0", "0", "2000", "50", "20000", "500", "32000", "800"}));
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_TRUE(focus.names().empty());
}

TEST_F(CashPanelTest, RowZakatAndTotalZakatAreWrittenBeforeTheTotalAmount) {
  RecordingObserver trace;
  form.addObserver(trace);
  form.edit("Text29", "10000");
  form.removeObserver(trace);
  EXPECT_EQ(trace.events(), (std::vector<std::string>{"Text29 = 10000", "Text28 = 250",
                                                      "Text20 = 250", "Text19 = 10000"}));
}

TEST_F(CashPanelTest, NewCalculationClearsInOrderWhileTheTotalsFollowTheRowsLeft) {
  enterWorkedExample();
  RecordingObserver trace;
  form.addObserver(trace);
  form.click("Command3");
  form.removeObserver(trace);
  EXPECT_EQ(trace.events(),
            (std::vector<std::string>{"Text19 = 0", "Text20 = 0", "Text21 = 0", "Text22 = 0",
                                      "Text20 = 800", "Text19 = 32000", "Text23 = 0", "Text24 = 0",
                                      "Text20 = 750", "Text19 = 30000", "Text25 = 0", "Text26 = 0",
                                      "Text20 = 250", "Text19 = 10000", "Text28 = 0", "Text20 = 0",
                                      "Text29 = 0", "Text19 = 0"}));
  EXPECT_EQ(fields(), Fields(10, "0"));
  EXPECT_TRUE(sink.messages().empty());
}

// Cash has no price per gram; a screen reader reads a tooltip as the field's description.
TEST_F(CashPanelTest, NoFieldCarriesTheGoldPriceTooltip) {
  for (const ControlSpec* row : form.controls()) {
    if (row->parent == "Frame3") {
      EXPECT_EQ(row->tooltip, "") << row->name;
    }
  }
}

}  // namespace
}  // namespace mirvalen
