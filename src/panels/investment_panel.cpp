#include "panels/investment_panel.h"

#include "panels/panel_style.h"
#include "panels/row_panel.h"

namespace mirvalen {

namespace {

constexpr double kRate = 0.025;
constexpr std::string_view kFrame = "Frame5";
// The two amounts that the net subtracts are labelled in red.
constexpr Colour kSubtractedLabelText = Rgb(0xFF0000);

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الاستثمار :"),
    RowLabel("Label25", kFrame, " قيمة المخزون المعد للبيع", {3120, 390, 1935, 255}),
    RowLabel("Label24", kFrame, " المبيعات الآجلة لدى العملاء", {3120, 735, 1935, 255}),
    RowLabel("Label23", kFrame, "دفعات مالية مسددة مقدماً", {3120, 1095, 1935, 255},
             kSubtractedLabelText),
    RowLabel("Label27", kFrame, "ديون مشكوك في تحصيلها", {3120, 1440, 1935, 255},
             kSubtractedLabelText),
    {.name = "Label26",
     .kind = ControlKind::Label,
     .parent = kFrame,
     .text = "صافي الاستثمار =",
     .geometry = {1320, 1920, 1215, 255},
     .background = Role(ColourRole::Transparent),
     .foreground = Role(ColourRole::Highlight),
     .align = Align::Right},
    Named(AmountField("Text37", kFrame, {1920, 360, 1095, 285}, kPriceTooltip),
          "قيمة المخزون المعد للبيع"),
    Named(AmountField("Text41", kFrame, {1920, 720, 1095, 285}), "المبيعات الآجلة لدى العملاء"),
    Named(AmountField("Text43", kFrame, {1920, 1080, 1095, 285}),
          "دفعات مالية مسددة مقدماً - تطرح من الاستثمار"),
    Named(AmountField("Text44", kFrame, {1920, 1440, 1095, 285}),
          "ديون مشكوك في تحصيلها - تطرح من الاستثمار"),
    Named(TotalField("Text39", kFrame, {120, 1920, 1095, 285}), "صافي الاستثمار"),
    Named(ZakatDueField("Text40", kFrame, {120, 2640, 1095, 285}),
          "الزكاة المستحقة على صافي الاستثمار"),
    Arrow("Image5", kFrame, 1320, 2430),
    NewCalculationButton("Command5", kFrame, {3960, 2640, 1215, 375}),
};

// The net is the panel's one row: its zakat follows it.
constexpr ZakatRow kRows[] = {{.amount = "Text39", .zakat = "Text40", .rate = kRate}};
constexpr Cleared kCleared[] = {{"Text37"}, {"Text41"}, {"Text43"},
                                {"Text44"}, {"Text39"}, {"Text40"}};
constexpr std::string_view kComputed[] = {"Text39", "Text40"};
constexpr PanelRows kPanelRows = {.rows = kRows, .cleared = kCleared, .computed = kComputed};

class InvestmentPanel : public RowPanel {
 public:
  explicit InvestmentPanel(Form& form) : RowPanel(form, kPanelRows) {}

  void Text37_Change() { writeNet("Text37"); }
  void Text41_Change() { writeNet("Text41"); }
  void Text43_Change() { writeNet("Text43"); }
  // Only the doubtful debts can leave nothing to pay zakat on.
  void Text44_Change() {
    if (writeNet("Text44")) clearWhenNothingIn("Text39");
  }
  void Text39_Change() { entryChanged("Text39"); }
  void Command5_Click() { clear(); }

 private:
  // Judges the entry and writes the net; false when the entry was rejected.
  bool writeNet(std::string_view entry) {
    if (form_.rejectInvalidEntry(entry)) return false;
    // Sums read their amounts leniently, the changed field as much as the others.
    form_.writeNumber("Text39", (form_.leading("Text37") + form_.leading("Text41")) -
                                    (form_.leading("Text43") + form_.leading("Text44")));
    return true;
  }
};

constexpr HandlerRow<InvestmentPanel> kHandlers[] = {
    {"Text37", &InvestmentPanel::Text37_Change}, {"Text41", &InvestmentPanel::Text41_Change},
    {"Text43", &InvestmentPanel::Text43_Change}, {"Text44", &InvestmentPanel::Text44_Change},
    {"Text39", &InvestmentPanel::Text39_Change}, {"Command5", &InvestmentPanel::Command5_Click},
};

constexpr double kRates[] = {kRate};

constexpr TabStop kTabStops[] = {
    {"Text37", 0},   {"Text41", 1},  {"Text43", 2},  {"Text44", 3},
    {"Command5", 4}, {"Text39", 40}, {"Text40", 41}, {"Option5", 42},
};

}  // namespace

constexpr PanelDescription kInvestmentPanel = {
    .name = "investment",
    .kindName = "الاستثمار",
    .option = KindOption("Option5", "زكاة الاستثمار"),
    .controls = kControls,
    .tabStops = kTabStops,
    .rates = kRates,
    .bind = BindPanel<InvestmentPanel, kHandlers>,
};

}  // namespace mirvalen
