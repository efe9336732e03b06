#include "summary/report.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "summary/money_text.h"
#include "summary/verdict.h"

namespace mirvalen {

namespace {

constexpr std::string_view kDash = "—";
constexpr std::string_view kNotGiven = "لم يُدخل";
constexpr std::string_view kInKind = "عيناً";
constexpr std::array<std::string_view, kReportColumns> kHeads = {"النوع", "المبلغ", "النسبة",
                                                                 "الزكاة", "ملاحظة"};
constexpr double kMoneyRate = 0.025;
// Before each figure a kind was computed from, in the plain text.
constexpr std::string_view kEntryMark = "  • ";

// "653 كغ": the crops' nisab as every text of the report writes it.
std::string CropsNisabText() {
  return std::to_string(kCropsNisabKg) + " كغ";
}

std::string PriceLine(std::string_view caption, const std::optional<Exact>& price) {
  std::string line(caption);
  line.append(": ").append(price && price->sign() > 0 ? FormatPrice(*price)
                                                      : std::string(kNotGiven));
  return line;
}

std::string_view MetalName(NisabMetal metal) {
  return metal == NisabMetal::Gold ? "الذهب" : "الفضة";
}

std::string NisabLine(const std::optional<Nisab>& nisab, NisabStandard standard) {
  std::string line = "النصاب";
  switch (standard) {
    case NisabStandard::Gold:
      line += " على أساس الذهب";
      if (!nisab) return line + ": أدخل سعر جرام الذهب";
      break;
    case NisabStandard::Silver:
      line += " على أساس الفضة";
      if (!nisab) return line + ": أدخل سعر جرام الفضة";
      break;
    case NisabStandard::Lower:
      line += " بالأقل من نصابي الذهب والفضة";
      if (!nisab) return line + ": أدخل سعر جرام أحدهما";
      line.append("، وهو هنا نصاب ").append(MetalName(nisab->metal));
      break;
  }
  const int grams = nisab->metal == NisabMetal::Gold ? kGoldNisabGrams : kSilverNisabGrams;
  line.append(": ").append(std::to_string(grams)).append(" جراماً × ");
  line.append(FormatPrice(nisab->price)).append(" = ").append(FormatMoney(nisab->value));
  return line;
}

std::string RatesText(const std::vector<double>& rates) {
  std::string text;
  for (double rate : rates) {
    if (!text.empty()) text += " أو ";
    text += FormatRate(rate);
  }
  return text;
}

std::string Note(const KindEntry& kind, KindStatus status) {
  switch (status) {
    case KindStatus::Empty:
      return {};
    case KindStatus::NothingOwed:
      return "لا زكاة فيه";
    case KindStatus::Behind:
      return "غير محدّث، فلا يُجمع: أصلح " + kind.behind.value_or("ما أُدخل فيه");
    case KindStatus::Counted:
      return "تجب: بلغ مجموعها النصاب";
    case KindStatus::BelowNisab:
      return "لا تجب: مجموعها دون النصاب";
    case KindStatus::NisabUnknown:
      return "بانتظار سعر يُحسب به النصاب";
    case KindStatus::OwnNisab:
      return "تجب إن بلغ المحصول " + CropsNisabText();
    case KindStatus::CropsReached:
      return "تجب: بلغ المحصول " + CropsNisabText();
    case KindStatus::CropsBelow:
      return "لا تجب: المحصول دون " + CropsNisabText();
    case KindStatus::Due:
      return "تجب في الركاز أيّاً كان مقداره";
    case KindStatus::InKind:
      return kind.dueInWords;
    case KindStatus::PerPerson:
      return "تجب عن كل شخص، لا على المال";
  }
  return {};
}

std::string Figure(const std::optional<Exact>& figure) {
  return figure ? FormatMoney(*figure) : std::string(kDash);
}

ReportRow Row(const KindEntry& kind, KindStatus status) {
  if (status == KindStatus::Empty) {
    return {kind.name, std::string(kDash), RatesText(kind.rates), std::string(kDash), {}};
  }
  std::string zakat = Figure(kind.zakat);
  if (status == KindStatus::Behind) zakat = kDash;
  if (status == KindStatus::InKind && !(kind.zakat && kind.zakat->sign() > 0)) zakat = kInKind;
  return {kind.name, Figure(kind.amount), RatesText(kind.rates), zakat, Note(kind, status)};
}

ReportRow DebtsRow(const Verdict& verdict) {
  if (verdict.debts.sign() == 0) {
    return {std::string(kDebtsName), std::string(kDash), {}, std::string(kDash), {}};
  }
  return {std::string(kDebtsName), FormatMoney(Exact() - verdict.debts), FormatRate(kMoneyRate),
          FormatMoney(verdict.debtsZakat), "تُحسم من المال قبل النصاب"};
}

// "الذهب والفضة والنقود والاستثمار"
std::string MoneyKindNames(std::span<const KindEntry> kinds) {
  std::string names;
  for (const KindEntry& kind : kinds) {
    if (kind.rule != NisabRule::Money) continue;
    if (!names.empty()) names += " و";
    names += kind.name;
  }
  return names;
}

std::string Grams(const Exact& grams) {
  return grams.text(0, true);
}

// What the money was weighed against, and by which view.
std::string Weighed(const Verdict& verdict, const std::optional<Nisab>& nisab) {
  switch (verdict.weighing) {
    case Weighing::ByValue:
      return "النصاب " + FormatMoney(nisab->value) +
             " (يُضم بعضها إلى بعض بالقيمة على قول جمهور الفقهاء، خلافاً للشافعية في ضم الذهب "
             "إلى الفضة)";
    case Weighing::GoldWeight:
      return "نصاب الذهب وحده وزناً، 85 جراماً من الذهب الخالص أيّاً كان سعره، وفيه منه بالجرام " +
             Grams(verdict.goldGrams);
    case Weighing::SilverWeight:
      return "نصاب الفضة وحدها وزناً، 595 جراماً أيّاً كان سعرها، وفيه منها بالجرام " +
             Grams(verdict.silverGrams);
    case Weighing::ByParts:
      return "النصاب بضم الذهب إلى الفضة بأجزاء نصابيهما، 85 و595 جراماً، على قول المالكية "
             "والحنابلة وصاحبي أبي حنيفة، وفيه بالجرام من الذهب الخالص " +
             Grams(verdict.goldGrams) + " ومن الفضة " + Grams(verdict.silverGrams);
  }
  return {};
}

std::string MoneySentence(std::span<const KindEntry> kinds, const Verdict& verdict,
                          const std::optional<Nisab>& nisab) {
  const std::string names = MoneyKindNames(kinds);
  if (names.empty()) return {};
  if (verdict.money == MoneyVerdict::NoMoney) {
    return "لا مال من " + names + " تجب فيه الزكاة.";
  }
  std::string sentence = "مجموع " + names + " " + FormatMoney(verdict.moneyTotal);
  if (verdict.debts.sign() > 0) {
    sentence += "، تُحسم منه الديون الحالة " + FormatMoney(verdict.debts) +
                " على قول الحنفية والحنابلة فيبقى " + FormatMoney(verdict.net);
  }
  if (verdict.money == MoneyVerdict::NoNisab) {
    return sentence +
           "، ولا يُعرف أيبلغ النصاب حتى يُدخل سعر جرام الذهب أو الفضة، فلا تدخل زكاته في "
           "الإجمالي.";
  }
  if (verdict.money == MoneyVerdict::Reached) {
    return sentence + "، وهو يبلغ " + Weighed(verdict, nisab) +
           "، فتجب فيه الزكاة: " + FormatMoney(verdict.moneyZakat) + ".";
  }
  return sentence + "، وهو دون " + Weighed(verdict, nisab) + "، فلا زكاة فيه.";
}

std::string CropsSentence(const KindEntry& kind, KindStatus status) {
  const std::string rule =
      "نصابها " + CropsNisabText() + " من المحصول عند الجمهور، ولا نصاب لها عند أبي حنيفة";
  switch (status) {
    case KindStatus::OwnNisab:
      return "زكاة " + kind.name + " محسوبة على أنها بلغت نصابها، و" + rule +
             "، ولا يعرف البرنامج وزن المحصول: أدخله أو تحقق من بلوغه.";
    case KindStatus::CropsReached:
      return "زكاة " + kind.name + " واجبة، فقد بلغ المحصول نصابها، و" + rule + ".";
    case KindStatus::CropsBelow:
      return "لا زكاة في " + kind.name + " عند الجمهور، فالمحصول دون نصابها " + CropsNisabText() +
             "، وتجب عند أبي حنيفة في قليله وكثيره، فلا تدخل في الإجمالي.";
    default:
      return {};
  }
}

std::string InKindWords(std::span<const KindEntry> kinds, const std::vector<KindStatus>& statuses) {
  std::string words;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (statuses[i] != KindStatus::InKind || (kinds[i].zakat && kinds[i].zakat->sign() > 0)) {
      continue;
    }
    if (!words.empty()) words += std::string(kDueItemSeparator);
    words += kinds[i].dueInWords;
  }
  return words;
}

// "زكاة الفطر": the kinds due for persons, as their rows name them.
std::string PerPersonNames(std::span<const KindEntry> kinds,
                           const std::vector<KindStatus>& statuses) {
  std::string names;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (statuses[i] != KindStatus::PerPerson) continue;
    if (!names.empty()) names += " و";
    names += kinds[i].name;
  }
  return names;
}

