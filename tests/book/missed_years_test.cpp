#include "book/missed_years.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirvalen {
namespace {

Exact Money(const char* text) {
  return *Exact::Read(text);
}

struct MissedCase {
  const char* name;
  std::vector<MissedYear> years;  // as typed, in any order
  std::vector<const char*> due;   // oldest first, the earlier years' zakat taken off
  std::vector<const char*> dueOnWhole;
};

class MissedYearsTest : public ::testing::TestWithParam<MissedCase> {};

TEST_P(MissedYearsTest, EachYearOwesOnWhatIsLeftAfterTheZakatOwedBefore) {
  const std::vector<MissedYearFigures> figures = ReckonMissedYears(GetParam().years);
  ASSERT_EQ(figures.size(), GetParam().due.size());
  for (std::size_t i = 0; i < figures.size(); ++i) {
    EXPECT_EQ(figures[i].due.text(2, false), Money(GetParam().due[i]).text(2, false))
        << "year " << figures[i].hijriYear;
    EXPECT_EQ(figures[i].dueOnWhole.text(2, false), Money(GetParam().dueOnWhole[i]).text(2, false))
        << "year " << figures[i].hijriYear;
  }
}

// Silver at 2.80 a gram: a nisab of 595 g is 1,666.00; gold at 1 a gram (85 g: 85.00) makes the
// lower nisab the gold one in the first cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissedYearsTest,
    ::testing::Values(MissedCase{"ThreeYearsOfAThousand",
                                 {{1444, Money("1000"), Money("1"), Money("1")},
                                  {1446, Money("1000"), Money("1"), Money("1")},
                                  {1445, Money("1000"), Money("1"), Money("1")}},
                                 {"25", "24.38", "23.77"},
                                 {"25", "25", "25"}},
                      MissedCase{"TheZakatOwedTakesTheLaterYearBelowTheNisab",
                                 {{1446, Money("1700"), Money("0"), Money("2.80")},
                                  {1447, Money("1700"), Money("0"), Money("2.80")}},
                                 {"42.50", "0"},
                                 {"42.50", "42.50"}},
                      MissedCase{"AYearBelowTheNisabOwesNothingAndAddsNothing",
                                 {{1445, Money("1000"), Money("0"), Money("2.80")},
                                  {1446, Money("2000"), Money("0"), Money("2.80")}},
                                 {"0", "50"},
                                 {"0", "50"}},
                      MissedCase{"EachYearByItsOwnPrices",
                                 {{1440, Money("2000"), Money("0"), Money("2.80")},
                                  {1441, Money("2000"), Money("0"), Money("4.00")}},
                                 {"50", "0"},
                                 {"50", "0"}},
                      MissedCase{"NoPriceNoNisabNoZakat",
                                 {{1446, Money("5000"), Money("0"), Money("0")}},
                                 {"0"},
                                 {"0"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EarlierCase {
  const char* name;
  EarlierZakat earlier;
  std::vector<MissedYear> years;
  std::vector<const char*> pool;  // oldest first
  std::vector<const char*> due;
};

class EarlierZakatTest : public ::testing::TestWithParam<EarlierCase> {};

TEST_P(EarlierZakatTest, OnlyWhatWasStillOwedWhenTheYearEndedIsTakenOff) {
  const std::vector<MissedYearFigures> figures =
      ReckonMissedYears(GetParam().years, GetParam().earlier);
  ASSERT_EQ(figures.size(), GetParam().due.size());
  for (std::size_t i = 0; i < figures.size(); ++i) {
    EXPECT_EQ(figures[i].pool.text(2, false), Money(GetParam().pool[i]).text(2, false))
        << "year " << figures[i].hijriYear;
    EXPECT_EQ(figures[i].due.text(2, false), Money(GetParam().due[i]).text(2, false))
        << "year " << figures[i].hijriYear;
  }
}

// Nisab 1,666.00 (silver at 2.80); 1446 AH: 8 Jul 2024 to 26 Jun 2025, 1 Ramadan on 1 Mar 2025.
const MissedYear k1446{1446, Money("2000"), Money("0"), Money("2.80")};

INSTANTIATE_TEST_SUITE_P(
    Cases, EarlierZakatTest,
    ::testing::Values(
        EarlierCase{
            "ASavedYearLeftUnpaid", {{{1445, Money("100")}}, {}, {}}, {k1446}, {"1900"}, {"47.50"}},
        EarlierCase{"APaymentBeforeTheYearEnded",
                    {{{1445, Money("100")}}, {{1445, {2025, 1, 15}, Money("60")}}, {}},
                    {k1446},
                    {"1960"},
                    {"49"}},
        EarlierCase{"APaymentAfterTheYearEnded",
                    {{{1445, Money("100")}}, {{1445, {2025, 8, 1}, Money("60")}}, {}},
                    {k1446},
                    {"1900"},
                    {"47.50"}},
        EarlierCase{"APaymentAfterTheZakatDayButBeforeTheYearsLastDay",
                    {{{1445, Money("100")}}, {{1445, {2025, 5, 1}, Money("60")}}, {9, 1}},
                    {k1446},
                    {"1900"},
                    {"47.50"}},
        EarlierCase{"APaymentBeforeTheZakatDay",
                    {{{1445, Money("100")}}, {{1445, {2025, 1, 15}, Money("60")}}, {9, 1}},
                    {k1446},
                    {"1960"},
                    {"49"}},
        EarlierCase{"AnOverpaymentTakesOffNoMoreThanItsOwnYearsDue",
                    {{{1444, Money("100")}, {1445, Money("100")}},
                     {{1445, {2025, 1, 15}, Money("150")}},
                     {}},
                    {k1446},
                    {"1900"},
                    {"47.50"}},
        EarlierCase{"AMissedYearPaidBeforeTheNextEnded",
                    {{}, {{1445, {2024, 7, 20}, Money("50")}}, {}},
                    {{1445, Money("2000"), Money("0"), Money("2.80")}, k1446},
                    {"2000", "2000"},
                    {"50", "50"}},
        EarlierCase{"ASavedYearAfterTheMissedOneTakesNothingOff",
                    {{{1447, Money("100")}}, {}, {}},
                    {k1446},
                    {"2000"},
                    {"50"}},
        EarlierCase{"ANegativeSavedDueAddsNothing",
                    {{{1444, Money("-100")}, {1445, Money("100")}}, {}, {}},
                    {k1446},
                    {"1900"},
                    {"47.50"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirvalen
