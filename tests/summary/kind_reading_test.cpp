/*
 * Tests ReadKinds, which turns the entry form's panels into one KindEntry per kind of wealth, in
 * the order of the form's catalogue. Each test builds a Form1 over a recording sink and platform,
 * types into fields by their names, then reads and checks each kind's name, rule, rates, amount,
 * zakat due, pure metal weight and the entry a figure is behind. Reading leaves every field as it
 * was typed.
 */
#include "summary/kind_reading.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "reckoning/kind_entries.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

class KindReadingTest : public ::testing::Test {
 protected:
  // The same form gives both the field values and, through catalogue(), the list of kinds, so the
  // entries come back in the catalogue's order.
  std::vector<KindEntry> read() const { return ReadKinds(form, form.catalogue()); }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
};

// The three facts checked for every kind, with == and PrintTo so gtest can compare them and print
// a failure.
struct KindRead {
  std::string name;
  NisabRule rule;
  std::vector<double> rates;
};

bool operator==(const KindRead& a, const KindRead& b) {
  return a.name == b.name && a.rule == b.rule && a.rates == b.rates;
}

// Failure output shows only the count of rates, not their values.
void PrintTo(const KindRead& kind, std::ostream* out) {
  *out << kind.name << ", " << kind.rates.size() << " rates";
}

TEST_F(KindReadingTest, NamesEveryKindInTheSelectorsOrderWithItsRatesAndRule) {
  const std::map<std::string_view, KindRead> expected = {
      {"gold", {"الذهب", NisabRule::Money, {0.025}}},
      {"silver", {"الفضة", NisabRule::Money, {0.025}}},
      {"cash", {"النقود", NisabRule::Money, {0.025}}},
      {"crops", {"الزروع والثمار", NisabRule::Crops, {0.1, 0.05, 0.075}}},
      {"investment", {"الاستثمار", NisabRule::Money, {0.025}}},
      {"rikaz", {"الركاز والمعدن", NisabRule::None, {0.2}}},
      {"livestock", {"الأنعام", NisabRule::ByHead, {}}},
  };
  const std::vector<KindEntry> read = this->read();
  const auto kinds = form.catalogue().kinds;
  ASSERT_EQ(read.size(), kinds.size());
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    const KindRead got = {read[kind].name, read[kind].rule, read[kind].rates};
    // A kind missing from the expected map is checked against its own catalogue entry, so any kind
    // added to the catalogue must still read back its catalogue name, rule and rates.
    const auto known = expected.find(kinds[kind]->name);
    if (known != expected.end()) {
      EXPECT_EQ(got, known->second);
    } else {
      EXPECT_EQ(got, (KindRead{std::string(kinds[kind]->kindName), kinds[kind]->nisab,
                               std::vector(kinds[kind]->rates.begin(), kinds[kind]->rates.end())}));
    }
  }
}

TEST_F(KindReadingTest, ReadsEachPanelsTotalAndZakatDueAsTheyStand) {
  form.edit("Text1", "10");     // gold, 24 carat: 10 g
  form.edit("Text2", "300");    // at 300 a gram
  form.edit("Text21", "1000");  // cash in hand
  form.edit("Text38", "500");   // rikaz
  const std::vector<KindEntry> kinds = read();
  // 10 g at 300 a gram is 3,000, owing 75 at 2.5%; cash of 1,000 owes 25; rikaz of 500 at 20% owes
  // 100.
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
  // Text that is not a number gives no zakat figure at all, rather than a zero.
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
  // Fields are typed in the listed order before the single read.
  for (const auto& [field, text] : GetParam().typed) form.edit(field, text);
  const KindEntry kind = read()[GetParam().kind];
  EXPECT_EQ(kind.metal, GetParam().metal);
  EXPECT_EQ(kind.pureGrams, X(GetParam().pureGrams));
}

// Text5 weights count as 21 carat and Text9 as 18: ThreePurities gives 10 + 24 × 21/24 + 4 × 18/24
// = 10 + 21 + 3 = 34 g; silver keeps its typed weight, and cash has no metal and 0 g.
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
  // The livestock option is chosen first so that its fields take input.
  form.click("livestock.kindOption");
  form.edit("livestock.cattle.count", "60");  // cattle: two tabi'
  form.edit("livestock.cattle.duePrice", "1000");
  // 60 cattle owe two head at 1,000 each, so 2,000.
  ASSERT_EQ(form.text("livestock.totalDueValue"), "2000");
  EXPECT_EQ(read()[6].behind, std::nullopt);
  form.edit("livestock.cattle.duePrice", "1E+308");  // two of them are beyond any number
  // With the overflowing price the due value stays at 2,000, and behind names the price entry that
  // it failed to follow.
  ASSERT_EQ(form.text("livestock.cattle.dueValue"), "2000");
  EXPECT_EQ(read()[6].behind, std::optional<std::string>("سعر رأس الواجب - البقر"));
  form.edit("livestock.cattle.duePrice", "500");
  EXPECT_EQ(read()[6].behind, std::nullopt);
  // At 500 a head the figure follows again: two head give 1,000 and behind is cleared.
  EXPECT_EQ(read()[6].zakat, X("1000"));
}

}  // namespace
}  // namespace mirvalen
