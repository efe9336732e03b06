#include "summary/kind_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "fields/recording_platform.h"
#include "kind_entries.h"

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
  EXPECT_EQ(kinds[0].amount, X("3000"));
  EXPECT_EQ(kinds[0].zakat, X("75"));
  EXPECT_EQ(kinds[1].amount, X("0"));  // silver left as it opened
  EXPECT_EQ(kinds[1].zakat, X("0"));
  EXPECT_EQ(kinds[2].amount, X("1000"));
  EXPECT_EQ(kinds[2].zakat, X("25"));
  EXPECT_EQ(kinds[5].amount, X("500"));
  EXPECT_EQ(kinds[5].zakat, X("100"));
  EXPECT_EQ(form.text("Text1"), "10");  // reading changes nothing
}

TEST_F(KindReadingTest, ZakatTypedOverByHandThatIsNoNumberIsReadAsNone) {
  form.edit("Text18", "abc");  // the silver panel's zakat due is open to the user
  EXPECT_EQ(read()[1].zakat, std::nullopt);
}

// Pure gold is each weight by its carats over 24: 97.15 g of 21 carats hold 85.00625 g.
struct MetalCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> typed;
  std::size_t kind;
  Metal metal;
  const char* pureGrams;
};

class MetalReadings : public KindReadingTest, public ::testing::WithParamInterface<MetalCase> {};

TEST_P(MetalReadings, GiveTheGramsOfPureMetal) {
  for (const auto& [field, text] : GetParam().typed) form.edit(field, text);
  const KindEntry kind = read()[GetParam().kind];
  EXPECT_EQ(kind.metal, GetParam().metal);
  EXPECT_EQ(kind.pureGrams, X(GetParam().pureGrams));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MetalReadings,
    ::testing::Values(MetalCase{"Gold24", {{"Text1", "85"}}, 0, Metal::Gold, "85"},
                      MetalCase{
                          "Gold21JustAbove", {{"Text5", "97.15"}}, 0, Metal::Gold, "85.00625"},
                      MetalCase{"Gold21JustBelow", {{"Text5", "97.14"}}, 0, Metal::Gold, "84.9975"},
                      MetalCase{"Gold18", {{"Text9", "100"}}, 0, Metal::Gold, "75"},
                      MetalCase{"ThreePurities",
                                {{"Text1", "10"}, {"Text5", "24"}, {"Text9", "4"}},
                                0,
                                Metal::Gold,
                                "34"},
                      MetalCase{"Silver", {{"Text15", "594.99"}}, 1, Metal::Silver, "594.99"},
                      MetalCase{"CashHasNoMetal", {{"Text21", "100"}}, 2, Metal::None, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A price per head too large to multiply leaves the herd's value where it was: the summary must
// not add it, and names the price to mend.
TEST_F(KindReadingTest, AFigureThatCouldNotFollowItsEntryNamesTheEntry) {
  form.click("Option7");
  form.edit("Text51", "60");  // cattle: two tabi'
  form.edit("Text55", "1000");
  ASSERT_EQ(form.text("Text62"), "2000");
  EXPECT_EQ(read()[6].behind, std::nullopt);
  form.edit("Text55", "1E+308");  // two of them are beyond any number
  ASSERT_EQ(form.text("Text53"), "2000");
  EXPECT_EQ(read()[6].behind, std::optional<std::string>("سعر رأس الواجب - البقر"));
  form.edit("Text55", "500");
  EXPECT_EQ(read()[6].behind, std::nullopt);
  EXPECT_EQ(read()[6].zakat, X("1000"));
}

}  // namespace
}  // namespace mirvalen
