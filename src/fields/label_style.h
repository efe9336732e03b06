#pragma once

#include <span>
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

// A table with its heads on the heads' colours, as wide as its columns, at the given place in its
// frame and of the given height.
inline constexpr ControlSpec HeadedTable(std::string_view name, std::string_view frame,
                                         std::span<const ColumnSpec> columns, int left, int top,
                                         int height) {
  int width = 0;
  for (const ColumnSpec& column : columns) width += column.width;
  ControlSpec table = TableRow(name, frame, columns, {left, top, width, height});
  table.background = kHeadBackground;
  table.foreground = kHeadText;
  return table;
}

}  // namespace mirvalen
