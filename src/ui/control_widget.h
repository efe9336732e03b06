#pragma once

#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <string_view>

#include "fields/control.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace mirvalen {

QString Q(std::string_view text);

// The widget for one row of a control table, with the given text or caption, at the row's
// place in its parent.
QWidget* MakeControlWidget(const ControlSpec& row, const QString& text, bool selected,
                           QWidget* parent);

// Gives a label the font, or the large bold form of it when its row is emphasised.
void SetCaptionFont(QLabel* label, const QFont& font);

// Draws a label's caption smaller when it does not fit the label at the program font.
void FitCaption(QLabel* label);

// Fits a text box's new text to the box, as its own edits are; a write with its signals blocked
// must call it.
void FitText(QLineEdit* box);

// A picture of the program's resources, at double resolution on a high-density screen.
QPixmap Picture(std::string_view name, qreal scale);
QIcon ProgramIcon();

}  // namespace mirvalen
