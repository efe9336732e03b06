#include "panels/livestock_schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirvalen {
namespace {

// Camels and sheep: the letter of Abu Bakr on sadaqah, Sahih al-Bukhari 1454. Cattle: the
// hadith of Mu'adh ibn Jabal, Sunan Abi Dawud 1576 and Jami' al-Tirmidhi 623. Past the last
// bracket, the majority's reading: a sheep for every hundred; a tabi' for every 30 cattle and
// a musinnah for every 40; a bint labun for every 40 camels and a hiqqah for every 50.

using Heads = std::vector<DueHeads>;

constexpr DueHeads Sheep(std::int64_t n) {
  return {DueClass::Sheep, n};
}
constexpr DueHeads BintMakhad(std::int64_t n) {
  return {DueClass::BintMakhad, n};
}
constexpr DueHeads BintLabun(std::int64_t n) {
  return {DueClass::BintLabun, n};
}
constexpr DueHeads Hiqqah(std::int64_t n) {
  return {DueClass::Hiqqah, n};
}
constexpr DueHeads Jadhaah(std::int64_t n) {
  return {DueClass::Jadhaah, n};
}
constexpr DueHeads Tabi(std::int64_t n) {
  return {DueClass::Tabi, n};
}
constexpr DueHeads Musinnah(std::int64_t n) {
  return {DueClass::Musinnah, n};
}

struct Case {
  const char* name;
  Livestock kind;
  std::int64_t count;
  Heads due;
  Heads alternative;
  std::int64_t from;
  std::int64_t to;
  std::int64_t next;
};

class Schedule : public ::testing::TestWithParam<Case> {};

TEST_P(Schedule, NamesWhatIsDueAndTheBandTheCountLiesIn) {
  const Case& c = GetParam();
  const LivestockDue due = DueOn(c.kind, c.count);
  EXPECT_EQ(due.due, c.due);
  EXPECT_EQ(due.alternative, c.alternative);
  EXPECT_EQ(due.from, c.from);
  EXPECT_EQ(due.to, c.to);
  EXPECT_EQ(due.next, c.next);
}

constexpr Livestock kSheep = Livestock::Sheep;
constexpr Livestock kCattle = Livestock::Cattle;
constexpr Livestock kCamels = Livestock::Camels;

INSTANTIATE_TEST_SUITE_P(
    SheepAndGoats, Schedule,
    ::testing::Values(Case{"None", kSheep, 0, {}, {}, 0, 39, 40},
                      Case{"Sheep39", kSheep, 39, {}, {}, 0, 39, 40},
                      Case{"Sheep40", kSheep, 40, {Sheep(1)}, {}, 40, 120, 121},
                      Case{"Sheep120", kSheep, 120, {Sheep(1)}, {}, 40, 120, 121},
                      Case{"Sheep121", kSheep, 121, {Sheep(2)}, {}, 121, 200, 201},
                      Case{"Sheep200", kSheep, 200, {Sheep(2)}, {}, 121, 200, 201},
                      Case{"Sheep201", kSheep, 201, {Sheep(3)}, {}, 201, 399, 400},
                      Case{"Sheep399", kSheep, 399, {Sheep(3)}, {}, 201, 399, 400},
                      Case{"Sheep400", kSheep, 400, {Sheep(4)}, {}, 400, 499, 500},
                      Case{"Sheep450", kSheep, 450, {Sheep(4)}, {}, 400, 499, 500},
                      Case{"Sheep499", kSheep, 499, {Sheep(4)}, {}, 400, 499, 500},
                      Case{"Sheep500", kSheep, 500, {Sheep(5)}, {}, 500, 599, 600},
                      Case{"Sheep1000", kSheep, 1000, {Sheep(10)}, {}, 1000, 1099, 1100},
                      Case{"Sheep1099", kSheep, 1099, {Sheep(10)}, {}, 1000, 1099, 1100},
                      Case{"LargestCount",
                           kSheep,
                           kMaxHeadCount,
                           {Sheep(9'999'999'999'999)},
                           {},
                           999'999'999'999'900,
                           kMaxHeadCount,
                           kMaxHeadCount + 1}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    CattleAndBuffalo, Schedule,
    ::testing::Values(Case{"Cattle29", kCattle, 29, {}, {}, 0, 29, 30},
                      Case{"Cattle30", kCattle, 30, {Tabi(1)}, {}, 30, 39, 40},
                      Case{"Cattle39", kCattle, 39, {Tabi(1)}, {}, 30, 39, 40},
                      Case{"Cattle40", kCattle, 40, {Musinnah(1)}, {}, 40, 59, 60},
                      Case{"Cattle59", kCattle, 59, {Musinnah(1)}, {}, 40, 59, 60},
                      Case{"Cattle60", kCattle, 60, {Tabi(2)}, {}, 60, 69, 70},
                      Case{"Cattle70", kCattle, 70, {Tabi(1), Musinnah(1)}, {}, 70, 79, 80},
                      Case{"Cattle75", kCattle, 75, {Tabi(1), Musinnah(1)}, {}, 70, 79, 80},
                      Case{"Cattle80", kCattle, 80, {Musinnah(2)}, {}, 80, 89, 90},
                      Case{"Cattle90", kCattle, 90, {Tabi(3)}, {}, 90, 99, 100},
                      Case{"Cattle100", kCattle, 100, {Tabi(2), Musinnah(1)}, {}, 100, 109, 110},
                      Case{"Cattle119", kCattle, 119, {Tabi(1), Musinnah(2)}, {}, 110, 119, 120},
                      Case{"Cattle120", kCattle, 120, {Musinnah(3)}, {Tabi(4)}, 120, 129, 130},
                      Case{"Cattle121", kCattle, 121, {Musinnah(3)}, {Tabi(4)}, 120, 129, 130},
                      Case{"Cattle1000",
                           kCattle,
                           1000,
                           {Musinnah(25)},
                           {Tabi(32), Musinnah(1)},
                           1000,
                           1009,
                           1010}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Camels, Schedule,
    ::testing::Values(
        Case{"Camels4", kCamels, 4, {}, {}, 0, 4, 5},
        Case{"Camels5", kCamels, 5, {Sheep(1)}, {}, 5, 9, 10},
        Case{"Camels9", kCamels, 9, {Sheep(1)}, {}, 5, 9, 10},
        Case{"Camels10", kCamels, 10, {Sheep(2)}, {}, 10, 14, 15},
        Case{"Camels15", kCamels, 15, {Sheep(3)}, {}, 15, 19, 20},
        Case{"Camels20", kCamels, 20, {Sheep(4)}, {}, 20, 24, 25},
        Case{"Camels24", kCamels, 24, {Sheep(4)}, {}, 20, 24, 25},
        Case{"Camels25", kCamels, 25, {BintMakhad(1)}, {}, 25, 35, 36},
        Case{"Camels35", kCamels, 35, {BintMakhad(1)}, {}, 25, 35, 36},
        Case{"Camels36", kCamels, 36, {BintLabun(1)}, {}, 36, 45, 46},
        Case{"Camels46", kCamels, 46, {Hiqqah(1)}, {}, 46, 60, 61},
        Case{"Camels61", kCamels, 61, {Jadhaah(1)}, {}, 61, 75, 76},
        Case{"Camels76", kCamels, 76, {BintLabun(2)}, {}, 76, 90, 91},
        Case{"Camels91", kCamels, 91, {Hiqqah(2)}, {}, 91, 120, 121},
        Case{"Camels120", kCamels, 120, {Hiqqah(2)}, {}, 91, 120, 121},
        Case{"Camels121", kCamels, 121, {BintLabun(3)}, {}, 121, 129, 130},
        Case{"Camels129", kCamels, 129, {BintLabun(3)}, {}, 121, 129, 130},
        Case{"Camels130", kCamels, 130, {Hiqqah(1), BintLabun(2)}, {}, 130, 139, 140},
        Case{"Camels140", kCamels, 140, {Hiqqah(2), BintLabun(1)}, {}, 140, 149, 150},
        Case{"Camels150", kCamels, 150, {Hiqqah(3)}, {}, 150, 159, 160},
        Case{"Camels160", kCamels, 160, {BintLabun(4)}, {}, 160, 169, 170},
        Case{"Camels200", kCamels, 200, {Hiqqah(4)}, {BintLabun(5)}, 200, 209, 210},
        Case{"Camels1000", kCamels, 1000, {Hiqqah(20)}, {BintLabun(25)}, 1000, 1009, 1010}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirvalen
