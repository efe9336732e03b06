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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* field_;
  bool focusedByClick_ = false;
};

}  // namespace mirvalen
