#include "panels/cash_panel.h"

#include "panels/panel_style.h"
#include "panels/row_panel.h"

namespace mirvalen {

namespace {

constexpr double kRate = 0.025;
constexpr std::string_view kFrame = "Frame3";

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة النقود :"),
    FirstColumnHead("Label16", kFrame, "المبالغ ", {2880, 360, 975, 255}),
    ColumnHead("Label15", kFrame, "الزكاة", {1800, 360, 975, 255}),
    RowLabel("Label17", kFrame, "النقد في اليد", {3960, 630, 1215, 255}),
    RowLabel("Label13", kFrame, "حسابات الادخار", {3960, 980, 1215, 255}),
    RowLabel("Label9", kFrame, "حسابات جارية", {3960, 1335, 1215, 255}),
    RowLabel("Label18", kFrame, "الودائع الثابتة", {3960, 1695, 1215, 255}),
    Named(AmountField("Text29", kFrame, {2880, 600, 975, 285}), "المبالغ - النقد في اليد"),
    Named(RowResultField("Text28", kFrame, {1800, 600, 975, 285}), "الزكاة - النقد في اليد"),
    Named(AmountField("Text21", kFrame, {2880, 960, 975, 285}), "المبالغ - حسابات الادخار"),
    Named(RowResultField("Text22", kFrame, {1800, 960, 975, 285}), "الزكاة - حسابات الادخار"),
    Named(AmountField("Text23", kFrame, {2880, 1320, 975, 285}), "المبالغ - حسابات جارية"),
    Named(RowResultField("Text24", kFrame, {1800, 1320, 975, 285}), "الزكاة - حسابات جارية"),
    Named(AmountField("Text25", kFrame, {2880, 1680, 975, 285}), "المبالغ - الودائع الثابتة"),
    Named(RowResultField("Text26", kFrame, {1800, 1680, 975, 285}), "الزكاة - الودائع الثابتة"),
    Named(TotalField("Text19", kFrame, {2880, 2040, 975, 285}), "إجمالي المبالغ"),
    Named(ZakatDueField("Text20", kFrame, {480, 2640, 1095, 285}), "إجمالي الزكاة المستحقة"),
    Arrow("Image3", kFrame, 1680, 2430),
    NewCalculationButton("Command3", kFrame, {4320, 2640, 1215, 375}),
};

constexpr ZakatRow kRows[] = {
    {.amount = "Text29", .zakat = "Text28", .rate = kRate},
    {.amount = "Text21", .zakat = "Text22", .rate = kRate},
    {.amount = "Text23", .zakat = "Text24", .rate = kRate},
    {.amount = "Text25", .zakat = "Text26", .rate = kRate},
};
constexpr std::string_view kAmounts[] = {"Text29", "Text21", "Text23", "Text25"};
// The total zakat adds the rows' zakat texts as they stand, not the rate on the total amount.
constexpr std::string_view kZakats[] = {"Text28", "Text22", "Text24", "Text26"};
constexpr Cleared kCleared[] = {{"Text19"}, {"Text20"}, {"Text21"}, {"Text22"}, {"Text23"},
                                {"Text24"}, {"Text25"}, {"Text26"}, {"Text28"}, {"Text29"}};
constexpr PanelRows kPanelRows = {.rows = kRows,
                                  .total = {"Text19", kAmounts},
                                  .totalZakat = {"Text20", kZakats},
                                  .cleared = kCleared};

// A row's zakat, and with it the total zakat, is written before the total amount.
class CashPanel : public RowPanel {
 public:
  explicit CashPanel(Form& form) : RowPanel(form, kPanelRows) {}

  void Text29_Change() { entryChanged("Text29"); }
  void Text21_Change() { entryChanged("Text21"); }
  void Text23_Change() { entryChanged("Text23"); }
  void Text25_Change() { entryChanged("Text25"); }
  void Text28_Change() { entryChanged("Text28"); }
  void Text22_Change() { entryChanged("Text22"); }
  void Text24_Change() { entryChanged("Text24"); }
  void Text26_Change() { entryChanged("Text26"); }
  void Command3_Click() { clear(); }
};

constexpr HandlerRow<CashPanel> kHandlers[] = {
    {"Text29", &CashPanel::Text29_Change},    {"Text21", &CashPanel::Text21_Change},
    {"Text23", &CashPanel::Text23_Change},    {"Text25", &CashPanel::Text25_Change},
    {"Text28", &CashPanel::Text28_Change},    {"Text22", &CashPanel::Text22_Change},
    {"Text24", &CashPanel::Text24_Change},    {"Text26", &CashPanel::Text26_Change},
    {"Command3", &CashPanel::Command3_Click},
};

constexpr double kRates[] = {kRate};

constexpr TabStop kTabStops[] = {
    {"Text19", 34}, {"Text20", 35}, {"Option3", 36}, {"Text29", 43},
    {"Text28", 44}, {"Text21", 45}, {"Text22", 46},  {"Text23", 47},
    {"Text24", 48}, {"Text25", 49}, {"Text26", 50},  {"Command3", 51},
};

}  // namespace

constexpr PanelDescription kCashPanel = {
    .name = "cash",
    .kindName = "النقود",
    .option = KindOption("Option3", "زكاة النقود"),
    .controls = kControls,
    .tabStops = kTabStops,
    .rates = kRates,
    .bind = BindPanel<CashPanel, kHandlers>,
};

}  // namespace mirvalen
