#pragma once

#include "panels/panel_description.h"

namespace mirvalen {

// Zakat on rikaz and minerals: one fifth of the current value.
extern const PanelDescription kRikazPanel;

}  // namespace mirvalen
