#pragma once

#include <memory>
#include <vector>

#include "fields/form.h"
#include "fields/platform.h"

namespace mirvalen {

class Form1;
class Form2;
class Form3;

// What the window toolkit does with the program's windows; without one the session runs
// headless and every window stays driveable by name.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void loaded(Form& window) = 0;
  virtual void shown(Form& window) = 0;
  // Shows a dialog above the main window and returns once it has been unloaded.
  virtual void runModal(Form& dialog) = 0;
  virtual void unloaded(Form& window) = 0;
  virtual void quit() = 0;
};

// The program's windows and how they replace each other. The main window and the concepts
// window take turns as the one top-level window; the nisab window opens above the main one.
class Session : public Platform {
 public:
  Session(MessageSink& sink, bool anotherCopyRunning, WindowHost* host = nullptr);
  ~Session() override;

  // Loads and shows the main window, unless its start-up refuses to run.
  void start() { showModal(WindowId::Main); }

  Form1* main() const;
  Form2* concepts() const;
  Form3* nisab() const;
  // True once the program was told to end or no window is left.
  bool ended() const { return ended_ || (!top_ && !nisab_); }
  // Destroys unloaded windows; call when no handler of theirs is running.
  void collect() { unloaded_.clear(); }

  bool anotherCopyRunning() const override { return anotherCopyRunning_; }
  void showModal(WindowId window) override;
  void unload(Form& window) override;
  void quit() override;

 private:
  std::unique_ptr<Form> load(WindowId window);
  void retire(std::unique_ptr<Form>& window);

  MessageSink& sink_;
  bool anotherCopyRunning_;
  WindowHost* host_;
  std::unique_ptr<Form> top_;
  std::unique_ptr<Form> nisab_;
  std::vector<std::unique_ptr<Form>> unloaded_;
  int loading_ = 0;
  bool loadRefused_ = false;
  bool ended_ = false;
};

}  // namespace mirvalen
