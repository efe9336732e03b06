#pragma once

#include "panels/panel_description.h"

namespace mirvalen {

// Zakat on a trade: stock and deferred sales less advance payments and doubtful debts.
extern const PanelDescription kInvestmentPanel;

}  // namespace mirvalen
