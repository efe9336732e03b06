#include "summary/form4.h"

#include <algorithm>
#include <array>
#include <utility>

#include "panels/panel_style.h"

namespace mirvalen {

namespace {

constexpr int kWidth = 9000;
constexpr int kMargin = 120;
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kLine = 285;
constexpr int kTableTop = 2760;
constexpr int kHeadTop = 300;
constexpr int kRowPitch = 300;
constexpr int kVerdictHeight = 1140;  // four lines
constexpr int kTotalHeight = 435;
constexpr int kButtonHeight = 435;
constexpr int kCellLine = 255;  // a cell's height, and what a further line of a note adds
constexpr int kFirstCell = 15;  // the kinds table's labels are numbered from Label15

// The table's columns from the right, where reading starts: kind, amount, rate, zakat, note.
struct Column {
  int left;
  int width;
};
constexpr int kNoteColumn = 4;
constexpr std::array<Column, kReportColumns> kColumns = {
    Column{7080, 1440}, Column{5580, 1440}, Column{4560, 960},
    Column{3060, 1440}, Column{240, 2760},
};

constexpr std::string_view kTabOrder[] = {
    "Text1",  "Text2",  "Text3",  "Text4",    "Option1",  "Option2",  "Option3",
    "Frame2", "Label7", "Label9", "Command1", "Command2", "Command3", "Command4",
};

// Where the standards' options stand, in the order of the NisabStandard values.
constexpr std::array<std::string_view, 3> kStandardOptions = {"Option1", "Option2", "Option3"};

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

// The kinds table, in twips from the frame's top: each row, the heads' first, with where it
// starts and the lines its note takes, and the height of the whole.
struct TableRow {
  int top;
  int noteLines;
};
struct Table {
  std::vector<TableRow> rows;
  int height = 0;
};

Table LayTable(const std::vector<KindEntry>& kinds) {
  Table table;
  table.rows.push_back({kHeadTop, 1});
  int top = kHeadTop + kRowPitch;
  for (const KindEntry& kind : kinds) {
    table.rows.push_back({top, NoteLines(kind)});
    top += kRowPitch + (table.rows.back().noteLines - 1) * kCellLine;
  }
  table.rows.push_back({top, 1});  // the debts
  top += kRowPitch;
  table.height = top + kMargin;
  return table;
}

ControlSpec Emphasised(ControlSpec row) {
  row.emphasised = true;
  return row;
}

constexpr HandlerRow<Form4> kHandlers[] = {
    {"Text1", &Form4::Text1_Change},      {"Text2", &Form4::Text2_Change},
    {"Text3", &Form4::Text3_Change},      {"Text4", &Form4::Text4_Change},
    {"Option1", &Form4::Option1_Click},   {"Option2", &Form4::Option2_Click},
    {"Option3", &Form4::Option3_Click},   {"Command1", &Form4::Command1_Click},
    {"Command2", &Form4::Command2_Click}, {"Command3", &Form4::Command3_Click},
    {"Command4", &Form4::Command4_Click},
};

}  // namespace

std::string SummaryLayout::CellName(std::size_t kind, int column) {
  return "Label" + std::to_string(kFirstCell + kReportColumns * static_cast<int>(kind) + column);
}

SummaryLayout::SummaryLayout(const KeptPrices& prices, const std::vector<KindEntry>& kinds) {
  const Table table = LayTable(kinds);
  const int verdictTop = kTableTop + table.height + kMargin;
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
  layoutRows_ = {
      LabelRow("Label1", {}, {}, {kMargin, 120, kInnerWidth, kLine}),
      LabelRow("Label2", {}, {}, {kMargin, 405, kInnerWidth, 255}),
      FrameRow("Frame1", {}, "النصاب :", {kMargin, 720, kInnerWidth, 1935}),
      LabelRow("Label3", "Frame1", "سعر جرام الذهب الخالص =", {6360, 360, 2160, 255}),
      Named(TextBoxRow("Text1", "Frame1", gold, {4920, 330, 1335, kLine}), "سعر جرام الذهب الخالص"),
      LabelRow("Label4", "Frame1", "سعر جرام الفضة =", {6360, 720, 2160, 255}),
      Named(TextBoxRow("Text2", "Frame1", silver, {4920, 690, 1335, kLine}), "سعر جرام الفضة"),
      LabelRow("Label5", "Frame1", "معيار النصاب :", {3000, 330, 1560, 255}),
      OptionRow("Option1", "Frame1", "الذهب (85 جراماً)", {240, 300, 2640, 255}),
      OptionRow("Option2", "Frame1", "الفضة (595 جراماً)", {240, 570, 2640, 255}),
      OptionRow("Option3", "Frame1", "الأقل منهما", {240, 840, 2640, 255}),
      LabelRow("Label12", "Frame1", "ديون حالة عليك =", {6360, 1200, 2160, 255}),
      Named(TextBoxRow("Text3", "Frame1", debts, {4920, 1170, 1335, kLine}), "ديون حالة عليك"),
      LabelRow("Label13", "Frame1", "وزن المحصول بالكيلوجرام =", {2400, 1200, 2400, 255}),
      Named(TextBoxRow("Text4", "Frame1", cropsKg, {960, 1170, 1335, kLine}),
            "وزن المحصول بالكيلوجرام"),
      LabelRow("Label6", "Frame1", {}, {240, 1560, 8280, kLine}),
      // The kinds table, read as a table: the keyboard reaches it after the standard.
      Grid(
          FrameRow("Frame2", {}, "أنواع المال :", {kMargin, kTableTop, kInnerWidth, table.height})),
      // The grand total and the verdict are results the keyboard reaches and a screen reader
      // hears when they change; F2 goes to the first of them, the total.
      LabelRow("Label8", {}, {}, {5400, totalTop, 3480, kTotalHeight}),
      Announced(
          Named(Emphasised(LabelRow("Label9", {}, {}, {kMargin, totalTop, 5160, kTotalHeight})),
                kGrandTotalCaption)),
      Announced(Named(
          LabelRow("Label7", {}, {}, {kMargin, verdictTop, kInnerWidth, kVerdictHeight}), "الحكم")),
      ButtonRow("Command1", {}, "طباعة", {6960, buttonTop, 1695, kButtonHeight}),
      ButtonRow("Command2", {}, "حفظ PDF", {4800, buttonTop, 1695, kButtonHeight}),
      ButtonRow("Command3", {}, "نسخ", {2640, buttonTop, 1695, kButtonHeight}),
      ButtonRow("Command4", {}, "إغلاق", {480, buttonTop, 1695, kButtonHeight}),
      LabelRow("Label10", {}, {}, {kMargin, savedTop, kInnerWidth, kLine}),
  };
  if (perPerson) {
    layoutRows_.push_back(LabelRow("Label14", {}, {}, {kMargin, apartTop, kInnerWidth, kLine}));
  }
  perPersonLine_ = perPerson;
  // Every cell of the table is a label, headed by a row of column heads; the kinds' names head
  // the rows.
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    const auto [top, noteLines] = table.rows[row];
    for (int column = 0; column < kReportColumns; ++column) {
      const std::string_view name = layoutTexts_.emplace_back(CellName(row, column));
      const int lines = column == kNoteColumn ? noteLines : 1;
      const Twips place = {kColumns[column].left, top, kColumns[column].width, lines * kCellLine};
      layoutRows_.push_back(row == 0 ? ColumnHead(name, "Frame2", {}, place)
                                     : LabelRow(name, "Frame2", {}, place));
    }
  }
  layoutWindow_ = {.name = "Form4",
                   .id = WindowId::Summary,
                   .caption = "Mirvalen - ملخص الزكاة",
                   .clientWidth = kWidth,
                   .clientHeight = savedTop + kLine + kMargin,
                   .style = WindowStyle::Dialog,
                   .hasIcon = true,
                   .tabOrder = kTabOrder};
}

