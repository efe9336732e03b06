#include "book/entry_names.h"

#include <algorithm>

namespace mirvalen {

namespace {

constexpr std::string_view kMain = kMainWindow;
constexpr std::string_view kSummary = kSummaryWindow;

// A field of the main window: books of version 1 keyed it by the control's name.
constexpr EntryName Field(std::string_view stable, std::string_view control) {
  return {stable, kMain, control, control};
}

// A field of the main window whose control is named by its stable name; books of version 1 keyed
// it by the number the control had then.
constexpr EntryName Renamed(std::string_view stable, std::string_view versionOne) {
  return {stable, kMain, stable, versionOne};
}

// An entry of the summary, held by the control of its stable name.
constexpr EntryName Summary(std::string_view stable, std::string_view versionOne) {
  return {stable, kSummary, stable, versionOne};
}

constexpr EntryName kEntryNames[] = {
    // The gold panel, a row a carat.
    Field("gold.carat24.grams", "Text1"),
    Field("gold.carat24.gramPrice", "Text2"),
    Field("gold.carat24.value", "Text3"),
    Field("gold.carat24.zakat", "Text4"),
    Field("gold.carat21.grams", "Text5"),
    Field("gold.carat21.gramPrice", "Text6"),
    Field("gold.carat21.value", "Text7"),
    Field("gold.carat21.zakat", "Text8"),
    Field("gold.carat18.grams", "Text9"),
    Field("gold.carat18.gramPrice", "Text10"),
    Field("gold.carat18.value", "Text11"),
    Field("gold.carat18.zakat", "Text12"),
    Field("silver.grams", "Text15"),
    Field("silver.gramPrice", "Text16"),
    Field("silver.value", "Text17"),
    Field("silver.zakat", "Text18"),
    Field("cash.inHand", "Text29"),
    Field("cash.savingsAccounts", "Text21"),
    Field("cash.currentAccounts", "Text23"),
    Field("cash.fixedDeposits", "Text25"),
    Field("crops.rainWatered.value", "Text27"),
    Field("crops.irrigated.value", "Text34"),
    Field("crops.bothWatered.value", "Text32"),
    Field("investment.stockForSale", "Text37"),
    Field("investment.salesOnCredit", "Text41"),
    Field("investment.paidInAdvance", "Text43"),
    Field("investment.doubtfulDebts", "Text44"),
    Field("rikaz.value", "Text38"),
    Renamed("livestock.camels.count", "Text45"),
    Renamed("livestock.camels.duePrice", "Text49"),
    Renamed("livestock.camels.otherDuePrice", "Text50"),
    Renamed("livestock.cattle.count", "Text51"),
    Renamed("livestock.cattle.duePrice", "Text55"),
    Renamed("livestock.cattle.otherDuePrice", "Text56"),
    Renamed("livestock.sheep.count", "Text57"),
    Renamed("livestock.sheep.duePrice", "Text61"),
    Renamed("fitr.persons", "Text63"),
    Renamed("fitr.saKg", "Text64"),
    Renamed("fitr.kgPrice", "Text65"),
    Renamed("fitr.amountPerPerson", "Text66"),
    // The summary's own entries.
    Summary("summary.goldPrice", "gold"),
    Summary("summary.silverPrice", "silver"),
    Summary("summary.debts", "debts"),
    Summary("summary.cropsKg", "cropsKg"),
    Summary("summary.wornJewellery", "wornJewellery"),
    Summary("summary.wornCarat", {}),
    Summary("summary.partner.camels", "partnerCamels"),
    Summary("summary.partner.cattle", "partnerCattle"),
    Summary("summary.partner.sheep", "partnerSheep"),
    // Its choices, an entry for the option chosen.
    Summary("summary.standard.gold", "standard=0"),
    Summary("summary.standard.silver", "standard=1"),
    Summary("summary.standard.lower", "standard=2"),
    // Version 1 had one choice for a treasure of gold or silver and one for their mine.
    Summary("summary.find.treasureOfGold", "rikaz=0"),
    Summary("summary.find.treasureOfOther", "rikaz=1"),
    Summary("summary.find.mineOfGold", "rikaz=2"),
    Summary("summary.find.mineThatMelts", "rikaz=3"),
    Summary("summary.find.mineThatDoesNotMelt", "rikaz=4"),
    Summary("summary.find.treasureOfSilver", {}),
    Summary("summary.find.mineOfSilver", {}),
    Summary("summary.view.majority", "view=0"),
    Summary("summary.view.hanafi", "view=1"),
    Summary("summary.view.maliki", "view=2"),
    Summary("summary.view.shafii", "view=3"),
    Summary("summary.view.hanbali", "view=4"),
    Summary("summary.view.comparison", "view=5"),
};

template <class Matches>
const EntryName* Find(Matches&& matches) {
  const auto found = std::ranges::find_if(kEntryNames, matches);
  return found == std::end(kEntryNames) ? nullptr : &*found;
}

}  // namespace

std::span<const EntryName> EntryNames() {
  return kEntryNames;
}

const EntryName* EntryByStableName(std::string_view stable) {
  return Find([stable](const EntryName& entry) { return entry.stable == stable; });
}

const EntryName* EntryByControl(std::string_view window, std::string_view control) {
  return Find(
      [&](const EntryName& entry) { return entry.window == window && entry.control == control; });
}

std::optional<RenamedEntry> VersionOneEntry(std::string_view window, std::string_view key,
                                            std::string_view text) {
  for (const EntryName& entry : kEntryNames) {
    if (entry.window != window || entry.versionOne.empty()) continue;
    if (entry.versionOne == key) return RenamedEntry{entry.stable, text};
    // A choice: "rikaz=2" matches the key "rikaz" with the text "2".
    const std::string_view choice = entry.versionOne;
    if (choice.size() == key.size() + 1 + text.size() && choice.starts_with(key) &&
        choice[key.size()] == '=' && choice.ends_with(text)) {
      return RenamedEntry{entry.stable, kChosen};
    }
  }
  return std::nullopt;
}

}  // namespace mirvalen
