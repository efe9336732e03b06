#include "panels/rikaz_panel.h"

#include "panels/panel_style.h"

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
    Named(AmountField("Text38", kFrame, {1920, 1060, 1935, 285}), "القيمة الحالية"),
    Named(ZakatDueField("Text42", kFrame, {360, 2490, 1095, 285}),
          "الزكاة المستحقة على الركاز والمعدن"),
    Arrow("Image6", kFrame, 1560, 2280),
    NewCalculationButton("Command6", kFrame, {4200, 2490, 1215, 375}),
};

}  // namespace

std::span<const ControlSpec> RikazPanel::controls() {
  return kControls;
}

RikazPanel::RikazPanel(Form& form) : form_(form) {
  form.onChange("Text38", [this] { Text38_Change(); });
  form.onClick("Command6", [this] { Command6_Click(); });
}

void RikazPanel::Text38_Change() {
  if (form_.rejectInvalidEntry("Text38")) return;
  form_.writeNumber("Text42", form_.strict("Text38") * kRate);
}

// The second write turns the layout's "0.0" into "0" when the value was "0" already.
void RikazPanel::Command6_Click() {
  form_.write("Text38", kZeroText);
  form_.write("Text42", kZeroText);
}

}  // namespace mirvalen
