#include "fields/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace mirvalen {
namespace {

constexpr std::optional<double> kFails = std::nullopt;

struct ReadingCase {
  std::string name;
  std::string text;
  bool numeric;
  std::optional<double> strict;
  std::optional<double> leading;
};

std::vector<ReadingCase> ReadingCases() {
  const std::string million_zeros(1'000'000, '0');
  return {
      {"Zero", "0", true, 0, 0},
      {"ZeroPointZero", "0.0", true, 0, 0},
      {"Fraction", "12.5", true, 12.5, 12.5},
      {"Negative", "-3", true, -3, -3},
      {"ExplicitPlus", "+4", true, 4, 4},
      {"BlankBeforeAndAfter", " 7 ", true, 7, 7},
      {"LeadingPoint", ".5", true, 0.5, 0.5},
      {"TrailingPoint", "5.", true, 5, 5},
      {"GroupedThousands", "1,000", true, 1000, 1000},
      {"Exponent", "1e3", true, 1000, 1000},
      {"Empty", "", false, kFails, 0},
      {"Letters", "abc", false, kFails, 0},
      {"NumberThenLetters", "12abc", false, kFails, 12},
      {"LoneMinus", "-", false, kFails, 0},
      {"LonePoint", ".", false, kFails, 0},

      {"MinusPoint", "-.", false, kFails, 0},
      {"PlusLetter", "+x", false, kFails, 0},
      {"OnlyBlanks", "   ", false, kFails, 0},
      {"NegativeFractionWithoutWholePart", "-.25", true, -0.25, -0.25},
      {"GroupsAndFraction", "12,345.25", true, 12345.25, 12345.25},
      {"DoubledGroup", "1,,0", false, kFails, 1},
      {"LeadingGroup", ",5", false, kFails, 0},
      {"TrailingGroup", "1,", false, kFails, 1},
      {"GroupThenLetter", "1,a", false, kFails, 1},
      {"GroupBeforePoint", "1,.5", false, kFails, 1},
      {"GroupInFraction", "1.5,0", false, kFails, 1.5},
      {"GroupAfterSign", "-,5", false, kFails, 0},
      {"TabBefore", "\t7", false, kFails, 0},
      {"TabAfter", "7\t", false, kFails, 7},
      {"LineBreakAfter", "7\n", false, kFails, 7},
      {"NoBreakSpaceBefore", "\u00A07", false, kFails, 0},
      {"BlankBetweenDigits", "7 8", false, kFails, 7},
      {"BlankAfterSign", "- 7", false, kFails, 0},
      {"DoubleMinus", "--1", false, kFails, 0},
      {"PlusMinus", "+-1", false, kFails, 0},
      {"TwoPoints", "1.2.3", false, kFails, 1.2},
      {"Hexadecimal", "0x10", false, kFails, 0},
      {"FortranExponent", "1D3", false, kFails, 1},
      {"CurrencyBefore", "$5", false, kFails, 0},
      {"CurrencyAfter", "5$", false, kFails, 5},
      {"Infinity", "inf", false, kFails, 0},
      {"NotANumber", "nan", false, kFails, 0},

      {"SeveralGroups", "12,345,678.5", true, 12345678.5, 12345678.5},
      {"NegativeGroups", "-1,234,567", true, -1234567, -1234567},
      {"GroupsBetweenBlanks", " 999,999 ", true, 999999, 999999},
      {"GroupAfterZero", "0,000", true, 0, 0},
      {"DecimalComma", "1,5", false, kFails, 1},
      {"DecimalCommaAfterZero", "0,5", false, kFails, 0},
      {"DecimalCommaWithTwoPlaces", "12,75", false, kFails, 12},
      {"GroupsOfOneDigit", "1,2,3", false, kFails, 1},
      {"GroupOfFourDigits", "1,2345", false, kFails, 1},
      {"FourDigitsBeforeTheFirstGroup", "1234,567", false, kFails, 1234},
      {"ShortLastGroup", "12,345,67", false, kFails, 12345},
      {"LongLastGroup", "12,345,6789", false, kFails, 12345},
      {"IndianGrouping", "1,00,000", false, kFails, 1},
      {"DecimalPointGroups", "1.250.000", false, kFails, 1.25},
      {"GroupedThenDecimalComma", "1,000,5", false, kFails, 1000},

      {"CapitalExponent", "2.5E-3", true, 0.0025, 0.0025},
      {"ExponentWithPlus", "1e+2", true, 100, 100},
      {"ExponentAfterTrailingPoint", "5.e1", true, 50, 50},
      {"ExponentAfterLeadingPoint", ".5e1", true, 5, 5},
      {"GroupsAndExponent", "1,000e-3", true, 1, 1},
      {"ExponentWithoutDigits", "1e", false, kFails, 1},
      {"ExponentSignWithoutDigits", "1e+", false, kFails, 1},
      {"ExponentThenLetter", "1ex", false, kFails, 1},
      {"ExponentThenUnit", "1e5kg", false, kFails, 1e5},
      {"ExponentWithoutMantissa", "e5", false, kFails, 0},
      {"ExponentAfterLonePoint", ".e5", false, kFails, 0},
      {"GroupInExponent", "1e1,000", false, kFails, 10},

      {"Overflow", "1e400", false, kFails, kFails},
      {"NegativeOverflow", "-1e400", false, kFails, kFails},
      {"FourHundredNines", std::string(400, '9'), false, kFails, kFails},
      {"OverflowThenLetters", "1e400abc", false, kFails, kFails},
      {"JustAboveLargestDouble", "1.7976931348623159e308", false, kFails, kFails},
      {"LargestDouble", "1.7976931348623157e308", true, std::numeric_limits<double>::max(),
       std::numeric_limits<double>::max()},
      {"Underflow", "1e-400", true, 0, 0},
      {"SmallestSubnormal", "5e-324", true, std::numeric_limits<double>::denorm_min(),
       std::numeric_limits<double>::denorm_min()},
      {"HugeExponentOnZero", "0e99999", true, 0, 0},
      {"MillionDigits", std::string(1'000'000, '7'), false, kFails, kFails},
      {"MillionDigitExponent", "1e" + std::string(1'000'000, '1'), false, kFails, kFails},
      {"MillionZerosThenOne", "0." + million_zeros + "1", true, 0, 0},
      {"MillionZerosThenOneScaledUp", "0." + million_zeros + "1e1000001", true, 1, 1},
      {"MillionZerosThenOneWithHugeExponent", "0." + million_zeros + "1e99999999999999999999",
       false, kFails, kFails},
      {"MillionDigitsWithHugeNegativeExponent",
       std::string(1'000'000, '7') + "e-99999999999999999999", true, 0, 0},
      {"MillionZerosThenLetter", "0." + million_zeros + "1x", false, kFails, 0},

      {"ArabicIndicDigits", "١٠٠", true, 100, 100},
      {"ArabicIndicDecimalSeparator", "٢٫٥", true, 2.5, 2.5},
      {"ArabicIndicGroupSeparator", "١٬٠٠٠", true, 1000, 1000},
      {"ArabicIndicNegativeWithExponent", "-٣e٢", true, -300, -300},
      {"ArabicIndicThenLetters", "١٢abc", false, kFails, 12},
      {"ArabicIndicDoubledGroup", "١٬٬٠", false, kFails, 1},
      {"ArabicIndicSeveralGroups", "١٢٬٣٤٥٬٦٧٨٫٥", true, 12345678.5, 12345678.5},
      {"ArabicIndicDecimalComma", "١٬٥", false, kFails, 1},
      {"PersianShortGroup", "۱۲٬۳۴", false, kFails, 12},
      {"ArabicIndicLoneDecimalSeparator", "٫", false, kFails, 0},
      {"ArabicPercentSign", "٥٪", false, kFails, 5},
      {"ArabicComma", "1،000", false, kFails, 1},
      {"PersianDigits", "۱۲۳", true, 123, 123},
      {"PersianWithSeparators", "۱۰٬۰۰۰٫۵", true, 10000.5, 10000.5},
      {"MixedScripts", "1٬۰0٠.5", true, 1000.5, 1000.5},
      {"CutMultibyteCharacter", "1\xD9", false, kFails, 1},
      {"LoneContinuationByte", "\xA1", false, kFails, 0},
  };
}

void PrintTo(const ReadingCase& row, std::ostream* out) {
  *out << row.name;
}

class ReadingNumberTexts : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingNumberTexts, GiveTheNumberOfEachReadingOrItsFailure) {
  const ReadingCase& row = GetParam();
  EXPECT_EQ(IsNumericText(row.text), row.numeric);
  EXPECT_EQ(ParseStrict(row.text), row.strict);
  EXPECT_EQ(ParseLeading(row.text), row.leading);
}

