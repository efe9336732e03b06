#include "panels/rikaz_panel.h"

#include "panels/panel_style.h"
#include "panels/row_panel.h"

namespace mirvalen {

namespace {

constexpr double kRate = 0.2;
constexpr std::string_view kFrame = "Frame6";

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الركاز والمعدن :"),
    {.name = "Label28",
     .kind = ControlKind::Label,
     .parent = kFrame,
     .text = "الركاز هو كل ما استخرج من الأرض مما له قيمة كالذهب والفضة والحديد والنحاس والنفط "
             "والياقوت والكبريت ونحو ذلك.",
     .geometry = {120, 240, 5415, 615},
     .foreground = Rgb(0x008080),
     .align = Align::Right},
    RowLabel("Label29", kFrame, "القيمة الحالية", {3960, 1080, 1215, 255}),
    Named(TypedTotalField("Text38", kFrame, {1920, 1060, 1935, 285}), "القيمة الحالية"),
    Named(ZakatDueField("Text42", kFrame, {360, 2490, 1095, 285}),
          "الزكاة المستحقة على الركاز والمعدن"),
    Arrow("Image6", kFrame, 1560, 2280),
    NewCalculationButton("Command6", kFrame, {4200, 2490, 1215, 375}),
};

constexpr ZakatRow kRows[] = {{.amount = "Text38", .zakat = "Text42", .rate = kRate}};
// The second write turns the layout's "0.0" into "0" when the value was "0" already.
constexpr Cleared kCleared[] = {{"Text38"}, {"Text42"}};
constexpr PanelRows kPanelRows = {.rows = kRows, .cleared = kCleared};

class RikazPanel : public RowPanel {
 public:
  explicit RikazPanel(Form& form) : RowPanel(form, kPanelRows) {}

  void Text38_Change() { entryChanged("Text38"); }
  void Command6_Click() { clear(); }
};

constexpr HandlerRow<RikazPanel> kHandlers[] = {
    {"Text38", &RikazPanel::Text38_Change},
    {"Command6", &RikazPanel::Command6_Click},
};

constexpr double kRates[] = {kRate};

constexpr TabStop kTabStops[] = {
    {"Text38", 52},
    {"Text42", 53},
    {"Command6", 54},
    {"Option6", 55},
};

}  // namespace

constexpr PanelDescription kRikazPanel = {
    .name = "rikaz",
    .option = OptionRow("Option6", "selc", "زكاة الركاز", {240, 2520, 1215, 255}),
    .controls = kControls,
    .tabStops = kTabStops,
    .rates = kRates,
    .nisab = NisabRule::None,
    .bind = BindPanel<RikazPanel, kHandlers>,
};

}  // namespace mirvalen
