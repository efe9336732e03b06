#include "concepts/form2.h"

#include <string>

#include "concepts/topic_texts.h"

namespace mirvalen {

namespace {

constexpr std::string_view kFrame = "Frame1";
constexpr std::string_view kTextLabel = "Label1";
constexpr std::string_view kSourceLabel = "Label2";
constexpr int kSourceTopic = 19;

constexpr std::string_view kTabOrder[] = {
    "Command1",  "Command2",  "Command3",  "Command4",  "Command5",  "Command6",  "Command7",
    "Command8",  "Command9",  "Command10", "Command11", "Command12", "Command13", "Command14",
    "Command15", "Command16", "Command17", "Command18", "Command19", "Command20",
};

constexpr WindowSpec kWindow = {
    .name = "Form2",
    .id = WindowId::Concepts,
    .caption = "Mirvalen - مفاهيم أساسية",
    .clientWidth = 8025,
    .clientHeight = 6570,
    .style = WindowStyle::Sizable,
    .hasIcon = true,
    .tabOrder = kTabOrder,
};

constexpr Twips ButtonAt(int left, int top) {
  return {left, top, 1215, 975};
}

// A topic button picks the text its label shows; the window opens on the definition.
constexpr ControlSpec Topic(std::string_view name, std::string_view caption, int left, int top,
                            Pick pick = Pick::Text) {
  ControlSpec button = ButtonRow(name, {}, caption, ButtonAt(left, top));
  button.pick = pick;
  return button;
}

// Both labels start empty and see-through, so the one not yet given a text shows nothing.
constexpr ControlSpec kControls[] = {
    {.name = kFrame,
     .kind = ControlKind::Frame,
     .geometry = {1440, 1080, 5175, 4335},
     .accessibleName = "الموضوع"},
    {.name = kTextLabel,
     .kind = ControlKind::Label,
     .parent = kFrame,
     .geometry = {50, 120, 5055, 4215},
     .background = Role(ColourRole::Transparent),
     .align = Align::Right,
     .accessibleName = "نص الموضوع",
     .longText = true},
    {.name = kSourceLabel,
     .kind = ControlKind::Label,
     .parent = kFrame,
     .geometry = {480, 1560, 4215, 1215},
     .background = Role(ColourRole::Transparent),
     .foreground = Rgb(0x008000),
     .align = Align::Right,
     .accessibleName = "نص المصدر",
     .longText = true},
    Topic("Command1", "تعريف الزكاة", 6720, 120, Pick::OpeningText),
    Topic("Command2", "أهمية الزكاة", 5400, 120),
    Topic("Command3", "حكمة الزكاة", 4080, 120),
    Topic("Command4", "نصاب الزكاة", 2760, 120),
    Topic("Command5", "الذهب والفضة", 1440, 120),
    Topic("Command6", "حلي الذهب والفضة", 120, 120),
    Topic("Command7", "مقتنيات الذهب والفضة", 6720, 1200),
    Topic("Command8", "العملات الورقية", 120, 1200),
    Topic("Command9", "زكاة العقارات", 6720, 2280),
    Topic("Command10", "عروض التجارة", 120, 2280),
    Topic("Command11", "الثروة الصناعية ", 6720, 3360),
    Topic("Command12", "زكاة الديون ", 120, 3360),
    Topic("Command13", "حساب الزكاة", 6720, 4440),
    Topic("Command14", "أركان الزكاة", 120, 4440),
    Topic("Command15", "الزروع والثمار", 6720, 5520),
    Topic("Command16", "الركاز والمعدن", 120, 5520),
    Topic("Command17", "مصارف الزكاة", 5400, 5520),
    Topic("Command18", "استفسارات هامة حول الزكاة", 4080, 5520),
    Topic("Command19", "مصدر هذه الأحكام", 2760, 5520),
    ButtonRow("Command20", {}, "عودة للبرنامج", ButtonAt(1440, 5520)),
};

constexpr HandlerRow<Form2> kHandlers[] = {
    {"Command19", &Form2::Command19_Click},
    {"Command20", &Form2::Command20_Click},
};

std::string CommandName(int number) {
  return "Command" + std::to_string(number);
}

}  // namespace

Form2::Form2(MessageSink& sink, Platform& platform)
    : Form(kWindow, {kControls}, sink), platform_(platform) {
  for (int topic = 1; topic < kSourceTopic; ++topic) {
    onClick(CommandName(topic), [this, topic] { Topic_Click(topic); });
  }
  bind<Form2>(*this, kHandlers);
  Form_Load();
}

void Form2::Form_Load() {
  setCaption(kTextLabel, JoinedTopicText(1));
}

void Form2::Topic_Click(int topic) {
  hide(kSourceLabel);
  show(kTextLabel);
  setCaption(kTextLabel, JoinedTopicText(topic));
}

void Form2::Command19_Click() {
  show(kSourceLabel);
  hide(kTextLabel);
  setCaption(kSourceLabel, JoinedTopicText(kSourceTopic));
}

void Form2::Command20_Click() {
  platform_.unload(*this);
  platform_.showModal(WindowId::Main);
}

bool Form2::Form_QueryUnload() {
  Command20_Click();
  return true;
}

}  // namespace mirvalen
