#include "panels/livestock_schedule.h"

#include <algorithm>
#include <span>

namespace mirvalen {

namespace {

// The schedules of the majority of the jurists. Camels and sheep: the letter of Abu Bakr on
// sadaqah, Sahih al-Bukhari 1454. Cattle: the hadith of Mu'adh ibn Jabal, Sunan Abi Dawud 1576
// and Jami' al-Tirmidhi 623.

// A band of counts that owe the same, up to two classes.
struct Bracket {
  std::int64_t from;
  std::int64_t to;
  DueHeads first;
  DueHeads second = {DueClass::Sheep, 0};
};

// Past its brackets a schedule counts whole units: one head of `kind` for every `each`.
struct Unit {
  DueClass kind;
  std::int64_t each;
};

struct Schedule {
  std::span<const Bracket> brackets;
  std::int64_t unitsFrom;  // the first count paid in units
  std::int64_t step;       // what is due changes only at multiples of the step
  Unit named[2];           // in the order they are named; a second `each` of 0: one class only
  int preferred;  // where a count can be paid two ways, the class taken as many of as can be
};

constexpr Bracket kSheepBrackets[] = {
    {40, 120, {DueClass::Sheep, 1}},
    {121, 200, {DueClass::Sheep, 2}},
    {201, 399, {DueClass::Sheep, 3}},
    {400, 499, {DueClass::Sheep, 4}},
};

constexpr Bracket kCattleBrackets[] = {
    {30, 39, {DueClass::Tabi, 1}},
    {40, 59, {DueClass::Musinnah, 1}},
};

constexpr Bracket kCamelBrackets[] = {
    {5, 9, {DueClass::Sheep, 1}},        {10, 14, {DueClass::Sheep, 2}},
    {15, 19, {DueClass::Sheep, 3}},      {20, 24, {DueClass::Sheep, 4}},
    {25, 35, {DueClass::BintMakhad, 1}}, {36, 45, {DueClass::BintLabun, 1}},
    {46, 60, {DueClass::Hiqqah, 1}},     {61, 75, {DueClass::Jadhaah, 1}},
    {76, 90, {DueClass::BintLabun, 2}},  {91, 120, {DueClass::Hiqqah, 2}},
};

// A sheep for every hundred from 500; a tabi' for every 30 cattle and a musinnah for every 40
// from 60, the older preferred; a bint labun for every 40 camels and a hiqqah for every 50 from
// 121, the older preferred.
constexpr Schedule kSheep = {kSheepBrackets, 500, 100, {{DueClass::Sheep, 100}, {}}, 0};
constexpr Schedule kCattle = {
    kCattleBrackets, 60, 10, {{DueClass::Tabi, 30}, {DueClass::Musinnah, 40}}, 1};
constexpr Schedule kCamels = {
    kCamelBrackets, 121, 10, {{DueClass::Hiqqah, 50}, {DueClass::BintLabun, 40}}, 0};

const Schedule& ScheduleOf(Livestock kind) {
  switch (kind) {
    case Livestock::Camels:
      return kCamels;
    case Livestock::Cattle:
      return kCattle;
    case Livestock::Sheep:
      break;
  }
  return kSheep;
}

std::vector<DueHeads> Heads(const Bracket& bracket) {
  std::vector<DueHeads> due = {bracket.first};
  if (bracket.second.count > 0) due.push_back(bracket.second);
  return due;
}

// The units whose heads add up to `counted` exactly, with as many of the preferred class as
// can be (`most`) or as few. Within `other.each` tries the remainder meets every residue.
std::vector<DueHeads> Cover(const Schedule& schedule, std::int64_t counted, bool most) {
  if (schedule.named[1].each == 0)
    return {{schedule.named[0].kind, counted / schedule.named[0].each}};
  const Unit& preferred = schedule.named[schedule.preferred];
  const Unit& other = schedule.named[1 - schedule.preferred];
  const std::int64_t mostPreferred = counted / preferred.each;
  for (std::int64_t k = 0; k <= mostPreferred && k < other.each; ++k) {
    const std::int64_t taken = most ? mostPreferred - k : k;
    const std::int64_t rest = counted - taken * preferred.each;
    if (rest % other.each != 0) continue;
    std::vector<DueHeads> due;
    for (const Unit& unit : schedule.named) {
      const std::int64_t heads = &unit == &preferred ? taken : rest / other.each;
      if (heads > 0) due.push_back({unit.kind, heads});
    }
    return due;
  }
  return {};
}

}  // namespace

LivestockDue DueOn(Livestock kind, std::int64_t count) {
  const Schedule& schedule = ScheduleOf(kind);
  const std::int64_t nisab = schedule.brackets.front().from;
  if (count < nisab) return {.from = 0, .to = nisab - 1, .next = nisab};
  for (const Bracket& bracket : schedule.brackets) {
    if (count > bracket.to) continue;
    return {.due = Heads(bracket), .from = bracket.from, .to = bracket.to, .next = bracket.to + 1};
  }
  const std::int64_t counted = count / schedule.step * schedule.step;
  LivestockDue due = {.due = Cover(schedule, counted, true),
                      .alternative = Cover(schedule, counted, false),
                      .from = std::max(schedule.unitsFrom, counted),
                      .to = counted + schedule.step - 1,
                      .next = counted + schedule.step};
  if (due.alternative == due.due) due.alternative.clear();
  return due;
}

}  // namespace mirvalen
