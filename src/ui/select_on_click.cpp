#include "ui/select_on_click.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace mirvalen {

SelectOnClick::SelectOnClick(QLineEdit* field) : QObject(field), field_(field) {
  field->installEventFilter(this);
}

void SelectOnClick::selectWhole() {
  field_->selectAll();
  selectOnClick_ = true;
}

// The focus arrives before the press that brought it, and the press places the caret; the
// text is selected once the button is released, unless the user dragged a selection of their own.
bool SelectOnClick::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      focusedByClick_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
      break;
    case QEvent::FocusOut:
      focusedByClick_ = false;
      selectOnClick_ = static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason &&
                       selectOnClick_;
      break;
    case QEvent::MouseButtonRelease:
      if ((focusedByClick_ || selectOnClick_) && !field_->hasSelectedText()) field_->selectAll();
      focusedByClick_ = false;
      selectOnClick_ = false;
      break;
    default:
      break;
  }
  return false;
}

}  // namespace mirvalen
