#include "summary/report.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "reckoning/money_text.h"
#include "reckoning/verdict.h"
#include "rulings/questions.h"

namespace mirvalen {

namespace {

constexpr std::string_view kDash = "—";
constexpr std::string_view kNotGiven = "لم يُدخل";
constexpr std::string_view kInKind = "عيناً";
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
      // The panel's amount is a treasure or a mine's yield: a fifth is rikaz's due (al-Bukhari
      // 1499), what a mine owes and from what amount differs from school to school, and neither
      // waits for a year (Ibn Hajar, Fath al-Bari 3/365, on rikaz; Ibn Qudama, al-Sharh al-Kabir
      // 2/583, on mines, with Malik, al-Shafi'i and the Hanafis).
      return "تجب في الركاز الخمس، وفي المعدن خلاف، ولا حول فيهما";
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
      return "النصاب " + FormatMoney(nisab->value);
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
    case Weighing::PartsOrValue:
      return "النصاب بأجزاء الأنصبة، 85 جراماً من الذهب الخالص و595 من الفضة" +
             (nisab ? " و" + FormatMoney(nisab->value) + " من غيرهما" : std::string()) +
             "، على قول المالكية والحنابلة، أو بقيمة الجملة" +
             (nisab ? " على النصاب " + FormatMoney(nisab->value) : std::string()) +
             "، أيهما بلغه، وفيه بالجرام من الذهب الخالص " + Grams(verdict.goldGrams) +
             " ومن الفضة " + Grams(verdict.silverGrams);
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
                " على قول الحنفية والحنابلة، والمالكية إن لم يكن له ما يجعل الدين فيه، فيبقى " +
                FormatMoney(verdict.net);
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

std::size_t SchoolIndex(SummaryView view) {
  return static_cast<std::size_t>(view) - static_cast<std::size_t>(SummaryView::Hanafi);
}

// A school's figure for a kind as a cell writes it: money, the animals owed in kind, or a dash
// where a price is missing to reckon it.
std::string FigureText(const SchoolFigure& figure) {
  const bool money = figure.money && figure.money->sign() != 0;
  if (!figure.inKind.empty()) {
    return money ? FormatMoney(*figure.money) + "، " + figure.inKind : figure.inKind;
  }
  return Figure(figure.money);
}

std::string AnswerLine(const QuestionRow& row, std::size_t school) {
  const SchoolAnswer& answer = row.answers[school];
  return std::string(answer.view) + " (" + std::string(answer.source) + ")";
}

// What one school answers to each question the entries raise, a line a question. The lines are
// appended piece by piece: GCC 12 at -O3 warns of an overlap that cannot happen when a literal
// is added to a temporary string.
std::string SchoolLines(const Comparison& comparison, std::size_t school) {
  std::string text = "الحساب على قول ";
  text.append(SchoolName(kSchools[school])).append(".");
  for (Question question : comparison.questions) {
    const QuestionRow& row = RowOf(question);
    text.append("\n").append(row.title).append(": ").append(AnswerLine(row, school)).append(".");
  }
  return text;
}

// Every school's answer to each question the entries raise.
std::string AllSchoolsLines(const Comparison& comparison) {
  if (comparison.questions.empty()) return "لا تختلف المذاهب الأربعة في زكاة ما أُدخل.";
  std::string text;
  for (Question question : comparison.questions) {
    const QuestionRow& row = RowOf(question);
    if (!text.empty()) text.append("\n");
    text.append(row.title).append(":");
    for (std::size_t school = 0; school < kSchools.size(); ++school) {
      text.append("\n").append(SchoolName(kSchools[school])).append(": ");
      text.append(AnswerLine(row, school)).append(".");
    }
  }
  return text;
}

// A row of the comparison: each school's cell, marked where it differs from what most schools
// give; with two against two every cell is marked, and with two beside two others apart, those
// two are not.
template <class Value>
ReportRow ComparisonRow(std::string_view name, const std::array<Value, 4>& values,
                        const std::array<std::string, 4>& texts) {
  ReportRow row;
  row[0] = name;
  const auto count = [&values](const Value& value) {
    return static_cast<std::size_t>(std::ranges::count(values, value));
  };
  std::size_t most = 0;
  for (const Value& value : values) most = std::max(most, count(value));
  const bool twoAgainstTwo =
      std::ranges::all_of(values, [&](const Value& v) { return count(v) * 2 == values.size(); });
  for (std::size_t s = 0; s < values.size(); ++s) {
    const bool marked = count(values[s]) < most || twoAgainstTwo;
    row[s + 1] = texts[s] + (marked ? std::string(kDiffersMark) : std::string());
  }
  return row;
}

void AddComparison(std::span<const KindEntry> kinds, const Comparison& comparison, Report& report) {
  report.comparisonTitle = kComparisonTitle;
  report.comparisonHeads[0] = kKindHeads[0];
  for (std::size_t s = 0; s < kSchools.size(); ++s) {
    report.comparisonHeads[s + 1] = SchoolName(kSchools[s]);
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i].rule == NisabRule::PerPerson) continue;
    std::array<SchoolFigure, 4> figures;
    std::array<std::string, 4> texts;
    // A kind with nothing entered has a dash, as in the kinds table.
    const bool empty = report.rows[i][1] == kDash && report.rows[i][3] == kDash;
    for (std::size_t s = 0; s < kSchools.size(); ++s) {
      figures[s] = comparison.views[s].kinds[i];
      texts[s] = empty ? std::string(kDash) : FigureText(figures[s]);
    }
    report.comparisonRows.push_back(ComparisonRow(kinds[i].name, figures, texts));
  }
  std::array<Exact, 4> debts;
  std::array<std::string, 4> debtsTexts;
  std::array<std::string, 4> totals;
  for (std::size_t s = 0; s < kSchools.size(); ++s) {
    const SchoolView& view = comparison.views[s];
    debts[s] = view.debts;
    debtsTexts[s] = FormatMoney(view.debts);
    totals[s] = FormatMoney(view.total) + (view.owedInKind ? "، وأنعام عيناً" : "") +
                (view.unknown ? "، وبعضه بانتظار سعر" : "");
    if (!report.comparisonTotals.empty()) report.comparisonTotals += "، ";
    report.comparisonTotals += std::string(SchoolName(kSchools[s])) + " " + FormatMoney(view.total);
  }
  report.comparisonRows.push_back(ComparisonRow(kDebtsName, debts, debtsTexts));
  report.comparisonRows.push_back(ComparisonRow(kGrandTotalCaption, totals, totals));
  report.comparisonLegend = std::string(kDiffersMark.substr(1)) +
                            " رقم يخالف فيه المذهب أكثر المذاهب، أو تنقسم فيه المذاهب نصفين.";
}

