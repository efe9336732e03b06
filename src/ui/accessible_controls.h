#pragma once

#include <QString>

class QAbstractButton;
class QAccessibleInterface;
class QLabel;
class QLineEdit;
class QObject;

namespace mirvalen {

// What a screen reader meets for the program's text boxes and for the buttons that pick which
// text a window shows. Qt 6.4's own text box answers a screen reader's question for the run of
// text attributes at an offset with an empty run, and Orca builds the line it speaks from those
// runs, so it spoke every number twice, the second time without its last character. A picking
// button that stays pressed is a check box to Qt, and Orca's Arabic has no word for "checked".
QAccessibleInterface* ControlInterface(const QString& className, QObject* object);

// Marks a text box as one of the program's fields, which hold numbers standing at the right edge.
void MarkAsField(QLineEdit* box);

// Marks a label as a result the keyboard reaches, read as its caption and then its text.
void MarkAsResult(QLabel* label);

// Marks a button as one of a window's page tabs: pressed, it is the tab selected.
void MarkAsPageTab(QAbstractButton* button);

}  // namespace mirvalen
