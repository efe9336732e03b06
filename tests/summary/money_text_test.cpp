/*
 * Tests FormatMoney, which writes amounts with comma group separators and two rounded decimals,
 * shows zero and negatives under half a cent as 0.00, and switches to exponent form beyond fifteen
 * integer digits, and FormatRate, which writes a fraction as a percentage with the Arabic percent
 * sign and no trailing zeros.
 */
#include "summary/money_text.h"

#include <gtest/gtest.h>

#include <string>

namespace mirvalen {
namespace {

struct MoneyCase {
  const char* name;
  double amount;
  const char* text;
};

class MoneyTexts : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTexts, WriteGroupSeparatorsAndTwoDecimals) {
  EXPECT_EQ(FormatMoney(GetParam().amount), GetParam().text);
}

// 999.999 rounds up to 1,000.00, so the carry reaches the whole part and adds a group separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyTexts,
    ::testing::Values(MoneyCase{"Zero", 0, "0.00"}, MoneyCase{"NegativeZero", -0.0, "0.00"},
                      MoneyCase{"BelowOneCent", -0.004, "0.00"},
                      MoneyCase{"ThreeDigits", 308.5, "308.50"},
                      MoneyCase{"FourDigits", 1234, "1,234.00"},
                      MoneyCase{"Example", 12345.5, "12,345.50"},
                      MoneyCase{"SixDigits", 123456.789, "123,456.79"},
                      MoneyCase{"SevenDigits", 1234567, "1,234,567.00"},
                      MoneyCase{"CentsRoundUpIntoTheWhole", 999.999, "1,000.00"},
                      MoneyCase{"Negative", -1234.5, "-1,234.50"},
                      MoneyCase{"FifteenDigits", 999999999999999, "999,999,999,999,999.00"},
                      MoneyCase{"BeyondFifteenDigits", 1e300, "1E+300"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RateTexts, ArePercentagesWithTheArabicSign) {
  EXPECT_EQ(FormatRate(0.025), "2.5٪");
  EXPECT_EQ(FormatRate(0.075), "7.5٪");
  EXPECT_EQ(FormatRate(0.2), "20٪");
}

}  // namespace
}  // namespace mirvalen
