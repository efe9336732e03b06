#include "panels/gold_panel.h"

#include "panels/panel_style.h"

namespace mirvalen {

namespace {

constexpr std::string_view kFrame = "Frame1";

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الذهب :"),
};

}  // namespace

std::span<const ControlSpec> GoldPanel::controls() {
  return kControls;
}

GoldPanel::GoldPanel(Form& form) : form_(form) {}

}  // namespace mirvalen
