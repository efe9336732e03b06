#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/exact.h"
#include "reckoning/kind_entry.h"
#include "reckoning/nisab.h"
#include "rulings/school_zakat.h"
#include "summary/summary_date.h"

namespace mirvalen {

inline constexpr std::string_view kSummaryTitle = "ملخص الزكاة";
inline constexpr std::string_view kHijriNote =
    "التاريخ الهجري محسوب، وقد يختلف بيوم أو يومين عن الشهر الثابت برؤية الهلال.";
// The last row of the kinds table: the debts taken off the money.
inline constexpr std::string_view kDebtsName = "الديون الحالة";
inline constexpr std::string_view kGrandTotalCaption = "إجمالي الزكاة المستحقة";
inline constexpr std::string_view kInputsHeading = "ما حُسب منه";

// Whose reckoning the summary shows: the majority's, one school's, or the four side by side.
enum class SummaryView { Majority, Hanafi, Maliki, Shafii, Hanbali, Comparison };

// In the comparison a figure that differs from what most of the schools give ends with this.
inline constexpr std::string_view kDiffersMark = " ◆";
inline constexpr std::string_view kComparisonTitle = "مقارنة المذاهب";

// What the summary is made of, each kind as it was read from its panel.
struct SummaryInput {
  std::span<const KindEntry> kinds;
  std::optional<Exact> goldPrice;  // of a gram of pure gold; nullopt: not a number
  std::optional<Exact> silverPrice;
  NisabStandard standard = NisabStandard::Lower;
  SummaryDate date;
  std::optional<Exact> debts;     // debts due now; nullopt or 0: none
  std::optional<Exact> cropsKg;   // the harvest's weight; nullopt or 0: not given
  DisputedEntries disputed = {};  // what only the schools' disputes ask
  SummaryView view = SummaryView::Majority;
};

inline constexpr int kReportColumns = 5;  // kind, amount, rate, zakat, note
using ReportRow = std::array<std::string, kReportColumns>;
// The heads of the kinds table, from the right where reading starts; the comparison's first
// column is headed as the kinds table's is.
inline constexpr std::array<std::string_view, kReportColumns> kKindHeads = {
    "النوع", "المبلغ", "النسبة", "الزكاة", "ملاحظة"};

// The figures one kind was computed from, as the user typed them.
struct ReportInputs {
  std::string kind;                  // "الذهب"
  std::vector<std::string> entries;  // "الوزن بالجرام - عيار 21 قيراط: 97.15"

  bool operator==(const ReportInputs&) const = default;
};

// Every text of the summary, in reading order: the window shows it, the report lays it out on a
// page, the clipboard takes it as plain text.
struct Report {
  std::string title;
  std::string date;       // both calendars
  std::string hijriNote;  // the Hijri date is reckoned, not sighted
  std::string goldPrice;
  std::string silverPrice;
  std::string nisab;  // the nisab and its basis
  ReportRow heads;
  std::vector<ReportRow> rows;  // one per kind, in the selector's order, then the debts
  std::string verdict;
  std::string grandTotalCaption;
  std::string grandTotal;  // in money
  std::string inKind;      // animals owed in kind with no value in money; empty when none
  std::string perPerson;   // what is due for persons apart from the grand total; empty when none
  std::string inputsHeading;
  std::vector<ReportInputs> inputs;  // the kinds with figures typed, in the selector's order
  std::string footer;                // the program's name and version
  // The schools' answers to the questions the entries raise, each with its source: the verdict
  // of a school's view, and what the comparison's figures rest on. Empty in the majority's view.
  std::string schools;
  // The four schools side by side, on a page of their own; empty unless that is the view.
  std::string comparisonTitle;
  ReportRow comparisonHeads;
  std::vector<ReportRow> comparisonRows;  // a kind a row, then the debts, then the total
  std::string comparisonLegend;
  std::string comparisonTotals;  // each school's total in money, in a line
  // The totals the texts above were written from, exact to the cent: the majority's, and each
  // school's in the order of kSchools. They are what a year is saved with, never read back from
  // a text.
  Exact majorityTotal;
  std::array<Exact, 4> schoolTotals;
};

// The total in money of a view: the majority's or a school's; nullopt for the comparison, which
// gives four.
std::optional<Exact> TotalOfView(const Report& report, SummaryView view);

Report MakeReport(const SummaryInput& input);

// The grand total as the report writes it, its caption first and the animals owed in kind after.
std::string GrandTotalLine(const Report& report);

// The report as lines of plain text, one line per row of the table.
std::string ReportText(const Report& report);

// "ملخص الزكاة 2026-12-13.pdf"
std::string ReportFileName(const SummaryDate& date);

}  // namespace mirvalen