// A kind's note in a school's view: whether that school takes zakat from it.
std::string SchoolNote(const KindEntry& kind, const SchoolFigure& figure) {
  if (!figure.inKind.empty()) return figure.inKind;
  if (!figure.money) return "بانتظار سعر يُحسب به";
  if (figure.money->sign() == 0) return "لا تجب على هذا القول";
  return kind.rule == NisabRule::Money ? "تجب: بلغ مجموعها النصاب على هذا القول"
                                       : "تجب على هذا القول";
}

// A school's own reckoning in the kinds table: its figure for each kind, its debts and total.
void ShowSchool(std::span<const KindEntry> kinds, const Exact& typedDebts,
                const Comparison& comparison, std::size_t school, Report& report) {
  const SchoolView& view = comparison.views[school];
  const auto positive = [](const std::optional<Exact>& value) {
    return value && value->sign() > 0;
  };
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const SchoolFigure& figure = view.kinds[i];
    // A kind the majority's figures leave empty, gold all worn say, may owe in this school.
    const bool owes = positive(view.amounts[i]) || positive(figure.money) || !figure.inKind.empty();
    if (kinds[i].rule == NisabRule::PerPerson || kinds[i].behind ||
        (report.rows[i][3] == kDash && !owes)) {
      continue;
    }
    const bool inKindOnly = !figure.inKind.empty() && !(figure.money && figure.money->sign() > 0);
    // What the school reckons the zakat on: the money without what it exempts, the harvest
    // without what the debts take off it.
    if (kinds[i].rule == NisabRule::Money || kinds[i].rule == NisabRule::Crops) {
      report.rows[i][1] = Figure(view.amounts[i]);
    }
    report.rows[i][3] = inKindOnly ? std::string(kInKind) : Figure(figure.money);
    report.rows[i][4] = SchoolNote(kinds[i], figure);
  }
  ReportRow& debts = report.rows.back();
  if (debts[1] != kDash) {
    debts[3] = FormatMoney(view.debts);
    // The school's answer on debts is given whole with its source under the table.
    debts[4] = view.debtsOffMoney.sign() == 0 ? "لم تُحسم من النقود على هذا القول"
               : view.debtsOffMoney < typedDebts
                   ? "حُسم منها " + FormatMoney(view.debtsOffMoney) + " من النقود على هذا القول"
                   : "حُسمت من النقود على هذا القول";
  }
  report.verdict = SchoolLines(comparison, school);
  report.grandTotal = FormatMoney(view.total);
  report.inKind.clear();
  for (const SchoolFigure& figure : view.kinds) {
    if (figure.inKind.empty() || (figure.money && figure.money->sign() > 0)) continue;
    if (!report.inKind.empty()) report.inKind += kDueItemSeparator;
    report.inKind += figure.inKind;
  }
}

