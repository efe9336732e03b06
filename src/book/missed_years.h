#pragma once

#include <optional>
#include <span>
#include <vector>

#include "book/hawl.h"
#include "fields/exact.h"
#include "reckoning/nisab.h"
#include "summary/summary_date.h"

namespace mirvalen {

// A past year whose zakat was not paid, as the user remembers it: the wealth in money held at
// its end and that year's prices of a gram of pure gold and of silver.
struct MissedYear {
  int hijriYear = 0;
  Exact wealth;
  Exact goldPrice;
  Exact silverPrice;
  NisabStandard standard = NisabStandard::Lower;

  bool operator==(const MissedYear&) const = default;
};

// A missed year reckoned two ways. First, as the four schools reckon it, with the zakat owed for
// the years before taken off its wealth before the nisab and the quarter of a tenth: Hanafi, the
// zakat owed is a debt and a debt prevents zakat (al-Sarakhsi, al-Mabsut 3/33: "ودين الزكاة يمنع
// وجوب الزكاة"); Maliki, on gold, silver and money "ولو دين زكاة" (al-Dardir, al-Sharh al-Kabir
// 1/481); Shafi'i, the new view that zakat is owed in the wealth itself, so the poor own their
// share of it (al-Shirazi, al-Muhadhdhab, in al-Nawawi's al-Majmu' 5/380); Hanbali, "يزكي في أول
// سنة خمسة وعشرين، ثم في كل سنة بحساب ما بقي" (Ibn Qudamah, al-Mughni 2/534, Kitab al-Zakat).
// Beside it, on the whole wealth each year: Zufar, and Ibn Hazm (al-Muhalla, mas'ala 686).
struct MissedYearFigures {
  int hijriYear = 0;
  std::optional<Nisab> nisab;  // nullopt when neither price is above zero
  Exact pool;                  // the wealth less the zakat owed for the years before
  Exact due;                   // on the pool
  Exact dueOnWhole;            // on the whole wealth, as if nothing were owed before
};

// Only what was still owed for the years before when a missed year ended comes off its wealth.
struct EarlierZakat {
  struct Saved {
    int hijriYear = 0;
    Exact due;
  };
  struct Paid {
    int hijriYear = 0;  // the year whose zakat it pays
    CalendarDate date;  // Gregorian
    Exact amount;
  };
  std::vector<Saved> saved;
  std::vector<Paid> paid;
  HawlDay zakatDay;  // the member's; a missed year ends on it, or on its last day when not set
};

// The years in order, oldest first, whatever order they come in.
std::vector<MissedYearFigures> ReckonMissedYears(std::span<const MissedYear> years,
                                                 const EarlierZakat& earlier = {});

}  // namespace mirvalen
