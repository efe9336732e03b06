#include "panels/livestock_panel.h"

#include <cmath>
#include <optional>
#include <string>

#include "fields/number_text.h"
#include "panels/livestock_schedule.h"
#include "panels/livestock_words.h"
#include "panels/panel_style.h"

namespace mirvalen {

namespace {

constexpr std::string_view kFrame = "Frame8";
constexpr std::string_view kGrazing = "Option8";
constexpr std::string_view kTotalValue = "Text62";
constexpr std::string_view kNote = "Label42";

// The Hanafi count past 120 camels starts afresh: al-Hidaya, bab sadaqat al-ibil.
constexpr std::string_view kGrazingNote =
    "الواجب على قول الجمهور؛ والحنفية يستأنفون بعد 120: شاة لكل خمس مع الحقتين، وفي 145 حقتان وبنت "
    "مخاض، وفي 150 ثلاث حقاق.";
constexpr std::string_view kFedNote =
    "المعلوفة لا زكاة فيها عند الجمهور إلا أن تكون للتجارة فتزكى زكاة عروض التجارة، وعند "
    "المالكية تجب فيها كالسائمة.";
constexpr std::string_view kFedBand = "لا زكاة في المعلوفة عند الجمهور";
// Grazing most of the year: al-Hidaya, bab zakat al-sawa'im, and al-Mughni, kitab al-zakat; the
// Shafi'is forgive only fodder the herd could do without: al-Nawawi, Minhaj al-Talibin, bab zakat
// al-hayawan.
constexpr std::string_view kGrazingTip =
    "ترعى الكلأ المباح أكثر الحول عند الحنفية والحنابلة، والحول كله عند الشافعية إلا يسيرا";
constexpr std::string_view kFedTip = "يعلفها صاحبها أكثر الحول، أو قدرا لا تعيش بدونه عند الشافعية";

// One kind of animal: its count, what it owes, the band, and a price for each class due.
struct Row {
  Livestock kind;
  std::string_view label;
  std::string_view count;
  std::string_view due;
  std::string_view value;
  std::string_view band;
  // The caption naming a class due and the price per head of it; at most two classes at once.
  struct Price {
    std::string_view caption;
    std::string_view field;
  } prices[2];
};

constexpr Row kRows[] = {
    {Livestock::Camels,
     "Label33",
     "Text45",
     "Text46",
     "Text47",
     "Text48",
     {{"Label36", "Text49"}, {"Label37", "Text50"}}},
    {Livestock::Cattle,
     "Label34",
     "Text51",
     "Text52",
     "Text53",
     "Text54",
     {{"Label38", "Text55"}, {"Label39", "Text56"}}},
    {Livestock::Sheep,
     "Label35",
     "Text57",
     "Text58",
     "Text59",
     "Text60",
     {{"Label40", "Text61"}, {}}},
};
constexpr const Row& kCamels = kRows[0];
constexpr const Row& kCattle = kRows[1];
constexpr const Row& kSheep = kRows[2];

// Each kind takes two lines: what is due on top, the band and the prices below it.
constexpr int RowTop(int row) {
  return 525 + 615 * row;
}
constexpr int BandTop(int row) {
  return RowTop(row) + 300;
}

// What is due and the band are written by the program only; their first texts are those of a
// count of 0.
constexpr ControlSpec WordsField(std::string_view name, std::string_view text, Twips geometry,
                                 std::string_view accessibleName) {
  ControlSpec field = TextBoxRow(name, kFrame, text, geometry);
  field.locked = true;
  field.accessibleName = accessibleName;
  field.role = FieldRole::Words;
  return field;
}

constexpr ControlSpec CountField(std::string_view name, Twips geometry,
                                 std::string_view accessibleName) {
  return Named(TypedField(name, kFrame, geometry, {}, FieldRole::Count), accessibleName);
}

// A class's price is shown only while that class is due.
constexpr ControlSpec PriceCaptionLabel(std::string_view name, Twips geometry) {
  ControlSpec label = LabelRow(name, kFrame, {}, geometry);
  label.hidden = true;
  return label;
}
constexpr ControlSpec PriceField(std::string_view name, Twips geometry,
                                 std::string_view accessibleName) {
  ControlSpec field = Named(AmountField(name, kFrame, geometry), accessibleName);
  field.hidden = true;
  return field;
}

constexpr ControlSpec Choice(std::string_view name, std::string_view caption, Twips geometry,
                             std::string_view tooltip, bool selected) {
  ControlSpec option = OptionRow(name, kFrame, caption, geometry);
  option.tooltip = tooltip;
  option.selected = selected;
  return option;
}

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الأنعام :"),
    FirstColumnHead("Label30", kFrame, "العدد", {3525, 240, 735, 255}),
    ColumnHead("Label31", kFrame, "الواجب", {1095, 240, 2370, 255}),
    ColumnHead("Label32", kFrame, "قيمة الواجب", {120, 240, 915, 255}),
    RowLabel("Label33", kFrame, kHerdNames[0], {4320, RowTop(0) + 15, 1215, 255}),
    CountField("Text45", {3525, RowTop(0), 735, 285}, "العدد - الإبل"),
    WordsField("Text46", "لا شيء", {1095, RowTop(0), 2370, 285}, "الواجب - الإبل"),
    Named(RowResultField("Text47", kFrame, {120, RowTop(0), 915, 285}), "قيمة الواجب - الإبل"),
    WordsField("Text48", "دون النصاب، وتجب عند 5", {3090, BandTop(0), 2445, 285}, "الوقص - الإبل"),
    PriceCaptionLabel("Label36", {2220, BandTop(0) + 15, 825, 255}),
    PriceField("Text49", {1605, BandTop(0), 570, 285}, "سعر رأس الواجب - الإبل"),
    PriceCaptionLabel("Label37", {735, BandTop(0) + 15, 825, 255}),
    PriceField("Text50", {120, BandTop(0), 570, 285}, "سعر رأس الواجب الآخر - الإبل"),
    RowLabel("Label34", kFrame, kHerdNames[1], {4320, RowTop(1) + 15, 1215, 255}),
    CountField("Text51", {3525, RowTop(1), 735, 285}, "العدد - البقر"),
    WordsField("Text52", "لا شيء", {1095, RowTop(1), 2370, 285}, "الواجب - البقر"),
    Named(RowResultField("Text53", kFrame, {120, RowTop(1), 915, 285}), "قيمة الواجب - البقر"),
    WordsField("Text54", "دون النصاب، وتجب عند 30", {3090, BandTop(1), 2445, 285}, "الوقص - البقر"),
    PriceCaptionLabel("Label38", {2220, BandTop(1) + 15, 825, 255}),
    PriceField("Text55", {1605, BandTop(1), 570, 285}, "سعر رأس الواجب - البقر"),
    PriceCaptionLabel("Label39", {735, BandTop(1) + 15, 825, 255}),
    PriceField("Text56", {120, BandTop(1), 570, 285}, "سعر رأس الواجب الآخر - البقر"),
    RowLabel("Label35", kFrame, kHerdNames[2], {4320, RowTop(2) + 15, 1215, 255}),
    CountField("Text57", {3525, RowTop(2), 735, 285}, "العدد - الغنم"),
    WordsField("Text58", "لا شيء", {1095, RowTop(2), 2370, 285}, "الواجب - الغنم"),
    Named(RowResultField("Text59", kFrame, {120, RowTop(2), 915, 285}), "قيمة الواجب - الغنم"),
    WordsField("Text60", "دون النصاب، وتجب عند 40", {3090, BandTop(2), 2445, 285}, "الوقص - الغنم"),
    PriceCaptionLabel("Label40", {2220, BandTop(2) + 15, 825, 255}),
    PriceField("Text61", {1605, BandTop(2), 570, 285}, "سعر رأس الواجب - الغنم"),
    Choice("Option8", "سائمة", {4560, 2400, 975, 285}, kGrazingTip, true),
    Choice("Option9", "معلوفة", {3480, 2400, 975, 285}, kFedTip, false),
    LabelRow("Label41", kFrame, "إجمالي قيمة الواجب", {1095, 2415, 1500, 255}),
    Named(ZakatDueField("Text62", kFrame, {120, 2400, 915, 285}), "إجمالي قيمة الواجب في الأنعام"),
    LabelRow("Label42", kFrame, kGrazingNote, {120, 2730, 4080, 510}),
    NewCalculationButton("Command11", kFrame, {4320, 2790, 1215, 375}),
};

// A count of head: a whole number from 0, small enough to be written out in full.
bool IsHeadCount(std::string_view text) {
  return IsWholeCount(text, static_cast<double>(kMaxHeadCount));
}

class LivestockPanel : public PanelHandlers {
 public:
  explicit LivestockPanel(Form& form) : form_(form) {}

