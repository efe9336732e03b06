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

constexpr ControlSpec GoldHead(std::string_view name, std::string_view caption, Twips geometry) {
  return {.name = name,
          .kind = ControlKind::Label,
          .parent = kFrame,
          .text = caption,
          .geometry = geometry,
          .background = kHeadBackground,
          .foreground = kHeadText,
          .align = Align::Center};
}

constexpr ControlSpec PurityLabel(std::string_view name, std::string_view caption, int top) {
  return {.name = name,
          .kind = ControlKind::Label,
          .parent = kFrame,
          .text = caption,
          .geometry = {4560, top, 975, 255},
          .background = kRowLabelBackground,
          .foreground = kRowLabelText,
          .align = Align::Right};
}

constexpr ControlSpec GoldField(std::string_view name, int left, int top, int width,
                                std::string_view tooltip = {}) {
  return {.name = name,
          .kind = ControlKind::TextBox,
          .parent = kFrame,
          .text = "0",
          .geometry = {left, top, width, 285},
          .tooltip = tooltip};
}

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الذهب :"),
    {.name = "Label2",
     .kind = ControlKind::Label,
     .parent = kFrame,
     .text = "الوزن بالجرام",
     .geometry = {3480, 480, 975, 255},
     .background = kFirstHeadBackground,
     .foreground = kHeadText,
     .align = Align::Right},
    GoldHead("Label3", "السعر/جرام", {2520, 480, 855, 255}),
    GoldHead("Label4", " القيمة الفعلية", {1440, 480, 975, 255}),
    GoldHead("Label5", " قيمة الزكاة", {240, 480, 1095, 255}),
    PurityLabel("Label1", "عيار 24 قيراط", 760),
    PurityLabel("Label7", "عيار 21 قيراط", 1110),
    PurityLabel("Label8", "عيار 18 قيراط", 1460),
    GoldField("Text1", 3480, 720, 975),
    GoldField("Text2", 2520, 720, 855, kPriceTooltip),
    GoldField("Text3", 1440, 720, 975),
    GoldField("Text4", 240, 720, 1095),
    GoldField("Text5", 3480, 1080, 975),
    GoldField("Text6", 2520, 1080, 855, kPriceTooltip),
    GoldField("Text7", 1440, 1080, 975),
    GoldField("Text8", 240, 1080, 1095),
    GoldField("Text9", 3480, 1440, 975),
    GoldField("Text10", 2520, 1440, 855, kPriceTooltip),
    GoldField("Text11", 1440, 1440, 975),
    GoldField("Text12", 240, 1440, 1095),
    {.name = "Label6",
     .kind = ControlKind::Label,
     .parent = kFrame,
     .text = "إجمالي المبالغ =",
     .geometry = {2400, 1845, 1215, 255},
     .align = Align::Right},
    {.name = "Text14",
     .kind = ControlKind::TextBox,
     .parent = kFrame,
     .text = "0.0",
     .geometry = {1440, 1800, 975, 285},
     .locked = true,
     .background = kTotalBackground},
    {.name = "Text13",
     .kind = ControlKind::TextBox,
     .parent = kFrame,
     .text = "0.0",
     .geometry = {240, 2520, 1095, 285},
     .locked = true,
     .background = kZakatDueBackground},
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
