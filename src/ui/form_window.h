#pragma once

#include <QAbstractButton>
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fields/form.h"

class QHBoxLayout;

namespace mirvalen {

class Announcer;
class FieldLeaving;
class GroupStops;
class SelectOnClick;

// One window of the program on screen: a widget for each row of the form's control tables,
// user events forwarded to the form, the form's changes reflected onto the widgets.
class FormWindow : public FormObserver {
 public:
  // Called when the user closes the window through its title bar (or Escape in a dialog).
  using CloseRequest = std::function<void()>;

  // A window that shows an icon shows the given one.
  FormWindow(Form& form, QWidget* owner, CloseRequest closeRequest, const QIcon& icon = {});
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  QWidget* widget() const { return root_; }
  // The widget of a control; nullptr while it sits in a frame that has not been shown yet.
  QWidget* control(std::string_view name) const;
  // Shows the window: the first time centred, with the focus on the first control of the tab
  // order that takes it; after a hide where it was, with the focus where it was.
  void showCentred(QWidget* over);
  void hide();
  // Runs the window as a modal dialog until it is closed.
  void runModal(QWidget* over);
  void close();
  // Escape closes the window as its title bar's close button does (a dialog's Escape always does).
  void closeOnEscape();

  void textChanged(std::string_view control, const std::string& text) override;
  void rowsChanged(std::string_view table) override;
  void visibilityChanged(std::string_view control, bool visible) override;
  void selectionChanged(std::string_view option, bool selected) override;
  bool focusRequested(std::string_view control) override;

 private:
  void buildWhatIsShown();
  void bind(const ControlSpec& row, QWidget* widget);
  void placeOnLine(const ControlSpec& row, QWidget* widget, QWidget* container);
  void setTabOrder();
  // Options that stand together in the tab order and are all the options of their frame make a
  // group: Tab enters it at the option selected, and the arrows move and select within it.
  void findOptionGroups();
  void keepGroupsTabStops();
  // The long text on show: visible and holding a text; nullptr when there is none.
  QWidget* textOnShow() const;
  // The text on show follows the button that picked it in the tab order, so Tab goes on to the
  // next button.
  void followWithText(QWidget* button);
  void bindPick(const ControlSpec& row, QAbstractButton* button);
  void showPicked(QAbstractButton* picked);
  void focusFirst();
  void toResultAndBack();
  void centre(QWidget* over);
  void fitScreen(QWidget* over);

  Form& form_;
  QPointer<QWidget> root_;
  QPointer<QWidget> page_;  // where the controls stand: the window, or its scrolling page
  std::unordered_map<std::string_view, QWidget*> widgets_;
  std::vector<const ControlSpec*> unbuilt_;  // in table order, frames before their contents
  bool placed_ = false;
  Announcer* announcer_ = nullptr;           // owned by the window
  std::vector<std::string_view> announced_;  // the results read out when they change
  QPointer<QWidget> backFromResult_;         // where a second F2 takes the keyboard
  std::unique_ptr<FieldLeaving> leaving_;    // gone before the widgets it watches
  std::unique_ptr<GroupStops> groupStops_;   // likewise
  std::unordered_map<std::string_view, SelectOnClick*> selectors_;  // owned by their fields
  std::vector<std::vector<std::string_view>> optionGroups_;         // in tab order
  // In a window laid out by lines, each frame's lines (and the page's) by their numbers.
  struct Line {
    QHBoxLayout* layout;
    bool filled = false;  // a control on it takes the room the others leave
    bool ended = false;   // its controls are all in place
  };
  std::unordered_map<QWidget*, std::map<int, Line>> lines_;
};

}  // namespace mirvalen