  void Text45_Change() { changeCount(kCamels); }
  void Text51_Change() { changeCount(kCattle); }
  void Text57_Change() { changeCount(kSheep); }
  void Text49_Change() { changePrice(kCamels, "Text49"); }
  void Text50_Change() { changePrice(kCamels, "Text50"); }
  void Text55_Change() { changePrice(kCattle, "Text55"); }
  void Text56_Change() { changePrice(kCattle, "Text56"); }
  void Text61_Change() { changePrice(kSheep, "Text61"); }
  void Text47_Change() { writeTotalValue(); }
  void Text53_Change() { writeTotalValue(); }
  void Text59_Change() { writeTotalValue(); }
  void Option8_Click() { chooseGrazing(kGrazingNote); }
  void Option9_Click() { chooseGrazing(kFedNote); }
  void Command11_Click();

 private:
  void changeCount(const Row& row);
  void changePrice(const Row& row, std::string_view price);
  void chooseGrazing(std::string_view note);
  void writeDue(const Row& row);
  void showPrice(const Row::Price& price, const DueHeads* heads);
  void writeValue(const Row& row);
  void writeTotalValue();
  LivestockDue dueOf(const Row& row) const;

  Form& form_;
};

constexpr HandlerRow<LivestockPanel> kHandlers[] = {
    {"Text45", &LivestockPanel::Text45_Change},  {"Text51", &LivestockPanel::Text51_Change},
    {"Text57", &LivestockPanel::Text57_Change},  {"Text49", &LivestockPanel::Text49_Change},
    {"Text50", &LivestockPanel::Text50_Change},  {"Text55", &LivestockPanel::Text55_Change},
    {"Text56", &LivestockPanel::Text56_Change},  {"Text61", &LivestockPanel::Text61_Change},
    {"Text47", &LivestockPanel::Text47_Change},  {"Text53", &LivestockPanel::Text53_Change},
    {"Text59", &LivestockPanel::Text59_Change},  {"Option8", &LivestockPanel::Option8_Click},
    {"Option9", &LivestockPanel::Option9_Click}, {"Command11", &LivestockPanel::Command11_Click},
};

// After rikaz and before the command bar, in reading order.
constexpr TabStop kTabStops[] = {
    {"Option7", 56}, {"Text45", 57},    {"Text46", 58}, {"Text47", 59},  {"Text48", 60},
    {"Text49", 61},  {"Text50", 62},    {"Text51", 63}, {"Text52", 64},  {"Text53", 65},
    {"Text54", 66},  {"Text55", 67},    {"Text56", 68}, {"Text57", 69},  {"Text58", 70},
    {"Text59", 71},  {"Text60", 72},    {"Text61", 73}, {"Option8", 74}, {"Option9", 75},
    {"Text62", 76},  {"Command11", 77},
};

// A herd of each kind with a price for every class due.
constexpr Entry kExample[] = {
    {"Text45", "130"}, {"Text49", "1500"}, {"Text50", "1100"}, {"Text51", "75"},
    {"Text55", "900"}, {"Text56", "600"},  {"Text57", "450"},  {"Text61", "250"},
};

// What the herds owe, row by row: "الإبل: حقة وبنتا لبون؛ الضأن والمعز: أربع شياه".
std::string DueInWords(const Form& form) {
  std::string words;
  for (const Row& row : kRows) {
    const std::string& due = form.text(row.due);
    if (due == kNothingDue) continue;
    if (!words.empty()) words += kDueItemSeparator;
    words += form.caption(row.label) + ": " + due;
  }
  return words;
}

std::vector<Herd> Herds(const Form& form) {
  std::vector<Herd> herds;
  for (const Row& row : kRows) {
    const std::string& count = form.text(row.count);
    if (!IsHeadCount(count) || *ParseStrict(count) <= 0) continue;
    herds.push_back(
        {row.kind, static_cast<std::int64_t>(*ParseStrict(count)), form.isSelected(kGrazing)});
  }
  return herds;
}

}  // namespace

