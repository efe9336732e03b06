#include "panels/crops_panel.h"

#include "panels/panel_style.h"

namespace mirvalen {

namespace {

constexpr double kRainRate = 0.1;
constexpr double kIrrigationRate = 0.05;
constexpr double kJointRate = 0.075;
constexpr std::string_view kFrame = "Frame4";

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الزروع والثمار :"),
    FirstColumnHead("Label19", kFrame, "القيمة السوقية", {2160, 360, 1095, 255}),
    ColumnHead("Label20", kFrame, "الزكاة", {960, 360, 1095, 255}),
    RowLabel("Label14", kFrame, "منتجات سقيت من الأمطار", {3360, 630, 1935, 255}),
    RowLabel("Label21", kFrame, "منتجات سقيت بأنظمة ري", {3360, 975, 1935, 255}),
    RowLabel("Label22", kFrame, "منتجات سقيت بشكل مشترك", {3360, 1335, 1935, 255}),
    Named(AmountField("Text27", kFrame, {2160, 600, 1095, 285}, kPriceTooltip),
          "القيمة السوقية - منتجات سقيت من الأمطار"),
    Named(RowResultField("Text30", kFrame, {960, 600, 1095, 285}, kPriceTooltip),
          "الزكاة - منتجات سقيت من الأمطار"),
    Named(AmountField("Text34", kFrame, {2160, 960, 1095, 285}),
          "القيمة السوقية - منتجات سقيت بأنظمة ري"),
    Named(RowResultField("Text33", kFrame, {960, 960, 1095, 285}, kPriceTooltip),
          "الزكاة - منتجات سقيت بأنظمة ري"),
    Named(AmountField("Text32", kFrame, {2160, 1320, 1095, 285}),
          "القيمة السوقية - منتجات سقيت بشكل مشترك"),
    Named(RowResultField("Text31", kFrame, {960, 1320, 1095, 285}),
          "الزكاة - منتجات سقيت بشكل مشترك"),
    Named(TotalField("Text36", kFrame, {2160, 1680, 1095, 285}), "إجمالي القيمة السوقية"),
    Named(ZakatDueField("Text35", kFrame, {480, 2640, 1095, 285}), "إجمالي الزكاة المستحقة"),
    Arrow("Image4", kFrame, 1680, 2430),
    NewCalculationButton("Command4", kFrame, {4320, 2640, 1215, 375}),
};

}  // namespace

std::span<const ControlSpec> CropsPanel::controls() {
  return kControls;
}

CropsPanel::CropsPanel(Form& form) : form_(form) {
  form.onChange("Text27", [this] { Text27_Change(); });
  form.onChange("Text34", [this] { Text34_Change(); });
  form.onChange("Text32", [this] { Text32_Change(); });
  form.onChange("Text30", [this] { Text30_Change(); });
  form.onChange("Text31", [this] { Text31_Change(); });
  form.onChange("Text33", [this] { Text33_Change(); });
  form.onClick("Command4", [this] { Command4_Click(); });
}

void CropsPanel::Text27_Change() {
  changeValue("Text27", "Text30", kRainRate);
}

void CropsPanel::Text34_Change() {
  changeValue("Text34", "Text33", kIrrigationRate);
}

void CropsPanel::Text32_Change() {
  changeValue("Text32", "Text31", kJointRate);
}

// The row's zakat, and with it the total zakat, is written before the total market value.
void CropsPanel::changeValue(std::string_view value, std::string_view zakat, double rate) {
  if (form_.rejectInvalidEntry(value)) return;
  form_.writeNumber(zakat, form_.strict(value) * rate);
  form_.writeNumber("Text36",
                    form_.leading("Text27") + form_.leading("Text34") + form_.leading("Text32"));
}

void CropsPanel::Text30_Change() {
  writeTotalZakat();
}

void CropsPanel::Text31_Change() {
  writeTotalZakat();
}

void CropsPanel::Text33_Change() {
  writeTotalZakat();
}

// The total zakat adds the rows' zakat texts as they stand, not a rate on the total value.
void CropsPanel::writeTotalZakat() {
  form_.writeNumber("Text35",
                    form_.leading("Text30") + form_.leading("Text31") + form_.leading("Text33"));
}

void CropsPanel::Command4_Click() {
  form_.write("Text27", kZeroText);
  form_.write("Text30", kZeroText);
  form_.write("Text31", kZeroText);
  form_.write("Text32", kZeroText);
  form_.write("Text33", kZeroText);
  form_.write("Text34", kZeroText);
  form_.write("Text35", kZeroText);
  form_.write("Text36", kZeroText);
}

}  // namespace mirvalen
