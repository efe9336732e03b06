#include "panels/panel_description.h"

namespace mirvalen {

std::string_view PanelDescription::field(FieldRole role) const {
  for (const ControlSpec& row : controls) {
    if (row.role == role) return row.name;
  }
  return {};
}

}  // namespace mirvalen