std::string VerdictText(std::span<const KindEntry> kinds, const Verdict& verdict,
                        const std::optional<Nisab>& nisab) {
  std::vector<std::string> sentences = {MoneySentence(kinds, verdict, nisab)};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    sentences.push_back(CropsSentence(kinds[i], verdict.kinds[i]));
  }
  if (verdict.owedInKind) {
    sentences.push_back("ويجب في الأنعام عيناً، لا مالاً: " + InKindWords(kinds, verdict.kinds) +
                        ".");
  }
  std::string text;
  for (std::string& sentence : sentences) {
    if (sentence.empty()) continue;
    // A sentence that opens with "و" when nothing precedes it loses it.
    if (text.empty() && sentence.starts_with("و")) sentence.erase(0, std::string_view("و").size());
    if (!text.empty()) text += " ";
    text += sentence;
  }
  return text;
}

std::vector<ReportInputs> Inputs(std::span<const KindEntry> kinds) {
  std::vector<ReportInputs> inputs;
  for (const KindEntry& kind : kinds) {
    if (kind.inputs.empty()) continue;
    ReportInputs& typed = inputs.emplace_back(ReportInputs{kind.name, {}});
    for (const KindInput& input : kind.inputs)
      typed.entries.push_back(input.name + ": " + input.text);
  }
  return inputs;
}