constexpr PanelDescription kLivestockPanel = {
    .name = "livestock",
    .kindName = "الأنعام",
    .option = KindOption("Option7", "زكاة الأنعام"),
    .controls = kControls,
    .tabStops = kTabStops,
    .rates = {},  // what is due is counted by head, not taken at a rate
    .nisab = NisabRule::ByHead,
    .bind = BindPanel<LivestockPanel, kHandlers>,
    .example = kExample,
    .dueInWords = DueInWords,
    .herds = Herds,
};

// Back to the panel as it opens: grazing animals, no head, no price.
void LivestockPanel::Command11_Click() {
  form_.click(kGrazing);
  for (const Row& row : kRows) {
    form_.write(row.count, kZeroText);
    for (const Row::Price& price : row.prices) {
      if (!price.field.empty()) form_.write(price.field, kZeroText);
    }
    form_.write(row.value, kZeroText);
  }
  form_.write(kTotalValue, kZeroText);
}

void LivestockPanel::changeCount(const Row& row) {
  if (form_.rejectInvalidEntry(row.count, IsHeadCount)) return;
  writeDue(row);
}

void LivestockPanel::changePrice(const Row& row, std::string_view price) {
  if (form_.rejectInvalidEntry(price)) return;
  writeValue(row);
}

void LivestockPanel::chooseGrazing(std::string_view note) {
  form_.setCaption(kNote, note);
  for (const Row& row : kRows) writeDue(row);
}

