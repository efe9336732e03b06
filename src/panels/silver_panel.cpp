#include "panels/silver_panel.h"

#include "panels/panel_style.h"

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
    Named(AmountField("Text17", kFrame, {1800, 1500, 975, 285}), "القيمة الفعلية - الفضة"),
    // Unlike the other panels' zakat due, this one is open to the user and reacts to nothing.
    {.name = "Text18",
     .kind = ControlKind::TextBox,
     .parent = kFrame,
     .text = "0.0",
     .geometry = {600, 2160, 1095, 285},
     .background = kZakatDueBackground,
     .accessibleName = "الزكاة المستحقة على الفضة"},
    Arrow("Image2", kFrame, 1800, 1940),
    NewCalculationButton("Command2", kFrame, {4320, 2760, 1215, 375}),
};

}  // namespace

std::span<const ControlSpec> SilverPanel::controls() {
  return kControls;
}

SilverPanel::SilverPanel(Form& form) : form_(form) {
  form.onChange("Text15", [this] { Text15_Change(); });
  form.onChange("Text16", [this] { Text16_Change(); });
  form.onChange("Text17", [this] { Text17_Change(); });
  form.onClick("Command2", [this] { Command2_Click(); });
}

// The value follows the weight as it follows the price, so it always equals weight x price.
void SilverPanel::Text15_Change() {
  if (form_.rejectInvalidEntry("Text15")) return;
  writeValue();
}

void SilverPanel::Text16_Change() {
  if (form_.rejectInvalidEntry("Text16")) return;
  writeValue();
}

void SilverPanel::writeValue() {
  form_.writeNumber("Text17", form_.strict("Text15") * form_.strict("Text16"));
}

void SilverPanel::Text17_Change() {
  if (form_.rejectInvalidEntry("Text17")) return;
  form_.writeNumber("Text18", form_.strict("Text17") * kRate);
}

void SilverPanel::Command2_Click() {
  form_.write("Text15", kZeroText);
  form_.write("Text16", kZeroText);
  form_.write("Text17", kZeroText);
  form_.write("Text18", "0.0");
}

}  // namespace mirvalen