Form4::Form4(MessageSink& sink, Platform& platform, ReportDevices& devices, KeptPrices& prices,
             std::vector<KindEntry> kinds)
    : SummaryLayout(prices, kinds),
      Form(layoutWindow_, {layoutRows_}, sink),
      platform_(platform),
      devices_(devices),
      prices_(prices),
      kinds_(std::move(kinds)),
      date_(devices.today()) {
  bind<Form4>(*this, kHandlers);
  Form_Load();
}

void Form4::Form_Load() {
  click(kStandardOptions[static_cast<std::size_t>(prices_.standard)]);
}

void Form4::Text1_Change() {
  changePrice("Text1", prices_.gold);
}

void Form4::Text2_Change() {
  changePrice("Text2", prices_.silver);
}

void Form4::Text3_Change() {
  changePrice("Text3", prices_.debts);
}

void Form4::Text4_Change() {
  changePrice("Text4", prices_.cropsKg);
}

// A price is an amount field: a text that is not a number is refused and the field set to 0,
// which runs this handler again, nested, and keeps that.
void Form4::changePrice(std::string_view field, std::string& kept) {
  if (rejectInvalidEntry(field)) return;
  kept = text(field);
  refresh();
}

void Form4::Option1_Click() {
  choose(NisabStandard::Gold);
}

