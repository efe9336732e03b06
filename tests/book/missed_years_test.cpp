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

}  // namespace
}  // namespace mirvalen
