#include "book/hawl.h"

#include <gtest/gtest.h>

#include "book/hijri.h"

namespace mirvalen {
namespace {

TEST(HijriTest, DaysAndDatesMeetInBothDirections) {
  for (std::int64_t day = DayNumberOfGregorian({1900, 1, 1});
       day <= DayNumberOfGregorian({2100, 12, 31}); ++day) {
    const CalendarDate hijri = HijriOfDayNumber(day);
    ASSERT_TRUE(IsHijriDate(hijri)) << day;
    ASSERT_EQ(DayNumberOfHijri(hijri), day);
    const CalendarDate gregorian = GregorianOfDayNumber(day);
    ASSERT_TRUE(IsGregorianDate(gregorian)) << day;
    ASSERT_EQ(DayNumberOfGregorian(gregorian), day);
  }
}

TEST(HijriTest, ThirtyYearsHoldElevenLongOnes) {
  int leap = 0;
  for (int year = 1441; year <= 1470; ++year) {
    if (DayNumberOfHijri({year + 1, 1, 1}) - DayNumberOfHijri({year, 1, 1}) == 355) ++leap;
  }
  EXPECT_EQ(leap, 11);
  EXPECT_EQ(HijriMonthLength(1447, 9), 30);
  EXPECT_EQ(HijriMonthLength(1447, 10), 29);
}

TEST(HijriTest, DateNumbersAreReadBack) {
  EXPECT_EQ(ReadDateNumbers(DateNumbers({1448, 7, 2}))->day, 2);
  EXPECT_FALSE(ReadDateNumbers("1448-7"));
  EXPECT_FALSE(ReadDateNumbers("1448-7-2x"));
}

CalendarDate Gregorian(const CalendarDate& hijri) {
  return GregorianOfDayNumber(DayNumberOfHijri(hijri));
}

TEST(HawlTest, TheNextZakatDayIsTodayOrTheNextOneOfTheYear) {
  const HawlDay ramadan{9, 1};
  const CalendarDate today = Gregorian({1448, 7, 2});
  NextHawl next = NextHawlDay(ramadan, today);
  EXPECT_EQ(next.hijri.year, 1448);
  EXPECT_EQ(next.daysLeft, DayNumberOfHijri({1448, 9, 1}) - DayNumberOfHijri({1448, 7, 2}));
  EXPECT_EQ(DayNumberOfGregorian(next.gregorian), DayNumberOfHijri({1448, 9, 1}));

  next = NextHawlDay(ramadan, Gregorian({1448, 9, 1}));
  EXPECT_EQ(next.daysLeft, 0);
  next = NextHawlDay(ramadan, Gregorian({1448, 9, 2}));
  EXPECT_EQ(next.hijri.year, 1449);
}

TEST(HawlTest, TheThirtiethOfAShortMonthIsItsLastDay) {
  EXPECT_EQ(HawlDate({10, 30}, 1447).day, 29);
  EXPECT_EQ(HawlDate({9, 30}, 1447).day, 30);
}

TEST(HawlTest, APassedZakatDayWithNoYearSavedIsTold) {
  const HawlDay ramadan{9, 1};
  EXPECT_FALSE(HawlPassedUnsaved(ramadan, Gregorian({1448, 8, 29}), {}));
  EXPECT_TRUE(HawlPassedUnsaved(ramadan, Gregorian({1448, 9, 1}), {1447}));
  EXPECT_FALSE(HawlPassedUnsaved(ramadan, Gregorian({1448, 9, 1}), {1447, 1448}));
  EXPECT_FALSE(HawlPassedUnsaved({}, Gregorian({1448, 9, 1}), {}));
}

}  // namespace
}  // namespace mirvalen
