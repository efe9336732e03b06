#pragma once

#include "panels/panel_description.h"

namespace mirvalen {

// Zakat al-fitr: a sa' of the staple for each person, in money at the staple's price or at the
// amount a zakat body announces for one person.
extern const PanelDescription kFitrPanel;

}  // namespace mirvalen
