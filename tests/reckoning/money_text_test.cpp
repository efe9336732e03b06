#include "reckoning/money_text.h"

#include <gtest/gtest.h>

#include <string>

namespace mirvalen {
namespace {

struct MoneyCase {
  const char* name;
  const char* amount;
  const char* text;
};

class MoneyTexts : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTexts, WriteGroupSeparatorsAndTwoDecimalsAndNeverAnExponent) {
  EXPECT_EQ(FormatMoney(*Exact::Read(GetParam().amount)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyTexts,
    ::testing::Values(MoneyCase{"Zero", "0", "0.00"}, MoneyCase{"NegativeZero", "-0", "0.00"},
                      MoneyCase{"BelowOneCent", "-0.004", "0.00"},
                      MoneyCase{"ThreeDigits", "308.5", "308.50"},
                      MoneyCase{"FourDigits", "1234", "1,234.00"},
                      MoneyCase{"Example", "12345.5", "12,345.50"},
                      MoneyCase{"SixDigits", "123456.789", "123,456.79"},
                      MoneyCase{"SevenDigits", "1234567", "1,234,567.00"},
                      MoneyCase{"CentsRoundUpIntoTheWhole", "999.995", "1,000.00"},
                      MoneyCase{"Negative", "-1234.5", "-1,234.50"},
                      MoneyCase{"FifteenDigits", "999999999999999", "999,999,999,999,999.00"},
                      MoneyCase{"TenToTheFifteen", "1E+15", "1,000,000,000,000,000.00"},
                      MoneyCase{"ExponentFormFromAPanel", "8.5E+16", "85,000,000,000,000,000.00"},
                      MoneyCase{"BeyondWhatItAdds", "1E+300", "أكبر مما يستطيع البرنامج جمعه"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PriceTexts, KeepEveryDecimalTypedAndAtLeastTheCents) {
  EXPECT_EQ(FormatPrice(*Exact::Read("70.12")), "70.12");
  EXPECT_EQ(FormatPrice(*Exact::Read("0.001")), "0.001");
  EXPECT_EQ(FormatPrice(*Exact::Read("1250")), "1,250.00");
}

TEST(RateTexts, ArePercentagesWithTheArabicSign) {
  EXPECT_EQ(FormatRate(0.025), "2.5٪");
  EXPECT_EQ(FormatRate(0.075), "7.5٪");
  EXPECT_EQ(FormatRate(0.2), "20٪");
}

}  // namespace
}  // namespace mirvalen
