#include "rulings/school_zakat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "summary/kind_reading.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

// A gram of pure gold at 300 and of silver at 4: the lower nisab, silver's, is 595 x 4 = 2,380.
constexpr const char* kGoldPrice = "300";
constexpr const char* kSilverPrice = "4";

struct Typed {
  const char* field;
  const char* text;
};

// What each school requires, in the order Hanafi, Maliki, Shafi'i, Hanbali.
struct Figures {
  const char* money[4];
  const char* inKind[4] = {"", "", "", ""};
};

// One worked case: what the user types into the panels and the summary, and the figure each
// school's books give for it, in money or in animals.
struct SchoolCase {
  const char* name;
  std::vector<Typed> typed;
  std::string kind;  // the kind whose figure is checked, as the summary names it
  Figures kindFigures;
  const char* totals[4];
  std::vector<Question> questions;
  const char* debts = "0";
  const char* cropsKg = nullptr;
  DisputedEntries disputed = {};
  std::vector<const char*> clicks = {};
  NisabStandard standard = NisabStandard::Lower;
};

void PrintTo(const SchoolCase& c, std::ostream* out) {
  *out << c.name;
}

class SchoolsOnWorkedCases : public ::testing::TestWithParam<SchoolCase> {
 protected:
  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
};

TEST_P(SchoolsOnWorkedCases, GiveEachSchoolsFigureAsItsBooksDo) {
  const SchoolCase& c = GetParam();
  for (const char* option : c.clicks) form.click(option);
  for (const Typed& typed : c.typed) form.edit(typed.field, typed.text);
  const std::vector<KindEntry> kinds = ReadKinds(form, form.catalogue());
  DisputedEntries disputed = c.disputed;
  disputed.goldPrice = Exact::Read(kGoldPrice);
  disputed.silverPrice = Exact::Read(kSilverPrice);
  const Holdings holdings{
      .kinds = kinds,
      .nisab = ReckonNisab(disputed.goldPrice, disputed.silverPrice, c.standard),
      .debts = *Exact::Read(c.debts),
      .cropsKg = c.cropsKg ? Exact::Read(c.cropsKg) : std::nullopt};
  const Comparison comparison = CompareSchools(holdings, disputed);

  std::size_t kind = 0;
  while (kind < kinds.size() && kinds[kind].name != c.kind) ++kind;
  ASSERT_LT(kind, kinds.size());
  for (std::size_t s = 0; s < kSchools.size(); ++s) {
    const SchoolView& view = comparison.views[s];
    SCOPED_TRACE(std::string(SchoolName(view.school)));
    ASSERT_TRUE(view.kinds[kind].money.has_value());
    EXPECT_EQ(view.kinds[kind].money->text(2, true), c.kindFigures.money[s]);
    EXPECT_EQ(view.kinds[kind].inKind, c.kindFigures.inKind[s]);
    EXPECT_EQ(view.total.text(2, true), c.totals[s]);
  }
  EXPECT_EQ(comparison.questions, c.questions);
}

using Q = Question;

