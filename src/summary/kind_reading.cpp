#include "summary/kind_reading.h"

#include <string_view>

#include "fields/number_text.h"

namespace mirvalen {

namespace {

constexpr std::string_view kZakatOf = "زكاة ";
constexpr std::string_view kCaptionEnd = ":";

// The kind's name from its panel's caption: "زكاة الزروع والثمار :" names "الزروع والثمار".
std::string KindName(const PanelDescription& kind) {
  std::string_view name = kind.controls.front().text;
  if (name.starts_with(kZakatOf)) name.remove_prefix(kZakatOf.size());
  if (name.ends_with(kCaptionEnd)) name.remove_suffix(kCaptionEnd.size());
  while (name.ends_with(' ')) name.remove_suffix(1);
  return std::string(name);
}

std::optional<double> ReadField(const Form& form, std::string_view field) {
  if (field.empty()) return std::nullopt;
  return ParseStrict(form.text(field));
}

}  // namespace

std::vector<KindEntry> ReadKinds(const Form& mainWindow, const Catalogue& catalogue) {
  std::vector<KindEntry> kinds;
  for (const PanelDescription* kind : catalogue.kinds) {
    kinds.push_back({.name = KindName(*kind),
                     .rule = kind->nisab,
                     .amount = ReadField(mainWindow, kind->total()),
                     .rates = {kind->rates.begin(), kind->rates.end()},
                     .zakat = ReadField(mainWindow, kind->zakatDue()),
                     .dueInWords = kind->dueInWords ? kind->dueInWords(mainWindow) : ""});
  }
  return kinds;
}

}  // namespace mirvalen
