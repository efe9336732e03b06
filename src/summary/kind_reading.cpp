#include "summary/kind_reading.h"

#include <string_view>

namespace mirvalen {

namespace {

std::string_view SpokenName(const ControlSpec& field) {
  return field.accessibleName.empty() ? field.name : field.accessibleName;
}

std::optional<Exact> ReadField(const Form& form, std::string_view field) {
  if (field.empty()) return std::nullopt;
  return Exact::Read(form.text(field));
}

// Grams of pure metal: each weight by its share of pure metal; with wholeWhereMostly, a weight
// that is more than half the metal counts whole.
std::optional<Exact> MetalGrams(const Form& form, const PanelDescription& kind,
                                bool wholeWhereMostly) {
  Exact grams;
  for (const MetalWeight& weight : kind.weights) {
    const std::optional<Exact> typed = ReadField(form, weight.field);
    if (!typed) return std::nullopt;
    if (wholeWhereMostly && weight.pureParts * 2 > weight.ofParts) {
      grams = grams + *typed;
    } else {
      grams = grams + (*typed * Exact::Whole(weight.pureParts)).dividedBy(weight.ofParts);
    }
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
    return std::string(SpokenName(*entry));
  }
  return std::nullopt;
}

bool HoldsSomething(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return false;
  const std::optional<Exact> number = Exact::Read(text);
  return !number || number->sign() != 0;
}

// The figures the user typed into the panel and that count now: amounts and numbers of head in
// fields on show (a price of a class not due is hidden and kept), neither zero nor empty, once
// one of them is other than the panel opened with (zakat al-fitr's sa' of 2.5 kg). A panel
// whose total is typed itself (rikaz, or silver by its value) gives that total when nothing else.
std::vector<KindInput> Inputs(const Form& form, const PanelDescription& kind) {
  std::vector<KindInput> inputs;
  const ControlSpec* typedTotal = nullptr;
  bool touched = false;  // a panel that only shows what it opened with gives none
  for (const ControlSpec& control : kind.controls) {
    if (control.role == FieldRole::Total && !control.locked) typedTotal = &control;
    if (control.role != FieldRole::Amount && control.role != FieldRole::Count) continue;
    if (!form.isVisible(control.name) || !HoldsSomething(form.text(control.name))) continue;
    inputs.push_back({std::string(SpokenName(control)), form.text(control.name)});
    touched = touched || form.text(control.name) != control.text;
  }
  if (!touched) inputs.clear();
  if (inputs.empty() && typedTotal != nullptr && HoldsSomething(form.text(typedTotal->name))) {
    inputs.push_back({std::string(SpokenName(*typedTotal)), form.text(typedTotal->name)});
  }
  return inputs;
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
                     .pureGrams = MetalGrams(mainWindow, *kind, false),
                     .mostlyMetalGrams = MetalGrams(mainWindow, *kind, true),
                     .behind = Behind(mainWindow, *kind),
                     .inputs = Inputs(mainWindow, *kind),
                     .herds = kind->herds ? kind->herds(mainWindow) : std::vector<Herd>{}});
  }
  return kinds;
}

}  // namespace mirvalen
