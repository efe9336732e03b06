#pragma once

#include <array>
#include <memory>
#include <vector>

#include "book/form5.h"
#include "fields/form.h"
#include "fields/platform.h"
#include "nisab/form3.h"
#include "summary/form4.h"
#include "summary/report_devices.h"
#include "summary/year_keeper.h"

namespace mirvalen {

class Form1;
class Form2;

// What the window toolkit does with the program's windows; without one the session runs
// headless and every window stays driveable by name.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void loaded(Form& window) = 0;
  // Shows the window: centred the first time, where it was when shown again.
  virtual void shown(Form& window) = 0;
  virtual void hidden(Form& window) = 0;
  // Shows a dialog above the main window and returns once it has been unloaded.
  virtual void runModal(Form& dialog) = 0;
  virtual void unloaded(Form& window) = 0;
  virtual void quit() = 0;
};

// The program's windows: which is loaded and which is shown. The main window and the concepts
// window take turns on screen, the main one hidden meanwhile; the nisab window or the summary
// window opens above the main one. The program ends when no window is left on screen.
class Session : public Platform, public BookHost, private YearKeeper {
 public:
  Session(MessageSink& sink, bool anotherCopyRunning, WindowHost* host = nullptr);
  ~Session() override;

  // Loads and shows the main window, unless its start-up refuses to run.
  void start() { showModal(WindowId::Main); }

  // The loaded windows, shown or hidden; nullptr when not loaded.
  Form1* main() const;
  Form2* concepts() const;
  Form3* nisab() const;
  Form4* summary() const;
  Form5* book() const;
  // What the summary prints on, saves to and copies to; the summary opens only once given.
  void setReportDevices(ReportDevices& devices) { devices_ = &devices; }
  // The household's zakat book, which the summary saves the year into; none: no saving.
  void setBook(Book& book) { book_ = &book; }
  // The member of the household the summary saves for; the book's first member until chosen.
  std::int64_t member() const override { return member_; }
  void chooseMember(std::int64_t member) override { member_ = member; }
  // Types a saved year back into the calculator: the panels as the user would, and the summary's
  // entries; the first kind typed back is then on show and the summary opens with the year.
  void transfer(const std::vector<SavedText>& entries) override;
  bool isShown(WindowId window) const { return slot(window).state == State::Shown; }
  // The window the user's events go to: the dialog when one is up, else the window shown.
  Form* active() const;
  // True once the program was told to end or no window is left on screen.
  bool ended() const { return ended_ || active() == nullptr; }
  // Destroys unloaded windows, and the hidden ones once nothing is on screen; call when no
  // handler of theirs is running.
  void collect();

  bool anotherCopyRunning() const override { return anotherCopyRunning_; }
  void showModal(WindowId window) override;
  void hide(Form& window) override;
  void unload(Form& window) override;
  void quit() override;
  // The user closes the window through its title bar: the window may answer it itself.
  void close(Form& window);

 private:
  // A window's life: its own start-up may unload it while it is still loading.
  enum class State { Unloaded, Loading, Hidden, Shown };
  struct Slot {
    std::unique_ptr<Form> form;
    State state = State::Unloaded;
  };

  const Slot& slot(WindowId window) const { return slots_[static_cast<std::size_t>(window)]; }
  Slot& slot(WindowId window) { return slots_[static_cast<std::size_t>(window)]; }
  Slot* slotOf(const Form& window);
  std::unique_ptr<Form> make(WindowId window);
  std::unique_ptr<Form> makeNisab();
  std::unique_ptr<Form> makeSummary();
  std::unique_ptr<Form> makeBook();
  void load(WindowId window);
  void setState(Slot& slot, State state);
  void retire(Slot& slot);
  void keepYear(Form4& summary) override;
  std::string reminder() const override;

  MessageSink& sink_;
  bool anotherCopyRunning_;
  WindowHost* host_;
  std::array<Slot, 5> slots_;
  std::vector<std::unique_ptr<Form>> unloaded_;
  bool ended_ = false;
  ReportDevices* devices_ = nullptr;
  Book* book_ = nullptr;
  std::int64_t member_ = 0;
  KeptPrices prices_;         // the summary's prices, from one opening to the next
  GramPrices nisabPrices_;    // the prices last typed in the nisab window
  int modalRuns_ = 0;         // dialogs whose modal run has not returned yet
  bool summaryNext_ = false;  // the summary opens once the dialogs' runs have returned
};

}  // namespace mirvalen
