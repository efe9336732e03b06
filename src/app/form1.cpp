#include "app/form1.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace mirvalen {

namespace {

constexpr std::string_view kAboutCredit = "تصميم وبرمجة: فريق مطوري Mirvalen";
constexpr std::string_view kAboutPlace = "الأردن - عمّان";
constexpr std::string_view kAboutContact = "mirvalen@example.org";
constexpr std::string_view kLineBreak = "\r\n";

constexpr WindowSpec kWindow = {
    .name = "Form1",
    .id = WindowId::Main,
    .caption = "Mirvalen",
    .clientWidth = kMainWindowWidth,
    .clientHeight = kMainWindowHeight,
    .style = WindowStyle::Sizable,
    .hasIcon = true,
};

// Above the kinds' options.
constexpr ControlSpec kSelector[] = {
    {.name = "Image7",
     .kind = ControlKind::Picture,
     .geometry = {1920, -120, 3750, 1200},
     .picture = "banner",
     .accessibleName = "شعار Mirvalen"},
    {.name = "selc",
     .kind = ControlKind::Frame,
     .geometry = {5880, 1080, 1575, 3255},
     .accessibleName = "نوع الزكاة"},
};

constexpr ControlSpec kCommandBar[] = {
    {.name = "Frame7",
     .kind = ControlKind::Frame,
     .geometry = {120, 4440, 7335, 855},
     .accessibleName = "أوامر البرنامج"},
    // Six buttons share the bar evenly, 1170 twips each with 30 between them, room for the
    // longest caption. The summary's button left Command11 to the livestock panel, and the
    // book's Command13 to zakat al-fitr's.
    ButtonRow("Command7", "Frame7", "بعض المفاهيم", {6082, 240, 1170, 495}),
    ButtonRow("Command8", "Frame7", "حساب النصاب", {4882, 240, 1170, 495}),
    ButtonRow("Command12", "Frame7", "ملخص الزكاة", {3682, 240, 1170, 495}),
    ButtonRow("Command14", "Frame7", "سجل الزكاة", {2482, 240, 1170, 495}),
    ButtonRow("Command9", "Frame7", "حول البرنامج", {1282, 240, 1170, 495}),
    ButtonRow("Command10", "Frame7", "خروج", {82, 240, 1170, 495}),
};

// The places of the selector's first six options, as the main window has always had them.
constexpr Twips kOptionPlaces[] = {
    {240, 840, 1215, 255},  {360, 1200, 1095, 195}, {360, 1440, 1095, 375},
    {240, 1800, 1215, 255}, {120, 2160, 1335, 255}, {240, 2520, 1215, 255},
};
// Below the last option, inside the selector.
constexpr int kSelectorMargin = 120;

// The place of the kind's option in the selector: later kinds follow the sixth a pitch apart.
Twips OptionPlace(std::size_t kind) {
  if (kind < std::size(kOptionPlaces)) return kOptionPlaces[kind];
  Twips place = kOptionPlaces[std::size(kOptionPlaces) - 1];
  place.top += static_cast<int>(kind - (std::size(kOptionPlaces) - 1)) * kOptionPitch;
  return place;
}

// The command bar comes after every panel in the tab order.
constexpr TabStop kTabStops[] = {
    {"Command7", 100},  {"Command8", 101}, {"Command12", 102},
    {"Command14", 103}, {"Command9", 104}, {"Command10", 105},
};

constexpr HandlerRow<Form1> kHandlers[] = {
    {"Command7", &Form1::Command7_Click},   {"Command8", &Form1::Command8_Click},
    {"Command12", &Form1::Command12_Click}, {"Command14", &Form1::Command14_Click},
    {"Command9", &Form1::Command9_Click},   {"Command10", &Form1::Command10_Click},
};

}  // namespace

MainWindowParts::MainWindowParts(Catalogue catalogue)
    : catalogue_(catalogue),
      layout_(kWindow),
      selector_(std::begin(kSelector), std::end(kSelector)),
      commandBar_(std::begin(kCommandBar), std::end(kCommandBar)) {
  int lastBottom = 0;
  for (const PanelDescription* kind : catalogue.kinds) {
    ControlSpec& option = options_.emplace_back(kind->option);
    option.geometry = OptionPlace(options_.size() - 1);
    lastBottom = option.geometry.top + option.geometry.height;
  }
  // The selector grows to hold its last option, and the command bar and the window below it.
  Twips& selector = selector_.back().geometry;
  const int growth = std::max(0, lastBottom + kSelectorMargin - selector.height);
  selector.height += growth;
  commandBar_.front().geometry.top += growth;
  layout_.clientHeight += growth;

  tables_.emplace_back(selector_);
  tables_.emplace_back(options_);
  tables_.emplace_back(commandBar_);
  for (const PanelDescription* kind : catalogue.kinds) tables_.push_back(kind->controls);

  std::vector<TabStop> stops(std::begin(kTabStops), std::end(kTabStops));
  for (const PanelDescription* kind : catalogue.kinds) {
    stops.insert(stops.end(), kind->tabStops.begin(), kind->tabStops.end());
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](const TabStop& a, const TabStop& b) { return a.index < b.index; });
  for (const TabStop& stop : stops) tabOrder_.push_back(stop.control);
  layout_.tabOrder = tabOrder_;

  panelOrder_.push_back(catalogue.start);
  for (const PanelDescription* kind : catalogue.kinds) {
    if (kind != catalogue.start) panelOrder_.push_back(kind);
  }
}

Form1::Form1(MessageSink& sink, Platform& platform, Catalogue catalogue)
    : MainWindowParts(catalogue), Form(layout_, tables_, sink), platform_(platform) {
  for (const PanelDescription* kind : catalogue_.kinds) panels_.push_back(kind->bind(*this));
  for (std::size_t kind = 0; kind < catalogue_.kinds.size(); ++kind) {
    const int number = static_cast<int>(kind) + 1;
    onClick(catalogue_.kinds[kind]->option.name, [this, number] { Option_Click(number); });
  }
  bind<Form1>(*this, kHandlers);
  Form_Load();
}

void Form1::Form_Load() {
  showPanelOf(catalogue_.start);
  if (!platform_.anotherCopyRunning()) return;
  ShowMessage(kSecondCopyMessage, MessageKind::Error, kProgramTitle);
  platform_.unload(*this);
}

void Form1::Option_Click(int kind) {
  showPanelOf(catalogue_.kinds[static_cast<std::size_t>(kind) - 1]);
}

// Shows the kind's panel and hides every other one, in the same order each time.
void Form1::showPanelOf(const PanelDescription* kind) {
  for (const PanelDescription* panel : panelOrder_) {
    if (panel == kind) {
      show(panel->frame());
    } else {
      hide(panel->frame());
    }
  }
}

// The main window stays loaded behind the concepts window, so nothing the user typed is lost.
void Form1::Command7_Click() {
  platform_.hide(*this);
  platform_.showModal(WindowId::Concepts);
}

void Form1::Command8_Click() {
  platform_.showModal(WindowId::Nisab);
}

// The summary reads the panels as they are now and leaves them as they are.
void Form1::Command12_Click() {
  platform_.showModal(WindowId::Summary);
}

// The household's book of years opens above the calculator, which keeps what was typed.
void Form1::Command14_Click() {
  platform_.showModal(WindowId::Book);
}

void Form1::Command9_Click() {
  ShowMessage(AboutText(), MessageKind::Information, kAboutTitle);
}

void Form1::Command10_Click() {
  if (ShowMessage(kExitQuestion, MessageKind::Question, " ") == Answer::Yes) platform_.quit();
}

// Closing the window asks the exit question when it would lose what was typed.
bool Form1::Form_QueryUnload() {
  if (!hasEntries()) return false;
  Command10_Click();
  return true;
}

bool Form1::hasEntries() const {
  return std::ranges::any_of(catalogue_.kinds, [this](const PanelDescription* kind) {
    return std::ranges::any_of(kind->controls, [this](const ControlSpec& row) {
      return row.kind == ControlKind::TextBox && !row.locked && text(row.name) != row.text;
    });
  });
}

std::string Form1::AboutText() {
  std::string text;
  for (std::string_view line : {kProgramTitle, kAboutCredit, kAboutPlace, kAboutContact}) {
    text.append(line).append(kLineBreak);
  }
  return text;
}

}  // namespace mirvalen
