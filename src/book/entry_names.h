#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace mirvalen {

// The windows whose entries a saved year keeps.
inline constexpr std::string_view kMainWindow = "main";
inline constexpr std::string_view kSummaryWindow = "summary";

// What a saved year's entry is, by a name that stays when a window's controls are renumbered:
// the kind and the field's role ("gold.carat21.grams"), or the summary's own entry or choice
// ("summary.goldPrice", "summary.find.mineOfGold"). The book keys every entry by it; the
// control that holds the entry now is looked up here, the one place that pairs the two.
struct EntryName {
  std::string_view stable;
  std::string_view window;   // kMainWindow or kSummaryWindow
  std::string_view control;  // the control that holds it in this version
  // How a book of version 1 keyed it: the control's name, a name of the summary's own ("gold"),
  // or for a choice its name and the number of the option chosen ("rikaz=2"). Empty for an entry
  // that came after.
  std::string_view versionOne;
};

std::span<const EntryName> EntryNames();
const EntryName* EntryByStableName(std::string_view stable);
const EntryName* EntryByControl(std::string_view window, std::string_view control);

// An entry of a book of version 1, as its window, key and text, under its stable name and the
// text it keeps: a choice's number becomes the option's own entry. Nothing for a key this
// version does not know, which is kept as it was.
struct RenamedEntry {
  std::string_view stable;
  std::string_view text;
};
std::optional<RenamedEntry> VersionOneEntry(std::string_view window, std::string_view key,
                                            std::string_view text);

// The text of a choice's entry: the option it names was the one selected.
inline constexpr std::string_view kChosen = "1";

}  // namespace mirvalen
