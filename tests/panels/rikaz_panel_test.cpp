#include "panels/rikaz_panel.h"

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

class RikazPanelTest : public ::testing::Test {
 protected:
  RikazPanelTest() { form.click("Option6"); }

  // The current value and its zakat.
  Fields fields() const { return {form.text("Text38"), form.text("Text42")}; }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
  FocusRequests focus{form};
};

struct Entry {
  const char* name;
  std::vector<const char*> values;  // typed into the current value, in order
  const char* zakat;
};

class RikazPanelEntries : public RikazPanelTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(RikazPanelEntries, ShowOneFifthOfTheCurrentValueAsTheUserTypes) {
  for (const char* value : GetParam().values) form.edit("Text38", value);
  EXPECT_EQ(fields(), (Fields{GetParam().values.back(), GetParam().zakat}));
  EXPECT_TRUE(sink.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RikazPanelEntries,
    ::testing::Values(Entry{"WholeValue", {"5000"}, "1000"}, Entry{"Fraction", {"0.5"}, "0.1"},
                      Entry{"NegativeValue", {"-100"}, "-20"},
                      Entry{"CorrectedValue", {"5000", "50"}, "10"},
                      Entry{"BackToZero", {"5000", "0"}, "0"},
                      Entry{"GroupSeparator", {"1,000"}, "200"},
                      Entry{"FifteenDigitsHideTheRepresentationError", {"0.3"}, "0.06"},
                      Entry{"LargestValues", {"1e308"}, "2E+307"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RikazPanelTest, EmptiedValueReadsAsZeroWithoutAWordAndIsZeroOnceLeft) {
  form.edit("Text38", "5000");
  form.edit("Text38", "");
  EXPECT_EQ(fields(), (Fields{"", "0"}));
  form.leave("Text38");
  EXPECT_EQ(fields(), (Fields{"0", "0"}));
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_TRUE(focus.names().empty());
}

TEST_F(RikazPanelTest, NewCalculationAfterAnEntryClearsBothFields) {
  form.edit("Text38", "5000");
  form.click("Command6");
  EXPECT_EQ(fields(), (Fields{"0", "0"}));
  EXPECT_TRUE(sink.messages().empty());
}

}  // namespace
}  // namespace mirvalen