// The rikaz and minerals in the majority's figures: what three schools or four take, when as
// many agree on what the find is, at their rate; the kinds on which they split two and two or
// further are left as their panels reckon them.
struct MajorityOnFinds {
  std::vector<std::size_t> taken;  // kinds now at the majority's figure
  std::vector<std::string> split;  // the names of those with no majority
};

MajorityOnFinds TakeTheMajorityOnFinds(const Comparison& comparison, RikazFind find,
                                       std::vector<KindEntry>& kinds) {
  MajorityOnFinds result;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i].rule != NisabRule::None || !comparison.differs[i]) continue;
    std::optional<std::size_t> agreeing;
    for (std::size_t s = 0; s < comparison.views.size(); ++s) {
      const auto same = std::ranges::count_if(comparison.views, [&](const SchoolView& other) {
        return other.kinds[i] == comparison.views[s].kinds[i];
      });
      if (same >= 3) agreeing = s;
    }
    const SchoolFigure* agreed = agreeing ? &comparison.views[*agreeing].kinds[i] : nullptr;
    if (agreed == nullptr || !agreed->money) {
      result.split.push_back(kinds[i].name);
      continue;
    }
    kinds[i].zakat = agreed->money;
    if (const std::optional<double> rate = FindRate(find, kSchools[*agreeing])) {
      kinds[i].rates = {*rate};
    }
    result.taken.push_back(i);
  }
  return result;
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
  DisputedEntries disputed = input.disputed;
  disputed.goldPrice = input.goldPrice;
  disputed.silverPrice = input.silverPrice;
  const Holdings holdings = {.kinds = input.kinds,
                             .nisab = nisab,
                             .debts = input.debts.value_or(Exact()),
                             .cropsKg = input.cropsKg};
  const Comparison comparison = CompareSchools(holdings, disputed);
  // The majority do not count worn jewellery.
  std::vector<KindEntry> kinds = ExemptingWornJewellery(input.kinds, disputed);
  const MajorityOnFinds finds = TakeTheMajorityOnFinds(comparison, disputed.rikaz, kinds);
  Holdings majority = holdings;
  majority.kinds = kinds;
  const Verdict verdict = Judge(majority);
  Report report;
  report.title = kSummaryTitle;
  report.date = "التاريخ: " + GregorianText(input.date.gregorian) + "، الموافق " +
                HijriText(input.date.hijri);
  report.hijriNote = kHijriNote;
  report.goldPrice = PriceLine("سعر جرام الذهب الخالص", input.goldPrice);
  report.silverPrice = PriceLine("سعر جرام الفضة", input.silverPrice);
  report.nisab = NisabLine(nisab, input.standard);
  std::ranges::copy(kKindHeads, report.heads.begin());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    report.rows.push_back(Row(kinds[i], verdict.kinds[i]));
  }
  report.rows.push_back(DebtsRow(verdict));
  report.verdict = VerdictText(kinds, verdict, nisab);
  if (disputed.wornJewelleryGrams.sign() > 0) {
    report.verdict += " وأُخرج من الذهب الحلي الملبوس، " + Grams(disputed.wornJewelleryGrams) +
                      " جراماً، إذ لا زكاة فيه عند الجمهور.";
  }
  report.grandTotalCaption = kGrandTotalCaption;
  report.grandTotal = FormatMoney(verdict.grandTotal);
  report.majorityTotal = verdict.grandTotal;
  for (std::size_t s = 0; s < kSchools.size(); ++s) {
    report.schoolTotals[s] = comparison.views[s].total;
  }
  if (verdict.owedInKind) report.inKind = InKindWords(input.kinds, verdict.kinds);
  if (verdict.perPerson.sign() != 0) {
    report.perPerson = "ويجب عن الأشخاص، خارج زكاة المال وإجماليها: " +
                       PerPersonNames(input.kinds, verdict.kinds) + " " +
                       FormatMoney(verdict.perPerson);
  }
  report.inputsHeading = kInputsHeading;
  report.inputs = Inputs(input.kinds);
  report.footer = "Mirvalen " MIRVALEN_VERSION;
  const bool mine = disputed.rikaz == RikazFind::MineOfGold ||
                    disputed.rikaz == RikazFind::MineOfSilver ||
                    disputed.rikaz == RikazFind::MineThatMelts ||
                    disputed.rikaz == RikazFind::MineThatDoesNotMelt;
  for (std::size_t i : finds.taken) {
    if (mine && report.rows[i][4].starts_with("تجب")) {
      report.rows[i][4] = "تجب في المعدن إذا بلغ النصاب، على قول الجمهور";
    }
  }
  for (const std::string& kind : finds.split) {
    report.verdict += " واختلفت المذاهب في " + kind +
                      " على ما اخترت أنه، فلا قول فيه لجمهورها، فحُسب كما تحسبه لوحته؛ وانظر "
                      "مقارنة المذاهب.";
  }
  if (input.view == SummaryView::Majority) return report;
  if (input.view == SummaryView::Comparison) {
    report.schools = AllSchoolsLines(comparison);
    AddComparison(input.kinds, comparison, report);
  } else {
    ShowSchool(input.kinds, holdings.debts, comparison, SchoolIndex(input.view), report);
    report.schools = report.verdict;
  }
  return report;
}

std::optional<Exact> TotalOfView(const Report& report, SummaryView view) {
  if (view == SummaryView::Comparison) return std::nullopt;
  if (view == SummaryView::Majority) return report.majorityTotal;
  return report.schoolTotals[SchoolIndex(view)];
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
  if (!report.comparisonRows.empty()) {
    line(report.comparisonTitle);
    line(Cells(report.comparisonHeads));
    for (const ReportRow& row : report.comparisonRows) line(Cells(row));
    line(report.comparisonLegend);
    line(report.schools);
    line({});
  }
  line(report.footer);
  return text;
}

std::string ReportFileName(const SummaryDate& date) {
  return std::string(kSummaryTitle) + " " + IsoText(date.gregorian) + ".pdf";
}

}  // namespace mirvalen
