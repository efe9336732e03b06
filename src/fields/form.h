#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fields/control.h"
#include "fields/message.h"
#include "fields/number_text.h"
#include "fields/reading.h"

namespace mirvalen {

inline constexpr std::string_view kProgramTitle = "Mirvalen";
inline constexpr std::string_view kZeroText = "0";
inline constexpr std::string_view kNotNumericMessage = "القيمة المدخلة ليست عددية!";

// What follows a form's changes: the window layer, or another window reading its fields. The
// form works the same without any.
class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void textChanged(std::string_view /*control*/, const std::string& /*text*/) {}
  virtual void visibilityChanged(std::string_view /*control*/, bool /*visible*/) {}
  virtual void selectionChanged(std::string_view /*option*/, bool /*selected*/) {}
  // The rows of a table were written anew.
  virtual void rowsChanged(std::string_view /*table*/) {}
  // A handler asks for the focus on the control, whether or not it can take it now.
  virtual void focusAsked(std::string_view /*control*/) {}
  // Puts the keyboard focus into the control; false when the toolkit refuses.
  virtual bool focusRequested(std::string_view /*control*/) { return true; }
};

// A handler of an object, as a row of a table that binds a window's or panel's handlers.
template <class Owner>
struct HandlerRow {
  std::string_view control;
  void (Owner::*handler)();
};

// A window of the program: its controls by name, their texts, the change cascade and the
// handlers. Driven by control names, the same way by tests and by the window layer.
class Form {
 public:
  using Handler = std::function<void()>;
  // A table's rows, each a text a column.
  using TableRows = std::vector<std::vector<std::string>>;

  // Two controls of one name, in one table or in two, are an error (std::logic_error).
  Form(const WindowSpec& window, std::vector<std::span<const ControlSpec>> tables,
       MessageSink& sink);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // A user's edit of a text box: the text is replaced, then its change handler runs once.
  // A locked box refuses it.
  void edit(std::string_view control, std::string_view text);
  // The user leaves a text box (the focus moves on, or Enter is pressed): an entry still
  // unfinished is rejected now, an empty one becomes the zero text without a word, and then
  // whatever waits for the user to leave a field runs.
  void leave(std::string_view control);
  // Whether a user's edit is running its handlers: what judges the whole panel waits for leave.
  bool typing() const { return typing_ > 0; }
  // A click on a button runs its handler; a click on an option selects it first.
  void click(std::string_view control);
  // Whether a click's handler is running: what judges the whole panel waits for its writes.
  bool commanding() const { return commanding_ > 0; }

  // A program write: when the text differs, it is replaced and the change handler runs
  // before the write returns.
  void write(std::string_view control, std::string_view text);
  const std::string& text(std::string_view control) const;
  const std::string& caption(std::string_view control) const { return text(control); }
  void setCaption(std::string_view control, std::string_view caption);
  // A table's rows, written whole; a row with fewer texts than columns leaves the rest empty.
  void setRows(std::string_view table, TableRows rows);
  const TableRows& rows(std::string_view table) const;
  // The text in a row and column of a table; out of range is an error (std::out_of_range).
  const std::string& cell(std::string_view table, std::size_t row, int column) const;

  void show(std::string_view control) { setVisible(control, true); }
  void hide(std::string_view control) { setVisible(control, false); }
  bool isVisible(std::string_view control) const;
  bool isSelected(std::string_view option) const;

  bool requestFocus(std::string_view control);

  Answer ShowMessage(std::string_view text, MessageKind kind, std::string_view title);
  // A question answered by one of the choices; nothing when the user cancels.
  std::optional<std::size_t> ShowChoice(std::string_view text, std::vector<std::string> choices,
                                        std::string_view title);

  // The title bar's close button: true when the window answered it itself and must not simply
  // be unloaded.
  virtual bool Form_QueryUnload() { return false; }

  // The first step of an amount field's handler: true when the text was rejected, the field
  // reset to the zero text (its handler running again, nested) and the handler must end.
  // A field that takes less than every number text says which texts it accepts. An unfinished
  // entry ("12,") is let through: the steps read the number typed so far, and the field is
  // judged when the user leaves it.
  bool rejectInvalidEntry(std::string_view control,
                          bool (*accepts)(std::string_view) = IsNumericText);

