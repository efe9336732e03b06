#include "summary/kind_reading.h"

#include <string_view>

namespace mirvalen {

namespace {

std::optional<Exact> ReadField(const Form& form, std::string_view field) {
  if (field.empty()) return std::nullopt;
  return Exact::Read(form.text(field));
}

// Grams of pure metal: each weight by its share of pure metal.
std::optional<Exact> PureGrams(const Form& form, const PanelDescription& kind) {
  Exact grams;
  for (const MetalWeight& weight : kind.weights) {
    const std::optional<Exact> typed = ReadField(form, weight.field);
    if (!typed) return std::nullopt;
    grams = grams + (*typed * Exact::Whole(weight.pureParts)).dividedBy(weight.ofParts);
  }
  return grams;
}

bool Computed(FieldRole role) {
  return role == FieldRole::RowValue || role == FieldRole::Total || role == FieldRole::ZakatDue;
}

// The entry a figure of the panel could not follow, named as the user knows it.
std::optional<std::string> Behind(const Form& form, const PanelDescription& kind) {
  for (const ControlSpec& control : kind.controls) {
    if (!Computed(control.role)) continue;
    const ControlSpec* entry = form.behindEntry(control.name);
    if (entry == nullptr) continue;
    return std::string(entry->accessibleName.empty() ? entry->name : entry->accessibleName);
  }
  return std::nullopt;
}

}  // namespace

std::vector<KindEntry> ReadKinds(const Form& mainWindow, const Catalogue& catalogue) {
  std::vector<KindEntry> kinds;
  for (const PanelDescription* kind : catalogue.kinds) {
    kinds.push_back({.name = std::string(kind->kindName),
                     .rule = kind->nisab,
                     .amount = ReadField(mainWindow, kind->total()),
                     .rates = {kind->rates.begin(), kind->rates.end()},
                     .zakat = ReadField(mainWindow, kind->zakatDue()),
                     .dueInWords = kind->dueInWords ? kind->dueInWords(mainWindow) : "",
                     .metal = kind->metal,
                     .pureGrams = PureGrams(mainWindow, *kind),
                     .behind = Behind(mainWindow, *kind)});
  }
  return kinds;
}

}  // namespace mirvalen
