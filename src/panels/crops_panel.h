#pragma once

#include "panels/panel_description.h"

namespace mirvalen {

// Zakat on crops and fruits at the rate that fits the way they were watered.
extern const PanelDescription kCropsPanel;

}  // namespace mirvalen
