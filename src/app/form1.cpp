#include "app/form1.h"

#include <array>
#include <string>

namespace mirvalen {

namespace {

constexpr std::string_view kAboutCredit = "تصميم وبرمجة: فريق مطوري Mirvalen";
constexpr std::string_view kAboutPlace = "الأردن - عمّان";
constexpr std::string_view kAboutContact = "mirvalen@example.org";
constexpr std::string_view kLineBreak = "\r\n";

constexpr std::string_view kTabOrder[] = {
    "Text37",   "Text41",   "Text43",   "Text44",    "Command5", "Text1",  "Text2",    "Text3",
    "Text4",    "Text5",    "Text6",    "Text7",     "Text8",    "Text9",  "Text10",   "Text11",
    "Text12",   "Command1", "Text27",   "Text30",    "Text34",   "Text33", "Text32",   "Text31",
    "Command4", "Text13",   "Text14",   "Option1",   "Option2",  "Text15", "Text16",   "Text17",
    "Command2", "Text18",   "Text19",   "Text20",    "Option3",  "Text35", "Text36",   "Option4",
    "Text39",   "Text40",   "Option5",  "Text29",    "Text28",   "Text21", "Text22",   "Text23",
    "Text24",   "Text25",   "Text26",   "Command3",  "Text38",   "Text42", "Command6", "Option6",
    "Command7", "Command8", "Command9", "Command10",
};

constexpr WindowSpec kWindow = {
    .name = "Form1",
    .caption = "Mirvalen",
    .clientWidth = 7590,
    .clientHeight = 5415,
    .style = WindowStyle::Sizable,
    .hasIcon = true,
    .tabOrder = kTabOrder,
};

constexpr ControlSpec kControls[] = {
    {.name = "Image7",
     .kind = ControlKind::Picture,
     .geometry = {1920, -120, 3750, 1200},
     .picture = "banner",
     .accessibleName = "شعار Mirvalen"},
    {.name = "selc",
     .kind = ControlKind::Frame,
     .geometry = {5880, 1080, 1575, 3255},
     .accessibleName = "نوع الزكاة"},
    OptionRow("Option1", "selc", "زكاة الذهب", {240, 840, 1215, 255}),
    OptionRow("Option2", "selc", "زكاة الفضة", {360, 1200, 1095, 195}),
    OptionRow("Option3", "selc", "زكاة النقود", {360, 1440, 1095, 375}),
    OptionRow("Option4", "selc", "زكاة الزروع", {240, 1800, 1215, 255}),
    OptionRow("Option5", "selc", "زكاة الاستثمار", {120, 2160, 1335, 255}),
    OptionRow("Option6", "selc", "زكاة الركاز", {240, 2520, 1215, 255}),
    {.name = "Frame7",
     .kind = ControlKind::Frame,
     .geometry = {120, 4440, 7335, 855},
     .accessibleName = "أوامر البرنامج"},
    ButtonRow("Command7", "Frame7", "بعض المفاهيم", {5400, 240, 1695, 495}),
    ButtonRow("Command8", "Frame7", "حساب النصاب", {3600, 240, 1695, 495}),
    ButtonRow("Command9", "Frame7", "حول البرنامج", {1920, 240, 1575, 495}),
    ButtonRow("Command10", "Frame7", "خروج", {240, 240, 1575, 495}),
};

constexpr std::array<std::string_view, 6> kPanels = {"Frame1", "Frame2", "Frame3",
                                                     "Frame4", "Frame5", "Frame6"};
// The order in which an option shows and hides the panels.
constexpr std::array<int, 6> kPanelOrder = {2, 1, 3, 4, 5, 6};

}  // namespace

Form1::Form1(MessageSink& sink, Platform& platform)
    : Form(kWindow,
           {kControls, GoldPanel::controls(), SilverPanel::controls(), CashPanel::controls(),
            CropsPanel::controls(), InvestmentPanel::controls(), RikazPanel::controls()},
           sink),
      platform_(platform),
      gold_(*this),
      silver_(*this),
      cash_(*this),
      crops_(*this),
      investment_(*this),
      rikaz_(*this) {
  for (int kind = 1; kind <= 6; ++kind) {
    onClick("Option" + std::to_string(kind), [this, kind] { Option_Click(kind); });
  }
  onClick("Command7", [this] { Command7_Click(); });
  onClick("Command8", [this] { Command8_Click(); });
  onClick("Command9", [this] { Command9_Click(); });
  onClick("Command10", [this] { Command10_Click(); });
  Form_Load();
}

void Form1::Form_Load() {
  show("Frame2");
  hide("Frame1");
  hide("Frame3");
  hide("Frame4");
  hide("Frame5");
  hide("Frame6");
  if (!platform_.anotherCopyRunning()) return;
  ShowMessage(kSecondCopyMessage, MessageKind::Error, kProgramTitle);
  platform_.unload(*this);
}

void Form1::Option_Click(int kind) {
  for (int panel : kPanelOrder) {
    if (panel == kind) {
      show(kPanels[panel - 1]);
    } else {
      hide(kPanels[panel - 1]);
    }
  }
}

void Form1::Command7_Click() {
  platform_.unload(*this);
  platform_.showModal(WindowId::Concepts);
}

void Form1::Command8_Click() {
  platform_.showModal(WindowId::Nisab);
}

void Form1::Command9_Click() {
  ShowMessage(AboutText(), MessageKind::Information, kAboutTitle);
}

void Form1::Command10_Click() {
  if (ShowMessage(kExitQuestion, MessageKind::Question, " ") == Answer::Yes) platform_.quit();
}

std::string Form1::AboutText() {
  std::string text;
  for (std::string_view line : {kProgramTitle, kAboutCredit, kAboutPlace, kAboutContact}) {
    text.append(line).append(kLineBreak);
  }
  return text;
}

}  // namespace mirvalen
