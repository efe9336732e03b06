#include "ui/form_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "ui/accessible_controls.h"
#include "ui/announcer.h"
#include "ui/control_widget.h"
#include "ui/look.h"
#include "ui/select_on_click.h"
#include "ui/table_view.h"

namespace mirvalen {

namespace {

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
    // Logging out or shutting down is never held up by a question.
    if (closing || qApp->isSavingSession()) {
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

// A plain widget shown as a window is a "filler" to a screen reader, which then does not say
// the window's title as it comes up; it is a window.
QAccessibleInterface* WindowInterface(const QString&, QObject* object) {
  auto* window = dynamic_cast<Window<QWidget>*>(object);
  return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

QWidget* MakeRoot(const WindowSpec& window, QWidget* owner, FormWindow::CloseRequest close,
                  const QIcon& icon) {
  QWidget* root = nullptr;
  if (window.style == WindowStyle::Sizable) {
    // Qt keeps one copy of each factory, however often it is installed.
    QAccessible::installFactory(WindowInterface);
    root = new Window<QWidget>(nullptr, std::move(close));
    root->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
    // It may grow, with nothing moving, but never hide the controls along its edges.
    const QSize client(Pixels(window.clientWidth), Pixels(window.clientHeight));
    root->resize(client);
    root->setMinimumSize(client);
  } else if (window.style == WindowStyle::ScrollingDialog) {
    root = new Dialog(owner, std::move(close));
    root->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  } else {
    root = new Dialog(owner, std::move(close));
    const Qt::WindowFlags tool = window.style == WindowStyle::ToolDialog ? Qt::Tool : Qt::Dialog;
    root->setWindowFlags(Qt::Dialog | tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    root->setFixedSize(Pixels(window.clientWidth), Pixels(window.clientHeight));
  }
  if (window.hasIcon) root->setWindowIcon(icon);
  root->setAttribute(Qt::WA_DeleteOnClose, false);
  root->setWindowTitle(Q(window.caption));
  root->setLayoutDirection(Qt::RightToLeft);
  return root;
}

// The page a scrolling window's controls stand on, at their places or on their lines, inside the
// window's scroll area; the area keeps the control that has the keyboard in sight, however it got
// there.
QWidget* MakePage(const WindowSpec& window, QWidget* root) {
  auto* area = new QScrollArea(root);
  area->setObjectName("page");
  area->setFrameShape(QFrame::NoFrame);
  // Tab goes from control to control; the area itself is no stop, it follows them.
  area->setFocusPolicy(Qt::NoFocus);
  auto* page = new QWidget(area);
  if (window.laidOut) {
    // Its lines go down the page from the top, as wide as the window and never narrower than
    // the width it was drawn for.
    page->setMinimumWidth(Pixels(window.clientWidth));
    auto* lines = new QVBoxLayout(page);
    lines->setContentsMargins(8, 8, 8, 8);
    lines->setSpacing(6);
    lines->addStretch(1);  // the room the lines leave is below them, not between them
    area->setWidgetResizable(true);
  } else {
    page->setFixedSize(Pixels(window.clientWidth), Pixels(window.clientHeight));
  }
  area->setWidget(page);
  auto* layout = new QVBoxLayout(root);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
  root->resize(page->sizeHint().expandedTo(page->size()));
  QObject::connect(qApp, &QApplication::focusChanged, area, [area, page](QWidget*, QWidget* now) {
    if (now && page->isAncestorOf(now)) area->ensureWidgetVisible(now, 8, 8);
  });
  return page;
}

QString DrawnCaption(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  return {};
}

// Qt names a label, a button or a frame after its caption as drawn, so the blanks around a
// caption and the line breaks of a wrapped one would go into what a screen reader says.
void NameAfterCaption(QWidget* widget, const ControlSpec& row) {
  if (!row.accessibleName.empty()) return;
  const QString caption = DrawnCaption(widget);
  const QString words = caption.simplified();
  widget->setAccessibleName(words == caption ? QString() : words);
}

// The smallest a scrolling window is let be made: a few of its rows, still of use.
constexpr QSize kSmallest(320, 240);

QScreen* ScreenOf(QWidget* over, QWidget* window) {
  return over ? over->screen() : window->screen();
}

// Moved as little as it takes to lie on the screen's free area, its top kept in sight first.
QRect KeptOnScreen(QRect frame, const QRect& free) {
  frame.moveBottom(std::min(frame.bottom(), free.bottom()));
  frame.moveTop(std::max(frame.top(), free.top()));
  frame.moveRight(std::min(frame.right(), free.right()));
  frame.moveLeft(std::max(frame.left(), free.left()));
  return frame;
}

// A table is named as its frame is captioned, unless its row names it.
void NameAfterFrame(QWidget* table, const ControlSpec& row) {
  if (!row.accessibleName.empty()) {
    table->setAccessibleName(Q(row.accessibleName));
  } else if (table->parentWidget()) {
    table->setAccessibleName(DrawnCaption(table->parentWidget()).simplified());
  }
}

}  // namespace

// The user leaves a field when the focus moves on inside the program: Tab, a click, F2, another
// panel or window. A message box or a menu that takes the keyboard for a while is no leave, and
// neither is a window going off the screen.
class FieldLeaving : public QObject {
 public:
  explicit FieldLeaving(Form& form) : form_(form) {}

  void watch(QLineEdit* field, std::string_view name) {
    names_.emplace(field, name);
    field->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* field = static_cast<QWidget*>(watched);
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        !field->isVisible() || !field->window()->isVisible()) {
      return false;
    }
    form_.leave(names_.at(watched));
    return false;
  }

 private:
  Form& form_;
  std::unordered_map<const QObject*, std::string_view> names_;
};

// Qt makes the option that takes the focus its group's one stop for Tab, also when the option
// selected is another (the window coming back to an option the program has since unselected).
// The window puts the stop back on the selected option once Qt has done so.
class GroupStops : public QObject {
 public:
  explicit GroupStops(std::function<void()> keep) : keep_(std::move(keep)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return false;
    watched->event(event);
    keep_();
    return true;
  }

 private:
  std::function<void()> keep_;
};

FormWindow::FormWindow(Form& form, QWidget* owner, CloseRequest closeRequest, const QIcon& icon)
    : form_(form),
      root_(MakeRoot(form.window(), owner, std::move(closeRequest), icon)),
      page_(form.window().style == WindowStyle::ScrollingDialog ? MakePage(form.window(), root_)
                                                                : root_.data()),
      leaving_(std::make_unique<FieldLeaving>(form)),
      groupStops_(std::make_unique<GroupStops>([this] { keepGroupsTabStops(); })) {
  unbuilt_ = form.controls();
  // Qt keeps one copy of each factory, however often it is installed.
  QAccessible::installFactory(ControlInterface);
  announcer_ = new Announcer(root_);
  findOptionGroups();
  buildWhatIsShown();
  if (form.window().laidOut) root_->resize(page_->sizeHint());
  form.addObserver(*this);
  auto* toResult = new QShortcut(QKeySequence(Qt::Key_F2), root_);
  QObject::connect(toResult, &QShortcut::activated, root_, [this] { toResultAndBack(); });
}

FormWindow::~FormWindow() {
  form_.removeObserver(*this);
  if (root_) root_->deleteLater();
}

QWidget* FormWindow::control(std::string_view name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? nullptr : found->second;
}

// The contents of a hidden frame are built when the frame is first shown: most of the main
// window's panels are never opened in a session, and building them costs start-up time.
void FormWindow::buildWhatIsShown() {
  const auto shown = [this](const ControlSpec* row) {
    if (row->parent.empty()) return true;
    return control(row->parent) != nullptr && form_.isVisible(row->parent);
  };
  bool built = false;
  std::erase_if(unbuilt_, [&](const ControlSpec* row) {
    if (!shown(row)) return false;
    QWidget* parent = row->parent.empty() ? page_.data() : control(row->parent);
    QWidget* widget = row->kind == ControlKind::Table
                          ? new TableView(form_, *row, parent)
                          : MakeControlWidget(*row, Q(form_.text(row->name)),
                                              form_.isSelected(row->name), parent);
    widget->setVisible(form_.isVisible(row->name));
    widgets_.emplace(row->name, widget);
    if (row->kind == ControlKind::Table) {
      NameAfterFrame(widget, *row);
    } else {
      NameAfterCaption(widget, *row);
    }
    bind(*row, widget);
    if (form_.window().laidOut) placeOnLine(*row, widget, parent);
    built = true;
    return true;
  });
  if (!built) return;
  for (auto& [container, lines] : lines_) {
    for (auto& [number, line] : lines) {
      if (line.ended) continue;
      // A line with nothing to fill it keeps its controls together where reading starts.
      if (!line.filled) line.layout->addStretch();
      line.ended = true;
    }
  }
  setTabOrder();
}

// The control takes its place on its line of its frame, or of the window's page: lines go down
// in the order of their numbers, controls along a line in table order from where reading starts.
// Its twips give its least width, and a control that fills its line its least height as well.
void FormWindow::placeOnLine(const ControlSpec& row, QWidget* widget, QWidget* container) {
  auto* column = qobject_cast<QVBoxLayout*>(container->layout());
  if (!column) {
    // A frame's lines close together under its caption, as the program's other windows have them.
    column = new QVBoxLayout(container);
    column->setContentsMargins(8, 4, 8, 6);
    column->setSpacing(4);
  }
  auto& lines = lines_[container];
  auto found = lines.find(row.line);
  if (found == lines.end()) {
    auto* layout = new QHBoxLayout;
    const auto before = static_cast<int>(std::distance(lines.begin(), lines.lower_bound(row.line)));
    column->insertLayout(before, layout);
    found = lines.emplace(row.line, Line{layout}).first;
  }
  Line& line = found->second;
  const QRect place = PixelRect(row.geometry);
  const bool fills = row.fillsLine || row.kind == ControlKind::Table ||
                     row.kind == ControlKind::Frame || row.longText;
  if (auto* table = dynamic_cast<TableView*>(widget)) {
    widget->setMinimumWidth(place.width());
    table->growWithRows(place.height());
  } else if (row.longText) {
    // As tall as it was drawn; what it holds beyond that scrolls.
    widget->setMinimumWidth(place.width());
    widget->setFixedHeight(place.height());
  } else if (fills && qobject_cast<QLabel*>(widget)) {
    // A result line wraps to the width its line gives it and is as tall as its lines.
    widget->setMinimumHeight(1);
  } else if (qobject_cast<QLineEdit*>(widget)) {
    // A field keeps the width it was drawn at, unless it fills its line.
    widget->setMinimumWidth(place.width());
    if (!fills) widget->setMaximumWidth(place.width());
  } else if (!qobject_cast<QLabel*>(widget) && row.kind != ControlKind::Frame) {
    widget->setMinimumWidth(place.width());
  }
  if (fills) {
    widget->setSizePolicy(QSizePolicy::Expanding, widget->sizePolicy().verticalPolicy());
    line.filled = true;
  }
  line.layout->addWidget(widget, fills ? 1 : 0);
}

void FormWindow::bind(const ControlSpec& row, QWidget* widget) {
  const std::string_view name = row.name;
  if (row.announced) announced_.push_back(name);
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [this, name](const QString& text) { form_.edit(name, text.toStdString()); });
    if (!box->isReadOnly()) {
      selectors_.emplace(name, new SelectOnClick(box));
      leaving_->watch(box, name);
      QObject::connect(box, &QLineEdit::returnPressed, box, [this, name] { form_.leave(name); });
    }
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, name] { form_.click(name); });
    if (row.pick != Pick::None) bindPick(row, button);
  } else if (auto* label = qobject_cast<QLabel*>(widget); label && row.announced) {
    // A result shown as a label is read-only text the keyboard reaches, like a result field.
    // The flags set a focus of their own that Tab does not reach, so the focus comes after them.
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::StrongFocus);
  } else if (!row.longText && row.kind != ControlKind::Table) {
    widget->setFocusPolicy(Qt::NoFocus);
  }
}

QWidget* FormWindow::textOnShow() const {
  for (const ControlSpec* row : form_.controls()) {
    if (row->longText && form_.isVisible(row->name) && !form_.text(row->name).empty()) {
      return control(row->name);
    }
  }
  return nullptr;
}

void FormWindow::followWithText(QWidget* button) {
  QWidget* text = textOnShow();
  if (text) QWidget::setTabOrder(button, text);
}

// A pick button is pressed and stays so while its text is on show. The buttons are no exclusive
// group: the toolkit would then take every unpressed one out of the tab order.
void FormWindow::bindPick(const ControlSpec& row, QAbstractButton* button) {
  button->setCheckable(true);
  button->setChecked(row.pick == Pick::OpeningText);
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [this, button] { showPicked(button); });
}

void FormWindow::showPicked(QAbstractButton* picked) {
  for (const ControlSpec* row : form_.controls()) {
    auto* button = qobject_cast<QAbstractButton*>(control(row->name));
    if (row->pick != Pick::None && button) button->setChecked(button == picked);
  }
  followWithText(picked);
  if (QWidget* text = textOnShow()) text->setFocus(Qt::OtherFocusReason);
}

// Every control that can take the focus has its place, also an option that Tab passes over while
// another option of its group is selected.
void FormWindow::setTabOrder() {
  QWidget* previous = nullptr;
  for (std::string_view name : form_.window().tabOrder) {
    QWidget* next = control(name);
    if (!next || next->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
  }
  keepGroupsTabStops();
  for (const ControlSpec* row : form_.controls()) {
    auto* button = qobject_cast<QAbstractButton*>(control(row->name));
    if (row->pick != Pick::None && button && button->isChecked()) followWithText(button);
  }
}

void FormWindow::findOptionGroups() {
  const auto& rows = form_.controls();
  const auto rowOf = [&rows](std::string_view name) -> const ControlSpec* {
    const auto row =
        std::ranges::find_if(rows, [name](const ControlSpec* r) { return r->name == name; });
    return row == rows.end() ? nullptr : *row;
  };
  const auto optionsIn = [&rows](std::string_view frame) {
    return std::ranges::count_if(rows, [frame](const ControlSpec* r) {
      return r->kind == ControlKind::Option && r->parent == frame;
    });
  };
  std::vector<std::string_view> run;
  std::string_view frame;
  const auto endRun = [&] {
    if (run.size() > 1 && std::ssize(run) == optionsIn(frame)) optionGroups_.push_back(run);
    run.clear();
  };
  for (std::string_view name : form_.window().tabOrder) {
    const ControlSpec* row = rowOf(name);
    if (!row || row->kind != ControlKind::Option || (!run.empty() && row->parent != frame)) {
      endRun();
    }
    if (row && row->kind == ControlKind::Option) {
      frame = row->parent;
      run.push_back(name);
    }
  }
  endRun();
}

// The option selected is the group's one stop for Tab; the others take the focus by a click or
// an arrow. With none selected, the first is.
void FormWindow::keepGroupsTabStops() {
  for (const auto& group : optionGroups_) {
    const auto selected = std::ranges::find_if(group, [this](std::string_view name) {
      const auto* option = qobject_cast<const QRadioButton*>(control(name));
      return option && option->isChecked();
    });
    const std::string_view stop = selected == group.end() ? group.front() : *selected;
    for (std::string_view name : group) {
      if (QWidget* option = control(name)) {
        option->setFocusPolicy(name == stop ? Qt::StrongFocus : Qt::ClickFocus);
        option->installEventFilter(groupStops_.get());  // once, however often it is asked
      }
    }
  }
}

// A field that takes the focus as its window opens has its text selected, as Tab and a click
// leave it, so that what the user types replaces it: the window is not active yet, and the
// focus it gets on coming up selects nothing.
void FormWindow::focusFirst() {
  for (std::string_view name : form_.window().tabOrder) {
    QWidget* widget = control(name);
    if (widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(root_) &&
        widget->isEnabled()) {
      widget->setFocus(Qt::TabFocusReason);
      if (const auto selector = selectors_.find(name); selector != selectors_.end()) {
        selector->second->selectWhole();
      }
      return;
    }
  }
}

// F2 takes the keyboard to the result shown, the zakat due of the panel or the nisab of the
// method, and a second F2 takes it back to where it was.
void FormWindow::toResultAndBack() {
  const auto shown = [this](std::string_view name) {
    QWidget* widget = control(name);
    return widget && widget->isVisible() && widget->isEnabled();
  };
  const auto result = std::find_if(announced_.begin(), announced_.end(), shown);
  if (result == announced_.end()) return;
  QWidget* target = control(*result);
  if (root_->focusWidget() != target) {
    backFromResult_ = root_->focusWidget();
    target->setFocus(Qt::ShortcutFocusReason);
  } else if (backFromResult_ && backFromResult_->isVisible() && backFromResult_->isEnabled()) {
    backFromResult_->setFocus(Qt::ShortcutFocusReason);
  } else {
    focusFirst();
  }
}

void FormWindow::centre(QWidget* over) {
  if (page_ != root_) fitScreen(over);
  const QRect area = over ? over->frameGeometry() : root_->screen()->availableGeometry();
  QRect frame = root_->frameGeometry();
  frame.moveCenter(area.center());
  if (page_ != root_) frame = KeptOnScreen(frame, ScreenOf(over, root_)->availableGeometry());
  root_->move(frame.topLeft());
}

// A scrolling window opens as large as its page, or as the screen's free area less the frame the
// window manager puts around it where the page is larger; it may be made smaller, never larger.
void FormWindow::fitScreen(QWidget* over) {
  const QRect free = ScreenOf(over, root_)->availableGeometry();
  QSize frame = root_->frameGeometry().size() - root_->geometry().size();
  // Before it is first shown Qt knows no frame: a title bar and borders of a generous size.
  if (frame.isEmpty()) frame = QSize(16, 48);
  const QSize room = free.size() - frame;
  const int bar = root_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // A page laid out by lines is as large as its lines ask; one of twips as its twips.
  const bool laidOut = form_.window().laidOut;
  QSize size = laidOut ? page_->sizeHint() : page_->size();
  if (size.height() > room.height()) size.rwidth() += bar;
  if (size.width() > room.width()) size.rheight() += bar;
  if (!laidOut) root_->setMaximumSize(page_->size() + QSize(bar, bar));
  root_->setMinimumSize(size.boundedTo(kSmallest).boundedTo(room));
  root_->resize(size.boundedTo(room));
}

void FormWindow::showCentred(QWidget* over) {
  if (placed_) {
    root_->show();
    root_->activateWindow();
    if (QWidget* focused = root_->focusWidget()) focused->setFocus(Qt::OtherFocusReason);
    return;
  }
  placed_ = true;
  centre(over);
  root_->show();
  root_->activateWindow();
  focusFirst();
}

void FormWindow::hide() {
  announcer_->quiet();
  root_->hide();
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

void FormWindow::closeOnEscape() {
  if (qobject_cast<QDialog*>(root_.data())) return;
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), root_);
  QObject::connect(escape, &QShortcut::activated, root_, [this] { root_->close(); });
}

