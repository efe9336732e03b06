#pragma once

#include <QObject>

class QLineEdit;

namespace mirvalen {

// A click that gives an editable field the focus selects its whole text, as Tab does, so that
// the first key replaces the "0" instead of landing beside it; a click into the field that
// already has the focus places the caret as usual.
class SelectOnClick : public QObject {
 public:
  explicit SelectOnClick(QLineEdit* field);

  // The field was set back to the zero text: its text is selected, and stays so after the next
  // click into it, so that what the user types next replaces the zero.
  void selectWhole();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* field_;
  bool focusedByClick_ = false;
  bool selectOnClick_ = false;
};

}  // namespace mirvalen
