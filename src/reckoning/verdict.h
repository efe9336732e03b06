#pragma once

#include <optional>
#include <span>
#include <vector>

#include "fields/exact.h"
#include "reckoning/kind_entry.h"
#include "reckoning/nisab.h"

namespace mirvalen {

// What the summary says of one kind.
enum class KindStatus {
  Empty,         // nothing entered: shown as a dash
  NothingOwed,   // its amount or its zakat is zero or negative
  Behind,        // a figure of its panel could not follow an entry: not counted until mended
  Counted,       // money, and all the money together reaches the nisab
  BelowNisab,    // money, and all the money together stays below the nisab
  NisabUnknown,  // money, and no price to reckon the nisab from
  OwnNisab,      // crops, their weight not given: due when the harvest reaches its nisab
  CropsReached,  // crops whose harvest, as given, reaches its nisab by weight
  CropsBelow,    // crops whose harvest, as given, stays below it
  Due,        // rikaz and minerals: counted as the panel reckons them; the schools differ on mines
  InKind,     // livestock: its due named in words, counted in money when priced
  PerPerson,  // due for each person, apart from the zakat on wealth and its total
};

enum class MoneyVerdict { NoMoney, Reached, NotReached, NoNisab };

// How the money was weighed against the nisab: gold or silver held alone by its weight, the two
// together by the parts of each one's nisab, money of today and trade goods alone by value
// against the money nisab, and the metals with them by parts or by value, whichever reaches it.
enum class Weighing { ByValue, GoldWeight, SilverWeight, ByParts, PartsOrValue };

// How gold, silver, money of today and trade goods are added together towards the nisab. Each way
// only adds to what the metals reach by their own weight, so that more wealth never owes less.
struct MoneyRule {
  // Gold and silver by the parts of each one's nisab, money of today and trade goods as their part
  // of the money nisab; or, with money of today or trade goods among them, the whole by value
  // against the money nisab: whichever reaches it (the Malikis, the Hanbalis, and the majority).
  // Abu Hanifa adds them all by value, gold to silver too, against the lower nisab, the better
  // for the poor (al-Hidaya, the zakat of goods, with al-Binaya 3/389), and
  // counts an alloy mostly gold as gold by its whole weight.
  bool abuHanifa = false;
  // The nisab Abu Hanifa's value is weighed against when it is not the money nisab.
  std::optional<Nisab> valueNisab{};
};

// The crops' nisab: five awsuq of the harvest, 653 kg of wheat (al-Bukhari 1447).
inline constexpr int kCropsNisabKg = 653;

// What the summary judges: the kinds, the money nisab, and the user's two optional entries.
struct Holdings {
  std::span<const KindEntry> kinds{};
  std::optional<Nisab> nisab{};
  Exact debts{};                   // debts due now, taken off the money before the nisab
  std::optional<Exact> cropsKg{};  // the harvest's weight; nullopt or 0: not given
  MoneyRule rule{};
};

// Every figure is in cents, each row's amount and zakat rounded once as the row shows them, and
// every total the sum of the rows it adds, so that what the summary shows adds up.
struct Verdict {
  std::vector<KindStatus> kinds;  // one per entry, in order
  MoneyVerdict money = MoneyVerdict::NoMoney;
  Weighing weighing = Weighing::ByValue;
  Exact goldGrams;          // of pure gold in the money weighed, when weighed by weight
  Exact silverGrams;        // of silver
  Exact moneyTotal;         // the money kinds that owe something, added together
  Exact debts;              // what is taken off them
  Exact net;                // what is left of them once the debts are off, never below 0
  Exact debtsZakat;         // the zakat the debts take off: zero or negative
  Exact moneyZakat;         // the money rows' zakat and the debts' together
  Exact grandTotal;         // everything due in money after the verdict
  bool owedInKind = false;  // some animals are owed in kind with no value in money
  Exact perPerson;          // what is due for persons, apart from the grand total
};

// Gold, silver, cash and trade investment are added together and weighed against one nisab;
// every other kind follows its own rule. A kind owes nothing when its amount or its zakat is
// zero, negative or not a number, and then adds nothing to the money.
Verdict Judge(const Holdings& holdings);

// A row's figures as the summary shows them: rounded to the cent.
std::optional<Exact> Shown(const std::optional<Exact>& figure);

}  // namespace mirvalen