void FormWindow::close() {
  if (!root_) return;
  if (auto* closing = dynamic_cast<Closing*>(root_.data())) closing->closing = true;
  announcer_->quiet();
  if (auto* dialog = qobject_cast<QDialog*>(root_.data())) {
    dialog->done(QDialog::Rejected);
  }
  root_->hide();
}

void FormWindow::textChanged(std::string_view name, const std::string& text) {
  const QString value = QString::fromStdString(text);
  // A control not built yet will show the form's text when it is.
  QWidget* widget = control(name);
  if (!widget) return;
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    // The box already shows what the user typed; setting it again would move the caret.
    if (box->text() == value) return;
    const QSignalBlocker blocker(box);
    box->setText(value);
    FitText(box);
    if (std::ranges::find(announced_, name) != announced_.end()) announcer_->changed(box);
    return;
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
    text->setPlainText(value);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(value);
    SetCaptionFont(label, root_->font());
    FitCaption(label);
    if (std::ranges::find(announced_, name) != announced_.end()) announcer_->changed(label);
  } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
    frame->setTitle(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(value);
  }
  const auto& rows = form_.controls();
  const auto row =
      std::ranges::find_if(rows, [name](const ControlSpec* r) { return r->name == name; });
  if (row != rows.end()) NameAfterCaption(widget, **row);
}

