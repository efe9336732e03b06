#include "panels/livestock_words.h"

#include <gtest/gtest.h>

#include <string>

namespace mirvalen {
namespace {

struct Case {
  const char* name;
  Livestock kind;
  std::int64_t count;
  const char* due;
  const char* band;
};

class LivestockWords : public ::testing::TestWithParam<Case> {};

TEST_P(LivestockWords, NameWhatIsDueWithTheNumberAgreeingAndTheBand) {
  const LivestockDue due = DueOn(GetParam().kind, GetParam().count);
  EXPECT_EQ(DueWords(due), GetParam().due);
  EXPECT_EQ(BandWords(due), GetParam().band);
}

constexpr Livestock kSheep = Livestock::Sheep;
constexpr Livestock kCattle = Livestock::Cattle;
constexpr Livestock kCamels = Livestock::Camels;

INSTANTIATE_TEST_SUITE_P(
    Cases, LivestockWords,
    ::testing::Values(
        Case{"NothingBelowTheNisab", kSheep, 39, "لا شيء", "دون النصاب، وتجب الزكاة عند 40"},
        Case{"NoHead", kCamels, 0, "لا شيء", "دون النصاب، وتجب الزكاة عند 5"},
        Case{"OneSheep", kSheep, 40, "شاة", "الوقص من 40 إلى 120، ويزيد الواجب عند 121"},
        Case{"TwoSheepInTheDual", kCamels, 10, "شاتان", "الوقص من 10 إلى 14، ويزيد الواجب عند 15"},
        Case{"FourSheep", kSheep, 450, "أربع شياه", "الوقص من 400 إلى 499، ويزيد الواجب عند 500"},
        Case{"EightSheep", kSheep, 800, "ثماني شياه", "الوقص من 800 إلى 899، ويزيد الواجب عند 900"},
        Case{"TenSheep", kSheep, 1000, "عشر شياه", "الوقص من 1000 إلى 1099، ويزيد الواجب عند 1100"},
        Case{"ElevenSheepInFigures", kSheep, 1100, "11 شاة",
             "الوقص من 1100 إلى 1199، ويزيد الواجب عند 1200"},
        Case{"HundredAndThreeSheepTakeThePlural", kSheep, 10300, "103 شياه",
             "الوقص من 10300 إلى 10399، ويزيد الواجب عند 10400"},
        Case{"BintMakhad", kCamels, 25, "بنت مخاض", "الوقص من 25 إلى 35، ويزيد الواجب عند 36"},
        Case{"TwoBintLabun", kCamels, 76, "بنتا لبون", "الوقص من 76 إلى 90، ويزيد الواجب عند 91"},
        Case{"Jadhaah", kCamels, 61, "جذعة", "الوقص من 61 إلى 75، ويزيد الواجب عند 76"},
        Case{"HiqqahAndTwoBintLabun", kCamels, 130, "حقة وبنتا لبون",
             "الوقص من 130 إلى 139، ويزيد الواجب عند 140"},
        Case{"TwoHiqqahAndABintLabun", kCamels, 140, "حقتان وبنت لبون",
             "الوقص من 140 إلى 149، ويزيد الواجب عند 150"},
        Case{"ThreeBintLabun", kCamels, 121, "ثلاث بنات لبون",
             "الوقص من 121 إلى 129، ويزيد الواجب عند 130"},
        Case{"FourHiqqahOrFiveBintLabun", kCamels, 200, "أربع حقاق أو خمس بنات لبون",
             "الوقص من 200 إلى 209، ويزيد الواجب عند 210"},
        Case{"ThousandCamels", kCamels, 1000, "20 حقة أو 25 بنت لبون",
             "الوقص من 1000 إلى 1009، ويزيد الواجب عند 1010"},
        Case{"Tabi", kCattle, 30, "تبيع", "الوقص من 30 إلى 39، ويزيد الواجب عند 40"},
        Case{"TwoTabi", kCattle, 60, "تبيعان", "الوقص من 60 إلى 69، ويزيد الواجب عند 70"},
        Case{"TabiAndMusinnah", kCattle, 75, "تبيع ومسنة",
             "الوقص من 70 إلى 79، ويزيد الواجب عند 80"},
        Case{"ThreeTabiInTheMasculine", kCattle, 90, "ثلاثة أتبعة",
             "الوقص من 90 إلى 99، ويزيد الواجب عند 100"},
        Case{"ThreeMusinnahOrFourTabi", kCattle, 120, "ثلاث مسنات أو أربعة أتبعة",
             "الوقص من 120 إلى 129، ويزيد الواجب عند 130"},
        Case{"ThousandCattle", kCattle, 1000, "25 مسنة أو 32 تبيعًا ومسنة",
             "الوقص من 1000 إلى 1009، ويزيد الواجب عند 1010"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LivestockPriceCaption, NamesTheClassAsDefinite) {
  EXPECT_EQ(PriceCaption(DueClass::BintLabun), "سعر بنت اللبون");
  EXPECT_EQ(PriceCaption(DueClass::Sheep), "سعر الشاة");
  EXPECT_EQ(PriceCaption(DueClass::Tabi), "سعر التبيع");
}

}  // namespace
}  // namespace mirvalen
