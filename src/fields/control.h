#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace mirvalen {

// A Table is read-only: its columns are its row's, its rows the form's to write, and it scrolls
// when they outgrow its area.
enum class ControlKind { Frame, Label, TextBox, Button, Option, Picture, Table };

enum class Align { Default, Left, Right, Center };

// What a field of a panel holds, for anything that reads across panels.
enum class FieldRole {
  None,
  Amount,    // an amount the user types: a weight, a price, a sum of money
  RowValue,  // a row's value or zakat, worked out from the row's amounts
  Total,     // what the panel's zakat is taken from: its total, net or only value
  ZakatDue,  // the panel's zakat due
  Count,     // a number of head the user types: a whole number from 0, not money
  Words,     // a text the program writes in words, not a number: "أربع شياه"
};

// A colour is either a fixed #RRGGBB or a role whose shade the desktop decides.
enum class ColourRole {
  Default,
  Rgb,
  Transparent,
  TooltipBase,
  TooltipText,
  ActiveTitle,
  Highlight,
  HighlightText,
  Light3D,
};

struct Colour {
  ColourRole role = ColourRole::Default;
  std::uint32_t rgb = 0;
};

inline constexpr Colour Rgb(std::uint32_t rgb) {
  return {ColourRole::Rgb, rgb};
}
inline constexpr Colour Role(ColourRole role) {
  return {role, 0};
}

// A push button that picks which long text its window shows stays pressed while that text is on
// show, and its click hands the focus to the text, so that a screen reader reads it at once.
enum class Pick {
  None,
  Text,
  OpeningText,  // picks the text the window opens with
};

// Positions and sizes in twips (1440 to the inch), from the left edge of the container.
struct Twips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A column of a table: its head, its width, and where its cells' texts stand in it.
struct ColumnSpec {
  std::string_view head = {};
  int width = 0;  // twips
  Align align = Align::Default;
};

// One row of a window's control table.
struct ControlSpec {
  std::string_view name = {};
  ControlKind kind = ControlKind::Label;
  std::string_view parent = {};  // empty: placed directly on the window
  std::string_view text = {};    // initial text of a text box, caption of anything else
  Twips geometry = {};
  bool locked = false;
  Colour background = {};
  Colour foreground = {};
  Align align = Align::Default;
  std::string_view tooltip = {};
  std::string_view picture = {};  // resource name of a picture's image
  // What a screen reader says for the control; empty: its caption, which a field has none of.
  std::string_view accessibleName = {};
  FieldRole role = FieldRole::None;
  // A label whose text may outgrow its area: it scrolls there at the window's font, can be
  // selected and copied, and takes the focus.
  bool longText = false;
  Pick pick = Pick::None;
  // A result the user waits for, read out by a screen reader when it changes.
  bool announced = false;
  // Drawn large and bold: the one figure a window is there to give.
  bool emphasised = false;
  bool hidden = false;    // hidden when the window is loaded
  bool selected = false;  // an option selected when the window is loaded
  // A table's columns, the first where reading starts; its heads drawn in the row's colours.
  std::span<const ColumnSpec> columns = {};
  // A table whose newest row is its last keeps that row in sight as rows are written.
  bool lastInSight = false;
  // In a window laid out by lines, the line of its frame (or of the window) it stands on, counted
  // from the top; the controls of a line stand in table order from where reading starts.
  int line = -1;
  // On its line, it takes the room the others leave: a result line, a table, a long text.
  bool fillsLine = false;
};

// A row on the given line of its frame, in a window laid out by lines.
inline constexpr ControlSpec OnLine(int line, ControlSpec row) {
  row.line = line;
  return row;
}

// A row that takes the room its line leaves.
inline constexpr ControlSpec FillingLine(int line, ControlSpec row) {
  row.line = line;
  row.fillsLine = true;
  return row;
}

// A row with the name a screen reader says for it.
inline constexpr ControlSpec Named(ControlSpec row, std::string_view accessibleName) {
  row.accessibleName = accessibleName;
  return row;
}

// A result that a screen reader reads out when it changes.
inline constexpr ControlSpec Announced(ControlSpec row) {
  row.announced = true;
  return row;
}

// A read-only table of the given columns, its rows written by the program.
inline constexpr ControlSpec TableRow(std::string_view name, std::string_view parent,
                                      std::span<const ColumnSpec> columns, Twips geometry) {
  return {.name = name,
          .kind = ControlKind::Table,
          .parent = parent,
          .geometry = geometry,
          .columns = columns};
}

// A row that gives no more than a control's kind, place, container and text; the other
// columns keep their defaults. The named forms below read like the tables they build.
inline constexpr ControlSpec Row(ControlKind kind, std::string_view name, std::string_view parent,
                                 std::string_view text, Twips geometry) {
  return {.name = name, .kind = kind, .parent = parent, .text = text, .geometry = geometry};
}

inline constexpr ControlSpec FrameRow(std::string_view name, std::string_view parent,
                                      std::string_view caption, Twips geometry) {
  return Row(ControlKind::Frame, name, parent, caption, geometry);
}

inline constexpr ControlSpec OptionRow(std::string_view name, std::string_view parent,
                                       std::string_view caption, Twips geometry) {
  return Row(ControlKind::Option, name, parent, caption, geometry);
}

inline constexpr ControlSpec ButtonRow(std::string_view name, std::string_view parent,
                                       std::string_view caption, Twips geometry) {
  return Row(ControlKind::Button, name, parent, caption, geometry);
}

inline constexpr ControlSpec TextBoxRow(std::string_view name, std::string_view parent,
                                        std::string_view text, Twips geometry) {
  return Row(ControlKind::TextBox, name, parent, text, geometry);
}

inline constexpr ControlSpec LabelRow(std::string_view name, std::string_view parent,
                                      std::string_view caption, Twips geometry) {
  ControlSpec label = Row(ControlKind::Label, name, parent, caption, geometry);
  label.align = Align::Right;
  return label;
}

enum class WindowStyle {
  Sizable,  // minimise button, no maximise button, controls never move
  ToolDialog,
  Dialog,  // a fixed-size dialog with the program's icon in its title bar
  // A dialog with the program's icon whose contents scroll inside it: it may be resized, and it
  // opens no larger than the screen's free area, so that the whole of it is always reachable.
  ScrollingDialog,
};

// The program's windows, by what they are for.
enum class WindowId { Main, Concepts, Nisab, Summary, Book };

// What a window is: its caption, its frame and the tables of its controls.
struct WindowSpec {
  std::string_view name = {};
  WindowId id = WindowId::Main;
  std::string_view caption = {};
  int clientWidth = 0;  // twips
  int clientHeight = 0;
  WindowStyle style = WindowStyle::Sizable;
  bool hasIcon = false;
  std::span<const std::string_view> tabOrder = {};
  // Laid out by Qt's layouts, a line of controls after another in each frame, frames down the
  // window; a control's twips give only its least width (and a table's or a long text's least
  // height). Otherwise every control stands at its twips.
  bool laidOut = false;
};

}  // namespace mirvalen
