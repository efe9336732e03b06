#include "fields/form.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "fields/number_text.h"

namespace mirvalen {

namespace {

// The cascade ends by itself when fields reach their texts; this bound only keeps a chain
// that never would from exhausting the stack: the write that would go deeper is dropped.
constexpr int kMaxNesting = 256;

bool TakesFocus(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::Button || kind == ControlKind::Option;
}

}  // namespace

Form::Form(const WindowSpec& window, std::vector<std::span<const ControlSpec>> tables,
           MessageSink& sink)
    : window_(window), sink_(sink) {
  for (const std::span<const ControlSpec> table : tables) {
    for (const ControlSpec& row : table) {
      // A second control of a name would be unreachable: every call by name finds the first.
      if (!index_.emplace(row.name, static_cast<int>(controls_.size())).second) {
        throw std::logic_error(std::string(window_.name) + " has two controls named " +
                               std::string(row.name));
      }
      controls_.push_back(Control{&row, -1, std::string(row.text), !row.hidden, row.selected});
      rows_.push_back(&row);
    }
  }
  for (Control& control : controls_) {
    if (!control.row->parent.empty()) control.parent = indexOf(control.row->parent);
  }
}

int Form::indexOf(std::string_view control) const {
  const auto found = index_.find(control);
  if (found == index_.end()) {
    throw std::invalid_argument(std::string(window_.name) + " has no control " +
                                std::string(control));
  }
  return found->second;
}

void Form::edit(std::string_view name, std::string_view text) {
  Control& control = at(name);
  if (control.row->kind != ControlKind::TextBox || control.row->locked) return;
  if (control.text == text) return;
  replaceText(control, text);
  ++typing_;
  const ControlSpec* typedBefore = std::exchange(typedInto_, control.row);
  run(control.change);
  typedInto_ = typedBefore;
  --typing_;
}

void Form::leave(std::string_view name) {
  const Control& control = at(name);
  if (control.accepts && !control.accepts(control.text)) {
    if (control.text.find_first_not_of(' ') == std::string::npos) {
      write(name, kZeroText);
    } else {
      rejectEntry(name);
    }
  }
  for (const Handler& handler : leaveHandlers_) run(handler);
}

void Form::click(std::string_view name) {
  Control& control = at(name);
  if (control.row->kind == ControlKind::Option) select(control);
  ++commanding_;
  run(control.click);
  --commanding_;
  if (commanding_ > 0) return;
  for (const Handler& handler : commandDoneHandlers_) run(handler);
}

void Form::write(std::string_view name, std::string_view text) {
  Control& control = at(name);
  control.behind = nullptr;
  if (control.text == text || nesting_ >= kMaxNesting) return;
  replaceText(control, text);
  run(control.change);
}

const std::string& Form::text(std::string_view control) const {
  return at(control).text;
}

void Form::setCaption(std::string_view name, std::string_view caption) {
  Control& control = at(name);
  if (control.text != caption) replaceText(control, caption);
}

void Form::setRows(std::string_view name, TableRows rows) {
  Control& control = at(name);
  if (control.rows == rows) return;
  control.rows = std::move(rows);
  tell([&](FormObserver& observer) { observer.rowsChanged(control.row->name); });
}

const Form::TableRows& Form::rows(std::string_view table) const {
  return at(table).rows;
}

const std::string& Form::cell(std::string_view table, std::size_t row, int column) const {
  return rows(table).at(row).at(static_cast<std::size_t>(column));
}

void Form::replaceText(Control& control, std::string_view text) {
  control.text.assign(text);
  tell([&](FormObserver& observer) { observer.textChanged(control.row->name, control.text); });
}

void Form::run(const Handler& handler) {
  if (!handler) return;
  ++nesting_;
  if (nesting_ > deepestNesting_) deepestNesting_ = nesting_;
  handler();
  --nesting_;
}

void Form::setVisible(std::string_view name, bool visible) {
  Control& control = at(name);
  if (control.visible == visible) return;
  control.visible = visible;
  tell([&](FormObserver& observer) { observer.visibilityChanged(control.row->name, visible); });
}

bool Form::isVisible(std::string_view control) const {
  return at(control).visible;
}

bool Form::isSelected(std::string_view option) const {
  return at(option).selected;
}

void Form::select(Control& option) {
  for (Control& other : controls_) {
    if (other.row->kind != ControlKind::Option || other.parent != option.parent) continue;
    const bool selected = &other == &option;
    if (other.selected == selected) continue;
    other.selected = selected;
    tell([&](FormObserver& observer) { observer.selectionChanged(other.row->name, selected); });
  }
}

bool Form::canTakeFocus(const Control& control) const {
  if (!shown_ || !TakesFocus(control.row->kind)) return false;
  for (const Control* c = &control; c; c = c->parent < 0 ? nullptr : &controls_[c->parent]) {
    if (!c->visible) return false;
  }
  return true;
}

bool Form::requestFocus(std::string_view name) {
  const Control& control = at(name);
  tell([&](FormObserver& observer) { observer.focusAsked(control.row->name); });
  if (!canTakeFocus(control)) return false;
  bool granted = true;
  tell([&](FormObserver& observer) {
    granted = observer.focusRequested(control.row->name) && granted;
  });
  return granted;
}

Answer Form::ShowMessage(std::string_view text, MessageKind kind, std::string_view title) {
  return sink_.show(Message{std::string(text), kind, std::string(title)});
}

std::optional<std::size_t> Form::ShowChoice(std::string_view text, std::vector<std::string> choices,
                                            std::string_view title) {
  return sink_.choose(
      Message{std::string(text), MessageKind::Question, std::string(title), std::move(choices)});
}

bool Form::rejectInvalidEntry(std::string_view name, bool (*accepts)(std::string_view)) {
  Control& control = at(name);
  control.accepts = accepts;
  if (accepts(control.text) || JudgeEntry(control.text) == EntryState::Unfinished) return false;
  rejectEntry(name);
  return true;
}

void Form::rejectEntry(std::string_view control) {
  ShowMessage(kNotNumericMessage, MessageKind::Information, kProgramTitle);
  write(control, kZeroText);
  requestFocus(control);
}

// Only an amount field, whose handler lets an unfinished entry through, reads one so far.
bool Form::unfinished(const Control& control) {
  return control.accepts && JudgeEntry(control.text) == EntryState::Unfinished;
}

Reading Form::strict(std::string_view name) const {
  const Control& control = at(name);
  const Reading number = ParseStrict(control.text);
  if (number.ok() || !unfinished(control)) return number;
  return NumberSoFar(control.text);
}

Reading Form::leading(std::string_view name) const {
  const Control& control = at(name);
  if (unfinished(control)) return NumberSoFar(control.text);
  return ParseLeading(control.text);
}

void Form::writeNumber(std::string_view control, Reading number) {
  if (number.ok()) {
    write(control, FormatNumberText(number.value()).View());
  } else {
    Control& behind = at(control);
    behind.behind = typedInto_ != nullptr ? typedInto_ : behind.row;
  }
}

void Form::onChange(std::string_view control, Handler handler) {
  Bind(at(control).change, control, std::move(handler));
}

void Form::onClick(std::string_view control, Handler handler) {
  Bind(at(control).click, control, std::move(handler));
}

void Form::bindHandler(std::string_view control, Handler handler) {
  if (row(control).kind == ControlKind::TextBox) {
    onChange(control, std::move(handler));
  } else {
    onClick(control, std::move(handler));
  }
}

// A second handler would silently disable the first one's behaviour.
void Form::Bind(Handler& slot, std::string_view control, Handler handler) {
  if (slot) throw std::logic_error(std::string(control) + " has a handler already");
  slot = std::move(handler);
}

void Form::addObserver(FormObserver& observer) {
  observers_.push_back(&observer);
}

void Form::removeObserver(FormObserver& observer) {
  std::erase(observers_, &observer);
}

}  // namespace mirvalen
