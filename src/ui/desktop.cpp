#include "ui/desktop.h"

#include <QApplication>
#include <QTimer>
#include <memory>
#include <utility>

#include "app/form1.h"
#include "ui/control_widget.h"

namespace mirvalen {

Desktop::Desktop(MessageSink& sink, bool anotherCopyRunning)
    : icon_(ProgramIcon()), session_(sink, anotherCopyRunning, this) {}

Desktop::~Desktop() = default;

FormWindow* Desktop::windowOf(const Form& form) const {
  const auto found = windows_.find(&form);
  return found == windows_.end() ? nullptr : found->second.get();
}

QWidget* Desktop::mainWidget() const {
  const Form1* main = session_.main();
  FormWindow* window = main ? windowOf(*main) : nullptr;
  return window ? window->widget() : nullptr;
}

void Desktop::loaded(Form& window) {
  QWidget* owner = window.window().style == WindowStyle::Sizable ? nullptr : mainWidget();
  auto shown = std::make_unique<FormWindow>(
      window, owner, [this, &window] { session_.close(window); }, icon_);
  // Escape takes the user back from any window to the main one.
  if (dynamic_cast<const Form1*>(&window) == nullptr) shown->closeOnEscape();
  windows_[&window] = std::move(shown);
}

void Desktop::shown(Form& window) {
  if (FormWindow* shown = windowOf(window)) shown->showCentred(nullptr);
}

void Desktop::hidden(Form& window) {
  if (FormWindow* hidden = windowOf(window)) hidden->hide();
}

void Desktop::runModal(Form& dialog) {
  if (FormWindow* shown = windowOf(dialog)) shown->runModal(mainWidget());
}

void Desktop::unloaded(Form& window) {
  const auto found = windows_.find(&window);
  if (found == windows_.end()) return;
  found->second->close();
  windows_.erase(found);
  tidyUp();
}

// Unloaded forms are destroyed, and the program ends when no window is left, once the
// handler that unloaded them has returned to the event loop.
void Desktop::tidyUp() {
  if (tidyUpPending_) return;
  tidyUpPending_ = true;
  QTimer::singleShot(0, &context_, [this] {
    tidyUpPending_ = false;
    session_.collect();
    if (session_.ended()) QCoreApplication::quit();
  });
}

void Desktop::quit() {
  QCoreApplication::quit();
}

}  // namespace mirvalen
