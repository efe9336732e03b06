#include "summary/verdict.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "summary/nisab.h"

namespace mirvalen {
namespace {

using Statuses = std::vector<KindStatus>;
using S = KindStatus;

// The six kinds in the selector's order, each with an amount and its panel's zakat; 0 and 0 is
// a panel left as it opened.
struct Amounts {
  double gold[2] = {0, 0};
  double silver[2] = {0, 0};
  double cash[2] = {0, 0};
  double crops[2] = {0, 0};
  double investment[2] = {0, 0};
  double rikaz[2] = {0, 0};
};

std::vector<KindEntry> Kinds(const Amounts& a) {
  const auto kind = [](const char* name, NisabRule rule, const double(&amounts)[2], double rate) {
    return KindEntry{name, rule, amounts[0], {rate}, amounts[1], {}};
  };
  return {kind("الذهب", NisabRule::Money, a.gold, 0.025),
          kind("الفضة", NisabRule::Money, a.silver, 0.025),
          kind("النقود", NisabRule::Money, a.cash, 0.025),
          kind("الزروع والثمار", NisabRule::Crops, a.crops, 0.1),
          kind("الاستثمار", NisabRule::Money, a.investment, 0.025),
          kind("الركاز والمعدن", NisabRule::None, a.rikaz, 0.2)};
}

struct VerdictCase {
  const char* name;
  Amounts amounts;
  double goldPrice;  // 0: not given
  double silverPrice;
  NisabStandard standard;
  MoneyVerdict money;
  double moneyTotal;
  double grandTotal;
  Statuses statuses;
};

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, AddTheMoneyKindsAgainstOneNisabAndTheOthersByTheirOwnRule) {
  const VerdictCase& c = GetParam();
  const std::vector<KindEntry> kinds = Kinds(c.amounts);
  const std::optional<Nisab> nisab = ReckonNisab(c.goldPrice, c.silverPrice, c.standard);
  const Verdict verdict = Judge(kinds, nisab ? std::optional(nisab->value) : std::nullopt);
  EXPECT_EQ(verdict.money, c.money);
  ASSERT_TRUE(verdict.moneyTotal.ok());
  EXPECT_DOUBLE_EQ(verdict.moneyTotal.value(), c.moneyTotal);
  ASSERT_TRUE(verdict.grandTotal.ok());
  EXPECT_DOUBLE_EQ(verdict.grandTotal.value(), c.grandTotal);
  EXPECT_EQ(verdict.kinds, c.statuses);
}

constexpr auto kGold = NisabStandard::Gold;
constexpr auto kSilver = NisabStandard::Silver;
constexpr auto kLower = NisabStandard::Lower;
const Statuses kNothing = {S::Empty, S::Empty, S::Empty, S::Empty, S::Empty, S::Empty};

// Gold at 100 a gram gives a nisab of 8,500; silver at 2, of 1,190.
INSTANTIATE_TEST_SUITE_P(
    Cases, Verdicts,
    ::testing::Values(
        VerdictCase{"EveryPanelEmpty", {}, 100, 2, kLower, MoneyVerdict::NoMoney, 0, 0, kNothing},
        VerdictCase{"GoldAloneAboveTheGoldNisab",
                    {.gold = {10000, 250}},
                    100,
                    0,
                    kGold,
                    MoneyVerdict::Reached,
                    10000,
                    250,
                    {S::Counted, S::Empty, S::Empty, S::Empty, S::Empty, S::Empty}},
        VerdictCase{"GoldAloneBelowTheGoldNisab",
                    {.gold = {8000, 200}},
                    100,
                    2,
                    kGold,
                    MoneyVerdict::NotReached,
                    8000,
                    0,
                    {S::BelowNisab, S::Empty, S::Empty, S::Empty, S::Empty, S::Empty}},
        VerdictCase{"ExactlyTheNisabReachesIt",
                    {.cash = {8500, 212.5}},
                    100,
                    2,
                    kGold,
                    MoneyVerdict::Reached,
                    8500,
                    212.5,
                    {S::Empty, S::Empty, S::Counted, S::Empty, S::Empty, S::Empty}},
        VerdictCase{"BelowTheGoldNisabAboveTheSilverNisab",
                    {.cash = {2000, 50}},
                    100,
                    2,
                    kSilver,
                    MoneyVerdict::Reached,
                    2000,
                    50,
                    {S::Empty, S::Empty, S::Counted, S::Empty, S::Empty, S::Empty}},
        VerdictCase{"BelowTheSilverNisab",
                    {.silver = {1000, 25}},
                    100,
                    2,
                    kSilver,
                    MoneyVerdict::NotReached,
                    1000,
                    0,
                    {S::Empty, S::BelowNisab, S::Empty, S::Empty, S::Empty, S::Empty}},
        VerdictCase{"LowerOfTheTwoIsSilver",
                    {.cash = {2000, 50}},
                    100,
                    2,
                    kLower,
                    MoneyVerdict::Reached,
                    2000,
                    50,
                    {S::Empty, S::Empty, S::Counted, S::Empty, S::Empty, S::Empty}},
        VerdictCase{"LowerOfTheTwoWithOnlyTheGoldPrice",
                    {.cash = {2000, 50}},
                    100,
                    0,
                    kLower,
                    MoneyVerdict::NotReached,
                    2000,
                    0,
                    {S::Empty, S::Empty, S::BelowNisab, S::Empty, S::Empty, S::Empty}},
        VerdictCase{"MoneySpreadOverFourKindsReachesItTogether",
                    {.gold = {3000, 75},
                     .silver = {1000, 25},
                     .cash = {2500, 62.5},
                     .investment = {2500, 62.5}},
                    100,
                    2,
                    kGold,
                    MoneyVerdict::Reached,
                    9000,
                    225,
                    {S::Counted, S::Counted, S::Counted, S::Empty, S::Counted, S::Empty}},
        VerdictCase{"NoPriceLeavesTheMoneyUnjudged",
                    {.gold = {10000, 250}, .rikaz = {100, 20}},
                    0,
                    0,
                    kLower,
                    MoneyVerdict::NoNisab,
                    10000,
                    20,
                    {S::NisabUnknown, S::Empty, S::Empty, S::Empty, S::Empty, S::Due}},
        VerdictCase{"NegativeInvestmentOwesNothingAndSubtractsNothing",
                    {.cash = {9000, 225}, .investment = {-5000, 0}},
                    100,
                    2,
                    kGold,
                    MoneyVerdict::Reached,
                    9000,
                    225,
                    {S::Empty, S::Empty, S::Counted, S::Empty, S::NothingOwed, S::Empty}},
        VerdictCase{"SilverZakatClearedByHandOwesNothing",
                    {.silver = {20000, 0}},
                    100,
                    2,
                    kLower,
                    MoneyVerdict::NoMoney,
                    0,
                    0,
                    {S::Empty, S::NothingOwed, S::Empty, S::Empty, S::Empty, S::Empty}},
        VerdictCase{"RikazBelowAnyNisabIsDue",
                    {.rikaz = {50, 10}},
                    100,
                    2,
                    kLower,
                    MoneyVerdict::NoMoney,
                    0,
                    10,
                    {S::Empty, S::Empty, S::Empty, S::Empty, S::Empty, S::Due}},
        VerdictCase{"CropsFollowTheirOwnNisabBesideMoneyBelowIt",
                    {.cash = {1000, 25}, .crops = {5000, 500}},
                    100,
                    2,
                    kGold,
                    MoneyVerdict::NotReached,
                    1000,
                    500,
                    {S::Empty, S::Empty, S::BelowNisab, S::OwnNisab, S::Empty, S::Empty}},
        VerdictCase{"EverythingDueAddsUp",
                    {.gold = {10000, 250}, .crops = {5000, 500}, .rikaz = {1000, 200}},
                    100,
                    2,
                    kGold,
                    MoneyVerdict::Reached,
                    10000,
                    950,
                    {S::Counted, S::Empty, S::Empty, S::OwnNisab, S::Empty, S::Due}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerdictsBeyondTheRange, CountAsReachedAndFailTheSum) {
  const std::vector<KindEntry> kinds =
      Kinds({.gold = {1e308, 2.5e306}, .silver = {1e308, 2.5e306}});
  const Verdict verdict = Judge(kinds, 8500);
  EXPECT_EQ(verdict.money, MoneyVerdict::Reached);
  EXPECT_FALSE(verdict.moneyTotal.ok());
  EXPECT_TRUE(verdict.grandTotal.ok());
}

TEST(LivestockVerdicts, StandApartFromTheMoneyAndCountOnlyWhenPriced) {
  std::vector<KindEntry> kinds = Kinds({.cash = {1000, 25}});
  kinds.push_back({"الأنعام", NisabRule::ByHead, 0.0, {}, std::nullopt, "شاة"});
  kinds.push_back({"الأنعام", NisabRule::ByHead, 3000.0, {}, 300.0, "تبيع"});
  const Verdict verdict = Judge(kinds, 8500);
  EXPECT_EQ(verdict.money, MoneyVerdict::NotReached);
  EXPECT_DOUBLE_EQ(verdict.moneyTotal.value(), 1000);
  EXPECT_DOUBLE_EQ(verdict.grandTotal.value(), 300);
  EXPECT_EQ(verdict.kinds[6], KindStatus::InKind);
  EXPECT_EQ(verdict.kinds[7], KindStatus::InKind);
}

struct NisabCase {
  const char* name;
  double goldPrice;
  double silverPrice;
  NisabStandard standard;
  std::optional<double> nisab;
  NisabMetal metal;
};

class Nisabs : public ::testing::TestWithParam<NisabCase> {};

TEST_P(Nisabs, ComeFromThePriceOfTheStandardsMetal) {
  const NisabCase& c = GetParam();
  const std::optional<Nisab> nisab = ReckonNisab(c.goldPrice, c.silverPrice, c.standard);
  ASSERT_EQ(nisab.has_value(), c.nisab.has_value());
  if (!nisab) return;
  EXPECT_DOUBLE_EQ(nisab->value, *c.nisab);
  EXPECT_EQ(nisab->metal, c.metal);
}

constexpr auto kG = NisabMetal::Gold;
constexpr auto kS = NisabMetal::Silver;

INSTANTIATE_TEST_SUITE_P(
    Cases, Nisabs,
    ::testing::Values(NisabCase{"Gold", 100, 2, kGold, 8500, kG},
                      NisabCase{"Silver", 100, 2, kSilver, 1190, kS},
                      NisabCase{"LowerIsSilver", 100, 2, kLower, 1190, kS},
                      NisabCase{"LowerIsGoldWhenSilverIsDear", 10, 2, kLower, 850, kG},
                      NisabCase{"LowerWithGoldOnly", 100, 0, kLower, 8500, kG},
                      NisabCase{"LowerWithSilverOnly", -1, 2, kLower, 1190, kS},
                      NisabCase{"GoldWithoutItsPrice", 0, 2, kGold, std::nullopt, kG},
                      NisabCase{"NoPrices", 0, 0, kLower, std::nullopt, kG},
                      NisabCase{"BeyondTheRangeIsNoPrice", 1e307, 2, kLower, 1190, kS}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirvalen
