#include "panels/cash_panel.h"

#include "panels/panel_style.h"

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
    Named(RowResultField("Text28", kFrame, {1800, 600, 975, 285}, kPriceTooltip),
          "الزكاة - النقد في اليد"),
    Named(AmountField("Text21", kFrame, {2880, 960, 975, 285}), "المبالغ - حسابات الادخار"),
    Named(RowResultField("Text22", kFrame, {1800, 960, 975, 285}, kPriceTooltip),
          "الزكاة - حسابات الادخار"),
    Named(AmountField("Text23", kFrame, {2880, 1320, 975, 285}), "المبالغ - حسابات جارية"),
    Named(RowResultField("Text24", kFrame, {1800, 1320, 975, 285}), "الزكاة - حسابات جارية"),
    Named(AmountField("Text25", kFrame, {2880, 1680, 975, 285}, kPriceTooltip),
          "المبالغ - الودائع الثابتة"),
    Named(RowResultField("Text26", kFrame, {1800, 1680, 975, 285}), "الزكاة - الودائع الثابتة"),
    Named(TotalField("Text19", kFrame, {2880, 2040, 975, 285}), "إجمالي المبالغ"),
    Named(ZakatDueField("Text20", kFrame, {480, 2640, 1095, 285}), "إجمالي الزكاة المستحقة"),
    Arrow("Image3", kFrame, 1680, 2430),
    NewCalculationButton("Command3", kFrame, {4320, 2640, 1215, 375}),
};

}  // namespace

std::span<const ControlSpec> CashPanel::controls() {
  return kControls;
}

CashPanel::CashPanel(Form& form) : form_(form) {
  form.onChange("Text29", [this] { Text29_Change(); });
  form.onChange("Text21", [this] { Text21_Change(); });
  form.onChange("Text23", [this] { Text23_Change(); });
  form.onChange("Text25", [this] { Text25_Change(); });
  form.onChange("Text28", [this] { Text28_Change(); });
  form.onChange("Text22", [this] { Text22_Change(); });
  form.onChange("Text24", [this] { Text24_Change(); });
  form.onChange("Text26", [this] { Text26_Change(); });
  form.onClick("Command3", [this] { Command3_Click(); });
}

void CashPanel::Text29_Change() {
  changeAmount("Text29", "Text28");
}

void CashPanel::Text21_Change() {
  changeAmount("Text21", "Text22");
}

void CashPanel::Text23_Change() {
  changeAmount("Text23", "Text24");
}

void CashPanel::Text25_Change() {
  changeAmount("Text25", "Text26");
}

// The row's zakat, and with it the total zakat, is written before the total amount.
void CashPanel::changeAmount(std::string_view amount, std::string_view zakat) {
  if (form_.rejectInvalidEntry(amount)) return;
  form_.writeNumber(zakat, form_.strict(amount) * kRate);
  form_.writeNumber("Text19", form_.leading("Text29") + form_.leading("Text21") +
                                  form_.leading("Text23") + form_.leading("Text25"));
}

void CashPanel::Text28_Change() {
  writeTotalZakat();
}

void CashPanel::Text22_Change() {
  writeTotalZakat();
}

void CashPanel::Text24_Change() {
  writeTotalZakat();
}

void CashPanel::Text26_Change() {
  writeTotalZakat();
}

// The total zakat adds the rows' zakat texts as they stand, not the rate on the total amount.
void CashPanel::writeTotalZakat() {
  form_.writeNumber("Text20", form_.leading("Text28") + form_.leading("Text22") +
                                  form_.leading("Text24") + form_.leading("Text26"));
}

void CashPanel::Command3_Click() {
  form_.write("Text19", kZeroText);
  form_.write("Text20", kZeroText);
  form_.write("Text21", kZeroText);
  form_.write("Text22", kZeroText);
  form_.write("Text23", kZeroText);
  form_.write("Text24", kZeroText);
  form_.write("Text25", kZeroText);
  form_.write("Text26", kZeroText);
  form_.write("Text28", kZeroText);
  form_.write("Text29", kZeroText);
}

}  // namespace mirvalen
