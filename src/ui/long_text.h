#pragma once

#include <QString>

#include "fields/control.h"

class QWidget;

namespace mirvalen {

// The widget of a long-text label: read-only text in the label's area and colours, at the
// window's font, wrapping at the label's width and scrolling when it is longer than the area.
// Its text can be selected and copied, and it takes the focus with a caret, so that the arrows
// move from line to line, scrolling it, and a screen reader reads it as text, a line at a time.
QWidget* MakeLongText(const ControlSpec& row, const QString& text, QWidget* parent);

}  // namespace mirvalen
