#include "panels/silver_panel.h"

#include "panels/panel_style.h"
#include "panels/row_panel.h"

namespace mirvalen {

namespace {

constexpr double kRate = 0.025;
constexpr std::string_view kFrame = "Frame2";

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الفضة :"),
    FirstColumnHead("Label12", kFrame, "الوزن بالجرام", {3840, 1200, 975, 255}),
    ColumnHead("Label11", kFrame, "السعر/جرام", {2880, 1200, 855, 255}),
    ColumnHead("Label10", kFrame, " القيمة الفعلية", {1800, 1200, 975, 255}),
    Named(AmountField("Text15", kFrame, {3840, 1500, 975, 285}), "الوزن بالجرام - الفضة"),
    Named(AmountField("Text16", kFrame, {2880, 1500, 855, 285}, kPriceTooltip),
          "سعر الجرام - الفضة"),
    Named(TypedTotalField("Text17", kFrame, {1800, 1500, 975, 285}), "القيمة الفعلية - الفضة"),
    // Unlike the other panels' zakat due, this one is open to the user and reacts to nothing.
    Named(OpenZakatDueField("Text18", kFrame, {600, 2160, 1095, 285}), "الزكاة المستحقة على الفضة"),
    Arrow("Image2", kFrame, 1800, 1940),
    NewCalculationButton("Command2", kFrame, {4320, 2760, 1215, 375}),
};

// The value follows the weight as it follows the price, so it always equals weight x price.
constexpr ZakatRow kRows[] = {
    {.weight = "Text15", .price = "Text16", .amount = "Text17", .zakat = "Text18", .rate = kRate},
};
constexpr Cleared kCleared[] = {{"Text15"}, {"Text16"}, {"Text17"}, {"Text18", "0.0"}};
constexpr PanelRows kPanelRows = {.rows = kRows, .cleared = kCleared};

class SilverPanel : public RowPanel {
 public:
  explicit SilverPanel(Form& form) : RowPanel(form, kPanelRows) {}

  void Text15_Change() { entryChanged("Text15"); }
  void Text16_Change() { entryChanged("Text16"); }
  void Text17_Change() { entryChanged("Text17"); }
  void Command2_Click() { clear(); }
};

constexpr HandlerRow<SilverPanel> kHandlers[] = {
    {"Text15", &SilverPanel::Text15_Change},
    {"Text16", &SilverPanel::Text16_Change},
    {"Text17", &SilverPanel::Text17_Change},
    {"Command2", &SilverPanel::Command2_Click},
};

constexpr double kRates[] = {kRate};

// The panel asks the weight of the silver as it is and takes it as pure.
constexpr MetalWeight kWeights[] = {{"Text15"}};

constexpr TabStop kTabStops[] = {
    {"Option2", 28}, {"Text15", 29},   {"Text16", 30},
    {"Text17", 31},  {"Command2", 32}, {"Text18", 33},
};

}  // namespace

constexpr PanelDescription kSilverPanel = {
    .name = "silver",
    .kindName = "الفضة",
    .option = KindOption("Option2", "زكاة الفضة"),
    .controls = kControls,
    .tabStops = kTabStops,
    .rates = kRates,
    .metal = Metal::Silver,
    .weights = kWeights,
    .bind = BindPanel<SilverPanel, kHandlers>,
};

}  // namespace mirvalen
