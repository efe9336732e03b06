#include "fields/exact.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mirvalen {
namespace {

Exact X(const char* text) {
  const std::optional<Exact> exact = Exact::Read(text);
  EXPECT_TRUE(exact) << text;
  return exact.value_or(Exact::TooLarge());
}

struct ReadCase {
  const char* text;
  const char* exact;  // as written with every decimal it holds; "" when too large
  const char* cents;  // grouped, to the cent
};

class Readings : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Readings, KeepEveryDigitAndRoundToTheCentHalfAwayFromZero) {
  const ReadCase& c = GetParam();
  const Exact exact = X(c.text);
  EXPECT_EQ(exact.text(0, false), c.exact);
  EXPECT_EQ(exact.cents().text(2, true), c.cents);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Readings,
    ::testing::Values(ReadCase{"0", "0", "0.00"}, ReadCase{"12,500", "12500", "12,500.00"},
                      ReadCase{"١٢٬٥٠٠٫٧٥", "12500.75", "12,500.75"},
                      ReadCase{"2.505", "2.505", "2.51"}, ReadCase{"2.50499", "2.50499", "2.50"},
                      ReadCase{"-2.505", "-2.505", "-2.51"},
                      ReadCase{"5960.2", "5960.2", "5,960.20"},
                      ReadCase{" 1.5E+15 ", "1500000000000000", "1,500,000,000,000,000.00"},
                      ReadCase{"8.5E+16", "85000000000000000", "85,000,000,000,000,000.00"},
                      ReadCase{"1e-3", "0.001", "0.00"}, ReadCase{"0.005", "0.005", "0.01"},
                      ReadCase{"0.00499999999999999999999", "0.004999999999999999", "0.00"},
                      ReadCase{"1E-300", "0", "0.00"}, ReadCase{"1E+300", "", ""},
                      ReadCase{"1E+400", "", ""}, ReadCase{"-0", "0", "0.00"}));

TEST(ExactReading, RefusesWhatIsNotANumberText) {
  for (const char* text : {"", "-", "12,", "12a", "1 2", "1,5"}) {
    EXPECT_FALSE(Exact::Read(text)) << text;
  }
}

TEST(ExactArithmetic, IsExactWhereDoublesAreNot) {
  EXPECT_EQ(X("0.1") + X("0.2"), X("0.3"));
  EXPECT_EQ(X("70.12") * Exact::Whole(85), X("5960.2"));
  EXPECT_EQ(X("21").dividedBy(24), X("0.875"));
  EXPECT_EQ(X("100.2") - X("100.2"), Exact());
  EXPECT_LT(X("5960.19"), X("5960.2"));
  EXPECT_GT(X("1E+30"), X("0.000000000000000001"));
  EXPECT_LT(X("-1E+30"), X("0.000000000000000001"));
}

TEST(ExactArithmetic, DividesByAnotherValueExactlyWhereTheQuotientEnds) {
  EXPECT_EQ((X("58000") * X("175")).dividedBy(X("175")), X("58000")) << "a share of a whole";
  EXPECT_EQ(X("10").dividedBy(X("0.25")), X("40"));
  EXPECT_EQ(X("1").dividedBy(X("3")), X("0.333333333333333333"));
  EXPECT_EQ(X("-7.5").dividedBy(X("2.5")), X("-3"));
  EXPECT_EQ(X("1E+30").dividedBy(X("0.001")), X("1E+33")) << "fewer decimals where digits run out";
  EXPECT_TRUE(X("5").dividedBy(Exact()).tooLarge());
}

TEST(ExactArithmetic, BeyondItsDigitsIsTooLargeAndStaysSo) {
  const Exact huge = X("1E+35") * X("1E+5");
  EXPECT_TRUE(huge.tooLarge());
  EXPECT_TRUE((huge - X("1E+35")).tooLarge());
  EXPECT_TRUE((X("9E+35") + X("9E+35")).tooLarge());
  EXPECT_GT(huge, X("9E+35"));
  EXPECT_EQ(huge.text(2, true), "");
}

// What a value writes to the cent reads back as that value, to its last digit: the book keeps
// its sums so.
TEST(ExactReading, ReadsBackEveryValueItWrites) {
  for (const char* text : {"0", "12500.75", "-2.5", "45000000000000000000000000000000000",
                           "999999999999999999999999999999999999",
                           "9999999999999999999999999999999999.99", "0.000000000000000001"}) {
    SCOPED_TRACE(text);
    const Exact value = X(text);
    ASSERT_FALSE(value.tooLarge());
    for (const bool grouped : {false, true}) {
      EXPECT_EQ(Exact::Read(value.text(2, grouped)), value);
    }
  }
}

}  // namespace
}  // namespace mirvalen
