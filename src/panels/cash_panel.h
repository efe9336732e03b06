#pragma once

#include "panels/panel_description.h"

namespace mirvalen {

// Zakat on money at 2.5%: cash in hand, savings, current accounts and fixed deposits.
extern const PanelDescription kCashPanel;

}  // namespace mirvalen
