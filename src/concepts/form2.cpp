#include "concepts/form2.h"

namespace mirvalen {

namespace {

constexpr WindowSpec kWindow = {
    .name = "Form2",
    .caption = "Mirvalen - مفاهيم أساسية",
    .clientWidth = 8025,
    .clientHeight = 6570,
    .style = WindowStyle::Sizable,
    .hasIcon = true,
};

constexpr ControlSpec kControls[] = {
    {.name = "Command20",
     .kind = ControlKind::Button,
     .text = "عودة للبرنامج",
     .geometry = {1440, 5520, 1215, 975}},
};

}  // namespace

Form2::Form2(MessageSink& sink, Platform& platform)
    : Form(kWindow, {kControls}, sink), platform_(platform) {
  onClick("Command20", [this] {
    platform_.unload(*this);
    platform_.showModal(WindowId::Main);
  });
}

}  // namespace mirvalen
