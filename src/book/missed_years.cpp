#include "book/missed_years.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "book/hijri.h"

namespace mirvalen {

namespace {

// A quarter of a tenth on money that reaches the nisab, rounded to the cent; nothing without a
// nisab, since it cannot be told whether one was held.
Exact ZakatOn(const Exact& pool, const std::optional<Nisab>& nisab) {
  if (!nisab || pool.cents() < nisab->value) return {};
  return (pool * *Exact::Read("0.025")).cents();
}

// The member's zakat day completes the hawl; without one, the Hijri year's last day.
std::int64_t EndOf(int hijriYear, HawlDay zakatDay) {
  const CalendarDate end = zakatDay.isSet()
                               ? HawlDate(zakatDay, hijriYear)
                               : CalendarDate{hijriYear, 12, HijriMonthLength(hijriYear, 12)};
  return DayNumberOfHijri(end);
}

// What was paid for the year on or before the day; a payment with no date cannot be placed.
Exact PaidBy(const EarlierZakat& earlier, int hijriYear, std::int64_t day) {
  Exact paid;
  for (const EarlierZakat::Paid& payment : earlier.paid) {
    if (payment.hijriYear != hijriYear || !IsGregorianDate(payment.date)) continue;
    if (DayNumberOfGregorian(payment.date) <= day) paid = paid + payment.amount;
  }
  return paid;
}

}  // namespace

std::vector<MissedYearFigures> ReckonMissedYears(std::span<const MissedYear> years,
                                                 const EarlierZakat& earlier) {
  std::vector<MissedYear> ordered(years.begin(), years.end());
  std::sort(ordered.begin(), ordered.end(),
            [](const MissedYear& a, const MissedYear& b) { return a.hijriYear < b.hijriYear; });
  std::vector<MissedYearFigures> figures;
  std::map<int, Exact> dues;  // each earlier year's zakat, saved or reckoned here
  for (const EarlierZakat::Saved& saved : earlier.saved) dues[saved.hijriYear] = saved.due;
  for (const MissedYear& year : ordered) {
    MissedYearFigures row;
    row.hijriYear = year.hijriYear;
    const std::int64_t end = EndOf(year.hijriYear, earlier.zakatDay);
    Exact owed;  // the zakat of the years before, still unpaid when this one ended
    for (const auto& [hijriYear, due] : dues) {
      if (hijriYear >= year.hijriYear) break;
      const Exact left = due - PaidBy(earlier, hijriYear, end);
      if (left.sign() > 0) owed = owed + left;
    }
    row.nisab = ReckonNisab(year.goldPrice, year.silverPrice, year.standard);
    row.pool = year.wealth - owed;
    if (row.pool.sign() < 0) row.pool = Exact();
    row.due = ZakatOn(row.pool, row.nisab);
    row.dueOnWhole = ZakatOn(year.wealth, row.nisab);
    dues[year.hijriYear] = row.due;
    figures.push_back(row);
  }
  return figures;
}

}  // namespace mirvalen
