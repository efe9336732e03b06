#include "book/hijri.h"

#include <charconv>

namespace mirvalen {

namespace {

constexpr std::int64_t kHijriEpoch = 1948439;  // the day before 1 Muharram 1 (16 July 622)

// Division rounding down, for days before an epoch.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

bool IsGregorianLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int GregorianMonthLength(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsGregorianLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::int64_t DayNumberOfGregorian(const CalendarDate& date) {
  const std::int64_t a = FloorDiv(14 - date.month, 12);
  const std::int64_t y = date.year + 4800 - a;
  const std::int64_t m = date.month + 12 * a - 3;
  return date.day + FloorDiv(153 * m + 2, 5) + 365 * y + FloorDiv(y, 4) - FloorDiv(y, 100) +
         FloorDiv(y, 400) - 32045;
}

CalendarDate GregorianOfDayNumber(std::int64_t day) {
  const std::int64_t a = day + 32044;
  const std::int64_t b = FloorDiv(4 * a + 3, 146097);
  const std::int64_t c = a - FloorDiv(146097 * b, 4);
  const std::int64_t d = FloorDiv(4 * c + 3, 1461);
  const std::int64_t e = c - FloorDiv(1461 * d, 4);
  const std::int64_t m = FloorDiv(5 * e + 2, 153);
  return {static_cast<int>(100 * b + d - 4800 + FloorDiv(m, 10)),
          static_cast<int>(m + 3 - 12 * FloorDiv(m, 10)),
          static_cast<int>(e - FloorDiv(153 * m + 2, 5) + 1)};
}

std::int64_t DayNumberOfHijri(const CalendarDate& date) {
  const std::int64_t year = date.year;
  return FloorDiv(10631 * year - 10617, 30) + (325 * date.month - 320) / 11 + date.day +
         kHijriEpoch;
}

CalendarDate HijriOfDayNumber(std::int64_t day) {
  int year = static_cast<int>(FloorDiv(30 * (day - kHijriEpoch) + 10646, 10631));
  if (DayNumberOfHijri({year, 1, 1}) > day) --year;
  int month = 12;
  while (month > 1 && DayNumberOfHijri({year, month, 1}) > day) --month;
  return {year, month, static_cast<int>(day - DayNumberOfHijri({year, month, 1}) + 1)};
}

int HijriMonthLength(int year, int month) {
  const std::int64_t next =
      month == 12 ? DayNumberOfHijri({year + 1, 1, 1}) : DayNumberOfHijri({year, month + 1, 1});
  return static_cast<int>(next - DayNumberOfHijri({year, month, 1}));
}

bool IsGregorianDate(const CalendarDate& date) {
  return date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= GregorianMonthLength(date.year, date.month);
}

bool IsHijriDate(const CalendarDate& date) {
  return date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= HijriMonthLength(date.year, date.month);
}

std::string DateNumbers(const CalendarDate& date) {
  return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
         std::to_string(date.day);
}

std::optional<CalendarDate> ReadDateNumbers(const std::string& text) {
  CalendarDate date;
  const char* end = text.data() + text.size();
  auto [p1, e1] = std::from_chars(text.data(), end, date.year);
  if (e1 != std::errc() || p1 == end || *p1 != '-') return std::nullopt;
  auto [p2, e2] = std::from_chars(p1 + 1, end, date.month);
  if (e2 != std::errc() || p2 == end || *p2 != '-') return std::nullopt;
  auto [p3, e3] = std::from_chars(p2 + 1, end, date.day);
  if (e3 != std::errc() || p3 != end) return std::nullopt;
  return date;
}

std::optional<CalendarDate> ReadTypedDate(std::string_view text) {
  constexpr std::string_view kBlanks[] = {" ", "\t", "\u00A0"};
  const auto trim = [&](bool front) {
    for (bool trimmed = true; trimmed;) {
      trimmed = false;
      for (std::string_view blank : kBlanks) {
        if (front ? text.starts_with(blank) : text.ends_with(blank)) {
          front ? text.remove_prefix(blank.size()) : text.remove_suffix(blank.size());
          trimmed = true;
        }
      }
    }
  };
  trim(true);
  trim(false);
  // Digits of any of the three sets as ASCII: U+0660 to U+0669 and U+06F0 to U+06F9 are two bytes.
  std::string plain;
  int digits = 0;
  int parts = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    char digit = 0;
    if (byte >= '0' && byte <= '9') {
      digit = static_cast<char>(byte);
    } else if (byte == 0xD9 && next >= 0xA0 && next <= 0xA9) {
      digit = static_cast<char>('0' + (next - 0xA0));
      ++i;
    } else if (byte == 0xDB && next >= 0xB0 && next <= 0xB9) {
      digit = static_cast<char>('0' + (next - 0xB0));
      ++i;
    } else if (byte == '-' && digits > 0 && parts < 3) {
      plain += '-';
      digits = 0;
      ++parts;
      continue;
    } else {
      return std::nullopt;
    }
    if (++digits > 6) return std::nullopt;  // no part of a date is that long
    plain += digit;
  }
  if (parts != 3 || digits == 0) return std::nullopt;
  return ReadDateNumbers(plain);
}

}  // namespace mirvalen
