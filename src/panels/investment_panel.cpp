#include "panels/investment_panel.h"

#include "panels/panel_style.h"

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
    RowLabel("Label27", kFrame, "ديون مشكوك فى تحصيلها", {3120, 1440, 1935, 255},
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

}  // namespace

std::span<const ControlSpec> InvestmentPanel::controls() {
  return kControls;
}

InvestmentPanel::InvestmentPanel(Form& form) : form_(form) {
  form.onChange("Text37", [this] { Text37_Change(); });
  form.onChange("Text41", [this] { Text41_Change(); });
  form.onChange("Text43", [this] { Text43_Change(); });
  form.onChange("Text44", [this] { Text44_Change(); });
  form.onChange("Text39", [this] { Text39_Change(); });
  form.onClick("Command5", [this] { Command5_Click(); });
}

// Sums read their amounts leniently, the changed field as much as the others.
Reading InvestmentPanel::net() const {
  return (form_.leading("Text37") + form_.leading("Text41")) -
         (form_.leading("Text43") + form_.leading("Text44"));
}

void InvestmentPanel::Text37_Change() {
  if (form_.rejectInvalidEntry("Text37")) return;
  form_.writeNumber("Text39", net());
}

void InvestmentPanel::Text41_Change() {
  if (form_.rejectInvalidEntry("Text41")) return;
  form_.writeNumber("Text39", net());
}

void InvestmentPanel::Text43_Change() {
  if (form_.rejectInvalidEntry("Text43")) return;
  form_.writeNumber("Text39", net());
}

// Only the doubtful debts can leave nothing to pay zakat on; the clearing writes "0" into
// this field too, which runs this handler once more, nested, with its own message.
void InvestmentPanel::Text44_Change() {
  if (form_.rejectInvalidEntry("Text44")) return;
  form_.writeNumber("Text39", net());
  if (form_.strict("Text39").isAbove(0)) return;
  form_.write("Text37", kZeroText);
  form_.write("Text41", kZeroText);
  form_.write("Text43", kZeroText);
  form_.write("Text44", kZeroText);
  form_.write("Text39", kZeroText);
  form_.write("Text40", kZeroText);
  form_.ShowMessage(kNoMoneyMessage, MessageKind::Information, kProgramTitle);
}

void InvestmentPanel::Text39_Change() {
  form_.writeNumber("Text40", form_.strict("Text39") * kRate);
}

void InvestmentPanel::Command5_Click() {
  form_.write("Text37", kZeroText);
  form_.write("Text41", kZeroText);
  form_.write("Text43", kZeroText);
  form_.write("Text44", kZeroText);
  form_.write("Text39", kZeroText);
  form_.write("Text40", kZeroText);
}

}  // namespace mirvalen
