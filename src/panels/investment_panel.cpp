#include "panels/investment_panel.h"

#include "panels/panel_style.h"

namespace mirvalen {

namespace {

constexpr std::string_view kFrame = "Frame5";

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الاستثمار :"),
};

}  // namespace

std::span<const ControlSpec> InvestmentPanel::controls() {
  return kControls;
}

InvestmentPanel::InvestmentPanel(Form& form) : form_(form) {}

}  // namespace mirvalen
