#include "app/session.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/form1.h"
#include "book/year_keeping.h"
#include "concepts/form2.h"
#include "summary/kind_reading.h"

namespace mirvalen {

namespace {

constexpr WindowId kWindows[] = {WindowId::Main, WindowId::Concepts, WindowId::Nisab,
                                 WindowId::Summary, WindowId::Book};
// The dialogs first: the window above takes the user's events and goes first.
constexpr WindowId kTopFirst[] = {WindowId::Book, WindowId::Summary, WindowId::Nisab,
                                  WindowId::Concepts, WindowId::Main};

}  // namespace

Session::Session(MessageSink& sink, bool anotherCopyRunning, WindowHost* host)
    : sink_(sink), anotherCopyRunning_(anotherCopyRunning), host_(host) {}

// The toolkit lets go of the windows while their forms still exist.
Session::~Session() {
  if (!host_) return;
  for (WindowId window : kTopFirst) {
    if (slot(window).form) host_->unloaded(*slot(window).form);
  }
}

Form1* Session::main() const {
  return static_cast<Form1*>(slot(WindowId::Main).form.get());
}

Form2* Session::concepts() const {
  return static_cast<Form2*>(slot(WindowId::Concepts).form.get());
}

Form3* Session::nisab() const {
  return static_cast<Form3*>(slot(WindowId::Nisab).form.get());
}

Form4* Session::summary() const {
  return static_cast<Form4*>(slot(WindowId::Summary).form.get());
}

Form5* Session::book() const {
  return static_cast<Form5*>(slot(WindowId::Book).form.get());
}

Form* Session::active() const {
  for (WindowId window : kTopFirst) {
    if (isShown(window)) return slot(window).form.get();
  }
  return nullptr;
}

// A window's start-up runs in its constructor, so an unload from there names a form that is
// not in its slot yet: its id says which slot it is loading into.
Session::Slot* Session::slotOf(const Form& window) {
  Slot& found = slot(window.window().id);
  if (found.form.get() == &window || found.state == State::Loading) return &found;
  return nullptr;
}

std::unique_ptr<Form> Session::make(WindowId window) {
  switch (window) {
    case WindowId::Main: {
      auto main = std::make_unique<Form1>(sink_, *this);
      // Without a book to keep, there is no book to open.
      if (!book_) main->hide("Command14");
      return main;
    }
    case WindowId::Concepts:
      return std::make_unique<Form2>(sink_, *this);
    case WindowId::Nisab:
      return makeNisab();
    case WindowId::Summary:
      return makeSummary();
    case WindowId::Book:
      return makeBook();
  }
  return nullptr;
}

// Prices typed once serve both windows while the program runs: each is offered, where it has no
// price of its own, the one typed in the other.
std::unique_ptr<Form> Session::makeNisab() {
  auto nisab = std::make_unique<Form3>(sink_, *this);
  nisab->offerPrices({prices_.gold, prices_.silver});
  return nisab;
}

std::unique_ptr<Form> Session::makeSummary() {
  if (!devices_) throw std::logic_error("the summary needs devices to print, save and copy on");
  if (!IsGivenPrice(prices_.gold) && IsGivenPrice(nisabPrices_.gold)) {
    prices_.gold = nisabPrices_.gold;
  }
  if (!IsGivenPrice(prices_.silver) && IsGivenPrice(nisabPrices_.silver)) {
    prices_.silver = nisabPrices_.silver;
  }
  return std::make_unique<Form4>(
      sink_, *this, *devices_, prices_,
      main() ? ReadKinds(*main(), main()->catalogue()) : std::vector<KindEntry>{},
      book_ ? static_cast<YearKeeper*>(this) : nullptr);
}

std::unique_ptr<Form> Session::makeBook() {
  if (!devices_ || !book_) throw std::logic_error("the book window needs the book and devices");
  return std::make_unique<Form5>(sink_, *this, *book_, *devices_, *this);
}

void Session::keepYear(Form4& summary) {
  if (!book_ || !main()) return;
  std::vector<Member> members;
  try {
    members = book_->members();
  } catch (const BookError& error) {
    summary.ShowMessage(error.what(), MessageKind::Error, kBookTitle);
    return;
  }
  const auto chosen = std::find_if(members.begin(), members.end(),
                                   [this](const Member& m) { return m.id == member_; });
  const Member member = chosen != members.end() ? *chosen
                        : members.empty()       ? Member{1, std::string(kFirstMemberName), {}}
                                                : members.front();
  KeepYear(*book_, member,
           MakeYearRecord(member.id, *main(), main()->catalogue(), prices_, summary), summary);
}

std::string Session::reminder() const {
  if (!book_ || !devices_) return {};
  try {
    const SummaryDate today = devices_->today();
    const int year = HijriYearOn(today.gregorian);
    std::string line;
    // Only the members with this year unsaved are read, whatever else the book holds.
    for (const Member& member : book_->membersWithoutYear(year)) {
      if (!HawlPassedUnsaved(member.hawl, today.gregorian, {})) continue;
      if (!line.empty()) line += " ";
      line += "حلّ يوم زكاة " + QuotedName(member.name) + " (" +
              HijriText(HawlDate(member.hawl, today.hijri.year)) +
              ") ولم يُحفظ حساب هذا العام في السجل.";
    }
    return line;
  } catch (const BookError&) {
    return {};  // the book's own window says what is wrong with it
  }
}

void Session::transfer(const std::vector<SavedText>& entries) {
  std::vector<SavedText> unplaced;
  prices_ = KeptFromEntries(entries, prices_, &unplaced);
  if (!main()) return;
  for (SavedText& entry : TypeBack(*main(), main()->catalogue(), entries)) {
    unplaced.push_back(std::move(entry));
  }
  if (!unplaced.empty()) {
    main()->ShowMessage(UnplacedMessage(unplaced), MessageKind::Information, kBookTitle);
  }
  // The panel of the first kind typed back is the one on show, as if the user had picked it.
  const std::vector<KindEntry> kinds = ReadKinds(*main(), main()->catalogue());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i].inputs.empty()) continue;
    main()->click(main()->catalogue().kinds[i]->option.name);
    break;
  }
  // The summary shows the year's figures; the book's own modal run ends first.
  if (modalRuns_ > 0) {
    summaryNext_ = true;
  } else {
    showModal(WindowId::Summary);
  }
}

