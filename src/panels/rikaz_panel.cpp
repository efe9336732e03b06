#include "panels/rikaz_panel.h"

#include "panels/panel_style.h"

namespace mirvalen {

namespace {

constexpr std::string_view kFrame = "Frame6";

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الركاز والمعدن :"),
};

}  // namespace

std::span<const ControlSpec> RikazPanel::controls() {
  return kControls;
}

RikazPanel::RikazPanel(Form& form) : form_(form) {}

}  // namespace mirvalen
