#pragma once

#include <string>

namespace mirvalen {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
};

// The day of a summary in both calendars; the window layer reads them from the system's clock.
struct SummaryDate {
  CalendarDate gregorian;
  CalendarDate hijri;  // the arithmetic (civil) Islamic calendar
};

// "13 ديسمبر 2026 م"
std::string GregorianText(const CalendarDate& date);
// "2 رجب 1448 هـ"
std::string HijriText(const CalendarDate& date);
// "2026-12-13", for a file name that sorts by date.
std::string IsoText(const CalendarDate& date);

}  // namespace mirvalen
