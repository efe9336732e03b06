#pragma once

#include <string_view>

#include "fields/control.h"
#include "fields/label_style.h"

namespace mirvalen {

// Looks and texts that the calculator panels share.
inline constexpr std::string_view kNewCalculation = "حساب جديد";
inline constexpr std::string_view kPriceTooltip =
    "يجب ملاحظة أن الزكاة تحتسب على آخر سعر بالسوق للجرام فيجب عليك الاستفسار عن آخر سعر";
inline constexpr std::string_view kNoMoneyMessage = "لا يوجد مال يمكن حساب زكاته!";
inline constexpr std::string_view kArrowPicture = "arrow";
// What the arrow picture says, for a screen reader.
inline constexpr std::string_view kArrowName = "الزكاة المستحقة";

// Every panel frame lies at the same place in the main window.
inline constexpr Twips kPanelGeometry = {120, 1080, 5655, 3255};
// The size of the arrow picture's control.
inline constexpr int kArrowWidth = 2190;
inline constexpr int kArrowHeight = 735;

inline constexpr Colour kTotalBackground = Rgb(0xC0FFC0);
inline constexpr Colour kZakatDueBackground = Role(ColourRole::TooltipBase);
inline constexpr Colour kRowLabelBackground = Rgb(0x004040);
inline constexpr Colour kRowLabelText = Role(ColourRole::Light3D);

// A kind's option in the main window's kind selector, which gives it its place.
inline constexpr ControlSpec KindOption(std::string_view name, std::string_view caption) {
  return OptionRow(name, "selc", caption, {});
}

inline constexpr ControlSpec PanelFrame(std::string_view name, std::string_view caption) {
  return FrameRow(name, {}, caption, kPanelGeometry);
}

inline constexpr ControlSpec Arrow(std::string_view name, std::string_view frame, int left,
                                   int top) {
  return {.name = name,
          .kind = ControlKind::Picture,
          .parent = frame,
          .geometry = {left, top, kArrowWidth, kArrowHeight},
          .picture = kArrowPicture,
          .accessibleName = kArrowName};
}

// The label at the right of a row, light text on dark teal.
inline constexpr ControlSpec RowLabel(std::string_view name, std::string_view frame,
                                      std::string_view caption, Twips geometry,
                                      Colour text = kRowLabelText) {
  return ColouredLabel(name, frame, caption, geometry, kRowLabelBackground, text);
}

// A field the user types into, starting at "0".
inline constexpr ControlSpec TypedField(std::string_view name, std::string_view frame,
                                        Twips geometry, std::string_view tooltip, FieldRole role) {
  ControlSpec field = TextBoxRow(name, frame, "0", geometry);
  field.tooltip = tooltip;
  field.role = role;
  return field;
}

// A field the user types an amount into.
inline constexpr ControlSpec AmountField(std::string_view name, std::string_view frame,
                                         Twips geometry, std::string_view tooltip = {}) {
  return TypedField(name, frame, geometry, tooltip, FieldRole::Amount);
}

// A row's value or zakat, worked out by the program and open to the user as well.
inline constexpr ControlSpec RowValueField(std::string_view name, std::string_view frame,
                                           Twips geometry, std::string_view tooltip = {}) {
  return TypedField(name, frame, geometry, tooltip, FieldRole::RowValue);
}

// A row's result, written by the program only.
inline constexpr ControlSpec RowResultField(std::string_view name, std::string_view frame,
                                            Twips geometry, std::string_view tooltip = {}) {
  ControlSpec field = RowValueField(name, frame, geometry, tooltip);
  field.locked = true;
  return field;
}

// The one value of a panel that has no total: the user types what the zakat is taken from.
inline constexpr ControlSpec TypedTotalField(std::string_view name, std::string_view frame,
                                             Twips geometry) {
  return TypedField(name, frame, geometry, {}, FieldRole::Total);
}

// A panel's total or zakat due: locked, "0.0" until first written, on a background of its own.
inline constexpr ControlSpec SummaryField(std::string_view name, std::string_view frame,
                                          Twips geometry, Colour background, FieldRole role) {
  ControlSpec field = TextBoxRow(name, frame, "0.0", geometry);
  field.locked = true;
  field.background = background;
  field.role = role;
  return field;
}

inline constexpr ControlSpec TotalField(std::string_view name, std::string_view frame,
                                        Twips geometry) {
  return SummaryField(name, frame, geometry, kTotalBackground, FieldRole::Total);
}

// The panel's zakat due, the field the arrow points at.
inline constexpr ControlSpec ZakatDueField(std::string_view name, std::string_view frame,
                                           Twips geometry) {
  return Announced(SummaryField(name, frame, geometry, kZakatDueBackground, FieldRole::ZakatDue));
}

// A zakat due that the user may type over and that follows nothing else of the panel.
inline constexpr ControlSpec OpenZakatDueField(std::string_view name, std::string_view frame,
                                               Twips geometry) {
  ControlSpec field = TextBoxRow(name, frame, "0.0", geometry);
  field.background = kZakatDueBackground;
  field.role = FieldRole::ZakatDue;
  return Announced(field);
}

inline constexpr ControlSpec NewCalculationButton(std::string_view name, std::string_view frame,
                                                  Twips geometry) {
  return ButtonRow(name, frame, kNewCalculation, geometry);
}

}  // namespace mirvalen
