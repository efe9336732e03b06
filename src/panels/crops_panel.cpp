#include "panels/crops_panel.h"

#include "panels/panel_style.h"

namespace mirvalen {

namespace {

constexpr std::string_view kFrame = "Frame4";

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الزروع والثمار :"),
};

}  // namespace

std::span<const ControlSpec> CropsPanel::controls() {
  return kControls;
}

CropsPanel::CropsPanel(Form& form) : form_(form) {}

}  // namespace mirvalen
