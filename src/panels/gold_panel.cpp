#include "panels/gold_panel.h"

#include "panels/panel_style.h"
#include "panels/row_panel.h"

namespace mirvalen {

namespace {

constexpr double kRate = 0.025;
constexpr std::string_view kFrame = "Frame1";

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الذهب :"),
    FirstColumnHead("Label2", kFrame, "الوزن بالجرام", {3480, 480, 975, 255}),
    ColumnHead("Label3", kFrame, "السعر/جرام", {2520, 480, 855, 255}),
    ColumnHead("Label4", kFrame, " القيمة الفعلية", {1440, 480, 975, 255}),
    ColumnHead("Label5", kFrame, " قيمة الزكاة", {240, 480, 1095, 255}),
    RowLabel("Label1", kFrame, "عيار 24 قيراط", {4560, 760, 975, 255}),
    RowLabel("Label7", kFrame, "عيار 21 قيراط", {4560, 1110, 975, 255}),
    RowLabel("Label8", kFrame, "عيار 18 قيراط", {4560, 1460, 975, 255}),
    Named(AmountField("Text1", kFrame, {3480, 720, 975, 285}), "الوزن بالجرام - عيار 24 قيراط"),
    Named(AmountField("Text2", kFrame, {2520, 720, 855, 285}, kPriceTooltip),
          "سعر الجرام - عيار 24 قيراط"),
    Named(RowValueField("Text3", kFrame, {1440, 720, 975, 285}), "القيمة الفعلية - عيار 24 قيراط"),
    Named(RowValueField("Text4", kFrame, {240, 720, 1095, 285}), "قيمة الزكاة - عيار 24 قيراط"),
    Named(AmountField("Text5", kFrame, {3480, 1080, 975, 285}), "الوزن بالجرام - عيار 21 قيراط"),
    Named(AmountField("Text6", kFrame, {2520, 1080, 855, 285}, kPriceTooltip),
          "سعر الجرام - عيار 21 قيراط"),
    Named(RowValueField("Text7", kFrame, {1440, 1080, 975, 285}), "القيمة الفعلية - عيار 21 قيراط"),
    Named(RowValueField("Text8", kFrame, {240, 1080, 1095, 285}), "قيمة الزكاة - عيار 21 قيراط"),
    Named(AmountField("Text9", kFrame, {3480, 1440, 975, 285}), "الوزن بالجرام - عيار 18 قيراط"),
    Named(AmountField("Text10", kFrame, {2520, 1440, 855, 285}, kPriceTooltip),
          "سعر الجرام - عيار 18 قيراط"),
    Named(RowValueField("Text11", kFrame, {1440, 1440, 975, 285}),
          "القيمة الفعلية - عيار 18 قيراط"),
    Named(RowValueField("Text12", kFrame, {240, 1440, 1095, 285}), "قيمة الزكاة - عيار 18 قيراط"),
    {.name = "Label6",
     .kind = ControlKind::Label,
     .parent = kFrame,
     .text = "إجمالي المبالغ =",
     .geometry = {2400, 1845, 1215, 255},
     .align = Align::Right},
    Named(TotalField("Text14", kFrame, {1440, 1800, 975, 285}), "إجمالي القيمة الفعلية"),
    Named(ZakatDueField("Text13", kFrame, {240, 2520, 1095, 285}), "إجمالي الزكاة المستحقة"),
    Arrow("Image1", kFrame, 1440, 2300),
    NewCalculationButton("Command1", kFrame, {4440, 2520, 975, 375}),
};

// A row's value follows its weight as it follows its price, so it always equals weight x price.
constexpr ZakatRow kRows[] = {
    {.weight = "Text1", .price = "Text2", .amount = "Text3", .zakat = "Text4", .rate = kRate},
    {.weight = "Text5", .price = "Text6", .amount = "Text7", .zakat = "Text8", .rate = kRate},
    {.weight = "Text9", .price = "Text10", .amount = "Text11", .zakat = "Text12", .rate = kRate},
};
constexpr std::string_view kValues[] = {"Text3", "Text7", "Text11"};
constexpr std::string_view kZakats[] = {"Text4", "Text8", "Text12"};
// The total value is not cleared: the rows' cascades rewrite it.
constexpr Cleared kCleared[] = {{"Text1"},  {"Text2"},  {"Text3"}, {"Text4"}, {"Text5"},
                                {"Text6"},  {"Text7"},  {"Text8"}, {"Text9"}, {"Text10"},
                                {"Text11"}, {"Text12"}, {"Text13"}};
constexpr std::string_view kComputed[] = {"Text3",  "Text4",  "Text7", "Text8",
                                          "Text11", "Text12", "Text13"};
constexpr PanelRows kPanelRows = {.rows = kRows,
                                  .total = {"Text14", kValues},
                                  .totalZakat = {"Text13", kZakats},
                                  .cleared = kCleared,
                                  .computed = kComputed};

// Zakat on gold of three purities: each row's value and zakat, the totals, and the computed
// fields cleared when nothing is left.
class GoldPanel : public RowPanel {
 public:
  explicit GoldPanel(Form& form) : RowPanel(form, kPanelRows) {}