void Session::load(WindowId window) {
  Slot& loading = slot(window);
  loading.state = State::Loading;
  std::unique_ptr<Form> form = make(window);
  // A window whose own start-up unloaded it is never shown.
  if (loading.state != State::Loading) {
    unloaded_.push_back(std::move(form));
    return;
  }
  loading.form = std::move(form);
  loading.state = State::Hidden;
  if (host_) host_->loaded(*loading.form);
}

void Session::showModal(WindowId window) {
  if (ended_) return;
  Slot& shown = slot(window);
  if (!shown.form) load(window);
  if (!shown.form || shown.state == State::Shown) return;
  setState(shown, State::Shown);
  if (!host_) return;
  if (window == WindowId::Nisab || window == WindowId::Summary || window == WindowId::Book) {
    ++modalRuns_;
    host_->runModal(*shown.form);
    --modalRuns_;
    if (modalRuns_ == 0 && std::exchange(summaryNext_, false)) showModal(WindowId::Summary);
  } else {
    host_->shown(*shown.form);
  }
}

void Session::hide(Form& window) {
  Slot* hidden = slotOf(window);
  if (!hidden || hidden->state != State::Shown) return;
  setState(*hidden, State::Hidden);
  if (host_) host_->hidden(window);
}

void Session::setState(Slot& slot, State state) {
  slot.state = state;
  slot.form->setShown(state == State::Shown);
}

void Session::unload(Form& window) {
  Slot* unloaded = slotOf(window);
  if (!unloaded) return;
  if (unloaded->state == State::Loading) {
    unloaded->state = State::Unloaded;
    return;
  }
  if (&window == nisab()) nisabPrices_ = nisab()->typedPrices();
  retire(*unloaded);
}

void Session::close(Form& window) {
  if (!window.Form_QueryUnload()) unload(window);
}

void Session::retire(Slot& slot) {
  slot.form->setShown(false);
  slot.state = State::Unloaded;
  if (host_) host_->unloaded(*slot.form);
  unloaded_.push_back(std::move(slot.form));
}

void Session::collect() {
  // The hidden main window goes with the last window on screen.
  if (active() == nullptr) {
    for (WindowId window : kWindows) {
      if (slot(window).form) retire(slot(window));
    }
  }
  unloaded_.clear();
}

void Session::quit() {
  ended_ = true;
  for (WindowId window : kTopFirst) {
    if (slot(window).form) retire(slot(window));
  }
  if (host_) host_->quit();
}

}  // namespace mirvalen
