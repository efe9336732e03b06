#include "summary/summary_date.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace mirvalen {

namespace {

constexpr std::array<std::string_view, 12> kGregorianMonths = {
    "يناير", "فبراير", "مارس",   "أبريل",  "مايو",   "يونيو",
    "يوليو", "أغسطس",  "سبتمبر", "أكتوبر", "نوفمبر", "ديسمبر",
};

constexpr std::array<std::string_view, 12> kHijriMonths = {
    "محرم", "صفر",   "ربيع الأول", "ربيع الآخر", "جمادى الأولى", "جمادى الآخرة",
    "رجب",  "شعبان", "رمضان",      "شوال",       "ذو القعدة",    "ذو الحجة",
};

std::string DateText(const CalendarDate& date, const std::array<std::string_view, 12>& months,
                     std::string_view era) {
  if (date.month < 1 || date.month > 12) return {};
  std::string text = std::to_string(date.day);
  text.append(" ").append(months[date.month - 1]).append(" ");
  text.append(std::to_string(date.year)).append(" ").append(era);
  return text;
}

}  // namespace

std::string GregorianText(const CalendarDate& date) {
  return DateText(date, kGregorianMonths, "م");
}

std::string HijriText(const CalendarDate& date) {
  return DateText(date, kHijriMonths, "هـ");
}

std::string IsoText(const CalendarDate& date) {
  std::array<char, 32> text;
  const int length =
      std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", date.year, date.month, date.day);
  return {text.data(), static_cast<std::size_t>(length)};
}

}  // namespace mirvalen
