#pragma once

#include <cstdint>
#include <vector>

namespace mirvalen {

enum class Livestock { Camels, Cattle, Sheep };

// The classes of animal that the schedules name as what is due.
enum class DueClass {
  Sheep,       // شاة
  BintMakhad,  // بنت مخاض: a she-camel in her second year
  BintLabun,   // بنت لبون: in her third year
  Hiqqah,      // حقة: in her fourth year
  Jadhaah,     // جذعة: in her fifth year
  Tabi,        // تبيع: a calf in its second year
  Musinnah,    // مسنة: a cow in her third year
};

struct DueHeads {
  DueClass kind;
  std::int64_t count;

  friend bool operator==(const DueHeads&, const DueHeads&) = default;
};

// What a number of head owes, and the band of counts that owe the same. Counts inside the band
// beyond its first are exempt (الوقص); at `next` more is due.
struct LivestockDue {
  std::vector<DueHeads> due = {};          // empty: nothing is due
  std::vector<DueHeads> alternative = {};  // another full payment of the same count, or empty
  std::int64_t from = 0;
  std::int64_t to = 0;
  std::int64_t next = 0;

  friend bool operator==(const LivestockDue&, const LivestockDue&) = default;
};

// The largest count the schedules take: every figure they give is then written out in full.
inline constexpr std::int64_t kMaxHeadCount = 999'999'999'999'999;

// The majority's schedule for a count from 0 to kMaxHeadCount.
LivestockDue DueOn(Livestock kind, std::int64_t count);

}  // namespace mirvalen
