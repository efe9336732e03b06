#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "summary/summary_date.h"

namespace mirvalen {

// Days are counted as Julian day numbers, so that both calendars meet on one line.
std::int64_t DayNumberOfGregorian(const CalendarDate& date);
CalendarDate GregorianOfDayNumber(std::int64_t day);
// The arithmetic (civil) Islamic calendar, the one the summary dates its reports by: a leap
// year of 355 days eleven times in thirty years, months of 30 and 29 days by turns.
std::int64_t DayNumberOfHijri(const CalendarDate& date);
CalendarDate HijriOfDayNumber(std::int64_t day);
int HijriMonthLength(int year, int month);

// Whether a date names a day of its calendar.
bool IsGregorianDate(const CalendarDate& date);
bool IsHijriDate(const CalendarDate& date);

// "2026-12-13" for the Gregorian date, "1448-7-2" for the Hijri one.
std::string DateNumbers(const CalendarDate& date);
// Such a text read back; nothing when it is not three numbers so joined.
std::optional<CalendarDate> ReadDateNumbers(const std::string& text);
// A date as the user types it, year-month-day in Western, Arabic-Indic or Persian digits, with
// blanks around it; nothing when it is not three runs of digits so joined. The day need not exist.
std::optional<CalendarDate> ReadTypedDate(std::string_view text);

}  // namespace mirvalen
