#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fields/exact.h"
#include "reckoning/verdict.h"
#include "rulings/questions.h"
#include "rulings/school.h"

namespace mirvalen {

// What the rikaz and minerals panel's amount is: the schools differ on each.
// A book keeps the choice by its number: a new one goes at the end.
enum class RikazFind {
  TreasureOfGold,       // a buried treasure of the pre-Islamic era, of gold
  TreasureOfOther,      // of anything else: vessels, gems, antiquities
  MineOfGold,           // from a mine of gold
  MineThatMelts,        // of iron, copper, lead and what else melts in the fire
  MineThatDoesNotMelt,  // oil, salt, gems and what else does not
  TreasureOfSilver,     // a buried treasure of silver
  MineOfSilver,         // from a mine of silver
};
inline constexpr RikazFind kLastFind = RikazFind::MineOfSilver;

// The metal a treasure or a mine of gold or silver is of; Metal::None for any other find.
Metal FindMetal(RikazFind find);

// The entries only the schools' disputes need, each empty when its question does not arise.
struct DisputedEntries {
  Exact wornJewelleryGrams{};  // of pure gold, worn as jewellery of permitted use
  RikazFind rikaz = RikazFind::TreasureOfGold;
  // Head of a partner's in a herd kept with the user's, by camels, cattle and sheep.
  std::array<std::int64_t, 3> partnerHeads{};
  std::optional<Exact> goldPrice{};    // of a gram of pure gold: values the jewellery
  std::optional<Exact> silverPrice{};  // of a gram of silver
};

// One kind of wealth in one school's reckoning: what is due in money, in cents, and what is due
// in animals where they are owed in kind.
struct SchoolFigure {
  std::optional<Exact> money;  // nullopt: a price is missing to reckon it
  std::string inKind;          // the animals due, in words; empty: none

  friend bool operator==(const SchoolFigure&, const SchoolFigure&) = default;
};

struct SchoolView {
  School school = School::Hanafi;
  std::vector<SchoolFigure> kinds;  // one per kind of the holdings, in order
  // What each kind's zakat is reckoned on in this school: the worn jewellery is out of the gold
  // where the school exempts it.
  std::vector<std::optional<Exact>> amounts;
  Exact debts;              // what the debts take off the zakat: zero or negative
  Exact debtsOffMoney;      // of the debts typed, what this school takes off the money
  Exact total;              // the sum of every figure in money
  bool owedInKind = false;  // some animals are owed with no value in money
  bool unknown = false;     // some figure could not be reckoned for want of a price
};

// The same holdings in each school, side by side, the cells that differ and the questions that
// made them differ.
struct Comparison {
  std::array<SchoolView, 4> views;  // in the order of kSchools
  std::vector<bool> differs;        // one per kind: not every school has the same figure
  std::vector<Question> questions;  // those the entries raise, in the table's order
};

// The kinds with the worn jewellery taken out of the gold, as the schools that exempt it take it
// out: its share of the gold's pure weight, and the same share of the gold's value at the prices
// its rows were typed at.
std::vector<KindEntry> ExemptingWornJewellery(std::span<const KindEntry> kinds,
                                              const DisputedEntries& disputed);

// What a school takes of a find: a fifth, a quarter of a tenth, or nothing (nullopt).
std::optional<double> FindRate(RikazFind find, School school);

// What one school requires on the holdings and the disputed entries.
SchoolView ZakatBySchool(const Holdings& holdings, const DisputedEntries& disputed, School school);

Comparison CompareSchools(const Holdings& holdings, const DisputedEntries& disputed);

}  // namespace mirvalen
