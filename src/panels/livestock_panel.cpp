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

constexpr std::string_view kFrame = "livestock.frame";
constexpr std::string_view kGrazing = "livestock.grazing";
constexpr std::string_view kTotalValue = "livestock.totalDueValue";
constexpr std::string_view kNote = "livestock.note";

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
     "livestock.camels.name",
     "livestock.camels.count",
     "livestock.camels.due",
     "livestock.camels.dueValue",
     "livestock.camels.band",
     {{"livestock.camels.duePriceCaption", "livestock.camels.duePrice"},
      {"livestock.camels.otherDuePriceCaption", "livestock.camels.otherDuePrice"}}},
    {Livestock::Cattle,
     "livestock.cattle.name",
     "livestock.cattle.count",
     "livestock.cattle.due",
     "livestock.cattle.dueValue",
     "livestock.cattle.band",
     {{"livestock.cattle.duePriceCaption", "livestock.cattle.duePrice"},
      {"livestock.cattle.otherDuePriceCaption", "livestock.cattle.otherDuePrice"}}},
    {Livestock::Sheep,
     "livestock.sheep.name",
     "livestock.sheep.count",
     "livestock.sheep.due",
     "livestock.sheep.dueValue",
     "livestock.sheep.band",
     {{"livestock.sheep.duePriceCaption", "livestock.sheep.duePrice"}, {}}},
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
    FirstColumnHead("livestock.countHead", kFrame, "العدد", {3525, 240, 735, 255}),
    ColumnHead("livestock.dueHead", kFrame, "الواجب", {1095, 240, 2370, 255}),
    ColumnHead("livestock.dueValueHead", kFrame, "قيمة الواجب", {120, 240, 915, 255}),
    RowLabel("livestock.camels.name", kFrame, kHerdNames[0], {4320, RowTop(0) + 15, 1215, 255}),
    CountField("livestock.camels.count", {3525, RowTop(0), 735, 285}, "العدد - الإبل"),
    WordsField("livestock.camels.due", "لا شيء", {1095, RowTop(0), 2370, 285}, "الواجب - الإبل"),
    Named(RowResultField("livestock.camels.dueValue", kFrame, {120, RowTop(0), 915, 285}),
          "قيمة الواجب - الإبل"),
    WordsField("livestock.camels.band", "دون النصاب، وتجب عند 5", {3090, BandTop(0), 2445, 285},
               "الوقص - الإبل"),
    PriceCaptionLabel("livestock.camels.duePriceCaption", {2220, BandTop(0) + 15, 825, 255}),
    PriceField("livestock.camels.duePrice", {1605, BandTop(0), 570, 285}, "سعر رأس الواجب - الإبل"),
    PriceCaptionLabel("livestock.camels.otherDuePriceCaption", {735, BandTop(0) + 15, 825, 255}),
    PriceField("livestock.camels.otherDuePrice", {120, BandTop(0), 570, 285},
               "سعر رأس الواجب الآخر - الإبل"),
    RowLabel("livestock.cattle.name", kFrame, kHerdNames[1], {4320, RowTop(1) + 15, 1215, 255}),
    CountField("livestock.cattle.count", {3525, RowTop(1), 735, 285}, "العدد - البقر"),
    WordsField("livestock.cattle.due", "لا شيء", {1095, RowTop(1), 2370, 285}, "الواجب - البقر"),
    Named(RowResultField("livestock.cattle.dueValue", kFrame, {120, RowTop(1), 915, 285}),
          "قيمة الواجب - البقر"),
    WordsField("livestock.cattle.band", "دون النصاب، وتجب عند 30", {3090, BandTop(1), 2445, 285},
               "الوقص - البقر"),
    PriceCaptionLabel("livestock.cattle.duePriceCaption", {2220, BandTop(1) + 15, 825, 255}),
    PriceField("livestock.cattle.duePrice", {1605, BandTop(1), 570, 285}, "سعر رأس الواجب - البقر"),
    PriceCaptionLabel("livestock.cattle.otherDuePriceCaption", {735, BandTop(1) + 15, 825, 255}),
    PriceField("livestock.cattle.otherDuePrice", {120, BandTop(1), 570, 285},
               "سعر رأس الواجب الآخر - البقر"),
    RowLabel("livestock.sheep.name", kFrame, kHerdNames[2], {4320, RowTop(2) + 15, 1215, 255}),
    CountField("livestock.sheep.count", {3525, RowTop(2), 735, 285}, "العدد - الغنم"),
    WordsField("livestock.sheep.due", "لا شيء", {1095, RowTop(2), 2370, 285}, "الواجب - الغنم"),
    Named(RowResultField("livestock.sheep.dueValue", kFrame, {120, RowTop(2), 915, 285}),
          "قيمة الواجب - الغنم"),
    WordsField("livestock.sheep.band", "دون النصاب، وتجب عند 40", {3090, BandTop(2), 2445, 285},
               "الوقص - الغنم"),
    PriceCaptionLabel("livestock.sheep.duePriceCaption", {2220, BandTop(2) + 15, 825, 255}),
    PriceField("livestock.sheep.duePrice", {1605, BandTop(2), 570, 285}, "سعر رأس الواجب - الغنم"),
    Choice("livestock.grazing", "سائمة", {4560, 2400, 975, 285}, kGrazingTip, true),
    Choice("livestock.fed", "معلوفة", {3480, 2400, 975, 285}, kFedTip, false),
    LabelRow("livestock.totalDueValueCaption", kFrame, "إجمالي قيمة الواجب",
             {1095, 2415, 1500, 255}),
    Named(ZakatDueField("livestock.totalDueValue", kFrame, {120, 2400, 915, 285}),
          "إجمالي قيمة الواجب في الأنعام"),
    LabelRow("livestock.note", kFrame, kGrazingNote, {120, 2730, 4080, 510}),
    NewCalculationButton("livestock.newCalculation", kFrame, {4320, 2790, 1215, 375}),
};

