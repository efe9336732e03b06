#pragma once

#include <cstdint>
#include <vector>

#include "summary/summary_date.h"

namespace mirvalen {

// A member's zakat day in the Hijri year, set once (1 Ramadan); a month of 0 is not set.
struct HawlDay {
  int month = 0;
  int day = 0;

  bool isSet() const { return month != 0; }
  bool operator==(const HawlDay&) const = default;
};

// The next zakat day, today or after, in both calendars, and the days until it.
struct NextHawl {
  CalendarDate hijri;
  CalendarDate gregorian;
  std::int64_t daysLeft = 0;
};

// The hawl day in a year: the 30th of a month of 29 days is its last day.
CalendarDate HawlDate(HawlDay hawl, int hijriYear);
NextHawl NextHawlDay(HawlDay hawl, const CalendarDate& todayGregorian);
// The Hijri year the Gregorian day falls in, as the zakat days reckon it.
int HijriYearOn(const CalendarDate& gregorian);
// Whether this Hijri year's zakat day has come with no year saved for it.
bool HawlPassedUnsaved(HawlDay hawl, const CalendarDate& todayGregorian,
                       const std::vector<int>& savedYears);

}  // namespace mirvalen
