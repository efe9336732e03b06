#include "book/year_keeping.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "book/entry_names.h"

namespace mirvalen {

namespace {

bool Typed(const ControlSpec& control) {
  return control.kind == ControlKind::TextBox && !control.locked;
}

bool TypedInCatalogue(const Catalogue& catalogue, std::string_view name) {
  for (const PanelDescription* kind : catalogue.kinds) {
    for (const ControlSpec& control : kind->controls) {
      if (control.name == name) return Typed(control);
    }
  }
  return false;
}

// The summary's text entries by the controls that hold them, and where each is kept.
constexpr std::array<std::string_view, 9> kSummaryFields = {
    "summary.goldPrice",      "summary.silverPrice",   "summary.debts",
    "summary.cropsKg",        "summary.wornJewellery", "summary.partner.camels",
    "summary.partner.cattle", "summary.partner.sheep", "summary.wornCarat"};
std::string& KeptText(KeptPrices& kept, std::size_t field) {
  std::string* const texts[] = {
      &kept.gold,          &kept.silver,          &kept.debts,           &kept.cropsKg,
      &kept.wornJewellery, &kept.partnerHeads[0], &kept.partnerHeads[1], &kept.partnerHeads[2],
      &kept.wornCarat};
  return *texts[field];
}

// The stable name of a control's entry; the control's own name should it have none, which the
// tests see to.
std::string StableName(std::string_view window, std::string_view control) {
  const EntryName* name = EntryByControl(window, control);
  return std::string(name ? name->stable : control);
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
      entries.push_back({std::string(kMainWindow), StableName(kMainWindow, control.name),
                         mainWindow.text(control.name)});
    }
  }
  return entries;
}

std::vector<SavedText> SummaryEntries(const KeptPrices& kept) {
  std::vector<SavedText> entries;
  KeptPrices texts = kept;
  for (std::size_t i = 0; i < kSummaryFields.size(); ++i) {
    entries.push_back({std::string(kSummaryWindow), StableName(kSummaryWindow, kSummaryFields[i]),
                       KeptText(texts, i)});
  }
  for (std::string_view option : Form4::ChosenOptions(kept)) {
    entries.push_back(
        {std::string(kSummaryWindow), StableName(kSummaryWindow, option), std::string(kChosen)});
  }
  return entries;
}

KeptPrices KeptFromEntries(const std::vector<SavedText>& entries, KeptPrices now,
                           std::vector<SavedText>* unplaced) {
  // A year saved before the worn jewellery had a carat gave it in grams of pure gold.
  now.wornCarat = KeptPrices().wornCarat;
  for (const SavedText& entry : entries) {
    if (entry.window != kSummaryWindow) continue;
    const EntryName* name = EntryByStableName(entry.control);
    bool placed = false;
    if (name && name->window == kSummaryWindow) {
      const auto field = std::ranges::find(kSummaryFields, name->control);
      if (field != kSummaryFields.end()) {
        KeptText(now, static_cast<std::size_t>(field - kSummaryFields.begin())) = entry.text;
        placed = true;
      } else if (entry.text == kChosen) {
        placed = Form4::KeepChoice(name->control, now);
      }
    }
    if (!placed && unplaced) unplaced->push_back(entry);
  }
  return now;
}

std::vector<SavedText> TypeBack(Form& mainWindow, const Catalogue& catalogue,
                                const std::vector<SavedText>& entries) {
  std::vector<SavedText> unplaced;
  for (const SavedText& entry : entries) {
    if (entry.window != kMainWindow) continue;
    const EntryName* name = EntryByStableName(entry.control);
    if (!name || name->window != kMainWindow || !TypedInCatalogue(catalogue, name->control)) {
      unplaced.push_back(entry);
      continue;
    }
    mainWindow.edit(name->control, entry.text);
    mainWindow.leave(name->control);
  }
  return unplaced;
}

std::string UnplacedMessage(const std::vector<SavedText>& unplaced) {
  std::string names;
  for (const SavedText& entry : unplaced) {
    if (!names.empty()) names += "، ";
    // The names read left to right inside the Arabic line.
    names += "\u2066" + entry.control + " = " + entry.text + "\u2069";
  }
  return "لم يجد هذا الإصدار من البرنامج مكانًا لبعض مدخلات العام المحفوظة، فلم تُكتب في "
         "الحاسبة، وكُتب ما سواها: " +
         names + ". أدخلها بنفسك إن كانت مما يُحسب.";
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
  record.dueView = kept.view;
  record.due = TotalOfView(record.report, kept.view).value_or(Exact());
  return record;
}

void KeepYear(Book& book, const Member& member, const YearRecord& shown, Form& summary) {
  YearRecord record = shown;
  if (record.dueView == SummaryView::Comparison) {
    // Four totals are on show: the year is saved with the one of the school the household
    // follows, and the comparison as its report.
    std::vector<std::string> schools;
    for (School school : kSchools) schools.emplace_back(SchoolName(school));
    const std::optional<std::size_t> chosen =
        summary.ShowChoice("تعرض مقارنة المذاهب أربعة مجاميع. على قول أي مذهب يُحفظ مستحق " +
                               SavedYearText(record.hijriYear) + "؟ يُحفظ معه ما في المقارنة كله.",
                           std::move(schools), kBookTitle);
    if (!chosen || *chosen >= kSchools.size()) return;
    record.dueView =
        static_cast<SummaryView>(static_cast<std::size_t>(SummaryView::Hanafi) + *chosen);
    record.due = *TotalOfView(record.report, record.dueView);
  }
  if (record.due.tooLarge()) {
    summary.ShowMessage(
        "مجموع الزكاة أكبر مما يستطيع البرنامج جمعه، فلا يُحفظ العام. تحقق مما أُدخل من مبالغ.",
        MessageKind::Error, kBookTitle);
    return;
  }
  try {
    for (const YearRecord& saved : book.recordHeads(member.id)) {
      if (saved.hijriYear != record.hijriYear) continue;
      const std::string question = "في سجل الزكاة حساب " + SavedYearText(record.hijriYear) +
                                   " باسم " + QuotedName(member.name) + "، حُفظ في " +
                                   GregorianText(saved.saved.gregorian) +
                                   ". أتضع هذا الحساب مكانه؟";
      if (summary.ShowMessage(question, MessageKind::Question, kBookTitle) != Answer::Yes) return;
    }
    book.saveRecord(record);
    summary.ShowMessage("حُفظ حساب " + SavedYearText(record.hijriYear) + " في سجل الزكاة باسم " +
                            QuotedName(member.name) + ".",
                        MessageKind::Information, kBookTitle);
  } catch (const BookError& error) {
    summary.ShowMessage(error.what(), MessageKind::Error, kBookTitle);
  }
}

}  // namespace mirvalen