void Form4::Option2_Click() {
  choose(NisabStandard::Silver);
}

void Form4::Option3_Click() {
  choose(NisabStandard::Lower);
}

void Form4::choose(NisabStandard standard) {
  prices_.standard = standard;
  refresh();
}

void Form4::Command1_Click() {
  if (devices_.print(report_) == DeviceOutcome::Failed) {
    ShowMessage(kPrintFailedMessage, MessageKind::Error, kProgramTitle);
  }
}

// The line under the buttons names the file of the last save; a save that fails takes it away.
void Form4::Command2_Click() {
  const SaveOutcome saved = devices_.savePdf(report_, ReportFileName(date_));
  if (saved.outcome == DeviceOutcome::Cancelled) return;
  if (saved.outcome == DeviceOutcome::Done) {
    setCaption("Label10", SavedLine(saved.file));
    return;
  }
  setCaption("Label10", {});
  ShowMessage(SaveFailedMessage(saved.failure), MessageKind::Error, kProgramTitle);
}

void Form4::Command3_Click() {
  devices_.copy(ReportText(report_));
}

void Form4::Command4_Click() {
  platform_.unload(*this);
}

void Form4::refresh() {
  report_ = MakeReport({.kinds = kinds_,
                        .goldPrice = Exact::Read(text("Text1")),
                        .silverPrice = Exact::Read(text("Text2")),
                        .standard = prices_.standard,
                        .date = date_,
                        .debts = Exact::Read(text("Text3")),
                        .cropsKg = Exact::Read(text("Text4"))});
  setCaption("Label1", report_.date);
  setCaption("Label2", report_.hijriNote);
  setCaption("Label6", report_.nisab);
  setCaption("Label7", report_.verdict);
  setCaption("Label8", report_.grandTotalCaption + " =");
  if (perPersonLine_) setCaption("Label14", report_.perPerson);
  // The animals owed in kind are named in the verdict above; the total says there are some.
  setCaption("Label9",
             report_.inKind.empty() ? report_.grandTotal : report_.grandTotal + "، وأنعام عيناً");
  for (int column = 0; column < kReportColumns; ++column) {
    setCaption(CellName(0, column), report_.heads[column]);
    for (std::size_t kind = 0; kind < report_.rows.size(); ++kind) {
      const std::string& cell = report_.rows[kind][column];
      setCaption(CellName(kind + 1, column), column == kNoteColumn ? OneItemALine(cell) : cell);
    }
  }
}

}  // namespace mirvalen
