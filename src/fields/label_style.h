#pragma once

#include <string_view>

#include "fields/control.h"

namespace mirvalen {

// The column heads every window's tables share: the panels', the summary's and the book's.
inline constexpr Colour kFirstHeadBackground = Role(ColourRole::ActiveTitle);
inline constexpr Colour kHeadBackground = Role(ColourRole::Highlight);
inline constexpr Colour kHeadText = Role(ColourRole::HighlightText);

// A right-aligned label on a coloured ground.
inline constexpr ControlSpec ColouredLabel(std::string_view name, std::string_view frame,
                                           std::string_view caption, Twips geometry,
                                           Colour background, Colour text) {
  ControlSpec label = LabelRow(name, frame, caption, geometry);
  label.background = background;
  label.foreground = text;
  return label;
}

// The head of the rightmost column, the one the user types into.
inline constexpr ControlSpec FirstColumnHead(std::string_view name, std::string_view frame,
                                             std::string_view caption, Twips geometry) {
  return ColouredLabel(name, frame, caption, geometry, kFirstHeadBackground, kHeadText);
}

inline constexpr ControlSpec ColumnHead(std::string_view name, std::string_view frame,
                                        std::string_view caption, Twips geometry) {
  ControlSpec head = ColouredLabel(name, frame, caption, geometry, kHeadBackground, kHeadText);
  head.align = Align::Center;
  return head;
}

}  // namespace mirvalen
