#include "reckoning/verdict.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "reckoning/nisab.h"

namespace mirvalen {
namespace {

using Statuses = std::vector<KindStatus>;
using S = KindStatus;

std::optional<Exact> X(const char* text) {
  return text == nullptr ? std::nullopt : Exact::Read(text);
}

// The six kinds in the selector's order, each with an amount and its panel's zakat as the panel
// writes them; "0" and "0" is a panel left as it opened. The metals' weights in grams of pure
// metal, when the panel has them.
struct Amounts {
  const char* gold[2] = {"0", "0"};
  const char* silver[2] = {"0", "0"};
  const char* cash[2] = {"0", "0"};
  const char* crops[2] = {"0", "0"};
  const char* investment[2] = {"0", "0"};
  const char* rikaz[2] = {"0", "0"};
  const char* goldGrams = nullptr;
  const char* silverGrams = nullptr;
};

std::vector<KindEntry> Kinds(const Amounts& a) {
  const auto kind = [](const char* name, NisabRule rule, const char* const(&amounts)[2],
                       double rate, Metal metal = Metal::None, const char* grams = "0") {
    return KindEntry{.name = name,
                     .rule = rule,
                     .amount = X(amounts[0]),
                     .rates = {rate},
                     .zakat = X(amounts[1]),
                     .metal = metal,
                     .pureGrams = X(grams)};
  };
  return {kind("الذهب", NisabRule::Money, a.gold, 0.025, Metal::Gold, a.goldGrams),
          kind("الفضة", NisabRule::Money, a.silver, 0.025, Metal::Silver, a.silverGrams),
          kind("النقود", NisabRule::Money, a.cash, 0.025),
          kind("الزروع والثمار", NisabRule::Crops, a.crops, 0.1),
          kind("الاستثمار", NisabRule::Money, a.investment, 0.025),
          kind("الركاز والمعدن", NisabRule::None, a.rikaz, 0.2)};
}

struct VerdictCase {
  const char* name;
  Amounts amounts;
  const char* goldPrice;  // "0": not given
  const char* silverPrice;
  NisabStandard standard;
  MoneyVerdict money;
  Weighing weighing;
  const char* moneyTotal;
  const char* grandTotal;
  Statuses statuses;
  const char* debts = "0";
  const char* cropsKg = nullptr;
};

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, WeighTheMoneyAgainstOneNisabAndTheOthersByTheirOwnRule) {
  const VerdictCase& c = GetParam();
  const std::vector<KindEntry> kinds = Kinds(c.amounts);
  const Verdict verdict = Judge({.kinds = kinds,
                                 .nisab = ReckonNisab(X(c.goldPrice), X(c.silverPrice), c.standard),
                                 .debts = *X(c.debts),
                                 .cropsKg = X(c.cropsKg)});
  EXPECT_EQ(verdict.money, c.money);
  EXPECT_EQ(verdict.weighing, c.weighing);
  EXPECT_EQ(verdict.moneyTotal, *X(c.moneyTotal));
  EXPECT_EQ(verdict.grandTotal, *X(c.grandTotal));
  EXPECT_EQ(verdict.kinds, c.statuses);
}

constexpr auto kGold = NisabStandard::Gold;
constexpr auto kSilver = NisabStandard::Silver;
constexpr auto kLower = NisabStandard::Lower;
constexpr auto kValue = Weighing::ByValue;
constexpr auto kPartsOrValue = Weighing::PartsOrValue;
constexpr auto kReached = MoneyVerdict::Reached;
constexpr auto kNotReached = MoneyVerdict::NotReached;
const Statuses kNothing = {S::Empty, S::Empty, S::Empty, S::Empty, S::Empty, S::Empty};
const Statuses kGoldOnly = {S::Counted, S::Empty, S::Empty, S::Empty, S::Empty, S::Empty};
const Statuses kGoldBelow = {S::BelowNisab, S::Empty, S::Empty, S::Empty, S::Empty, S::Empty};
const Statuses kSilverOnly = {S::Empty, S::Counted, S::Empty, S::Empty, S::Empty, S::Empty};
const Statuses kSilverBelow = {S::Empty, S::BelowNisab, S::Empty, S::Empty, S::Empty, S::Empty};
const Statuses kCashOnly = {S::Empty, S::Empty, S::Counted, S::Empty, S::Empty, S::Empty};
const Statuses kCashBelow = {S::Empty, S::Empty, S::BelowNisab, S::Empty, S::Empty, S::Empty};

// Gold at 100 a gram gives a nisab of 8,500; silver at 2, of 1,190.
INSTANTIATE_TEST_SUITE_P(
    ByValue, Verdicts,
    ::testing::Values(
        VerdictCase{"EveryPanelEmpty",
                    {},
                    "100",
                    "2",
                    kLower,
                    MoneyVerdict::NoMoney,
                    kValue,
                    "0",
                    "0",
                    kNothing},
        VerdictCase{"ExactlyTheNisabReachesIt",
                    {.cash = {"8500", "212.5"}},
                    "100",
                    "2",
                    kGold,
                    kReached,
                    kValue,
                    "8500",
                    "212.5",
                    kCashOnly},
        VerdictCase{"ACentBelowTheNisab",
                    {.cash = {"8499.99", "212.49975"}},
                    "100",
                    "2",
                    kGold,
                    kNotReached,
                    kValue,
                    "8499.99",
                    "0",
                    kCashBelow},
        // 85 x 70.12 is 5,960.2 to the cent, as the cash typed; in doubles it was not.
        VerdictCase{"ThePriceThatOnceMissedItByAHairReachesIt",
                    {.cash = {"5960.2", "149.005"}},
                    "70.12",
                    "0",
                    kGold,
                    kReached,
                    kValue,
                    "5960.2",
                    "149.01",
                    kCashOnly},
        VerdictCase{"BelowTheGoldNisabAboveTheSilverNisab",
                    {.cash = {"2000", "50"}},
                    "100",
                    "2",
                    kSilver,
                    kReached,
                    kValue,
                    "2000",
                    "50",
                    kCashOnly},
        VerdictCase{"LowerOfTheTwoWithOnlyTheGoldPrice",
                    {.cash = {"2000", "50"}},
                    "100",
                    "0",
                    kLower,
                    kNotReached,
                    kValue,
                    "2000",
                    "0",
                    kCashBelow},
        VerdictCase{"MoneySpreadOverFourKindsReachesItTogether",
                    {.gold = {"3000", "75"},
                     .silver = {"1000", "25"},
                     .cash = {"2500", "62.5"},
                     .investment = {"2500", "62.5"},
                     .goldGrams = "30",
                     .silverGrams = "500"},
                    "100",
                    "2",
                    kGold,
                    kReached,
                    kPartsOrValue,
                    "9000",
                    "225",
                    {S::Counted, S::Counted, S::Counted, S::Empty, S::Counted, S::Empty}},
        // Each row rounds 2.505 to 2.51 and the total is what the rows show.
        VerdictCase{"RowsRoundedOnceAddUp",
                    {.cash = {"100.2", "2.505"}, .investment = {"100.2", "2.505"}},
                    "1",
                    "0",
                    kGold,
                    kReached,
                    kValue,
                    "200.4",
                    "5.02",
                    {S::Empty, S::Empty, S::Counted, S::Empty, S::Counted, S::Empty}},
        VerdictCase{"NoPriceLeavesTheMoneyUnjudged",
                    {.cash = {"10000", "250"}, .rikaz = {"100", "20"}},
                    "0",
                    "0",
                    kLower,
                    MoneyVerdict::NoNisab,
                    kValue,
                    "10000",
                    "20",
                    {S::Empty, S::Empty, S::NisabUnknown, S::Empty, S::Empty, S::Due}},
        VerdictCase{"NegativeInvestmentOwesNothingAndSubtractsNothing",
                    {.cash = {"9000", "225"}, .investment = {"-5000", "0"}},
                    "100",
                    "2",
                    kGold,
                    kReached,
                    kValue,
                    "9000",
                    "225",
                    {S::Empty, S::Empty, S::Counted, S::Empty, S::NothingOwed, S::Empty}},
        VerdictCase{"SilverZakatClearedByHandOwesNothing",
                    {.silver = {"20000", "0.0"}},
                    "100",
                    "2",
                    kLower,
                    MoneyVerdict::NoMoney,
                    kValue,
                    "0",
                    "0",
                    {S::Empty, S::NothingOwed, S::Empty, S::Empty, S::Empty, S::Empty}},
        VerdictCase{"RikazBelowAnyNisabIsDue",
                    {.rikaz = {"50", "10"}},
                    "100",
                    "2",
                    kLower,
                    MoneyVerdict::NoMoney,
                    kValue,
                    "0",
                    "10",
                    {S::Empty, S::Empty, S::Empty, S::Empty, S::Empty, S::Due}},
        VerdictCase{"EverythingDueAddsUp",
                    {.cash = {"10000", "250"}, .crops = {"5000", "500"}, .rikaz = {"1000", "200"}},
                    "100",
                    "2",
                    kGold,
                    kReached,
                    kValue,
                    "10000",
                    "950",
                    {S::Empty, S::Empty, S::Counted, S::OwnNisab, S::Empty, S::Due}},
        VerdictCase{"AGoldWeightUnknownIsJudgedByValue",
                    {.gold = {"10000", "250"}},
                    "100",
                    "0",
                    kGold,
                    kReached,
                    kValue,
                    "10000",
                    "250",
                    kGoldOnly}),
    [](const auto& info) { return std::string(info.param.name); });

// Gold or silver held alone is weighed by its weight, whatever the prices and the standard.
INSTANTIATE_TEST_SUITE_P(
    ByWeight, Verdicts,
    ::testing::Values(VerdictCase{"GoldJustBelow85Grams",
                                  {.gold = {"8499", "212.475"}, .goldGrams = "84.99"},
                                  "100",
                                  "2",
                                  kLower,
                                  kNotReached,
                                  Weighing::GoldWeight,
                                  "8499",
                                  "0",
                                  kGoldBelow},
                      VerdictCase{"GoldAt85Grams",
                                  {.gold = {"8500", "212.5"}, .goldGrams = "85"},
                                  "100",
                                  "2",
                                  kLower,
                                  kReached,
                                  Weighing::GoldWeight,
                                  "8500",
                                  "212.5",
                                  kGoldOnly},
                      VerdictCase{"GoldJustAbove85Grams",
                                  {.gold = {"8501", "212.525"}, .goldGrams = "85.01"},
                                  "100",
                                  "2",
                                  kGold,
                                  kReached,
                                  Weighing::GoldWeight,
                                  "8501",
                                  "212.53",
                                  kGoldOnly},
                      // Ten grams are worth far more than the silver nisab, and still owe nothing.
                      VerdictCase{"TenGramsOfGoldUnderTheLowerStandard",
                                  {.gold = {"1000", "25"}, .goldGrams = "10"},
                                  "100",
                                  "0.5",
                                  kLower,
                                  kNotReached,
                                  Weighing::GoldWeight,
                                  "1000",
                                  "0",
                                  kGoldBelow},
                      // 700 g of silver are worth less than the gold nisab, and owe all the same.
                      VerdictCase{"SevenHundredGramsOfSilverUnderTheGoldStandard",
                                  {.silver = {"1400", "35"}, .silverGrams = "700"},
                                  "100",
                                  "2",
                                  kGold,
                                  kReached,
                                  Weighing::SilverWeight,
                                  "1400",
                                  "35",
                                  kSilverOnly},
                      VerdictCase{"SilverJustBelow595Grams",
                                  {.silver = {"1189.98", "29.7495"}, .silverGrams = "594.99"},
                                  "100",
                                  "2",
                                  kSilver,
                                  kNotReached,
                                  Weighing::SilverWeight,
                                  "1189.98",
                                  "0",
                                  kSilverBelow},
                      VerdictCase{"SilverAt595Grams",
                                  {.silver = {"1190", "29.75"}, .silverGrams = "595"},
                                  "0",
                                  "0",
                                  kSilver,
                                  kReached,
                                  Weighing::SilverWeight,
                                  "1190",
                                  "29.75",
                                  kSilverOnly},
                      // Half of each nisab make one.
                      VerdictCase{"HalfOfEachNisabByParts",
                                  {.gold = {"4250", "106.25"},
                                   .silver = {"595", "14.875"},
                                   .goldGrams = "42.5",
                                   .silverGrams = "297.5"},
                                  "0",
                                  "0",
                                  kLower,
                                  kReached,
                                  Weighing::ByParts,
                                  "4845",
                                  "121.13",
                                  {S::Counted, S::Counted, S::Empty, S::Empty, S::Empty, S::Empty}},
                      VerdictCase{
                          "JustShortOfOneNisabByParts",
                          {.gold = {"4250", "106.25"},
                           .silver = {"594.98", "14.8745"},
                           .goldGrams = "42.5",
                           .silverGrams = "297.49"},
                          "100",
                          "2",
                          kLower,
                          kNotReached,
                          Weighing::ByParts,
                          "4844.98",
                          "0",
                          {S::BelowNisab, S::BelowNisab, S::Empty, S::Empty, S::Empty, S::Empty}},
                      // Debts taking a tenth of the gold's value take a tenth of its weight.
                      VerdictCase{"DebtsTakeTheirShareOfTheWeight",
                                  {.gold = {"9000", "225"}, .goldGrams = "90"},
                                  "100",
                                  "2",
                                  kLower,
                                  kNotReached,
                                  Weighing::GoldWeight,
                                  "9000",
                                  "0",
                                  kGoldBelow,
                                  "900"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(DebtsAndHarvests, Verdicts,
                         ::testing::Values(VerdictCase{"DebtsTakeThePoolUnderTheNisab",
                                                       {.cash = {"10000", "250"}},
                                                       "100",
                                                       "2",
                                                       kGold,
                                                       kNotReached,
                                                       kValue,
                                                       "10000",
                                                       "0",
                                                       kCashBelow,
                                                       "2000"},
                                           VerdictCase{"DebtsTakeTheirZakatOff",
                                                       {.cash = {"10000", "250"}},
                                                       "100",
                                                       "2",
                                                       kGold,
                                                       kReached,
                                                       kValue,
                                                       "10000",
                                                       "225",
                                                       kCashOnly,
                                                       "1000"},
                                           VerdictCase{"DebtsAboveTheMoneyLeaveNothing",
                                                       {.cash = {"10000", "250"}},
                                                       "100",
                                                       "2",
                                                       kGold,
                                                       kNotReached,
                                                       kValue,
                                                       "10000",
                                                       "0",
                                                       kCashBelow,
                                                       "50000"},
                                           VerdictCase{"AHarvestOfTheNisab",
                                                       {.crops = {"5000", "500"}},
                                                       "0",
                                                       "0",
                                                       kLower,
                                                       MoneyVerdict::NoMoney,
                                                       kValue,
                                                       "0",
                                                       "500",
                                                       {S::Empty, S::Empty, S::Empty,
                                                        S::CropsReached, S::Empty, S::Empty},
                                                       "0",
                                                       "653"},
                                           VerdictCase{"AHarvestJustBelowIt",
                                                       {.crops = {"5000", "500"}},
                                                       "0",
                                                       "0",
                                                       kLower,
                                                       MoneyVerdict::NoMoney,
                                                       kValue,
                                                       "0",
                                                       "0",
                                                       {S::Empty, S::Empty, S::Empty, S::CropsBelow,
                                                        S::Empty, S::Empty},
                                                       "0",
                                                       "652.99"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cash typed as exactly 85 times a two-decimal price reaches the nisab at every such price.
TEST(NisabSweep, CashOfExactlyTheNisabReachesItAtEveryPrice) {
  for (int cents = 5000; cents <= 15000; ++cents) {
    const std::string price = std::to_string(cents / 100) + "." + std::to_string(cents % 100 / 10) +
                              std::to_string(cents % 10);
    const std::optional<Nisab> nisab = ReckonNisab(X(price.c_str()), std::nullopt, kGold);
    ASSERT_TRUE(nisab);
    const std::string cash = nisab->value.text(2, false);
    std::vector<KindEntry> kinds = Kinds({});
    kinds[2].amount = X(cash.c_str());
    kinds[2].zakat = X("1");
    EXPECT_EQ(Judge({.kinds = kinds, .nisab = nisab}).money, kReached) << price << " " << cash;
  }
}

TEST(VerdictsBeyondTheRange, AreTooLargeToAddAndReachTheNisab) {
  const std::vector<KindEntry> kinds =
      Kinds({.gold = {"1E+300", "2.5E+298"}, .silver = {"1E+15", "2.5E+13"}});
  const Verdict verdict = Judge({.kinds = kinds, .nisab = ReckonNisab(X("100"), X("2"), kGold)});
  EXPECT_EQ(verdict.money, kReached);
  EXPECT_TRUE(verdict.moneyTotal.tooLarge());
  EXPECT_TRUE(verdict.grandTotal.tooLarge());
}

TEST(LivestockVerdicts, StandApartFromTheMoneyAndCountOnlyWhenPriced) {
  std::vector<KindEntry> kinds = Kinds({.cash = {"1000", "25"}});
  kinds.push_back({.name = "الأنعام", .rule = NisabRule::ByHead, .dueInWords = "شاة"});
  kinds.push_back(
      {.name = "الأنعام", .rule = NisabRule::ByHead, .zakat = X("300"), .dueInWords = "تبيع"});
  const Verdict verdict = Judge({.kinds = kinds, .nisab = ReckonNisab(X("100"), X("2"), kGold)});
  EXPECT_EQ(verdict.money, kNotReached);
  EXPECT_EQ(verdict.grandTotal, *X("300"));
  EXPECT_TRUE(verdict.owedInKind);
  EXPECT_EQ(verdict.kinds[6], KindStatus::InKind);
  EXPECT_EQ(verdict.kinds[7], KindStatus::InKind);
}

TEST(BehindVerdicts, AFigureBehindItsEntriesIsNotAdded) {
  std::vector<KindEntry> kinds = Kinds({.cash = {"10000", "250"}});
  kinds.push_back({.name = "الأنعام",
                   .rule = NisabRule::ByHead,
                   .zakat = X("300"),
                   .dueInWords = "تبيع",
                   .behind = "سعر رأس الواجب - البقر"});
  const Verdict verdict = Judge({.kinds = kinds, .nisab = ReckonNisab(X("100"), X("2"), kGold)});
  EXPECT_EQ(verdict.kinds[6], KindStatus::Behind);
  EXPECT_EQ(verdict.grandTotal, *X("250"));
}

struct NisabCase {
  const char* name;
  const char* goldPrice;
  const char* silverPrice;
  NisabStandard standard;
  const char* nisab;  // nullptr: none
  NisabMetal metal;
};

class Nisabs : public ::testing::TestWithParam<NisabCase> {};

TEST_P(Nisabs, ComeFromThePriceOfTheStandardsMetalToTheCent) {
  const NisabCase& c = GetParam();
  const std::optional<Nisab> nisab = ReckonNisab(X(c.goldPrice), X(c.silverPrice), c.standard);
  ASSERT_EQ(nisab.has_value(), c.nisab != nullptr);
  if (!nisab) return;
  EXPECT_EQ(nisab->value, *X(c.nisab));
  EXPECT_EQ(nisab->metal, c.metal);
}

constexpr auto kG = NisabMetal::Gold;
constexpr auto kS = NisabMetal::Silver;

INSTANTIATE_TEST_SUITE_P(
    Cases, Nisabs,
    ::testing::Values(NisabCase{"Gold", "100", "2", kGold, "8500", kG},
                      NisabCase{"Silver", "100", "2", kSilver, "1190", kS},
                      NisabCase{"LowerIsSilver", "100", "2", kLower, "1190", kS},
                      NisabCase{"LowerIsGoldWhenSilverIsDear", "10", "2", kLower, "850", kG},
                      NisabCase{"LowerWithGoldOnly", "100", "0", kLower, "8500", kG},
                      NisabCase{"LowerWithSilverOnly", "-1", "2", kLower, "1190", kS},
                      NisabCase{"GoldWithoutItsPrice", "0", "2", kGold, nullptr, kG},
                      NisabCase{"NoPrices", "0", "0", kLower, nullptr, kG},
                      NisabCase{"ATinyPriceRoundsHalfUp", "0.001", "0", kGold, "0.09", kG},
                      NisabCase{"APriceOfManyDecimals", "70.123456", "0", kGold, "5960.49", kG}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirvalen
