#include "ui/accessible_controls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace mirvalen {

namespace {

constexpr char kField[] = "mirvalenField";
constexpr char kPageTab[] = "mirvalenPageTab";
constexpr char kResult[] = "mirvalenResult";

// A widget's text as a screen reader reads it: one run of the same attributes from end to end,
// and the selection the widget keeps (a text box and a selectable label keep it alike).
template <typename Widget>
class WholeRunText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  WholeRunText(Widget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  using QAccessibleWidget::text;

  // No attribute changes within the text: the run at any offset is the whole text.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  int characterCount() const override { return static_cast<int>(whole().size()); }
  QString text(int startOffset, int endOffset) const override {
    return whole().mid(startOffset, endOffset - startOffset);
  }

  int selectionCount() const override { return shown()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (index != 0 || !shown()->hasSelectedText()) return;
    *startOffset = shown()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(shown()->selectedText().size());
  }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void setSelection(int index, int startOffset, int endOffset) override {
    if (index == 0) shown()->setSelection(startOffset, endOffset - startOffset);
  }

 protected:
  Widget* shown() const { return static_cast<Widget*>(widget()); }
  virtual QString whole() const = 0;
};

// A single-line text box.
class TextBoxInterface : public WholeRunText<QLineEdit>, public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxInterface(QLineEdit* box) : WholeRunText(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::EditableTextInterface && !box()->isReadOnly()) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return WholeRunText::interface_cast(type);
  }

  using WholeRunText::text;
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return box()->displayText();
    return QAccessibleWidget::text(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
  }

  int cursorPosition() const override { return box()->cursorPosition(); }
  void setCursorPosition(int position) override { box()->setCursorPosition(position); }
  void removeSelection(int index) override {
    if (index == 0) box()->deselect();
  }

  // Where a character is drawn on the screen. The program's boxes hold numbers, laid out left to
  // right, and stand their text at the right edge.
  QRect characterRect(int offset) const override {
    const QString text = box()->displayText();
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics = box()->fontMetrics();
    const QRect area = textArea();
    const int left = area.right() - metrics.horizontalAdvance(text);
    const int x = left + metrics.horizontalAdvance(text.left(offset));
    const QRect character(x, area.top(), metrics.horizontalAdvance(text.at(offset)), area.height());
    return character.translated(box()->mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int endIndex) override { box()->setCursorPosition(endIndex); }

  // Edits through a screen reader are the user's edits: the box reports them as typed.
  void deleteText(int startOffset, int endOffset) override {
    box()->setSelection(startOffset, endOffset - startOffset);
    box()->del();
  }
  void insertText(int offset, const QString& text) override {
    box()->setCursorPosition(offset);
    box()->insert(text);
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    box()->setSelection(startOffset, endOffset - startOffset);
    box()->insert(text);
  }

 private:
  QLineEdit* box() const { return shown(); }
  QString whole() const override { return box()->text(); }

  QRect textArea() const {
    QStyleOptionFrame panel;
    panel.initFrom(box());
    panel.lineWidth = box()->hasFrame() ? 1 : 0;
    return box()->style()->subElementRect(QStyle::SE_LineEditContents, &panel, box());
  }
};

// A result shown as a label, such as a window's grand total: read-only text named by its caption,
// so that a screen reader speaks the caption and then the figure, not the caption alone.
class ResultInterface : public WholeRunText<QLabel> {
 public:
  explicit ResultInterface(QLabel* label) : WholeRunText(label, QAccessible::EditableText) {}

  using WholeRunText::text;
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return whole();
    return QAccessibleWidget::text(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.selectableText = true;
    state.multiLine = shown()->wordWrap();
    return state;
  }

  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void removeSelection(int index) override {
    if (index == 0) shown()->setSelection(0, 0);
  }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}

 private:
  // The text as read: the lines a label breaks are one line to a listener.
  QString whole() const override { return shown()->text().simplified(); }
};

// A page tab of the window: its caption is its name, and it is selected while its page shows.
class PageTabInterface : public QAccessibleWidget {
 public:
  explicit PageTabInterface(QAbstractButton* button)
      : QAccessibleWidget(button, QAccessible::PageTab) {
    addControllingSignal(QStringLiteral("clicked(bool)"));
  }

  QString text(QAccessible::Text type) const override {
    QString text = QAccessibleWidget::text(type);
    if (type == QAccessible::Name && text.isEmpty()) text = button()->text().simplified();
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = button()->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << pressAction();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* ControlInterface(const QString&, QObject* object) {
  if (auto* button = qobject_cast<QAbstractButton*>(object);
      button && button->property(kPageTab).toBool()) {
    return new PageTabInterface(button);
  }
  if (auto* label = qobject_cast<QLabel*>(object); label && label->property(kResult).toBool()) {
    return new ResultInterface(label);
  }
  if (auto* box = qobject_cast<QLineEdit*>(object); box && box->property(kField).toBool()) {
    return new TextBoxInterface(box);
  }
  return nullptr;
}

void MarkAsField(QLineEdit* box) {
  box->setProperty(kField, true);
}

void MarkAsResult(QLabel* label) {
  label->setProperty(kResult, true);
}

void MarkAsPageTab(QAbstractButton* button) {
  button->setProperty(kPageTab, true);
  QObject::connect(button, &QAbstractButton::toggled, button, [button] {
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
  });
}

}  // namespace mirvalen