void LivestockPanel::writeDue(const Row& row) {
  const LivestockDue due = dueOf(row);
  const bool grazing = form_.isSelected(kGrazing);
  form_.write(row.due, DueWords(due));
  form_.write(row.band, grazing ? BandWords(due) : std::string(kFedBand));
  for (std::size_t i = 0; i < std::size(row.prices); ++i) {
    if (row.prices[i].field.empty()) continue;
    showPrice(row.prices[i], i < due.due.size() ? &due.due[i] : nullptr);
  }
  writeValue(row);
}

// A price stays with the class it was typed for: a price that comes to stand for another class
// starts again from 0, and a hidden one keeps its price for when its class is due again.
void LivestockPanel::showPrice(const Row::Price& price, const DueHeads* heads) {
  if (heads) {
    const std::string caption = PriceCaption(heads->kind);
    if (form_.text(price.caption) != caption) {
      form_.setCaption(price.caption, caption);
      form_.write(price.field, kZeroText);
    }
  }
  for (std::string_view control : {price.caption, price.field}) {
    if (heads) {
      form_.show(control);
    } else {
      form_.hide(control);
    }
  }
}

void LivestockPanel::writeValue(const Row& row) {
  const LivestockDue due = dueOf(row);
  Reading value = 0.0;
  for (std::size_t i = 0; i < due.due.size(); ++i) {
    value = value + static_cast<double>(due.due[i].count) * form_.strict(row.prices[i].field);
  }
  form_.writeNumber(row.value, value);
}

void LivestockPanel::writeTotalValue() {
  form_.writeNumber(kTotalValue, form_.leading(kCamels.value) + form_.leading(kCattle.value) +
                                     form_.leading(kSheep.value));
}

// Fed animals owe nothing in the majority's view.
LivestockDue LivestockPanel::dueOf(const Row& row) const {
  const std::string& count = form_.text(row.count);
  if (!form_.isSelected(kGrazing) || !IsHeadCount(count)) return {};
  return DueOn(row.kind, static_cast<std::int64_t>(*ParseStrict(count)));
}

}  // namespace mirvalen
