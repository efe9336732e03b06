#include "summary/form4.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "fields/label_style.h"
#include "fields/number_text.h"

namespace mirvalen {

namespace {

constexpr int kWidth = 9000;
constexpr int kMargin = 120;
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kLine = 285;
// Under the nisab, the entries only the schools' disputes ask for, then the choice of view.
constexpr int kDisputedTop = 2760;
constexpr int kDisputedHeight = 1560;
constexpr int kViewTop = kDisputedTop + kDisputedHeight + 90;
constexpr int kViewHeight = 540;
constexpr int kTableTop = kViewTop + kViewHeight + 90;
constexpr int kHeadTop = 300;
constexpr int kRowPitch = 300;
constexpr int kVerdictHeight = 1140;  // four lines
constexpr int kTotalHeight = 435;
constexpr int kButtonHeight = 435;
constexpr int kCellLine = 255;  // a cell's height, and what a further line of a note adds
constexpr std::string_view kKindsTable = "summary.kinds";
constexpr std::string_view kComparisonTable = "summary.comparison";
constexpr std::string_view kKindsTableName = "summary.kindsTable";
constexpr std::string_view kComparisonTableName = "summary.comparisonTable";

constexpr int kNoteColumn = 4;
// The table's columns from the right, where reading starts: kind, amount, rate, zakat, note.
constexpr std::array<ColumnSpec, kReportColumns> kKindsColumns = {{
    {kKindHeads[0], 1440},
    {kKindHeads[1], 1500},
    {kKindHeads[2], 1140},
    {kKindHeads[3], 1500},
    {kKindHeads[4], 2700},
}};
// The comparison's columns from the right: the kind, then the four schools.
constexpr std::array<ColumnSpec, kReportColumns> kComparisonColumns = {{
    {kKindHeads[0], 1440},
    {SchoolName(School::Hanafi), 1740},
    {SchoolName(School::Maliki), 1740},
    {SchoolName(School::Shafii), 1740},
    {SchoolName(School::Hanbali), 1740},
}};
// Where each table stands in its frame, below the frame's caption: from the right of the first
// column to the left of the last.
constexpr int kKindsTableLeft = 240;
constexpr int kComparisonTableLeft = 120;

constexpr std::string_view kTabOrder[] = {
    "summary.goldPrice",
    "summary.silverPrice",
    "summary.debts",
    "summary.cropsKg",
    "summary.standard.gold",
    "summary.standard.silver",
    "summary.standard.lower",
    "summary.wornJewellery",
    "summary.wornCarat",
    "summary.partner.camels",
    "summary.partner.cattle",
    "summary.partner.sheep",
    "summary.find.treasureOfGold",
    "summary.find.treasureOfSilver",
    "summary.find.treasureOfOther",
    "summary.find.mineOfGold",
    "summary.find.mineOfSilver",
    "summary.find.mineThatMelts",
    "summary.find.mineThatDoesNotMelt",
    "summary.view.majority",
    "summary.view.hanafi",
    "summary.view.maliki",
    "summary.view.shafii",
    "summary.view.hanbali",
    "summary.view.comparison",
    "summary.kindsTable",
    "summary.comparisonTable",
    "summary.verdict",
    "summary.schools",
    "summary.grandTotal",
    "summary.print",
    "summary.savePdf",
    "summary.copy",
    "summary.saveInBook",
    "summary.close",
};

// Where the standards' options stand, in the order of the NisabStandard values.
constexpr std::array<std::string_view, 3> kStandardOptions = {
    "summary.standard.gold", "summary.standard.silver", "summary.standard.lower"};
// The finds' options, in the order of the RikazFind values, and the views', of SummaryView.
constexpr std::array<std::string_view, 7> kFindOptions = {
    "summary.find.treasureOfGold",      "summary.find.treasureOfOther",
    "summary.find.mineOfGold",          "summary.find.mineThatMelts",
    "summary.find.mineThatDoesNotMelt", "summary.find.treasureOfSilver",
    "summary.find.mineOfSilver"};
constexpr std::array<std::string_view, 6> kViewOptions = {
    "summary.view.majority", "summary.view.hanafi",  "summary.view.maliki",
    "summary.view.shafii",   "summary.view.hanbali", "summary.view.comparison"};
// The partner's head in a mixed herd: camels, cattle, sheep.
constexpr std::array<std::string_view, 3> kPartnerFields = {
    "summary.partner.camels", "summary.partner.cattle", "summary.partner.sheep"};

constexpr std::string_view kJewelleryTip =
    "وزن الحلي المباح الذي يُلبس: لا زكاة فيه عند الجمهور، ويزكى عند الحنفية";
constexpr std::string_view kCaratTip =
    "عيار الحلي الملبوس: 24 للذهب الخالص، و21 أو 18 لما خالطه غيره";
constexpr int kPureCarat = 24;
constexpr std::string_view kPartnerTip =
    "ما يملكه شريك خلط ماشيته بماشيتك في المرعى والمراح طوال الحول";

// The lines a kind's note takes: one, or one for each item of a due named in words.
int NoteLines(const KindEntry& kind) {
  int lines = 1;
  for (std::size_t at = kind.dueInWords.find(kDueItemSeparator); at != std::string::npos;
       at = kind.dueInWords.find(kDueItemSeparator, at + kDueItemSeparator.size())) {
    ++lines;
  }
  return lines;
}

// A note as its cell shows it: a due named in words with an item a line.
std::string OneItemALine(std::string note) {
  for (std::size_t at = note.find(kDueItemSeparator); at != std::string::npos;
       at = note.find(kDueItemSeparator, at)) {
    note.replace(at, kDueItemSeparator.size(), "؛\n");
  }
  return note;
}

// The height of a table's frame, in twips, for the heads, a row for each kind it lists (a herd's
// animals in words a line an item) and the rows that follow the kinds; a table taller than its
// frame scrolls.
int FrameHeight(const std::vector<KindEntry>& kinds, bool withPersons, int rowsAfter) {
  int height = kHeadTop + kRowPitch;
  for (const KindEntry& kind : kinds) {
    if (kind.rule == NisabRule::PerPerson && !withPersons) continue;
    height += kRowPitch + (NoteLines(kind) - 1) * kCellLine;
  }
  return height + rowsAfter * kRowPitch + kMargin;
}

// A table of the given columns that fills its frame below the frame's caption.
ControlSpec TableIn(std::string_view name, std::string_view frame,
                    std::span<const ColumnSpec> columns, int left, int frameHeight) {
  return HeadedTable(name, frame, columns, left, kHeadTop, frameHeight - kHeadTop - kMargin);
}

ControlSpec Emphasised(ControlSpec row) {
  row.emphasised = true;
  return row;
}

constexpr HandlerRow<Form4> kHandlers[] = {
    {"summary.goldPrice", &Form4::onGoldPriceChange},
    {"summary.silverPrice", &Form4::onSilverPriceChange},
    {"summary.debts", &Form4::onDebtsChange},
    {"summary.cropsKg", &Form4::onCropsKgChange},
    {"summary.standard.gold", &Form4::onGoldStandard},
    {"summary.standard.silver", &Form4::onSilverStandard},
    {"summary.standard.lower", &Form4::onLowerStandard},
    {"summary.wornJewellery", &Form4::onWornJewelleryChange},
    {"summary.wornCarat", &Form4::onWornCaratChange},
    {"summary.partner.camels", &Form4::onPartnerCamelsChange},
    {"summary.partner.cattle", &Form4::onPartnerCattleChange},
    {"summary.partner.sheep", &Form4::onPartnerSheepChange},
    {"summary.find.treasureOfGold", &Form4::onTreasureOfGold},
    {"summary.find.treasureOfOther", &Form4::onTreasureOfOther},
    {"summary.find.mineOfGold", &Form4::onMineOfGold},
    {"summary.find.mineThatMelts", &Form4::onMineThatMelts},
    {"summary.find.mineThatDoesNotMelt", &Form4::onMineThatDoesNotMelt},
    {"summary.find.treasureOfSilver", &Form4::onTreasureOfSilver},
    {"summary.find.mineOfSilver", &Form4::onMineOfSilver},
    {"summary.view.majority", &Form4::onMajorityView},
    {"summary.view.hanafi", &Form4::onHanafiView},
    {"summary.view.maliki", &Form4::onMalikiView},
    {"summary.view.shafii", &Form4::onShafiiView},
    {"summary.view.hanbali", &Form4::onHanbaliView},
    {"summary.view.comparison", &Form4::onComparisonView},
    {"summary.print", &Form4::onPrint},
    {"summary.savePdf", &Form4::onSavePdf},
    {"summary.copy", &Form4::onCopy},
    {"summary.close", &Form4::onClose},
    {"summary.saveInBook", &Form4::onSaveInBook},
};

}  // namespace

SummaryLayout::SummaryLayout(const KeptPrices& prices, const std::vector<KindEntry>& kinds) {
  // The kinds and the debts; the comparison, of the kinds due on wealth, the debts and the total.
  const int kindsHeight = FrameHeight(kinds, true, 1);
  const int comparisonHeight = FrameHeight(kinds, false, 2);
  // The kinds table and the comparison take turns in one place.
  const int tablesHeight = std::max(kindsHeight, comparisonHeight);
  const int verdictTop = kTableTop + tablesHeight + kMargin;
  const int totalTop = verdictTop + kVerdictHeight + kMargin;
  // What is due for persons has a line of its own under the grand total, when a kind can be.
  const bool perPerson = std::ranges::any_of(
      kinds, [](const KindEntry& kind) { return kind.rule == NisabRule::PerPerson; });
  const int apartTop = totalTop + kTotalHeight + kMargin;
  const int buttonTop = apartTop + (perPerson ? kLine + kMargin : 0);
  const int savedTop = buttonTop + kButtonHeight + kMargin;
  const std::string_view gold = layoutTexts_.emplace_back(prices.gold);
  const std::string_view silver = layoutTexts_.emplace_back(prices.silver);
  const std::string_view debts = layoutTexts_.emplace_back(prices.debts);
  const std::string_view cropsKg = layoutTexts_.emplace_back(prices.cropsKg);
  const std::string_view jewellery = layoutTexts_.emplace_back(prices.wornJewellery);
  const std::string_view carat = layoutTexts_.emplace_back(prices.wornCarat);
  std::array<std::string_view, 3> partners;
  for (std::size_t i = 0; i < partners.size(); ++i) {
    partners[i] = layoutTexts_.emplace_back(prices.partnerHeads[i]);
  }
  const auto tip = [](ControlSpec row, std::string_view tooltip) {
    row.tooltip = tooltip;
    return row;
  };
  const auto hidden = [](ControlSpec row) {
    row.hidden = true;
    return row;
  };
  const auto longText = [](ControlSpec row) {
    row.longText = true;
    return row;
  };
  // Each control's line is given for when the window is laid out by lines; until a word-wrapped
  // verdict there takes no more height than its lines, the window stands at its twips.
  layoutRows_ = {
      FillingLine(0, LabelRow("summary.date", {}, {}, {kMargin, 120, kInnerWidth, kLine})),
      FillingLine(1, LabelRow("summary.hijriNote", {}, {}, {kMargin, 405, kInnerWidth, 255})),
      OnLine(2, FrameRow("summary.nisabFrame", {}, "النصاب :", {kMargin, 720, kInnerWidth, 1935})),
      OnLine(0, LabelRow("summary.goldPriceCaption", "summary.nisabFrame",
                         "سعر جرام الذهب الخالص =", {6360, 360, 2160, 255})),
      OnLine(0, Named(TextBoxRow("summary.goldPrice", "summary.nisabFrame", gold,
                                 {4920, 330, 1335, kLine}),
                      "سعر جرام الذهب الخالص")),
      OnLine(0, LabelRow("summary.silverPriceCaption", "summary.nisabFrame",
                         "سعر جرام الفضة =", {6360, 720, 2160, 255})),
      OnLine(0, Named(TextBoxRow("summary.silverPrice", "summary.nisabFrame", silver,
                                 {4920, 690, 1335, kLine}),
                      "سعر جرام الفضة")),
      OnLine(1, LabelRow("summary.standardCaption", "summary.nisabFrame",
                         "معيار النصاب :", {3000, 330, 1560, 255})),
      OnLine(1, OptionRow("summary.standard.gold", "summary.nisabFrame", "الذهب (85 جراماً)",
                          {240, 300, 2640, 255})),
      OnLine(1, OptionRow("summary.standard.silver", "summary.nisabFrame", "الفضة (595 جراماً)",
                          {240, 570, 2640, 255})),
      OnLine(1, OptionRow("summary.standard.lower", "summary.nisabFrame", "الأقل منهما",
                          {240, 840, 2640, 255})),
      OnLine(2, LabelRow("summary.debtsCaption", "summary.nisabFrame",
                         "ديون حالة عليك =", {6360, 1200, 2160, 255})),
      OnLine(2, Named(TextBoxRow("summary.debts", "summary.nisabFrame", debts,
                                 {4920, 1170, 1335, kLine}),
                      "ديون حالة عليك")),
      OnLine(2, LabelRow("summary.cropsKgCaption", "summary.nisabFrame",
                         "وزن المحصول بالكيلوجرام =", {2400, 1200, 2400, 255})),
      OnLine(2, Named(TextBoxRow("summary.cropsKg", "summary.nisabFrame", cropsKg,
                                 {960, 1170, 1335, kLine}),
                      "وزن المحصول بالكيلوجرام")),
      FillingLine(
          3, LabelRow("summary.nisabLine", "summary.nisabFrame", {}, {240, 1560, 8280, kLine})),
      OnLine(3, FrameRow("summary.disputedFrame", {},
                         "ما تختلف فيه المذاهب (اختياري، صفر إن لم يكن) :",
                         {kMargin, kDisputedTop, kInnerWidth, kDisputedHeight})),
      OnLine(0, LabelRow("summary.wornJewelleryCaption", "summary.disputedFrame",
                         "حلي ذهب ملبوس بالجرام =", {6360, 330, 2160, 255})),
      OnLine(0, tip(Named(TextBoxRow("summary.wornJewellery", "summary.disputedFrame", jewellery,
                                     {5520, 300, 780, kLine}),
                          "حلي ذهب ملبوس بالجرام"),
                    kJewelleryTip)),
      OnLine(0, LabelRow("summary.wornCaratCaption", "summary.disputedFrame", "عياره",
                         {5070, 330, 420, 255})),
      OnLine(0, tip(Named(TextBoxRow("summary.wornCarat", "summary.disputedFrame", carat,
                                     {4560, 300, 480, kLine}),
                          "عيار الحلي الملبوس"),
                    kCaratTip)),
      OnLine(1, LabelRow("summary.partnerCaption", "summary.disputedFrame",
                         "رؤوس الخليط :", {3120, 330, 1380, 255})),
      OnLine(1, LabelRow("summary.partner.camelsCaption", "summary.disputedFrame", "إبل",
                         {2820, 330, 360, 255})),
      OnLine(1, tip(Named(TextBoxRow("summary.partner.camels", "summary.disputedFrame", partners[0],
                                     {2190, 300, 570, kLine}),
                          "رؤوس الشريك في الخلطة - الإبل"),
                    kPartnerTip)),
      OnLine(1, LabelRow("summary.partner.cattleCaption", "summary.disputedFrame", "بقر",
                         {1770, 330, 360, 255})),
      OnLine(1, tip(Named(TextBoxRow("summary.partner.cattle", "summary.disputedFrame", partners[1],
                                     {1140, 300, 570, kLine}),
                          "رؤوس الشريك في الخلطة - البقر"),
                    kPartnerTip)),
      OnLine(1, LabelRow("summary.partner.sheepCaption", "summary.disputedFrame", "غنم",
                         {720, 330, 360, 255})),
      OnLine(1, tip(Named(TextBoxRow("summary.partner.sheep", "summary.disputedFrame", partners[2],
                                     {90, 300, 570, kLine}),
                          "رؤوس الشريك في الخلطة - الغنم"),
                    kPartnerTip)),
      // Treasures on the first line, mines on the second.
      OnLine(2, FrameRow("summary.findFrame", "summary.disputedFrame",
                         "ما في لوحة الركاز والمعدن :", {120, 630, 8520, 840})),
      OnLine(0, tip(OptionRow("summary.find.treasureOfGold", "summary.findFrame", "ركاز ذهب",
                              {6900, 255, 1560, 255}),
                    "دفين الجاهلية من الذهب")),
      OnLine(0, tip(OptionRow("summary.find.treasureOfSilver", "summary.findFrame", "ركاز فضة",
                              {5280, 255, 1560, 255}),
                    "دفين الجاهلية من الفضة")),
      OnLine(0, tip(OptionRow("summary.find.treasureOfOther", "summary.findFrame", "ركاز غيرهما",
                              {3360, 255, 1860, 255}),
                    "دفين الجاهلية من غير الذهب والفضة: آنية أو جواهر أو آثار")),
      OnLine(1, tip(OptionRow("summary.find.mineOfGold", "summary.findFrame", "معدن ذهب",
                              {6900, 525, 1560, 255}),
                    "ما يستخرج من معدن الذهب")),
      OnLine(1, tip(OptionRow("summary.find.mineOfSilver", "summary.findFrame", "معدن فضة",
                              {5280, 525, 1560, 255}),
                    "ما يستخرج من معدن الفضة")),
      OnLine(1, tip(OptionRow("summary.find.mineThatMelts", "summary.findFrame", "معدن كالحديد",
                              {3360, 525, 1860, 255}),
                    "معدن ينطبع بالنار: الحديد والنحاس والرصاص ونحوها")),
      OnLine(1, tip(OptionRow("summary.find.mineThatDoesNotMelt", "summary.findFrame",
                              "معدن كالنفط", {1440, 525, 1860, 255}),
                    "معدن لا ينطبع بالنار: النفط والملح والأحجار ونحوها")),
      OnLine(4, FrameRow("summary.viewFrame", {},
                         "العرض :", {kMargin, kViewTop, kInnerWidth, kViewHeight})),
      OnLine(0, OptionRow("summary.view.majority", "summary.viewFrame", "الجمهور",
                          {7320, 225, 1320, 255})),
      OnLine(0, OptionRow("summary.view.hanafi", "summary.viewFrame", SchoolName(School::Hanafi),
                          {6000, 225, 1260, 255})),
      OnLine(0, OptionRow("summary.view.maliki", "summary.viewFrame", SchoolName(School::Maliki),
                          {4680, 225, 1260, 255})),
      OnLine(0, OptionRow("summary.view.shafii", "summary.viewFrame", SchoolName(School::Shafii),
                          {3360, 225, 1260, 255})),
      OnLine(0, OptionRow("summary.view.hanbali", "summary.viewFrame", SchoolName(School::Hanbali),
                          {2040, 225, 1260, 255})),
      OnLine(0, OptionRow("summary.view.comparison", "summary.viewFrame", kComparisonTitle,
                          {240, 225, 1740, 255})),
      // The kinds table, read as a table: the keyboard reaches it after the view.
      OnLine(5, FrameRow(kKindsTable, {},
                         "أنواع المال :", {kMargin, kTableTop, kInnerWidth, kindsHeight})),
      OnLine(0, TableIn(kKindsTableName, kKindsTable, kKindsColumns, kKindsTableLeft, kindsHeight)),
      OnLine(5, hidden(FrameRow(kComparisonTable, {}, "مقارنة المذاهب :",
                                {kMargin, kTableTop, kInnerWidth, comparisonHeight}))),
      OnLine(0, TableIn(kComparisonTableName, kComparisonTable, kComparisonColumns,
                        kComparisonTableLeft, comparisonHeight)),
      // The grand total and the verdict are results the keyboard reaches and a screen reader
      // hears when they change; F2 goes to the first of them, the total.
      OnLine(7,
             LabelRow("summary.grandTotalCaption", {}, {}, {5400, totalTop, 3480, kTotalHeight})),
      OnLine(7, Announced(Named(Emphasised(LabelRow("summary.grandTotal", {}, {},
                                                    {kMargin, totalTop, 5160, kTotalHeight})),
                                kGrandTotalCaption))),
      FillingLine(6, Announced(Named(LabelRow("summary.verdict", {}, {},
                                              {kMargin, verdictTop, kInnerWidth, kVerdictHeight}),
                                     "الحكم"))),
      // A school's view and the comparison give the schools' answers and sources instead of the
      // verdict, at length.
      FillingLine(
          6, hidden(longText(Named(LabelRow("summary.schools", {}, {},
                                            {kMargin, verdictTop, kInnerWidth, kVerdictHeight}),
                                   "أقوال المذاهب")))),
      OnLine(9, ButtonRow("summary.print", {}, "طباعة", {7215, buttonTop, 1440, kButtonHeight})),
      OnLine(9,
             ButtonRow("summary.savePdf", {}, "حفظ PDF", {5532, buttonTop, 1440, kButtonHeight})),
      OnLine(9, ButtonRow("summary.copy", {}, "نسخ", {3848, buttonTop, 1440, kButtonHeight})),
      OnLine(9, ButtonRow("summary.saveInBook", {}, "حفظ في السجل",
                          {2164, buttonTop, 1440, kButtonHeight})),
      OnLine(9, ButtonRow("summary.close", {}, "إغلاق", {480, buttonTop, 1440, kButtonHeight})),
      FillingLine(10,
                  LabelRow("summary.savedLine", {}, {}, {kMargin, savedTop, kInnerWidth, kLine})),
  };
  if (perPerson) {
    layoutRows_.push_back(FillingLine(
        8, LabelRow("summary.perPerson", {}, {}, {kMargin, apartTop, kInnerWidth, kLine})));
  }
  perPersonLine_ = perPerson;
  layoutWindow_ = {.name = "Form4",
                   .id = WindowId::Summary,
                   .caption = "Mirvalen - ملخص الزكاة",
                   .clientWidth = kWidth,
                   .clientHeight = savedTop + kLine + kMargin,
                   .style = WindowStyle::ScrollingDialog,
                   .hasIcon = true,
                   .tabOrder = kTabOrder};
}

Form4::Form4(MessageSink& sink, Platform& platform, ReportDevices& devices, KeptPrices& prices,
             std::vector<KindEntry> kinds, YearKeeper* keeper)
    : SummaryLayout(prices, kinds),
      Form(layoutWindow_, {layoutRows_}, sink),
      platform_(platform),
      devices_(devices),
      prices_(prices),
      kinds_(std::move(kinds)),
      keeper_(keeper),
      date_(devices.today()) {
  bind<Form4>(*this, kHandlers);
  onLeave([this] { Form_Leave(); });
  if (keeper_ == nullptr) hide("summary.saveInBook");
  if (keeper_ != nullptr) setCaption("summary.savedLine", keeper_->reminder());
  Form_Load();
}

std::array<std::string_view, 3> Form4::ChosenOptions(const KeptPrices& kept) {
  return {kStandardOptions[static_cast<std::size_t>(kept.standard)],
          kFindOptions[static_cast<std::size_t>(kept.rikaz)],
          kViewOptions[static_cast<std::size_t>(kept.view)]};
}

bool Form4::KeepChoice(std::string_view option, KeptPrices& kept) {
  const auto keep = [option](const auto& options, auto& choice) {
    const auto found = std::ranges::find(options, option);
    if (found == options.end()) return false;
    choice = static_cast<std::remove_reference_t<decltype(choice)>>(found - options.begin());
    return true;
  };
  return keep(kStandardOptions, kept.standard) || keep(kFindOptions, kept.rikaz) ||
         keep(kViewOptions, kept.view);
}

void Form4::Form_Load() {
  click(kFindOptions[static_cast<std::size_t>(prices_.rikaz)]);
  click(kViewOptions[static_cast<std::size_t>(prices_.view)]);
  click(kStandardOptions[static_cast<std::size_t>(prices_.standard)]);
}

void Form4::onGoldPriceChange() {
  changePrice("summary.goldPrice", prices_.gold);
}

void Form4::onSilverPriceChange() {
  changePrice("summary.silverPrice", prices_.silver);
}

void Form4::onDebtsChange() {
  changePrice("summary.debts", prices_.debts);
}

void Form4::onCropsKgChange() {
  changePrice("summary.cropsKg", prices_.cropsKg);
}

void Form4::onWornJewelleryChange() {
  changePrice("summary.wornJewellery", prices_.wornJewellery);
}

// The carat is judged when the user leaves it, with a message of its own.
void Form4::onWornCaratChange() {
  prices_.wornCarat = text("summary.wornCarat");
  refresh();
}

// The worn jewellery's carat is from above nothing to 24, and what it holds of pure gold no more
// than the gold rows hold: refused when the user leaves the field, not shown as a dash.
void Form4::Form_Leave() {
  const std::optional<Exact> carat = Exact::Read(text("summary.wornCarat"));
  if (!carat || carat->sign() <= 0 || *carat > Exact::Whole(kPureCarat)) {
    ShowMessage(kCaratMessage, MessageKind::Information, kProgramTitle);
    write("summary.wornCarat", std::to_string(kPureCarat));
    requestFocus("summary.wornCarat");
    return;
  }
  Exact held;
  for (const KindEntry& kind : kinds_) {
    if (kind.metal == Metal::Gold && kind.rule == NisabRule::Money && kind.pureGrams) {
      held = held + *kind.pureGrams;
    }
  }
  if (disputed().wornJewelleryGrams > held) {
    ShowMessage(kMoreWornThanHeldMessage, MessageKind::Information, kProgramTitle);
    write("summary.wornJewellery", kZeroText);
    requestFocus("summary.wornJewellery");
  }
}

void Form4::onPartnerCamelsChange() {
  changeCount("summary.partner.camels", prices_.partnerHeads[0]);
}

void Form4::onPartnerCattleChange() {
  changeCount("summary.partner.cattle", prices_.partnerHeads[1]);
}

void Form4::onPartnerSheepChange() {
  changeCount("summary.partner.sheep", prices_.partnerHeads[2]);
}

// A number of head: a whole number from 0, as the livestock panel takes it.
void Form4::changeCount(std::string_view field, std::string& kept) {
  if (rejectInvalidEntry(field, [](std::string_view typed) {
        return IsWholeCount(typed, static_cast<double>(kMaxHeadCount));
      })) {
    return;
  }
  kept = text(field);
  refresh();
}

// A price is an amount field: a text that is not a number is refused and the field set to 0,
// which runs this handler again, nested, and keeps that.
void Form4::changePrice(std::string_view field, std::string& kept) {
  if (rejectInvalidEntry(field)) return;
  kept = text(field);
  refresh();
}

void Form4::onGoldStandard() {
  choose(NisabStandard::Gold);
}

void Form4::onSilverStandard() {
  choose(NisabStandard::Silver);
}

void Form4::onLowerStandard() {
  choose(NisabStandard::Lower);
}

void Form4::choose(NisabStandard standard) {
  prices_.standard = standard;
  refresh();
}

void Form4::onTreasureOfGold() {
  chooseFind(RikazFind::TreasureOfGold);
}

void Form4::onTreasureOfSilver() {
  chooseFind(RikazFind::TreasureOfSilver);
}

void Form4::onTreasureOfOther() {
  chooseFind(RikazFind::TreasureOfOther);
}

void Form4::onMineOfGold() {
  chooseFind(RikazFind::MineOfGold);
}

void Form4::onMineOfSilver() {
  chooseFind(RikazFind::MineOfSilver);
}

void Form4::onMineThatMelts() {
  chooseFind(RikazFind::MineThatMelts);
}

void Form4::onMineThatDoesNotMelt() {
  chooseFind(RikazFind::MineThatDoesNotMelt);
}

void Form4::chooseFind(RikazFind find) {
  prices_.rikaz = find;
  refresh();
}

void Form4::onMajorityView() {
  chooseView(SummaryView::Majority);
}

void Form4::onHanafiView() {
  chooseView(SummaryView::Hanafi);
}

void Form4::onMalikiView() {
  chooseView(SummaryView::Maliki);
}

void Form4::onShafiiView() {
  chooseView(SummaryView::Shafii);
}

void Form4::onHanbaliView() {
  chooseView(SummaryView::Hanbali);
}

void Form4::onComparisonView() {
  chooseView(SummaryView::Comparison);
}

void Form4::chooseView(SummaryView view) {
  prices_.view = view;
  refresh();
}

void Form4::onPrint() {
  if (devices_.print(report_) == DeviceOutcome::Failed) {
    ShowMessage(kPrintFailedMessage, MessageKind::Error, kProgramTitle);
  }
}

// The line under the buttons names the file of the last save; a save that fails takes it away.
void Form4::onSavePdf() {
  const SaveOutcome saved = devices_.savePdf(report_, ReportFileName(date_));
  if (saved.outcome == DeviceOutcome::Cancelled) return;
  if (saved.outcome == DeviceOutcome::Done) {
    setCaption("summary.savedLine", SavedLine(saved.file));
    return;
  }
  setCaption("summary.savedLine", {});
  ShowMessage(SaveFailedMessage(saved.failure), MessageKind::Error, kProgramTitle);
}

void Form4::onCopy() {
  devices_.copy(ReportText(report_));
}

void Form4::onClose() {
  platform_.unload(*this);
}

void Form4::onSaveInBook() {
  if (keeper_) keeper_->keepYear(*this);
}

// The entries only the disputes ask: empty or not a number is as if none.
DisputedEntries Form4::disputed() const {
  DisputedEntries entries{.rikaz = prices_.rikaz};
  // The worn weight at its carat, in grams of pure gold.
  const std::optional<Exact> jewellery = Exact::Read(text("summary.wornJewellery"));
  const std::optional<Exact> carat = Exact::Read(text("summary.wornCarat"));
  if (jewellery && jewellery->sign() > 0 && carat && carat->sign() > 0) {
    entries.wornJewelleryGrams =
        (*jewellery * std::min(*carat, Exact::Whole(kPureCarat))).dividedBy(kPureCarat);
  }
  for (std::size_t i = 0; i < kPartnerFields.size(); ++i) {
    const std::optional<double> heads = ParseStrict(text(kPartnerFields[i]));
    if (heads && *heads > 0) entries.partnerHeads[i] = static_cast<std::int64_t>(*heads);
  }
  return entries;
}

void Form4::refresh() {
  report_ = MakeReport({.kinds = kinds_,
                        .goldPrice = Exact::Read(text("summary.goldPrice")),
                        .silverPrice = Exact::Read(text("summary.silverPrice")),
                        .standard = prices_.standard,
                        .date = date_,
                        .debts = Exact::Read(text("summary.debts")),
                        .cropsKg = Exact::Read(text("summary.cropsKg")),
                        .disputed = disputed(),
                        .view = prices_.view});
  setCaption("summary.date", report_.date);
  setCaption("summary.hijriNote", report_.hijriNote);
  setCaption("summary.nisabLine", report_.nisab);
  setCaption("summary.verdict", report_.verdict);
  setCaption("summary.schools", report_.schools);
  setCaption("summary.grandTotalCaption", report_.grandTotalCaption + " =");
  if (perPersonLine_) setCaption("summary.perPerson", report_.perPerson);
  setCaption("summary.grandTotal", totalLine());
  Form::TableRows kinds;
  for (const ReportRow& row : report_.rows) {
    auto& cells = kinds.emplace_back(row.begin(), row.end());
    cells[kNoteColumn] = OneItemALine(cells[kNoteColumn]);
  }
  setRows(kKindsTableName, std::move(kinds));
  Form::TableRows comparison;
  for (const ReportRow& row : report_.comparisonRows) {
    auto& cells = comparison.emplace_back();
    for (const std::string& cell : row) cells.push_back(OneItemALine(cell));
  }
  setRows(kComparisonTableName, std::move(comparison));
  showView();
}

const std::string& Form4::kindsCell(std::size_t row, int column) const {
  return cell(kKindsTableName, row, column);
}

const std::string& Form4::comparisonCell(std::size_t row, int column) const {
  return cell(kComparisonTableName, row, column);
}

// The animals owed in kind are named in the verdict above; the total says there are some. The
// comparison gives each school's total.
std::string Form4::totalLine() const {
  if (report_.comparisonRows.empty()) {
    return report_.inKind.empty() ? report_.grandTotal : report_.grandTotal + "، وأنعام عيناً";
  }
  return report_.comparisonTotals;
}

// The kinds table and the verdict, or a school's answers, or the comparison in their place.
void Form4::showView() {
  const bool comparison = prices_.view == SummaryView::Comparison;
  const bool majority = prices_.view == SummaryView::Majority;
  for (const auto& [control, shown] :
       {std::pair{"summary.kinds", !comparison}, std::pair{"summary.comparison", comparison},
        std::pair{"summary.verdict", majority}, std::pair{"summary.schools", !majority}}) {
    if (shown) {
      show(control);
    } else {
      hide(control);
    }
  }
}

}  // namespace mirvalen