std::string Cells(const ReportRow& row) {
  std::string text = row[0];
  for (std::size_t i = 1; i < row.size(); ++i) text.append(" | ").append(row[i]);
  return text;
}

}  // namespace

Report MakeReport(const SummaryInput& input) {
  const std::optional<Nisab> nisab =
      ReckonNisab(input.goldPrice, input.silverPrice, input.standard);
  const Verdict verdict = Judge({.kinds = input.kinds,
                                 .nisab = nisab,
                                 .debts = input.debts.value_or(Exact()),
                                 .cropsKg = input.cropsKg});
  Report report;
  report.title = kSummaryTitle;
  report.date = "التاريخ: " + GregorianText(input.date.gregorian) + "، الموافق " +
                HijriText(input.date.hijri);
  report.hijriNote = kHijriNote;
  report.goldPrice = PriceLine("سعر جرام الذهب الخالص", input.goldPrice);
  report.silverPrice = PriceLine("سعر جرام الفضة", input.silverPrice);
  report.nisab = NisabLine(nisab, input.standard);
  std::ranges::copy(kHeads, report.heads.begin());
  for (std::size_t i = 0; i < input.kinds.size(); ++i) {
    report.rows.push_back(Row(input.kinds[i], verdict.kinds[i]));
  }
  report.rows.push_back(DebtsRow(verdict));
  report.verdict = VerdictText(input.kinds, verdict, nisab);
  report.grandTotalCaption = kGrandTotalCaption;
  report.grandTotal = FormatMoney(verdict.grandTotal);
  if (verdict.owedInKind) report.inKind = InKindWords(input.kinds, verdict.kinds);
  if (verdict.perPerson.sign() != 0) {
    report.perPerson = "ويجب عن الأشخاص، خارج زكاة المال وإجماليها: " +
                       PerPersonNames(input.kinds, verdict.kinds) + " " +
                       FormatMoney(verdict.perPerson);
  }
  report.inputsHeading = kInputsHeading;
  report.inputs = Inputs(input.kinds);
  report.footer = "Mirvalen " MIRVALEN_VERSION;
  return report;
}

std::string GrandTotalLine(const Report& report) {
  std::string line = report.grandTotalCaption + ": " + report.grandTotal;
  if (!report.inKind.empty()) line += "، ومن الأنعام عيناً: " + report.inKind;
  return line;
}

std::string ReportText(const Report& report) {
  std::string text;
  const auto line = [&text](std::string_view part) { text.append(part).append("\n"); };
  line(report.title);
  line(report.date);
  line(report.hijriNote);
  line({});
  line(report.goldPrice);
  line(report.silverPrice);
  line(report.nisab);
  line({});
  line(Cells(report.heads));
  for (const ReportRow& row : report.rows) line(Cells(row));
  line({});
  line(report.verdict);
  line(GrandTotalLine(report));
  if (!report.perPerson.empty()) line(report.perPerson);
  line({});
  if (!report.inputs.empty()) {
    line(report.inputsHeading);
    for (const ReportInputs& kind : report.inputs) {
      line(kind.kind + ":");
      for (const std::string& entry : kind.entries) line(std::string(kEntryMark) + entry);
    }
    line({});
  }
  line(report.footer);
  return text;
}

std::string ReportFileName(const SummaryDate& date) {
  return std::string(kSummaryTitle) + " " + IsoText(date.gregorian) + ".pdf";
}

}  // namespace mirvalen