  // The strict and the lenient reading of a field; an unfinished entry reads as the number
  // typed so far, and fails while it has none ("-"), so that what follows keeps its value.
  Reading strict(std::string_view control) const;
  Reading leading(std::string_view control) const;
  // Writes the number through FormatNumber; a failed reading or result drops the write, and
  // the control's figure is then behind its entries until a write to it succeeds.
  void writeNumber(std::string_view control, Reading number);
  // When the control's figure is behind: the entry whose change it could not follow (the
  // field the user was typing into, or the control itself when no typing began it); nullptr
  // while the figure is current.
  const ControlSpec* behindEntry(std::string_view control) const { return at(control).behind; }

  // A control has one change handler and one click handler: binding a second one throws.
  void onChange(std::string_view control, Handler handler);
  void onClick(std::string_view control, Handler handler);
  // Runs after every leave, whichever field was left, in the order bound.
  void onLeave(Handler handler) { leaveHandlers_.push_back(std::move(handler)); }
  // Runs once a click's handler has returned, in the order bound.
  void onCommandDone(Handler handler) { commandDoneHandlers_.push_back(std::move(handler)); }
  // Binds each row's handler of the owner: a text box's to its change, any other's to its click.
  template <class Owner>
  void bind(Owner& owner, std::span<const HandlerRow<Owner>> handlers) {
    for (const HandlerRow<Owner>& row : handlers) {
      bindHandler(row.control, [&owner, handler = row.handler] { (owner.*handler)(); });
    }
  }

  const WindowSpec& window() const { return window_; }
  const std::vector<const ControlSpec*>& controls() const { return rows_; }
  const ControlSpec& row(std::string_view control) const { return *at(control).row; }
  // Every observer hears every change, in the order they were added.
  void addObserver(FormObserver& observer);
  void removeObserver(FormObserver& observer);
  // Whether the window is on screen; a focus request needs it.
  void setShown(bool shown) { shown_ = shown; }
  // The deepest nesting of handlers run so far.
  int deepestNesting() const { return deepestNesting_; }

 private:
  struct Control {
    const ControlSpec* row;
    int parent;  // index of the containing frame, -1 for the window
    std::string text;
    bool visible = true;
    bool selected = false;
    Handler change = {};
    Handler click = {};
    bool (*accepts)(std::string_view) = nullptr;  // set once its handler has judged an entry
    const ControlSpec* behind = nullptr;          // see behindEntry
    TableRows rows = {};                          // a table's
  };

  int indexOf(std::string_view control) const;
  Control& at(std::string_view control) { return controls_[indexOf(control)]; }
  const Control& at(std::string_view control) const { return controls_[indexOf(control)]; }
  void replaceText(Control& control, std::string_view text);
  static bool unfinished(const Control& control);
  // The routine for a text that is not a number: the message, the zero text, the focus back.
  void rejectEntry(std::string_view control);
  void run(const Handler& handler);
  void bindHandler(std::string_view control, Handler handler);
  static void Bind(Handler& slot, std::string_view control, Handler handler);
  template <class Call>
  void tell(Call call) {
    // By index: an observer may stop following while it is told.
    for (std::size_t i = 0; i < observers_.size(); ++i) call(*observers_[i]);
  }
  void setVisible(std::string_view control, bool visible);
  void select(Control& option);
  bool canTakeFocus(const Control& control) const;

  const WindowSpec& window_;
  MessageSink& sink_;
  std::vector<Control> controls_;
  std::vector<const ControlSpec*> rows_;
  std::unordered_map<std::string_view, int> index_;
  std::vector<FormObserver*> observers_;
  std::vector<Handler> leaveHandlers_;
  std::vector<Handler> commandDoneHandlers_;
  bool shown_ = false;
  int typing_ = 0;
  int commanding_ = 0;
  const ControlSpec* typedInto_ = nullptr;  // the text box whose edit runs its handlers now
  int nesting_ = 0;
  int deepestNesting_ = 0;
};

}  // namespace mirvalen