// A count of head: a whole number from 0, small enough to be written out in full.
bool IsHeadCount(std::string_view text) {
  return IsWholeCount(text, static_cast<double>(kMaxHeadCount));
}

class LivestockPanel : public PanelHandlers {
 public:
  explicit LivestockPanel(Form& form) : form_(form) {}

  void onCamelsCountChange() { changeCount(kCamels); }
  void onCattleCountChange() { changeCount(kCattle); }
  void onSheepCountChange() { changeCount(kSheep); }
  void onCamelsDuePriceChange() { changePrice(kCamels, "livestock.camels.duePrice"); }
  void onCamelsOtherDuePriceChange() { changePrice(kCamels, "livestock.camels.otherDuePrice"); }
  void onCattleDuePriceChange() { changePrice(kCattle, "livestock.cattle.duePrice"); }
  void onCattleOtherDuePriceChange() { changePrice(kCattle, "livestock.cattle.otherDuePrice"); }
  void onSheepDuePriceChange() { changePrice(kSheep, "livestock.sheep.duePrice"); }
  void onCamelsDueValueChange() { writeTotalValue(); }
  void onCattleDueValueChange() { writeTotalValue(); }
  void onSheepDueValueChange() { writeTotalValue(); }
  void onGrazing() { chooseGrazing(kGrazingNote); }
  void onFed() { chooseGrazing(kFedNote); }
  void onNewCalculation();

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
    {"livestock.camels.count", &LivestockPanel::onCamelsCountChange},
    {"livestock.cattle.count", &LivestockPanel::onCattleCountChange},
    {"livestock.sheep.count", &LivestockPanel::onSheepCountChange},
    {"livestock.camels.duePrice", &LivestockPanel::onCamelsDuePriceChange},
    {"livestock.camels.otherDuePrice", &LivestockPanel::onCamelsOtherDuePriceChange},
    {"livestock.cattle.duePrice", &LivestockPanel::onCattleDuePriceChange},
    {"livestock.cattle.otherDuePrice", &LivestockPanel::onCattleOtherDuePriceChange},
    {"livestock.sheep.duePrice", &LivestockPanel::onSheepDuePriceChange},
    {"livestock.camels.dueValue", &LivestockPanel::onCamelsDueValueChange},
    {"livestock.cattle.dueValue", &LivestockPanel::onCattleDueValueChange},
    {"livestock.sheep.dueValue", &LivestockPanel::onSheepDueValueChange},
    {"livestock.grazing", &LivestockPanel::onGrazing},
    {"livestock.fed", &LivestockPanel::onFed},
    {"livestock.newCalculation", &LivestockPanel::onNewCalculation},
};

// After rikaz and before the command bar, in reading order.
constexpr TabStop kTabStops[] = {
    {"livestock.kindOption", 56},
    {"livestock.camels.count", 57},
    {"livestock.camels.due", 58},
    {"livestock.camels.dueValue", 59},
    {"livestock.camels.band", 60},
    {"livestock.camels.duePrice", 61},
    {"livestock.camels.otherDuePrice", 62},
    {"livestock.cattle.count", 63},
    {"livestock.cattle.due", 64},
    {"livestock.cattle.dueValue", 65},
    {"livestock.cattle.band", 66},
    {"livestock.cattle.duePrice", 67},
    {"livestock.cattle.otherDuePrice", 68},
    {"livestock.sheep.count", 69},
    {"livestock.sheep.due", 70},
    {"livestock.sheep.dueValue", 71},
    {"livestock.sheep.band", 72},
    {"livestock.sheep.duePrice", 73},
    {"livestock.grazing", 74},
    {"livestock.fed", 75},
    {"livestock.totalDueValue", 76},
    {"livestock.newCalculation", 77},
};

// A herd of each kind with a price for every class due.
constexpr Entry kExample[] = {
    {"livestock.camels.count", "130"},          {"livestock.camels.duePrice", "1500"},
    {"livestock.camels.otherDuePrice", "1100"}, {"livestock.cattle.count", "75"},
    {"livestock.cattle.duePrice", "900"},       {"livestock.cattle.otherDuePrice", "600"},
    {"livestock.sheep.count", "450"},           {"livestock.sheep.duePrice", "250"},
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
    .option = KindOption("livestock.kindOption", "زكاة الأنعام"),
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
void LivestockPanel::onNewCalculation() {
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
