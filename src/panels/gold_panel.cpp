#include "panels/gold_panel.h"

#include "panels/panel_style.h"

namespace mirvalen {

namespace {

constexpr double kRate = 0.025;
constexpr std::string_view kFrame = "Frame1";

// What a new calculation and an empty total set back to the zero text, in this order. The total
// value is not among them: the rows' cascades rewrite it.
constexpr std::string_view kRowFields[] = {"Text1",  "Text2",  "Text3", "Text4", "Text5",
                                           "Text6",  "Text7",  "Text8", "Text9", "Text10",
                                           "Text11", "Text12", "Text13"};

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
    Named(AmountField("Text3", kFrame, {1440, 720, 975, 285}), "القيمة الفعلية - عيار 24 قيراط"),
    Named(AmountField("Text4", kFrame, {240, 720, 1095, 285}), "قيمة الزكاة - عيار 24 قيراط"),
    Named(AmountField("Text5", kFrame, {3480, 1080, 975, 285}), "الوزن بالجرام - عيار 21 قيراط"),
    Named(AmountField("Text6", kFrame, {2520, 1080, 855, 285}, kPriceTooltip),
          "سعر الجرام - عيار 21 قيراط"),
    Named(AmountField("Text7", kFrame, {1440, 1080, 975, 285}), "القيمة الفعلية - عيار 21 قيراط"),
    Named(AmountField("Text8", kFrame, {240, 1080, 1095, 285}), "قيمة الزكاة - عيار 21 قيراط"),
    Named(AmountField("Text9", kFrame, {3480, 1440, 975, 285}), "الوزن بالجرام - عيار 18 قيراط"),
    Named(AmountField("Text10", kFrame, {2520, 1440, 855, 285}, kPriceTooltip),
          "سعر الجرام - عيار 18 قيراط"),
    Named(AmountField("Text11", kFrame, {1440, 1440, 975, 285}), "القيمة الفعلية - عيار 18 قيراط"),
    Named(AmountField("Text12", kFrame, {240, 1440, 1095, 285}), "قيمة الزكاة - عيار 18 قيراط"),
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

}  // namespace

std::span<const ControlSpec> GoldPanel::controls() {
  return kControls;
}

GoldPanel::GoldPanel(Form& form) : form_(form) {
  form.onChange("Text1", [this] { Text1_Change(); });
  form.onChange("Text2", [this] { Text2_Change(); });
  form.onChange("Text3", [this] { Text3_Change(); });
  form.onChange("Text4", [this] { Text4_Change(); });
  form.onChange("Text5", [this] { Text5_Change(); });
  form.onChange("Text6", [this] { Text6_Change(); });
  form.onChange("Text7", [this] { Text7_Change(); });
  form.onChange("Text8", [this] { Text8_Change(); });
  form.onChange("Text9", [this] { Text9_Change(); });
  form.onChange("Text10", [this] { Text10_Change(); });
  form.onChange("Text11", [this] { Text11_Change(); });
  form.onChange("Text12", [this] { Text12_Change(); });
  form.onChange("Text14", [this] { Text14_Change(); });
  form.onClick("Command1", [this] { Command1_Click(); });
}

// A row's value follows its weight as it follows its price, so it always equals weight x price.
void GoldPanel::Text1_Change() {
  if (form_.rejectInvalidEntry("Text1")) return;
  writeValue("Text1", "Text2", "Text3");
}

void GoldPanel::Text2_Change() {
  if (form_.rejectInvalidEntry("Text2")) return;
  writeValue("Text1", "Text2", "Text3");
}

void GoldPanel::Text3_Change() {
  if (form_.rejectInvalidEntry("Text3")) return;
  form_.writeNumber("Text4", form_.strict("Text3") * kRate);
  writeTotalValue();
}

void GoldPanel::Text4_Change() {
  if (form_.rejectInvalidEntry("Text4")) return;
  writeTotalZakat();
}

void GoldPanel::Text5_Change() {
  if (form_.rejectInvalidEntry("Text5")) return;
  writeValue("Text5", "Text6", "Text7");
}

void GoldPanel::Text6_Change() {
  if (form_.rejectInvalidEntry("Text6")) return;
  writeValue("Text5", "Text6", "Text7");
}

void GoldPanel::Text7_Change() {
  if (form_.rejectInvalidEntry("Text7")) return;
  form_.writeNumber("Text8", form_.strict("Text7") * kRate);
  writeTotalValue();
}

void GoldPanel::Text8_Change() {
  if (form_.rejectInvalidEntry("Text8")) return;
  writeTotalZakat();
}

void GoldPanel::Text9_Change() {
  if (form_.rejectInvalidEntry("Text9")) return;
  writeValue("Text9", "Text10", "Text11");
}

void GoldPanel::Text10_Change() {
  if (form_.rejectInvalidEntry("Text10")) return;
  writeValue("Text9", "Text10", "Text11");
}

void GoldPanel::Text11_Change() {
  if (form_.rejectInvalidEntry("Text11")) return;
  form_.writeNumber("Text12", form_.strict("Text11") * kRate);
  writeTotalValue();
}

void GoldPanel::Text12_Change() {
  if (form_.rejectInvalidEntry("Text12")) return;
  writeTotalZakat();
}

// The no-money test. A total that cannot be read counts as empty; the clearing may run this test
// again, nested, and each run shows its own message once its writes are done.
void GoldPanel::Text14_Change() {
  if (form_.strict("Text14").isAbove(0)) return;
  writeZeroIntoRows();
  form_.ShowMessage(kNoMoneyMessage, MessageKind::Information, kProgramTitle);
}

void GoldPanel::Command1_Click() {
  writeZeroIntoRows();
}

void GoldPanel::writeValue(std::string_view weight, std::string_view price,
                           std::string_view value) {
  form_.writeNumber(value, form_.strict(price) * form_.strict(weight));
}

void GoldPanel::writeTotalValue() {
  form_.writeNumber("Text14",
                    form_.leading("Text3") + form_.leading("Text7") + form_.leading("Text11"));
}

void GoldPanel::writeTotalZakat() {
  form_.writeNumber("Text13",
                    form_.leading("Text4") + form_.leading("Text8") + form_.leading("Text12"));
}

void GoldPanel::writeZeroIntoRows() {
  for (std::string_view field : kRowFields) form_.write(field, kZeroText);
}

}  // namespace mirvalen
