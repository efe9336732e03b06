#include "summary/report.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "fields/number_text.h"
#include "summary/money_text.h"
#include "summary/verdict.h"

namespace mirvalen {

namespace {

constexpr std::string_view kDash = "—";
constexpr std::string_view kTooLarge = "أكبر من أن يُكتب";
constexpr std::string_view kNotGiven = "لم يُدخل";
constexpr std::array<std::string_view, kReportColumns> kHeads = {"النوع", "المبلغ", "النسبة",
                                                                 "الزكاة", "ملاحظة"};

std::string Money(const Reading& amount) {
  return amount.ok() ? FormatMoney(amount.value()) : std::string(kTooLarge);
}

std::string PriceLine(std::string_view caption, Reading price) {
  std::string line(caption);
  line.append(": ").append(price.isAbove(0) ? Money(price) : std::string(kNotGiven));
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
  const double grams = nisab->metal == NisabMetal::Gold ? kGoldNisabGrams : kSilverNisabGrams;
  line.append(": ").append(FormatNumber(grams)).append(" جراماً × ");
  line.append(FormatMoney(nisab->price)).append(" = ").append(FormatMoney(nisab->value));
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
      return "لا زكاة عليه";
    case KindStatus::Counted:
      return "تجب: المال كله بلغ النصاب";
    case KindStatus::BelowNisab:
      return "لا تجب: المال كله دون النصاب";
    case KindStatus::NisabUnknown:
      return "بانتظار سعر يُحسب به النصاب";
    case KindStatus::OwnNisab:
      return "تجب إن بلغ المحصول 653 كغ";
    case KindStatus::Due:
      return "تجب في الركاز أيّاً كان مقداره";
    case KindStatus::InKind:
      return kind.dueInWords;
  }
  return {};
}

ReportRow Row(const KindEntry& kind, KindStatus status) {
  if (status == KindStatus::Empty) {
    return {kind.name, std::string(kDash), RatesText(kind.rates), std::string(kDash), {}};
  }
  return {kind.name, kind.amount ? FormatMoney(*kind.amount) : std::string(kDash),
          RatesText(kind.rates), kind.zakat ? FormatMoney(*kind.zakat) : std::string(kDash),
          Note(kind, status)};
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

std::string MoneySentence(std::span<const KindEntry> kinds, const Verdict& verdict,
                          const std::optional<Nisab>& nisab) {
  const std::string names = MoneyKindNames(kinds);
  if (names.empty()) return {};
  if (verdict.money == MoneyVerdict::NoMoney) {
    return "لا مال من " + names + " تجب فيه الزكاة.";
  }
  std::string sentence = "مجموع " + names + " " + Money(verdict.moneyTotal);
  if (verdict.money == MoneyVerdict::NoNisab) {
    return sentence +
           "، ولا يُعرف أيبلغ النصاب حتى يُدخل سعر جرام الذهب أو الفضة، فلا تدخل زكاته في "
           "الإجمالي.";
  }
  const std::string weighed =
      "النصاب " + FormatMoney(nisab->value) + " (يُضم بعضها إلى بعض على قول جمهور الفقهاء)";
  if (verdict.money == MoneyVerdict::Reached) {
    return sentence + "، وهو يبلغ " + weighed + "، فتجب فيه الزكاة: " + Money(verdict.moneyZakat) +
           ".";
  }
  return sentence + "، وهو دون " + weighed + "، فلا زكاة فيه.";
}

std::string VerdictText(std::span<const KindEntry> kinds, const Verdict& verdict,
                        const std::optional<Nisab>& nisab) {
  std::string text = MoneySentence(kinds, verdict, nisab);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (verdict.kinds[i] != KindStatus::OwnNisab) continue;
    if (!text.empty()) text += " ";
    text += "وزكاة " + kinds[i].name +
            " محسوبة على أنها بلغت نصابها، وهو 653 كغ من المحصول، ولا يرى البرنامج الوزن: "
            "تحقق من بلوغه.";
  }
  return text;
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
  const Verdict verdict = Judge(input.kinds, nisab ? std::optional(nisab->value) : std::nullopt);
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
  report.verdict = VerdictText(input.kinds, verdict, nisab);
  report.grandTotalCaption = kGrandTotalCaption;
  report.grandTotal = Money(verdict.grandTotal);
  report.footer = "Mirvalen " MIRVALEN_VERSION;
  return report;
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
  line(report.grandTotalCaption + ": " + report.grandTotal);
  line({});
  line(report.footer);
  return text;
}

std::string ReportFileName(const SummaryDate& date) {
  return std::string(kSummaryTitle) + " " + IsoText(date.gregorian) + ".pdf";
}

}  // namespace mirvalen
