#include "rulings/camels.h"

namespace mirvalen {

namespace {

constexpr std::int64_t kFreshAfter = 120;
constexpr std::int64_t kFifty = 50;

// What the fresh count owes over the whole hiqqahs, on the camels beyond them.
void AddFresh(std::int64_t beyond, bool bintLabunStage, LivestockDue& due) {
  if (beyond >= 36 && bintLabunStage) {
    due.due.push_back({DueClass::BintLabun, 1});
  } else if (beyond >= 25) {
    due.due.push_back({DueClass::BintMakhad, 1});
  } else if (beyond >= 5) {
    due.due.push_back({DueClass::Sheep, beyond / 5});
  }
}

// Between 121 and 129 the Malikis leave the choice to the collector.
constexpr std::int64_t kChoiceUpTo = 129;

LivestockDue HanafiCamelsDue(std::int64_t count) {
  LivestockDue due;
  // From 121 to 149 the two hiqqahs of 120 stand and the count beyond them starts afresh.
  if (count < 3 * kFifty) {
    due.due.push_back({DueClass::Hiqqah, 2});
    AddFresh(count - kFreshAfter, false, due);
  } else {
    std::int64_t hiqqahs = count / kFifty;
    std::int64_t beyond = count % kFifty;
    if (beyond >= 46) {
      ++hiqqahs;
      beyond = 0;
    }
    due.due.push_back({DueClass::Hiqqah, hiqqahs});
    AddFresh(beyond, true, due);
  }
  return due;
}

}  // namespace

LivestockDue CamelsDue(School school, std::int64_t count) {
  if (count <= kFreshAfter) return DueOn(Livestock::Camels, count);
  if (school == School::Hanafi) return HanafiCamelsDue(count);
  if (school == School::Maliki && count <= kChoiceUpTo) {
    return {.due = {{DueClass::Hiqqah, 2}}, .alternative = {{DueClass::BintLabun, 3}}};
  }
  return DueOn(Livestock::Camels, count);
}

}  // namespace mirvalen