INSTANTIATE_TEST_SUITE_P(NumberTexts, ReadingNumberTexts, testing::ValuesIn(ReadingCases()),
                         [](const auto& info) { return info.param.name; });

TEST(ReadingNumberTextsTooSmallForADouble, GivesZeroWithTheSignOfTheText) {
  EXPECT_TRUE(std::signbit(ParseStrict("-1e-400").value()));
  EXPECT_TRUE(std::signbit(ParseLeading("-1e-400x").value()));
  EXPECT_FALSE(std::signbit(ParseStrict("1e-400").value()));
  EXPECT_EQ(FormatNumber(ParseStrict("-1e-400").value()), "0");
}

struct FormatCase {
  std::string name;
  double value;
  std::string text;
};

std::vector<FormatCase> FormatCases() {
  constexpr double kLargest = std::numeric_limits<double>::max();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  return {
      {"Zero", 0, "0"},
      {"Five", 5, "5"},
      {"TwoAndAHalf", 2.5, "2.5"},
      {"Half", 0.5, "0.5"},
      {"MinusTwenty", -20, "-20"},
      {"OneThird", 1.0 / 3, "0.333333333333333"},
      {"ZakatOnThreeHundredThirtyThree", 333 * 0.025, "8.325"},
      {"ThreeTenths", 3 * 0.1, "0.3"},
      {"OneTenthPlusTwoTenths", 0.1 + 0.2, "0.3"},
      {"NegativeFraction", -0.75, "-0.75"},
      {"NegativeZero", -0.0, "0"},
      {"ZeroTimesMinusFive", 0 * -5.0, "0"},
      {"WholeWithTrailingZeros", 1200, "1200"},
      {"FifteenDigitsWithFraction", 1234567.89012345, "1234567.89012345"},
      {"SixteenDigitsRounded", 123456789012345.6, "123456789012346"},
      {"LargestFifteenDigitWhole", 999999999999999, "999999999999999"},
      {"RoundsUpToExponentForm", 999999999999999.9, "1E+15"},
      {"TenToTheFifteen", 1e15, "1E+15"},
      {"EighteenDigitWhole", 123456789012345678.0, "1.23456789012346E+17"},
      {"OneThousandth", 0.001, "0.001"},
      {"SmallestPlain", 0.00001, "0.00001"},
      {"PlainWithFifteenDigits", 0.0000123456789012345, "0.0000123456789012345"},
      {"FirstWithExponent", 0.000001, "1E-06"},
      {"SmallWithFraction", 0.00000123, "1.23E-06"},
      {"Tiny", 1e-300, "1E-300"},
      {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {"Huge", -2.5e300, "-2.5E+300"},
      {"LargestDouble", kLargest, "1.79769313486231E+308"},
      {"NegativeLargestDouble", -kLargest, "-1.79769313486231E+308"},
      {"PositiveInfinity", kInfinity, "inf"},
      {"NegativeInfinity", -kInfinity, "-inf"},
      {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
}

void PrintTo(const FormatCase& row, std::ostream* out) {
  *out << row.name;
}

class FormattingNumbers : public testing::TestWithParam<FormatCase> {};

TEST_P(FormattingNumbers, WritesAtMostFifteenSignificantDigits) {
  EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FormattingNumbers, testing::ValuesIn(FormatCases()),
                         [](const auto& info) { return info.param.name; });

// printf and strtod serve as an independent oracle here: the test runs in the "C" locale.
double RoundedToFifteenDigits(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", value);
  return std::strtod(text, nullptr);
}

void ExpectReadsBack(double value) {
  const std::string text = FormatNumber(value);
  SCOPED_TRACE(text);
  const double rounded = RoundedToFifteenDigits(value);
  EXPECT_TRUE(IsNumericText(text));
  EXPECT_EQ(ParseStrict(text), rounded);
  EXPECT_EQ(ParseLeading(text), rounded);
}

TEST(FormattingNumbers, WritesTextsThatBothReadingsTakeBackAsTheRoundedValue) {
  std::mt19937_64 random(20240601);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> plain_exponent(-7, 17);
  for (int i = 0; i < 300; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) ExpectReadsBack(value);
  }
  for (int i = 0; i < 300; ++i) {
    const double sign = random() % 2 == 0 ? 1 : -1;
    ExpectReadsBack(sign * mantissa(random) * std::pow(10.0, plain_exponent(random)));
  }
}

struct EntryCase {
  const char* name;
  std::string text;
  EntryState state;
  std::optional<double> soFar;  // what an unfinished text stands for so far
};

class JudgingEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(JudgingEntries, TellsAnUnfinishedStartFromATextNoTypingCanMend) {
  EXPECT_EQ(JudgeEntry(GetParam().text), GetParam().state);
  if (GetParam().state == EntryState::Unfinished) {
    EXPECT_EQ(NumberSoFar(GetParam().text), GetParam().soFar);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JudgingEntries,
    ::testing::Values(EntryCase{"Whole", "12500", EntryState::Number, {}},
                      EntryCase{"Grouped", "12,500", EntryState::Number, {}},
                      EntryCase{"TrailingPoint", "0.", EntryState::Number, {}},
                      EntryCase{"TrailingBlank", "1 ", EntryState::Number, {}},
                      EntryCase{"Empty", "", EntryState::Unfinished, 0},
                      EntryCase{"Blanks", "  ", EntryState::Unfinished, 0},
                      EntryCase{"LoneMinus", "-", EntryState::Unfinished, kFails},
                      EntryCase{"LonePoint", ".", EntryState::Unfinished, kFails},
                      EntryCase{"MinusPoint", "-.", EntryState::Unfinished, kFails},
                      EntryCase{"TrailingSeparator", "12,", EntryState::Unfinished, 12},
                      EntryCase{"OneDigitOfAGroup", "12,5", EntryState::Unfinished, 12},
                      EntryCase{"TwoDigitsOfAGroup", "12,50", EntryState::Unfinished, 12},
                      EntryCase{"ArabicTrailingSeparator", "١٢٬", EntryState::Unfinished, 12},
                      EntryCase{"ExponentMark", "1e", EntryState::Unfinished, 1},
                      EntryCase{"ExponentSign", "2.5e-", EntryState::Unfinished, 2.5},
                      EntryCase{"Letter", "12a", EntryState::Invalid, {}},
                      EntryCase{"BlankBetweenDigits", "1 2", EntryState::Invalid, {}},
                      EntryCase{"TwoMinusSigns", "--5", EntryState::Invalid, {}},
                      EntryCase{"FourDigitGroup", "12,5000", EntryState::Invalid, {}},
                      EntryCase{"SeparatorFirst", ",5", EntryState::Invalid, {}},
                      EntryCase{"BeyondTheDoubleRange", "1e309", EntryState::Invalid, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirvalen
