#pragma once

#include "panels/panel_description.h"

namespace mirvalen {

// Zakat on gold of three purities: weight times price gives each row's value, 2.5% of it the zakat.
extern const PanelDescription kGoldPanel;

}  // namespace mirvalen
