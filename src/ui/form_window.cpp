#include "ui/form_window.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QWindow>

#include "ui/look.h"

namespace mirvalen {

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Set once the program itself closes the window.
struct Closing {
  bool closing = false;
};

// Closing through the title bar asks the program instead of destroying the widget.
template <class Base>
class Window : public Base, public Closing {
 public:
  explicit Window(QWidget* parent, FormWindow::CloseRequest closeRequest)
      : Base(parent), closeRequest_(std::move(closeRequest)) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (closing) {
      event->accept();
      return;
    }
    event->ignore();
    closeRequest_();
  }

 private:
  FormWindow::CloseRequest closeRequest_;
};

class Dialog : public Window<QDialog> {
 public:
  using Window<QDialog>::Window;

 protected:
  // Escape closes the dialog the way its close box does.
  void reject() override { close(); }
};

// A push button answers Enter as it answers Space, in a window as in a dialog. None stands by as
// a dialog's default button, so Enter in a field presses nothing.
class Button : public QPushButton {
 public:
  Button(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      QPushButton::keyPressEvent(event);
      return;
    }
    if (!event->isAutoRepeat()) click();
  }
};

// A frame's caption sits on its top border, at the right where reading starts, so that the
// controls placed just below the top edge stay clear of the border.
constexpr const char* kFrameStyle =
    "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 7px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
    " left: 8px; padding: 0 3px; }";

Qt::Alignment AlignmentOf(Align align) {
  switch (align) {
    case Align::Left:
      return Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop;
    case Align::Center:
      return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right:
    case Align::Default:
      break;
  }
  return Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop;
}

void Paint(QWidget* widget, const ControlSpec& spec, QPalette::ColorRole back,
           QPalette::ColorRole fore) {
  QPalette palette = widget->palette();
  const QColor background = ColourOf(spec.background, palette);
  const QColor foreground = ColourOf(spec.foreground, palette);
  if (background.isValid()) {
    palette.setColor(back, background);
    widget->setAutoFillBackground(background.alpha() > 0);
  }
  if (foreground.isValid()) palette.setColor(fore, foreground);
  widget->setPalette(palette);
}

bool HoldsOneLine(const QLabel* label) {
  return label->height() < 2 * label->fontMetrics().lineSpacing();
}

bool CaptionFits(const QLabel* label) {
  constexpr int kSlack = 4;  // the few pixels a line needs beyond its advance
  if (!label->wordWrap()) {
    return label->fontMetrics().horizontalAdvance(label->text()) + kSlack <= label->width();
  }
  return label->heightForWidth(label->width()) <= label->height();
}

// A caption that does not fit its label at the program font is drawn a little smaller, down to
// a floor that stays legible, rather than losing its last words. A label one line high keeps
// its caption on that line, centred, so that letters reaching below the line are not cut off.
void FitCaption(QLabel* label) {
  constexpr int kSmallestPixels = 9;
  const bool oneLine = HoldsOneLine(label);
  label->setWordWrap(!oneLine);
  if (oneLine) label->setAlignment((label->alignment() & ~Qt::AlignTop) | Qt::AlignVCenter);
  QFont font = label->font();
  while (font.pixelSize() > kSmallestPixels && !CaptionFits(label)) {
    font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
  }
}

// Buttons do not wrap their captions; a caption wider than its button is broken at blanks
// into lines that fit, when the button is tall enough to hold them.
QString Wrapped(const QString& caption, const QFontMetrics& metrics, const QRect& box) {
  constexpr int kPadding = 8;
  const int width = box.width() - kPadding;
  if (metrics.horizontalAdvance(caption) <= width) return caption;
  QStringList lines;
  for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + word) <= width) {
      lines.back() += ' ' + word;
    } else {
      lines.append(word);
    }
  }
  if (lines.size() * metrics.lineSpacing() > box.height()) return caption;
  return lines.join('\n');
}

QPixmap Picture(std::string_view name, qreal scale) {
  const QString base = ":/" + Q(name);
  QPixmap pixmap(scale > 1 ? base + "@2x.png" : base + ".png");
  if (scale > 1) pixmap.setDevicePixelRatio(2);
  return pixmap;
}

QWidget* MakeRoot(const WindowSpec& window, QWidget* owner, FormWindow::CloseRequest close) {
  QWidget* root = nullptr;
  if (window.style == WindowStyle::ToolDialog) {
    root = new Dialog(owner, std::move(close));
    root->setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    root->setFixedSize(Pixels(window.clientWidth), Pixels(window.clientHeight));
  } else {
    root = new Window<QWidget>(nullptr, std::move(close));
    root->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
    root->resize(Pixels(window.clientWidth), Pixels(window.clientHeight));
    if (window.hasIcon) root->setWindowIcon(QIcon(":/icon.png"));
  }
  root->setAttribute(Qt::WA_DeleteOnClose, false);
  root->setStyleSheet(kFrameStyle);
  root->setWindowTitle(Q(window.caption));
  root->setLayoutDirection(Qt::RightToLeft);
  return root;
}

}  // namespace

FormWindow::FormWindow(Form& form, QWidget* owner, CloseRequest closeRequest)
    : form_(form), root_(MakeRoot(form.window(), owner, std::move(closeRequest))) {
  for (const ControlSpec* spec : form.controls()) {
    QWidget* parent = spec->parent.empty() ? root_.data() : widgets_.at(spec->parent);
    QWidget* widget = build(*spec, parent);
    widgets_.emplace(spec->name, widget);
    bind(*spec, widget);
  }
  setTabOrder();
  form.setObserver(this);
}

FormWindow::~FormWindow() {
  form_.setObserver(nullptr);
  if (root_) root_->deleteLater();
}

QWidget* FormWindow::control(std::string_view name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? nullptr : found->second;
}

QWidget* FormWindow::build(const ControlSpec& spec, QWidget* parent) {
  const QString text = Q(form_.text(spec.name));
  QWidget* widget = nullptr;
  switch (spec.kind) {
    case ControlKind::Frame:
      widget = new QGroupBox(text, parent);
      break;
    case ControlKind::Label: {
      auto* label = new QLabel(text, parent);
      label->setWordWrap(true);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(AlignmentOf(spec.align));
      Paint(label, spec, QPalette::Window, QPalette::WindowText);
      widget = label;
      break;
    }
    case ControlKind::TextBox: {
      auto* box = new QLineEdit(text, parent);
      box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
      box->setReadOnly(spec.locked);
      Paint(box, spec, QPalette::Base, QPalette::Text);
      widget = box;
      break;
    }
    case ControlKind::Button:
      widget = new Button(Wrapped(text, parent->fontMetrics(), PixelRect(spec.geometry)), parent);
      break;
    case ControlKind::Option: {
      auto* option = new QRadioButton(text, parent);
      option->setChecked(form_.isSelected(spec.name));
      widget = option;
      break;
    }
    case ControlKind::Picture: {
      auto* picture = new QLabel(parent);
      picture->setPixmap(Picture(spec.picture, parent->devicePixelRatioF()));
      picture->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
      widget = picture;
      break;
    }
  }
  widget->setObjectName(Q(spec.name));
  widget->setGeometry(PixelRect(spec.geometry));
  if (!spec.tooltip.empty()) widget->setToolTip(Q(spec.tooltip));
  // Without a name of its own, Qt names a button, an option or a frame by its current caption.
  if (!spec.accessibleName.empty()) widget->setAccessibleName(Q(spec.accessibleName));
  widget->setVisible(form_.isVisible(spec.name));
  if (auto* label = qobject_cast<QLabel*>(widget); label && spec.picture.empty()) {
    FitCaption(label);
  }
  return widget;
}

void FormWindow::bind(const ControlSpec& spec, QWidget* widget) {
  const std::string_view name = spec.name;
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [this, name](const QString& text) { form_.edit(name, text.toStdString()); });
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, name] { form_.click(name); });
  } else {
    widget->setFocusPolicy(Qt::NoFocus);
  }
}

void FormWindow::setTabOrder() {
  QWidget* previous = nullptr;
  for (std::string_view name : form_.window().tabOrder) {
    QWidget* next = control(name);
    if (!next || !(next->focusPolicy() & Qt::TabFocus)) continue;
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

void FormWindow::focusFirst() {
  for (std::string_view name : form_.window().tabOrder) {
    QWidget* widget = control(name);
    if (widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(root_) &&
        widget->isEnabled()) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void FormWindow::centre(QWidget* over) {
  const QRect area = over ? over->frameGeometry() : root_->screen()->availableGeometry();
  QRect frame = root_->frameGeometry();
  frame.moveCenter(area.center());
  root_->move(frame.topLeft());
}

void FormWindow::showCentred(QWidget* over) {
  centre(over);
  root_->show();
  root_->activateWindow();
  focusFirst();
}

void FormWindow::runModal(QWidget* over) {
  auto* dialog = qobject_cast<QDialog*>(root_.data());
  if (!dialog) return;
  dialog->setWindowModality(Qt::ApplicationModal);
  centre(over);
  focusFirst();
  // A tool window is shown without being activated; the keyboard must reach it once it is up.
  QMetaObject::invokeMethod(dialog, &QWidget::activateWindow, Qt::QueuedConnection);
  const QPointer<QWidget> owner = over;
  dialog->exec();
  // The keyboard goes back to the window the dialog was opened from.
  if (owner) owner->activateWindow();
}

void FormWindow::close() {
  if (!root_) return;
  if (auto* closing = dynamic_cast<Closing*>(root_.data())) closing->closing = true;
  if (auto* dialog = qobject_cast<QDialog*>(root_.data())) {
    dialog->done(QDialog::Rejected);
  }
  root_->hide();
}

void FormWindow::textChanged(std::string_view name, const std::string& text) {
  QWidget* widget = control(name);
  const QString value = QString::fromStdString(text);
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    // The box already shows what the user typed; setting it again would move the caret.
    if (box->text() == value) return;
    const QSignalBlocker blocker(box);
    box->setText(value);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(value);
    label->setFont(root_->font());
    FitCaption(label);
  } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
    frame->setTitle(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(value);
  }
}

void FormWindow::visibilityChanged(std::string_view name, bool visible) {
  control(name)->setVisible(visible);
}

void FormWindow::selectionChanged(std::string_view name, bool selected) {
  auto* option = qobject_cast<QRadioButton*>(control(name));
  if (!option || option->isChecked() == selected) return;
  const QSignalBlocker blocker(option);
  option->setAutoExclusive(false);
  option->setChecked(selected);
  option->setAutoExclusive(true);
}

bool FormWindow::focusRequested(std::string_view name) {
  QWidget* widget = control(name);
  // A hidden panel's field would take the focus silently and swallow the keys.
  if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
  widget->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace mirvalen
