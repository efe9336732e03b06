#pragma once

#include <vector>

#include "fields/form.h"
#include "panels/catalogue.h"
#include "reckoning/kind_entry.h"

namespace mirvalen {

// Every kind of the catalogue as its panel on the main window shows it now: the amount from the
// field whose role is the total, the zakat from the field whose role is the zakat due.
std::vector<KindEntry> ReadKinds(const Form& mainWindow, const Catalogue& catalogue);

}  // namespace mirvalen
