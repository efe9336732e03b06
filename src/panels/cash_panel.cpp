#include "panels/cash_panel.h"

#include "panels/panel_style.h"

namespace mirvalen {

namespace {

constexpr std::string_view kFrame = "Frame3";

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة النقود :"),
};

}  // namespace

std::span<const ControlSpec> CashPanel::controls() {
  return kControls;
}

CashPanel::CashPanel(Form& form) : form_(form) {}

}  // namespace mirvalen
