#include "book/year_keeping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace mirvalen {

namespace {

bool Typed(const ControlSpec& control) {
  return control.kind == ControlKind::TextBox && !control.locked;
}

// The summary's entries by the names the book keeps them under.
struct KeptText {
  std::string_view name;
  std::string KeptPrices::*text;
};
constexpr std::array<KeptText, 6> kKeptTexts = {{
    {"gold", &KeptPrices::gold},
    {"silver", &KeptPrices::silver},
    {"debts", &KeptPrices::debts},
    {"cropsKg", &KeptPrices::cropsKg},
    {"wornJewellery", &KeptPrices::wornJewellery},
    {"wornCarat", &KeptPrices::wornCarat},
}};
constexpr std::array<std::string_view, 3> kPartnerNames = {"partnerCamels", "partnerCattle",
                                                           "partnerSheep"};

template <class Enum>
std::string Number(Enum value) {
  return std::to_string(static_cast<int>(value));
}

// A choice read back, when it is one of the choices there are.
template <class Enum>
void ReadChoice(const std::string& text, Enum last, Enum& choice) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return;
  if (value >= 0 && value <= static_cast<int>(last)) choice = static_cast<Enum>(value);
}

std::string SavedYearText(int hijriYear) {
  return "العام " + std::to_string(hijriYear) + " هـ";
}

}  // namespace

std::vector<SavedText> PanelEntries(const Form& mainWindow, const Catalogue& catalogue) {
  std::vector<SavedText> entries;
  for (const PanelDescription* kind : catalogue.kinds) {
    for (const ControlSpec& control : kind->controls) {
      if (!Typed(control)) continue;
      entries.push_back(
          {std::string(kMainWindow), std::string(control.name), mainWindow.text(control.name)});
    }
  }
  return entries;
}

std::vector<SavedText> SummaryEntries(const KeptPrices& kept) {
  std::vector<SavedText> entries;
  const auto add = [&entries](std::string_view name, std::string text) {
    entries.push_back({std::string(kSummaryWindow), std::string(name), std::move(text)});
  };
  for (const KeptText& field : kKeptTexts) add(field.name, kept.*field.text);
  for (std::size_t i = 0; i < kPartnerNames.size(); ++i)
    add(kPartnerNames[i], kept.partnerHeads[i]);
  add("standard", Number(kept.standard));
  add("rikaz", Number(kept.rikaz));
  add("view", Number(kept.view));
  return entries;
}

KeptPrices KeptFromEntries(const std::vector<SavedText>& entries, KeptPrices now) {
  // A year saved before the worn jewellery had a carat gave it in grams of pure gold.
  now.wornCarat = KeptPrices().wornCarat;
  for (const SavedText& entry : entries) {
    if (entry.window != kSummaryWindow) continue;
    for (const KeptText& field : kKeptTexts) {
      if (entry.control == field.name) now.*field.text = entry.text;
    }
    for (std::size_t i = 0; i < kPartnerNames.size(); ++i) {
      if (entry.control == kPartnerNames[i]) now.partnerHeads[i] = entry.text;
    }
    if (entry.control == "standard") ReadChoice(entry.text, NisabStandard::Lower, now.standard);
    if (entry.control == "rikaz") ReadChoice(entry.text, kLastFind, now.rikaz);
    if (entry.control == "view") ReadChoice(entry.text, SummaryView::Comparison, now.view);
  }
  return now;
}

void TypeBack(Form& mainWindow, const Catalogue& catalogue, const std::vector<SavedText>& entries) {
  for (const PanelDescription* kind : catalogue.kinds) {
    for (const ControlSpec& control : kind->controls) {
      if (!Typed(control)) continue;
      const auto saved = std::find_if(entries.begin(), entries.end(), [&](const SavedText& e) {
        return e.window == kMainWindow && e.control == control.name;
      });
      if (saved == entries.end()) continue;
      mainWindow.edit(control.name, saved->text);
      mainWindow.leave(control.name);
    }
  }
}

YearRecord MakeYearRecord(std::int64_t member, const Form& mainWindow, const Catalogue& catalogue,
                          const KeptPrices& kept, const Form4& summary) {
  YearRecord record;
  record.member = member;
  record.hijriYear = summary.date().hijri.year;
  record.saved = summary.date();
  record.entries = PanelEntries(mainWindow, catalogue);
  for (SavedText& entry : SummaryEntries(kept)) record.entries.push_back(std::move(entry));
  record.report = summary.report();
  record.due = Exact::Read(record.report.grandTotal).value_or(Exact());
  return record;
}

void KeepYear(Book& book, const Member& member, const YearRecord& record, Form& summary) {
  try {
    for (const YearRecord& saved : book.recordHeads(member.id)) {
      if (saved.hijriYear != record.hijriYear) continue;
      const std::string question =
          "في سجل الزكاة حساب " + SavedYearText(record.hijriYear) + " باسم «" + member.name +
          "»، حُفظ في " + GregorianText(saved.saved.gregorian) + ". أتضع هذا الحساب مكانه؟";
      if (summary.ShowMessage(question, MessageKind::Question, kBookTitle) != Answer::Yes) return;
    }
    book.saveRecord(record);
    summary.ShowMessage("حُفظ حساب " + SavedYearText(record.hijriYear) + " في سجل الزكاة باسم «" +
                            member.name + "».",
                        MessageKind::Information, kBookTitle);
  } catch (const BookError& error) {
    summary.ShowMessage(error.what(), MessageKind::Error, kBookTitle);
  }
}

}  // namespace mirvalen
