#pragma once

#include "panels/panel_description.h"

namespace mirvalen {

// Zakat on silver: weight times price gives the value, and 2.5% of the value the zakat.
extern const PanelDescription kSilverPanel;

}  // namespace mirvalen
