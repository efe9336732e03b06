#pragma once

#include <string>
#include <vector>

#include "fields/form.h"

namespace mirvalen {

// The controls of a window that stick out of the frame holding them or out of the window's
// client area, by name: a control there is cut off on screen.
inline std::vector<std::string> ControlsOutside(const Form& form) {
  const auto inside = [](const Twips& area, int left, int top, const Twips& box) {
    return left >= 0 && top >= 0 && left + box.width <= area.width &&
           top + box.height <= area.height;
  };
  const Twips client = {0, 0, form.window().clientWidth, form.window().clientHeight};
  std::vector<std::string> outside;
  for (const ControlSpec* row : form.controls()) {
    int left = row->geometry.left;
    int top = row->geometry.top;
    bool fits = true;
    for (const ControlSpec* child = row; !child->parent.empty();) {
      const ControlSpec& parent = form.row(child->parent);
      fits = fits &&
             inside(parent.geometry, child->geometry.left, child->geometry.top, child->geometry);
      left += parent.geometry.left;
      top += parent.geometry.top;
      child = &parent;
    }
    if (!fits || !inside(client, left, top, row->geometry)) outside.emplace_back(row->name);
  }
  return outside;
}

}  // namespace mirvalen
