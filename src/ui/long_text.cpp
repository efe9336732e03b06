#include "ui/long_text.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

#include "ui/control_widget.h"
#include "ui/look.h"

namespace mirvalen {

QWidget* MakeLongText(const ControlSpec& row, const QString& text, QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setReadOnly(true);
  // No caret: the arrow and page keys scroll the text, as in a viewer. (A caret also sticks at the
  // end of the first line of wrapped right-to-left text in this Qt.)
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->setTabChangesFocus(true);
  box->setFocusPolicy(Qt::StrongFocus);
  box->setFrameShape(QFrame::NoFrame);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QTextOption option = box->document()->defaultTextOption();
  option.setAlignment(AlignmentOf(row.align) & Qt::AlignHorizontal_Mask);
  option.setTextDirection(parent->layoutDirection());
  // Lines break at blanks only, so a web address on a line of its own stays whole.
  option.setWrapMode(QTextOption::WordWrap);
  box->document()->setDefaultTextOption(option);
  Paint(box, row, QPalette::Base, QPalette::Text);
  if (!ColourOf(row.foreground, box->palette()).isValid()) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    box->setPalette(palette);
  }
  box->setPlainText(text);
  return box;
}

}  // namespace mirvalen
