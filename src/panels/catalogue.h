#pragma once

#include <span>

#include "panels/panel_description.h"

namespace mirvalen {

// The kinds of wealth the main window offers.
struct Catalogue {
  std::span<const PanelDescription* const> kinds;  // in the order of the kind selector
  const PanelDescription* start = nullptr;         // the panel the main window opens on
};

// The program's kinds of wealth, the silver panel first on show.
Catalogue KindsOfWealth();

}  // namespace mirvalen
