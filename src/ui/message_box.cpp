#include "ui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

#include "ui/control_widget.h"

namespace mirvalen {

namespace {

// Which of a question's choices a button stands for.
constexpr const char* kChoiceProperty = "mirvalenChoice";

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// The text is right-aligned, since lines that start with a Latin word would otherwise sit on
// the left, and keeps the layout's spacing from the box's edge as it does from the icon.
void LayOutText(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  if (!label) return;
  label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  const auto* grid = qobject_cast<QGridLayout*>(box.layout());
  const int spacing = grid ? qMax(grid->horizontalSpacing(), 0) : 0;
  label->setContentsMargins(spacing, 0, spacing, 0);
}

// The icon says the kind of box; the row of buttons is a plain unnamed panel that a screen
// reader passes over, and only the focused button reports the focus.
void NameForScreenReaders(QMessageBox& box, MessageKind kind) {
  if (auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label")) {
    icon->setAccessibleName(Q(KindName(kind)));
  }
  if (auto* buttons = box.findChild<QDialogButtonBox*>()) buttons->setFocusProxy(nullptr);
}

// With no window manager nothing gives the keyboard back to the window that showed the box.
// The window asks for it as a button is pressed, while the box still holds it: X refuses the
// request once the box has gone, since the box's going moved the focus later than the key.
void GiveKeyboardBackOnAnswer(QMessageBox& box, QWidget* window) {
  const QPointer<QWidget> owner = window;
  QObject::connect(&box, &QMessageBox::buttonClicked, &box, [owner] {
    if (owner && owner->isVisible()) owner->activateWindow();
  });
}

// The keyboard goes back to the control that had it; a handler's focus request may move it on.
void GiveFocusBack(QWidget* window, QWidget* focused) {
  if (!window || !window->isVisible()) return;
  window->activateWindow();
  if (focused && focused->window() == window && focused->isVisible() && focused->isEnabled()) {
    focused->setFocus(Qt::ActiveWindowFocusReason);
  }
}

// Swallows the keys that reach a box in its first moment; a click answers it at once.
class EarlyKeys : public QObject {
 public:
  EarlyKeys(QMessageBox& box, std::chrono::milliseconds ignored)
      : QObject(&box), box_(box), ignored_(ignored.count()) {
    opened_.start();
    QApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!IsKey(event->type()) || opened_.elapsed() >= ignored_) return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == &box_;
  }

 private:
  static bool IsKey(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
           type == QEvent::ShortcutOverride || type == QEvent::Shortcut;
  }

  QMessageBox& box_;
  qint64 ignored_;
  QElapsedTimer opened_;
};

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message, QWidget* parent) {
  // The about text ends its lines with CR LF; a label wants plain line feeds.
  QString text = QString::fromStdString(message.text);
  text.replace("\r\n", "\n");
  auto box =
      std::make_unique<QMessageBox>(IconOf(message.kind), QString::fromStdString(message.title),
                                    text, QMessageBox::NoButton, parent);
  box->setTextFormat(Qt::PlainText);
  box->setLayoutDirection(Qt::RightToLeft);
  LayOutText(*box);
  box->setWindowModality(Qt::ApplicationModal);
  if (!message.choices.empty()) {
    for (std::size_t i = 0; i < message.choices.size(); ++i) {
      QPushButton* button =
          box->addButton(QString::fromStdString(message.choices[i]), QMessageBox::AcceptRole);
      button->setProperty(kChoiceProperty, static_cast<qulonglong>(i));
    }
    box->addButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
  } else if (message.kind == MessageKind::Question) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
  }
  NameForScreenReaders(*box, message.kind);
  return box;
}

namespace {

// The box, modal above the active window, once the user has answered it; the keyboard is back
// with the control that had it.
std::unique_ptr<QMessageBox> Answered(const Message& message,
                                      std::chrono::milliseconds keysIgnored) {
  const QPointer<QWidget> window = QApplication::activeWindow();
  const QPointer<QWidget> focused = QApplication::focusWidget();
  auto box = MakeMessageBox(message, window);
  GiveKeyboardBackOnAnswer(*box, window);
  new EarlyKeys(*box, keysIgnored);
  box->exec();
  GiveFocusBack(window, focused);
  return box;
}

}  // namespace

Answer MessageBoxSink::show(const Message& message) {
  const auto box = Answered(message, keysIgnored_);
  if (message.kind != MessageKind::Question) return Answer::None;
  return box->standardButton(box->clickedButton()) == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<std::size_t> MessageBoxSink::choose(const Message& message) {
  const auto box = Answered(message, keysIgnored_);
  const QAbstractButton* clicked = box->clickedButton();
  const QVariant choice = clicked ? clicked->property(kChoiceProperty) : QVariant();
  if (!choice.isValid()) return std::nullopt;
  return static_cast<std::size_t>(choice.toULongLong());
}

}  // namespace mirvalen
