#include "panels/crops_panel.h"

#include "panels/panel_style.h"
#include "panels/row_panel.h"

namespace mirvalen {

namespace {

constexpr double kRainRate = 0.1;
constexpr double kIrrigationRate = 0.05;
constexpr double kJointRate = 0.075;
constexpr std::string_view kFrame = "Frame4";

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الزروع والثمار :"),
    FirstColumnHead("Label19", kFrame, "القيمة السوقية", {2160, 360, 1095, 255}),
    ColumnHead("Label20", kFrame, "الزكاة", {960, 360, 1095, 255}),
    RowLabel("Label14", kFrame, "منتجات سقيت من الأمطار", {3360, 630, 1935, 255}),
    RowLabel("Label21", kFrame, "منتجات سقيت بأنظمة ري", {3360, 975, 1935, 255}),
    RowLabel("Label22", kFrame, "منتجات سقيت بشكل مشترك", {3360, 1335, 1935, 255}),
    Named(AmountField("Text27", kFrame, {2160, 600, 1095, 285}, kPriceTooltip),
          "القيمة السوقية - منتجات سقيت من الأمطار"),
    Named(RowResultField("Text30", kFrame, {960, 600, 1095, 285}, kPriceTooltip),
          "الزكاة - منتجات سقيت من الأمطار"),
    Named(AmountField("Text34", kFrame, {2160, 960, 1095, 285}),
          "القيمة السوقية - منتجات سقيت بأنظمة ري"),
    Named(RowResultField("Text33", kFrame, {960, 960, 1095, 285}, kPriceTooltip),
          "الزكاة - منتجات سقيت بأنظمة ري"),
    Named(AmountField("Text32", kFrame, {2160, 1320, 1095, 285}),
          "القيمة السوقية - منتجات سقيت بشكل مشترك"),
    Named(RowResultField("Text31", kFrame, {960, 1320, 1095, 285}),
          "الزكاة - منتجات سقيت بشكل مشترك"),
    Named(TotalField("Text36", kFrame, {2160, 1680, 1095, 285}), "إجمالي القيمة السوقية"),
    Named(ZakatDueField("Text35", kFrame, {480, 2640, 1095, 285}), "إجمالي الزكاة المستحقة"),
    Arrow("Image4", kFrame, 1680, 2430),
    NewCalculationButton("Command4", kFrame, {4320, 2640, 1215, 375}),
};

constexpr ZakatRow kRows[] = {
    {.amount = "Text27", .zakat = "Text30", .rate = kRainRate},
    {.amount = "Text34", .zakat = "Text33", .rate = kIrrigationRate},
    {.amount = "Text32", .zakat = "Text31", .rate = kJointRate},
};
constexpr std::string_view kValues[] = {"Text27", "Text34", "Text32"};
// The total zakat adds the rows' zakat texts as they stand, not a rate on the total value.
constexpr std::string_view kZakats[] = {"Text30", "Text31", "Text33"};
constexpr Cleared kCleared[] = {{"Text27"}, {"Text30"}, {"Text31"}, {"Text32"},
                                {"Text33"}, {"Text34"}, {"Text35"}, {"Text36"}};
constexpr PanelRows kPanelRows = {.rows = kRows,
                                  .total = {"Text36", kValues},
                                  .totalZakat = {"Text35", kZakats},
                                  .cleared = kCleared};

// A row's zakat, and with it the total zakat, is written before the total market value.
class CropsPanel : public RowPanel {
 public:
  explicit CropsPanel(Form& form) : RowPanel(form, kPanelRows) {}

  void Text27_Change() { entryChanged("Text27"); }
  void Text34_Change() { entryChanged("Text34"); }
  void Text32_Change() { entryChanged("Text32"); }
  void Text30_Change() { entryChanged("Text30"); }
  void Text31_Change() { entryChanged("Text31"); }
  void Text33_Change() { entryChanged("Text33"); }
  void Command4_Click() { clear(); }
};

constexpr HandlerRow<CropsPanel> kHandlers[] = {
    {"Text27", &CropsPanel::Text27_Change},    {"Text34", &CropsPanel::Text34_Change},
    {"Text32", &CropsPanel::Text32_Change},    {"Text30", &CropsPanel::Text30_Change},
    {"Text31", &CropsPanel::Text31_Change},    {"Text33", &CropsPanel::Text33_Change},
    {"Command4", &CropsPanel::Command4_Click},
};

constexpr double kRates[] = {kRainRate, kIrrigationRate, kJointRate};

constexpr TabStop kTabStops[] = {
    {"Text27", 18}, {"Text30", 19},   {"Text34", 20}, {"Text33", 21}, {"Text32", 22},
    {"Text31", 23}, {"Command4", 24}, {"Text35", 37}, {"Text36", 38}, {"Option4", 39},
};

}  // namespace

constexpr PanelDescription kCropsPanel = {
    .name = "crops",
    .kindName = "الزروع والثمار",
    .option = KindOption("Option4", "زكاة الزروع"),
    .controls = kControls,
    .tabStops = kTabStops,
    .rates = kRates,
    .nisab = NisabRule::Crops,
    .bind = BindPanel<CropsPanel, kHandlers>,
};

}  // namespace mirvalen
