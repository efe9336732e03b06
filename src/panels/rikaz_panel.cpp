#include "panels/rikaz_panel.h"

#include "panels/panel_style.h"
#include "panels/row_panel.h"

namespace mirvalen {

namespace {

constexpr double kRate = 0.2;
constexpr std::string_view kFrame = "Frame6";

// Rikaz is what was buried before Islam, a fifth whatever its amount (al-Bukhari 1499; al-Mughni,
// bab al-rikaz), the Shafi'is asking the nisab and gold or silver (al-Nawawi, al-Majmu', bab
// al-rikaz). Minerals: a fifth of what melts (al-Hidaya, bab al-ma'adin wa al-rikaz); a quarter
// of a tenth of every mineral from the nisab (al-Mughni, bab zakat al-ma'din); of gold and silver
// only (al-Mudawwana, kitab al-zakat; al-Majmu', bab zakat al-ma'din).
constexpr std::string_view kRateNote =
    "تحسب الحاسبة الخمس، وهو مقدار الركاز أيا كان قدره، ويشترط له الشافعية النصاب وأن يكون ذهبا "
    "أو فضة. وفي المعدن عند الحنفية خمس ما ينطبع، وعند الحنابلة ربع العشر من كل معدن بلغ النصاب، "
    "وعند المالكية والشافعية ربع العشر من الذهب والفضة وحدهما إذا بلغا النصاب.";

// The value's field tells what the fifth it computes is the due of.
constexpr ControlSpec ValueField() {
  ControlSpec field =
      Named(TypedTotalField("Text38", kFrame, {1920, 1060, 1935, 285}), "القيمة الحالية");
  field.tooltip = kRateNote;
  return field;
}

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الركاز والمعدن :"),
    {.name = "Label28",
     .kind = ControlKind::Label,
     .parent = kFrame,
     .text = "الركاز هو دفن الجاهلية، وفيه الخمس. أما المعدن كالذهب والفضة والحديد والنحاس والنفط "
             "والياقوت ففيه الخمس أو ربع العشر على خلاف.",
     .geometry = {120, 240, 5415, 615},
     .foreground = Rgb(0x008080),
     .align = Align::Right},
    RowLabel("Label29", kFrame, "القيمة الحالية", {3960, 1080, 1215, 255}),
    ValueField(),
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
    .kindName = "الركاز والمعدن",
    .option = KindOption("Option6", "زكاة الركاز"),
    .controls = kControls,
    .tabStops = kTabStops,
    .rates = kRates,
    .nisab = NisabRule::None,
    .bind = BindPanel<RikazPanel, kHandlers>,
};

}  // namespace mirvalen
