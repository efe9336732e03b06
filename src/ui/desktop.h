#pragma once

#include <QIcon>
#include <QObject>
#include <memory>
#include <unordered_map>

#include "app/session.h"
#include "ui/form_window.h"

namespace mirvalen {

// The windows of a session on the real desktop: one FormWindow for each loaded form.
class Desktop : public WindowHost {
 public:
  Desktop();
  ~Desktop() override;
  void attach(Session& session) { session_ = &session; }

  FormWindow* windowOf(const Form& form) const;

  void loaded(Form& window) override;
  void shown(Form& window) override;
  void runModal(Form& dialog) override;
  void unloaded(Form& window) override;
  void quit() override;

 private:
  QWidget* mainWidget() const;
  void tidyUp();

  Session* session_ = nullptr;
  std::unordered_map<const Form*, std::unique_ptr<FormWindow>> windows_;
  bool tidyUpPending_ = false;
  // Made once: Qt caches an icon's pixmaps under each new icon's own keys.
  QIcon icon_;
  QObject context_;  // owns the pending tidy-up, so it dies with the desktop
};

}  // namespace mirvalen