  void Text1_Change() { entryChanged("Text1"); }
  void Text2_Change() { entryChanged("Text2"); }
  void Text3_Change() { entryChanged("Text3"); }
  void Text4_Change() { entryChanged("Text4"); }
  void Text5_Change() { entryChanged("Text5"); }
  void Text6_Change() { entryChanged("Text6"); }
  void Text7_Change() { entryChanged("Text7"); }
  void Text8_Change() { entryChanged("Text8"); }
  void Text9_Change() { entryChanged("Text9"); }
  void Text10_Change() { entryChanged("Text10"); }
  void Text11_Change() { entryChanged("Text11"); }
  void Text12_Change() { entryChanged("Text12"); }
  void Text14_Change() { clearWhenNothingIn("Text14"); }
  void Command1_Click() { clear(); }
};

constexpr HandlerRow<GoldPanel> kHandlers[] = {
    {"Text1", &GoldPanel::Text1_Change},   {"Text2", &GoldPanel::Text2_Change},
    {"Text3", &GoldPanel::Text3_Change},   {"Text4", &GoldPanel::Text4_Change},
    {"Text5", &GoldPanel::Text5_Change},   {"Text6", &GoldPanel::Text6_Change},
    {"Text7", &GoldPanel::Text7_Change},   {"Text8", &GoldPanel::Text8_Change},
    {"Text9", &GoldPanel::Text9_Change},   {"Text10", &GoldPanel::Text10_Change},
    {"Text11", &GoldPanel::Text11_Change}, {"Text12", &GoldPanel::Text12_Change},
    {"Text14", &GoldPanel::Text14_Change}, {"Command1", &GoldPanel::Command1_Click},
};

constexpr double kRates[] = {kRate};

constexpr MetalWeight kWeights[] = {{"Text1", 24, 24}, {"Text5", 21, 24}, {"Text9", 18, 24}};

constexpr TabStop kTabStops[] = {
    {"Text1", 5},     {"Text2", 6},   {"Text3", 7},   {"Text4", 8},
    {"Text5", 9},     {"Text6", 10},  {"Text7", 11},  {"Text8", 12},
    {"Text9", 13},    {"Text10", 14}, {"Text11", 15}, {"Text12", 16},
    {"Command1", 17}, {"Text13", 25}, {"Text14", 26}, {"Option1", 27},
};

}  // namespace

constexpr PanelDescription kGoldPanel = {
    .name = "gold",
    .kindName = "الذهب",
    .option = KindOption("Option1", "زكاة الذهب"),
    .controls = kControls,
    .tabStops = kTabStops,
    .rates = kRates,
    .metal = Metal::Gold,
    .weights = kWeights,
    .bind = BindPanel<GoldPanel, kHandlers>,
};

}  // namespace mirvalen
