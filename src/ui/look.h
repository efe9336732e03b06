#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

#include "fields/control.h"

class QApplication;
class QWidget;

namespace mirvalen {

// Twips to device-independent pixels: 15 twips to the pixel at 96 dpi.
inline int Pixels(int twips) {
  return twips / 15;
}
inline QRect PixelRect(const Twips& t) {
  return {Pixels(t.left), Pixels(t.top), Pixels(t.width), Pixels(t.height)};
}

// The smallest font a caption, a number or a table's cell is drawn in when it does not fit at the
// program font: still legible.
inline constexpr int kSmallestPixels = 9;
// The few pixels a line of text needs beyond its advance, lest its last letter be cut.
inline constexpr int kSlack = 4;

QColor ColourOf(const Colour& colour, const QPalette& palette);

// Where a control's text stands in its area: right unless the row says otherwise.
Qt::Alignment AlignmentOf(Align align);

// Gives a widget the row's background and text colours, in the palette roles it draws them with.
void Paint(QWidget* widget, const ControlSpec& row, QPalette::ColorRole back,
           QPalette::ColorRole fore);

// The font every window uses: an Arabic UI face, which the desktop default may not be.
QFont ProgramFont();

// Right-to-left reading, the program font, the name and version, and Qt's own Arabic texts.
void SetUpApplication(QApplication& app);

}  // namespace mirvalen