void FormWindow::rowsChanged(std::string_view name) {
  if (auto* table = dynamic_cast<TableView*>(control(name))) table->reload();
}

void FormWindow::visibilityChanged(std::string_view name, bool visible) {
  QWidget* widget = control(name);
  if (!widget) return;
  if (visible && !unbuilt_.empty()) buildWhatIsShown();
  // What was read out of the panel before is not news of the panel the user turns to.
  if (qobject_cast<QGroupBox*>(widget) && visible != widget->isVisible()) announcer_->hide();
  widget->setVisible(visible);
}

// The group's stop for Tab follows the selection also when a click has already checked the
// option: the focus came to it before it was checked.
void FormWindow::selectionChanged(std::string_view name, bool selected) {
  auto* option = qobject_cast<QRadioButton*>(control(name));
  if (!option) return;
  if (option->isChecked() != selected) {
    const QSignalBlocker blocker(option);
    option->setAutoExclusive(false);
    option->setChecked(selected);
    option->setAutoExclusive(true);
  }
  keepGroupsTabStops();
}

bool FormWindow::focusRequested(std::string_view name) {
  QWidget* widget = control(name);
  // A hidden panel's field would take the focus silently and swallow the keys.
  if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
  widget->setFocus(Qt::OtherFocusReason);
  // A field asks for the focus when it was set back to the zero text, which the next key replaces.
  if (const auto selector = selectors_.find(name); selector != selectors_.end()) {
    selector->second->selectWhole();
  }
  return true;
}

}  // namespace mirvalen
