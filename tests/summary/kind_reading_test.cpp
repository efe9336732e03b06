#include "summary/kind_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "fields/recording_platform.h"

namespace mirvalen {
namespace {

class KindReadingTest : public ::testing::Test {
 protected:
  std::vector<KindEntry> read() const { return ReadKinds(form, form.catalogue()); }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
};

TEST_F(KindReadingTest, NamesEveryKindInTheSelectorsOrderWithItsRatesAndRule) {
  std::vector<std::string> names;
  std::vector<NisabRule> rules;
  std::vector<std::vector<double>> rates;
  for (const KindEntry& kind : read()) {
    names.push_back(kind.name);
    rules.push_back(kind.rule);
    rates.push_back(kind.rates);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"الذهب", "الفضة", "النقود", "الزروع والثمار",
                                             "الاستثمار", "الركاز والمعدن", "الأنعام"}));
  EXPECT_EQ(rules,
            (std::vector{NisabRule::Money, NisabRule::Money, NisabRule::Money, NisabRule::Crops,
                         NisabRule::Money, NisabRule::None, NisabRule::ByHead}));
  EXPECT_EQ(rates, (std::vector<std::vector<double>>{
                       {0.025}, {0.025}, {0.025}, {0.1, 0.05, 0.075}, {0.025}, {0.2}, {}}));
}

TEST_F(KindReadingTest, ReadsEachPanelsTotalAndZakatDueAsTheyStand) {
  form.edit("Text1", "10");     // gold, 24 carat: 10 g
  form.edit("Text2", "300");    // at 300 a gram
  form.edit("Text21", "1000");  // cash in hand
  form.edit("Text38", "500");   // rikaz
  const std::vector<KindEntry> kinds = read();
  EXPECT_EQ(kinds[0].amount, std::optional(3000.0));
  EXPECT_EQ(kinds[0].zakat, std::optional(75.0));
  EXPECT_EQ(kinds[1].amount, std::optional(0.0));  // silver left as it opened
  EXPECT_EQ(kinds[1].zakat, std::optional(0.0));
  EXPECT_EQ(kinds[2].amount, std::optional(1000.0));
  EXPECT_EQ(kinds[2].zakat, std::optional(25.0));
  EXPECT_EQ(kinds[5].amount, std::optional(500.0));
  EXPECT_EQ(kinds[5].zakat, std::optional(100.0));
  EXPECT_EQ(form.text("Text1"), "10");  // reading changes nothing
}

TEST_F(KindReadingTest, ZakatTypedOverByHandThatIsNoNumberIsReadAsNone) {
  form.edit("Text18", "abc");  // the silver panel's zakat due is open to the user
  EXPECT_EQ(read()[1].zakat, std::nullopt);
}

}  // namespace
}  // namespace mirvalen
