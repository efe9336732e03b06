#pragma once

#include <QIcon>
#include <QObject>
#include <memory>
#include <unordered_map>

#include "app/session.h"
#include "ui/form_window.h"

namespace mirvalen {

// The program's session on the real desktop: one FormWindow for each window it loads.
class Desktop : public WindowHost {
 public:
  Desktop(MessageSink& sink, bool anotherCopyRunning);
  ~Desktop() override;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  Session& session() { return session_; }
  FormWindow* windowOf(const Form& form) const;
  // The main window's widget; nullptr when it is not loaded.
  QWidget* mainWidget() const;

  void loaded(Form& window) override;
  void shown(Form& window) override;
  void hidden(Form& window) override;
  void runModal(Form& dialog) override;
  void unloaded(Form& window) override;
  void quit() override;

 private:
  void tidyUp();

  std::unordered_map<const Form*, std::unique_ptr<FormWindow>> windows_;
  bool tidyUpPending_ = false;
  // Made once: Qt caches an icon's pixmaps under each new icon's own keys.
  QIcon icon_;
  QObject context_;  // owns the pending tidy-up, so it dies with the desktop
  Session session_;  // last: its windows go before the widgets they are shown in
};

}  // namespace mirvalen
