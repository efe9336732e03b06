#include "nisab/form3.h"

namespace mirvalen {

namespace {

constexpr WindowSpec kWindow = {
    .name = "Form3",
    .caption = "Mirvalen - حساب النصاب",
    .clientWidth = 5415,
    .clientHeight = 3360,
    .style = WindowStyle::ToolDialog,
    .hasIcon = false,
};

constexpr ControlSpec kControls[] = {
    {.name = "Command3",
     .kind = ControlKind::Button,
     .text = "إغلاق",
     .geometry = {2160, 2880, 1095, 375}},
};

}  // namespace

Form3::Form3(MessageSink& sink, Platform& platform)
    : Form(kWindow, {kControls}, sink), platform_(platform) {
  onClick("Command3", [this] { platform_.unload(*this); });
}

}  // namespace mirvalen
