#include "book/hawl.h"

#include <algorithm>

#include "book/hijri.h"

namespace mirvalen {

CalendarDate HawlDate(HawlDay hawl, int hijriYear) {
  return {hijriYear, hawl.month, std::min(hawl.day, HijriMonthLength(hijriYear, hawl.month))};
}

int HijriYearOn(const CalendarDate& gregorian) {
  return HijriOfDayNumber(DayNumberOfGregorian(gregorian)).year;
}

NextHawl NextHawlDay(HawlDay hawl, const CalendarDate& todayGregorian) {
  const std::int64_t today = DayNumberOfGregorian(todayGregorian);
  const int year = HijriOfDayNumber(today).year;
  CalendarDate next = HawlDate(hawl, year);
  if (DayNumberOfHijri(next) < today) next = HawlDate(hawl, year + 1);
  const std::int64_t day = DayNumberOfHijri(next);
  return {next, GregorianOfDayNumber(day), day - today};
}

bool HawlPassedUnsaved(HawlDay hawl, const CalendarDate& todayGregorian,
                       const std::vector<int>& savedYears) {
  if (!hawl.isSet()) return false;
  const int year = HijriYearOn(todayGregorian);
  if (DayNumberOfHijri(HawlDate(hawl, year)) > DayNumberOfGregorian(todayGregorian)) return false;
  return std::find(savedYears.begin(), savedYears.end(), year) == savedYears.end();
}

}  // namespace mirvalen
