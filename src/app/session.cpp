#include "app/session.h"

#include "app/form1.h"
#include "concepts/form2.h"
#include "nisab/form3.h"

namespace mirvalen {

Session::Session(MessageSink& sink, bool anotherCopyRunning, WindowHost* host)
    : sink_(sink), anotherCopyRunning_(anotherCopyRunning), host_(host) {}

// The toolkit lets go of the windows while their forms still exist.
Session::~Session() {
  if (!host_) return;
  if (nisab_) host_->unloaded(*nisab_);
  if (top_) host_->unloaded(*top_);
}

Form1* Session::main() const {
  return dynamic_cast<Form1*>(top_.get());
}

Form2* Session::concepts() const {
  return dynamic_cast<Form2*>(top_.get());
}

Form3* Session::nisab() const {
  return static_cast<Form3*>(nisab_.get());
}

std::unique_ptr<Form> Session::load(WindowId window) {
  loadRefused_ = false;
  ++loading_;
  std::unique_ptr<Form> form;
  switch (window) {
    case WindowId::Main:
      form = std::make_unique<Form1>(sink_, *this);
      break;
    case WindowId::Concepts:
      form = std::make_unique<Form2>(sink_, *this);
      break;
    case WindowId::Nisab:
      form = std::make_unique<Form3>(sink_, *this);
      break;
  }
  --loading_;
  return form;
}

void Session::showModal(WindowId window) {
  if (ended_) return;
  std::unique_ptr<Form> form = load(window);
  // A window whose own start-up unloaded it is never shown.
  if (loadRefused_) {
    unloaded_.push_back(std::move(form));
    return;
  }
  std::unique_ptr<Form>& slot = window == WindowId::Nisab ? nisab_ : top_;
  if (slot) retire(slot);
  slot = std::move(form);
  Form& shown = *slot;
  shown.setShown(true);
  if (!host_) return;
  host_->loaded(shown);
  if (window == WindowId::Nisab) {
    host_->runModal(shown);
  } else {
    host_->shown(shown);
  }
}

void Session::unload(Form& window) {
  if (&window == top_.get()) {
    retire(top_);
  } else if (&window == nisab_.get()) {
    retire(nisab_);
  } else if (loading_ > 0) {
    loadRefused_ = true;
  }
}

void Session::retire(std::unique_ptr<Form>& window) {
  window->setShown(false);
  if (host_) host_->unloaded(*window);
  unloaded_.push_back(std::move(window));
}

void Session::quit() {
  ended_ = true;
  if (nisab_) retire(nisab_);
  if (top_) retire(top_);
  if (host_) host_->quit();
}

}  // namespace mirvalen
