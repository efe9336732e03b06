#include "book/missed_years.h"

#include <algorithm>

namespace mirvalen {

namespace {

// A quarter of a tenth on money that reaches the nisab, rounded to the cent; nothing without a
// nisab, since it cannot be told whether one was held.
Exact ZakatOn(const Exact& pool, const std::optional<Nisab>& nisab) {
  if (!nisab || pool.cents() < nisab->value) return {};
  return (pool * *Exact::Read("0.025")).cents();
}

}  // namespace

std::vector<MissedYearFigures> ReckonMissedYears(std::span<const MissedYear> years) {
  std::vector<MissedYear> ordered(years.begin(), years.end());
  std::sort(ordered.begin(), ordered.end(),
            [](const MissedYear& a, const MissedYear& b) { return a.hijriYear < b.hijriYear; });
  std::vector<MissedYearFigures> figures;
  Exact owed;  // the zakat of the years before, still unpaid when this one ended
  for (const MissedYear& year : ordered) {
    MissedYearFigures row;
    row.hijriYear = year.hijriYear;
    row.nisab = ReckonNisab(year.goldPrice, year.silverPrice, year.standard);
    row.pool = year.wealth - owed;
    if (row.pool.sign() < 0) row.pool = Exact();
    row.due = ZakatOn(row.pool, row.nisab);
    row.dueOnWhole = ZakatOn(year.wealth, row.nisab);
    owed = owed + row.due;
    figures.push_back(row);
  }
  return figures;
}

}  // namespace mirvalen
