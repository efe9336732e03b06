#include "ui/long_text.h"

#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cstdlib>

#include "ui/look.h"

namespace mirvalen {

namespace {

// Up and Down take the caret from the start of one line to the start of the next, and Page Up and
// Down a page of lines. Qt 6.4 moves the caret of wrapped right-to-left text by where it stands
// on screen, and the start of a line there is also the end of the line before: Down skipped every
// other line, and Up and the page keys stuck. A screen reader reads the line the caret comes to.
class LongText : public QPlainTextEdit {
 public:
  explicit LongText(QWidget* parent) : QPlainTextEdit(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int step = stepOf(event->key());
    if (step == 0 || (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier) {
      QPlainTextEdit::keyPressEvent(event);
      return;
    }
    const auto mode =
        modifiers & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    // A page key turns the page even where the caret has no more lines to go, as in a viewer.
    if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
      verticalScrollBar()->triggerAction(step > 0 ? QAbstractSlider::SliderPageStepAdd
                                                  : QAbstractSlider::SliderPageStepSub);
    }
    for (int line = 0; line < std::abs(step); ++line) moveByLine(step > 0 ? 1 : -1, mode);
  }

 private:
  QTextLayout* laidOut(const QTextBlock& block) const {
    if (auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout())) {
      layout->ensureBlockLayout(block);
    }
    return block.layout();
  }

  // Lines to move for a key: one for an arrow, a page less one line for Page Up and Down.
  int stepOf(int key) const {
    const int page = std::max(1, viewport()->height() / fontMetrics().lineSpacing() - 1);
    switch (key) {
      case Qt::Key_Down:
        return 1;
      case Qt::Key_Up:
        return -1;
      case Qt::Key_PageDown:
        return page;
      case Qt::Key_PageUp:
        return -page;
      default:
        return 0;
    }
  }

  void moveByLine(int step, QTextCursor::MoveMode mode) {
    QTextCursor cursor = textCursor();
    QTextBlock block = cursor.block();
    int line = laidOut(block)->lineForTextPosition(cursor.positionInBlock()).lineNumber() + step;
    if (line < 0) {
      block = block.previous();
      if (!block.isValid()) return;
      line = laidOut(block)->lineCount() - 1;
    } else if (line >= laidOut(block)->lineCount()) {
      block = block.next();
      if (!block.isValid()) return;
      line = 0;
    }
    const QTextLine target = laidOut(block)->lineAt(line);
    if (!target.isValid()) return;
    cursor.setPosition(block.position() + target.textStart(), mode);
    setTextCursor(cursor);
  }
};

}  // namespace

QWidget* MakeLongText(const ControlSpec& row, const QString& text, QWidget* parent) {
  auto* box = new LongText(parent);
  box->setReadOnly(true);
  // A caret, so that a screen reader user reads the text line by line with the arrows.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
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