INSTANTIATE_TEST_SUITE_P(
    Cases, SchoolsOnWorkedCases,
    ::testing::Values(
        // 100 g of worn gold jewellery: zakatable only with the Hanafis.
        SchoolCase{.name = "WornJewellery",
                   .typed = {{"Text1", "100"}, {"Text2", "300"}},
                   .kind = "الذهب",
                   .kindFigures = {{"750.00", "0.00", "0.00", "0.00"}},
                   .totals = {"750.00", "0.00", "0.00", "0.00"},
                   .questions = {Q::WornJewellery},
                   .disputed = {.wornJewelleryGrams = *Exact::Read("100")}},
        // 150 g, 100 of them worn: the 50 g left are under 85 g, which the worn part does not
        // make up.
        SchoolCase{.name = "WornJewelleryLeavesTheRestUnderTheNisab",
                   .typed = {{"Text1", "150"}, {"Text2", "300"}},
                   .kind = "الذهب",
                   .kindFigures = {{"1,125.00", "0.00", "0.00", "0.00"}},
                   .totals = {"1,125.00", "0.00", "0.00", "0.00"},
                   .questions = {Q::WornJewellery},
                   .disputed = {.wornJewelleryGrams = *Exact::Read("100")}},
        // 200 g, 100 of them worn: the other 100 g owe on their own.
        SchoolCase{.name = "WornJewelleryBesideANisab",
                   .typed = {{"Text1", "200"}, {"Text2", "300"}},
                   .kind = "الذهب",
                   .kindFigures = {{"1,500.00", "750.00", "750.00", "750.00"}},
                   .totals = {"1,500.00", "750.00", "750.00", "750.00"},
                   .questions = {Q::WornJewellery},
                   .disputed = {.wornJewelleryGrams = *Exact::Read("100")}},
        // 200 g of 21 carat sold at 290 a gram, all of its 175 g of pure gold worn: nothing is
        // left to owe on but with the Hanafis, however the carat is priced.
        SchoolCase{.name = "WornTwentyOneCaratAtItsOwnPrice",
                   .typed = {{"Text5", "200"}, {"Text6", "290"}},
                   .kind = "الذهب",
                   .kindFigures = {{"1,450.00", "0.00", "0.00", "0.00"}},
                   .totals = {"1,450.00", "0.00", "0.00", "0.00"},
                   .questions = {Q::WornJewellery},
                   .disputed = {.wornJewelleryGrams = *Exact::Read("175")}},
        // 40 g of gold (12,000) and 300 g of silver (1,200): 40/85 + 300/595 of a nisab is
        // less than one; by value 13,200 passes the lower nisab of 2,380.
        SchoolCase{.name = "GoldWithSilver",
                   .typed = {{"Text1", "40"}, {"Text2", "300"}, {"Text15", "300"}, {"Text16", "4"}},
                   .kind = "الفضة",
                   .kindFigures = {{"30.00", "0.00", "0.00", "0.00"}},
                   .totals = {"330.00", "0.00", "0.00", "0.00"},
                   .questions = {Q::GoldWithSilver}},
        // On the gold standard (a nisab of 25,500) the same: Abu Hanifa still weighs the value
        // against the lower nisab, the better for the poor (al-Hidaya, with al-Binaya 3/389).
        SchoolCase{.name = "GoldWithSilverOnTheGoldStandard",
                   .typed = {{"Text1", "40"}, {"Text2", "300"}, {"Text15", "300"}, {"Text16", "4"}},
                   .kind = "الفضة",
                   .kindFigures = {{"30.00", "0.00", "0.00", "0.00"}},
                   .totals = {"330.00", "0.00", "0.00", "0.00"},
                   .questions = {Q::GoldWithSilver},
                   .standard = NisabStandard::Gold},
        // A hundred in cash beside them adds to the Hanafis' zakat and takes nothing away: the
        // cash is its part of the nisab with the others, 0.978 of it in all.
        SchoolCase{.name = "GoldWithSilverAndALittleCash",
                   .typed = {{"Text1", "40"},
                             {"Text2", "300"},
                             {"Text15", "300"},
                             {"Text16", "4"},
                             {"Text29", "100"}},
                   .kind = "النقود",
                   .kindFigures = {{"2.50", "0.00", "0.00", "0.00"}},
                   .totals = {"332.50", "0.00", "0.00", "0.00"},
                   .questions = {Q::GoldWithSilver},
                   .standard = NisabStandard::Gold},
        // 60 g of gold and 200 g of silver are 1.04 of a nisab by parts (al-Tafri'; al-Insaf
        // 3/136); the Shafi'is add neither to the other.
        SchoolCase{.name = "GoldWithSilverByParts",
                   .typed = {{"Text1", "60"}, {"Text2", "300"}, {"Text15", "200"}, {"Text16", "4"}},
                   .kind = "الذهب",
                   .kindFigures = {{"450.00", "450.00", "0.00", "450.00"}},
                   .totals = {"470.00", "470.00", "0.00", "470.00"},
                   .questions = {Q::GoldWithSilver},
                   .standard = NisabStandard::Gold},
        // Ten in cash more: every school that owed still owes, a little more.
        SchoolCase{.name = "GoldWithSilverByPartsAndTenInCash",
                   .typed = {{"Text1", "60"},
                             {"Text2", "300"},
                             {"Text15", "200"},
                             {"Text16", "4"},
                             {"Text29", "10"}},
                   .kind = "الذهب",
                   .kindFigures = {{"450.00", "450.00", "0.00", "450.00"}},
                   .totals = {"470.25", "470.25", "0.00", "470.25"},
                   .questions = {Q::GoldWithSilver},
                   .standard = NisabStandard::Gold},
        // 90 g of 21 carat, 78.75 g of pure gold: the Hanafis count an alloy that is mostly gold
        // as gold by its whole weight (al-Mukhtar: «وتعتبر فيهما الغلبة»), the others its pure
        // gold alone (al-Nawawi, Minhaj: nothing in debased gold until its pure part is a nisab).
        SchoolCase{.name = "MostlyGoldByItsWholeWeight",
                   .typed = {{"Text5", "90"}, {"Text6", "262.5"}},
                   .kind = "الذهب",
                   .kindFigures = {{"590.63", "0.00", "0.00", "0.00"}},
                   .totals = {"590.63", "0.00", "0.00", "0.00"},
                   .questions = {}},
        // 5,000 in cash less 3,000 of debts leaves 2,000, under the nisab of 2,380.
        SchoolCase{.name = "DebtsUnderTheNisab",
                   .typed = {{"Text29", "5000"}},
                   .kind = "النقود",
                   .kindFigures = {{"0.00", "0.00", "125.00", "0.00"}},
                   .totals = {"0.00", "0.00", "125.00", "0.00"},
                   .questions = {Q::Debts},
                   .debts = "3000"},
        // Debts that leave the nisab: the zakat on what is left.
        SchoolCase{.name = "DebtsAboveTheNisab",
                   .typed = {{"Text29", "10000"}},
                   .kind = "النقود",
                   .kindFigures = {{"250.00", "250.00", "250.00", "250.00"}},
                   .totals = {"175.00", "175.00", "250.00", "175.00"},
                   .questions = {Q::Debts},
                   .debts = "3000"},
        // 2,000 of debts beside 10,000 in cash and 4,000 of wheat: the Hanafis and the Hanbalis
        // take them off the cash; the Malikis set them against the 3,600 of wheat left after
        // its zakat (al-Thamar al-Dani 1/333-334), and the Shafi'is against nothing.
        SchoolCase{.name = "DebtsBesideAHarvest",
                   .typed = {{"Text29", "10000"}, {"Text27", "4000"}},
                   .kind = "الزروع والثمار",
                   .kindFigures = {{"400.00", "400.00", "400.00", "400.00"}},
                   .totals = {"600.00", "650.00", "650.00", "600.00"},
                   .questions = {Q::Debts},
                   .debts = "2000"},
        // 12,000 of debts: the cash is gone with every school but the Shafi'is'. The Hanbalis
        // take the 2,000 left off the harvest too (al-Rawd al-Murbi' 1/361), which leaves half
        // of its 700 kg, under five awsuq; the Hanafis never off the tenth.
        SchoolCase{.name = "DebtsOverTheCashTakeTheHarvestUnderItsNisab",
                   .typed = {{"Text29", "10000"}, {"Text27", "4000"}},
                   .kind = "الزروع والثمار",
                   .kindFigures = {{"400.00", "400.00", "400.00", "0.00"}},
                   .totals = {"400.00", "400.00", "650.00", "0.00"},
                   .questions = {Q::Debts},
                   .debts = "12000",
                   .cropsKg = "700"},
        // Without a weight, the harvest owes on what the debts leave of it.
        SchoolCase{.name = "DebtsOverTheCashTakeTheirShareOfTheHarvest",
                   .typed = {{"Text29", "10000"}, {"Text27", "4000"}},
                   .kind = "الزروع والثمار",
                   .kindFigures = {{"400.00", "400.00", "400.00", "200.00"}},
                   .totals = {"400.00", "400.00", "650.00", "200.00"},
                   .questions = {Q::Debts},
                   .debts = "12000"},
        SchoolCase{.name = "Wheat500Kg",
                   .typed = {{"Text27", "5000"}},
                   .kind = "الزروع والثمار",
                   .kindFigures = {{"500.00", "0.00", "0.00", "0.00"}},
                   .totals = {"500.00", "0.00", "0.00", "0.00"},
                   .questions = {Q::CropsNisab},
                   .cropsKg = "500"},
        SchoolCase{.name = "Wheat700Kg",
                   .typed = {{"Text27", "5000"}},
                   .kind = "الزروع والثمار",
                   .kindFigures = {{"500.00", "500.00", "500.00", "500.00"}},
                   .totals = {"500.00", "500.00", "500.00", "500.00"},
                   .questions = {},
                   .cropsKg = "700"},
        SchoolCase{.name = "TreasureOfGold",
                   .typed = {{"Text38", "50000"}},
                   .kind = "الركاز والمعدن",
                   .kindFigures = {{"10,000.00", "10,000.00", "10,000.00", "10,000.00"}},
                   .totals = {"10,000.00", "10,000.00", "10,000.00", "10,000.00"},
                   .questions = {}},
        // Under the nisab: the Shafi'is take nothing of a small treasure.
        SchoolCase{.name = "SmallTreasureOfGold",
                   .typed = {{"Text38", "2000"}},
                   .kind = "الركاز والمعدن",
                   .kindFigures = {{"400.00", "400.00", "0.00", "400.00"}},
                   .totals = {"400.00", "400.00", "0.00", "400.00"},
                   .questions = {Q::Rikaz}},
        SchoolCase{.name = "TreasureOfPottery",
                   .typed = {{"Text38", "50000"}},
                   .kind = "الركاز والمعدن",
                   .kindFigures = {{"10,000.00", "10,000.00", "0.00", "10,000.00"}},
                   .totals = {"10,000.00", "10,000.00", "0.00", "10,000.00"},
                   .questions = {Q::Rikaz},
                   .disputed = {.rikaz = RikazFind::TreasureOfOther}},
        SchoolCase{.name = "IronMine",
                   .typed = {{"Text38", "50000"}},
                   .kind = "الركاز والمعدن",
                   .kindFigures = {{"10,000.00", "0.00", "0.00", "1,250.00"}},
                   .totals = {"10,000.00", "0.00", "0.00", "1,250.00"},
                   .questions = {Q::Minerals},
                   .disputed = {.rikaz = RikazFind::MineThatMelts}},
        SchoolCase{.name = "GoldMine",
                   .typed = {{"Text38", "50000"}},
                   .kind = "الركاز والمعدن",
                   .kindFigures = {{"10,000.00", "1,250.00", "1,250.00", "1,250.00"}},
                   .totals = {"10,000.00", "1,250.00", "1,250.00", "1,250.00"},
                   .questions = {Q::Minerals},
                   .disputed = {.rikaz = RikazFind::MineOfGold}},
        // A gold mine yielding 6,000, 20 g at 300: under its own nisab of 85 g whatever the
        // standard chosen for money (Khalil: «إنما يزكى معدن عين»; Minhaj: «ويشترط النصاب»).
        SchoolCase{.name = "GoldMineUnderItsOwnNisab",
                   .typed = {{"Text38", "6000"}},
                   .kind = "الركاز والمعدن",
                   .kindFigures = {{"1,200.00", "0.00", "0.00", "0.00"}},
                   .totals = {"1,200.00", "0.00", "0.00", "0.00"},
                   .questions = {Q::Minerals},
                   .disputed = {.rikaz = RikazFind::MineOfGold},
                   .standard = NisabStandard::Silver},
        // A silver mine yielding 3,000, 750 g at 4: over 595 g of silver though under the gold
        // standard's 25,500.
        SchoolCase{.name = "SilverMineOverItsOwnNisab",
                   .typed = {{"Text38", "3000"}},
                   .kind = "الركاز والمعدن",
                   .kindFigures = {{"600.00", "75.00", "75.00", "75.00"}},
                   .totals = {"600.00", "75.00", "75.00", "75.00"},
                   .questions = {Q::Minerals},
                   .disputed = {.rikaz = RikazFind::MineOfSilver},
                   .standard = NisabStandard::Gold},
        // The Shafi'is weigh a treasure of silver against silver's nisab, 2,380 here.
        SchoolCase{.name = "TreasureOfSilverOnTheGoldStandard",
                   .typed = {{"Text38", "3000"}},
                   .kind = "الركاز والمعدن",
                   .kindFigures = {{"600.00", "600.00", "600.00", "600.00"}},
                   .totals = {"600.00", "600.00", "600.00", "600.00"},
                   .questions = {},
                   .disputed = {.rikaz = RikazFind::TreasureOfSilver},
                   .standard = NisabStandard::Gold},
        SchoolCase{.name = "SmallTreasureOfSilver",
                   .typed = {{"Text38", "2000"}},
                   .kind = "الركاز والمعدن",
                   .kindFigures = {{"400.00", "400.00", "0.00", "400.00"}},
                   .totals = {"400.00", "400.00", "0.00", "400.00"},
                   .questions = {Q::Rikaz},
                   .disputed = {.rikaz = RikazFind::TreasureOfSilver}},
        SchoolCase{.name = "OilWell",
                   .typed = {{"Text38", "50000"}},
                   .kind = "الركاز والمعدن",
                   .kindFigures = {{"0.00", "0.00", "0.00", "1,250.00"}},
                   .totals = {"0.00", "0.00", "0.00", "1,250.00"},
                   .questions = {Q::Minerals},
                   .disputed = {.rikaz = RikazFind::MineThatDoesNotMelt}},
        // 150 camels: the fresh Hanafi count meets the others at three hiqqahs.
        SchoolCase{.name = "Camels150",
                   .typed = {{"livestock.camels.count", "150"}},
                   .kind = "الأنعام",
                   .kindFigures = {{"0.00", "0.00", "0.00", "0.00"},
                                   {"الإبل: ثلاث حقاق", "الإبل: ثلاث حقاق", "الإبل: ثلاث حقاق",
                                    "الإبل: ثلاث حقاق"}},
                   .totals = {"0.00", "0.00", "0.00", "0.00"},
                   .questions = {}},
        SchoolCase{.name = "Camels125",
                   .typed = {{"livestock.camels.count", "125"}},
                   .kind = "الأنعام",
                   .kindFigures = {{"0.00", "0.00", "0.00", "0.00"},
                                   {"الإبل: حقتان وشاة", "الإبل: حقتان أو ثلاث بنات لبون",
                                    "الإبل: ثلاث بنات لبون", "الإبل: ثلاث بنات لبون"}},
                   .totals = {"0.00", "0.00", "0.00", "0.00"},
                   .questions = {Q::CamelsPast120}},
        SchoolCase{.name = "Camels186",
                   .typed = {{"livestock.camels.count", "186"}},
                   .kind = "الأنعام",
                   .kindFigures = {{"0.00", "0.00", "0.00", "0.00"},
                                   {"الإبل: ثلاث حقاق وبنت لبون", "الإبل: حقتان وبنتا لبون",
                                    "الإبل: حقتان وبنتا لبون", "الإبل: حقتان وبنتا لبون"}},
                   .totals = {"0.00", "0.00", "0.00", "0.00"},
                   .questions = {Q::CamelsPast120}},
        SchoolCase{
            .name = "FiftyFedSheep",
            .typed = {{"livestock.sheep.count", "50"}},
            .kind = "الأنعام",
            .kindFigures = {{"0.00", "0.00", "0.00", "0.00"}, {"", "الضأن والمعز: شاة", "", ""}},
            .totals = {"0.00", "0.00", "0.00", "0.00"},
            .questions = {Q::FedLivestock},
            .clicks = {"livestock.fed"}},
        // Two partners with 20 sheep each: one sheep on the forty, half of it the user's.
        SchoolCase{
            .name = "PartnersOfTwentySheepEach",
            .typed = {{"livestock.sheep.count", "20"}},
            .kind = "الأنعام",
            .kindFigures = {{"0.00", "0.00", "0.00", "0.00"},
                            {"", "", "الضأن والمعز: شاة على الخلطة كلها وعددها 40، وحصتك منها 20",
                             "الضأن والمعز: شاة على الخلطة كلها وعددها 40، وحصتك منها 20"}},
            .totals = {"0.00", "0.00", "0.00", "0.00"},
            .questions = {Q::MixedHerds},
            .disputed = {.partnerHeads = {0, 0, 20}}},
        // Each with a nisab of 40: the Malikis count them as one as well.
        SchoolCase{.name = "PartnersOfFortySheepEach",
                   .typed = {{"livestock.sheep.count", "40"}},
                   .kind = "الأنعام",
                   .kindFigures = {{"0.00", "0.00", "0.00", "0.00"},
                                   {"الضأن والمعز: شاة",
                                    "الضأن والمعز: شاة على الخلطة كلها وعددها 80، وحصتك منها 40",
                                    "الضأن والمعز: شاة على الخلطة كلها وعددها 80، وحصتك منها 40",
                                    "الضأن والمعز: شاة على الخلطة كلها وعددها 80، وحصتك منها 40"}},
                   .totals = {"0.00", "0.00", "0.00", "0.00"},
                   .questions = {Q::MixedHerds},
                   .disputed = {.partnerHeads = {0, 0, 40}}}));

}  // namespace
}  // namespace mirvalen
