#pragma once

#include "panels/panel_description.h"

namespace mirvalen {

// Zakat on camels, cattle and sheep, counted by head: what is due in words, the exempt band the
// count lies in, and, when the user gives a price per head of each class due, its value.
extern const PanelDescription kLivestockPanel;

}  // namespace mirvalen
