#include "nisab/form3.h"

#include <array>
#include <optional>
#include <span>
#include <string>

#include "fields/number_text.h"
#include "reckoning/nisab_weights.h"

namespace mirvalen {

namespace {

constexpr std::string_view kNoNisabText = "0.0";
constexpr std::string_view kGoldPriceCaption = "سعر غرام الذهب =";
constexpr std::string_view kSilverPriceCaption = "سعر غرام الفضة =";
constexpr std::string_view kNisabCaption = "النصاب هو :";
constexpr std::string_view kComputeCaption = "احسب الآن";

// Where each metal's price is typed, in each method that asks for it.
struct PriceField {
  std::string_view field;
  std::string_view frame;
};
constexpr PriceField kGoldPriceFields[] = {{"Text4", "gold"}, {"Text7", "Frame4"}};
constexpr PriceField kSilverPriceFields[] = {{"Text3", "silver"}, {"Text8", "Frame4"}};

// The method frames in the order in which every method switch shows or hides them.
constexpr std::array<std::string_view, 3> kMethodFrames = {"silver", "gold", "Frame4"};

// Only what can take the focus, in the order the Tab key visits it.
constexpr std::string_view kTabOrder[] = {
    "Option1", "Option2",  "Option3",  "Text7",    "Text8", "Text2", "Text1",
    "Text4",   "Command1", "Command4", "Command2", "Text3", "Text5", "Command3",
};

constexpr WindowSpec kWindow = {
    .name = "Form3",
    .id = WindowId::Nisab,
    .caption = "Mirvalen - حساب النصاب",
    .clientWidth = 5415,
    .clientHeight = 3360,
    .style = WindowStyle::ToolDialog,
    .hasIcon = false,
    .tabOrder = kTabOrder,
};

constexpr Twips kMethodFrameGeometry = {120, 120, 2895, 2655};
// A price label's text on the frame's own background, drawn in the tooltip text colour.
constexpr Colour kPriceLabelText = Role(ColourRole::TooltipText);
constexpr Colour kPriceLabelBackground = Role(ColourRole::Transparent);

constexpr ControlSpec PriceLabel(std::string_view name, std::string_view frame,
                                 std::string_view caption, Twips geometry) {
  ControlSpec label = LabelRow(name, frame, caption, geometry);
  label.background = kPriceLabelBackground;
  label.foreground = kPriceLabelText;
  return label;
}

constexpr ControlSpec kControls[] = {
    FrameRow("Frame2", "", "خيارات الحساب :", {3120, 120, 2175, 2655}),
    OptionRow("Option1", "Frame2", "حساب بالذهب فقط", {240, 840, 1815, 375}),
    OptionRow("Option2", "Frame2", "حساب بالفضة فقط", {360, 1200, 1695, 375}),
    OptionRow("Option3", "Frame2", "حساب عالي الدقة", {120, 480, 1935, 375}),

    FrameRow("gold", "", "حساب النصاب بمعلومية سعر الذهب :", kMethodFrameGeometry),
    PriceLabel("Label4", "gold", kGoldPriceCaption, {1440, 600, 1215, 255}),
    Named(TextBoxRow("Text4", "gold", kZeroText, {240, 600, 1095, 285}), "سعر غرام الذهب"),
    Named(ButtonRow("Command1", "gold", kComputeCaption, {840, 1320, 975, 375}),
          "احسب النصاب بمعلومية سعر الذهب"),
    LabelRow("Label1", "gold", kNisabCaption, {1680, 2040, 855, 255}),
    Announced(Named(TextBoxRow("Text1", "gold", kNoNisabText, {240, 2040, 1335, 285}),
                    "النصاب بمعلومية سعر الذهب")),

    FrameRow("silver", "", "حساب النصاب بمعلومية سعر الفضة :", kMethodFrameGeometry),
    PriceLabel("Label3", "silver", kSilverPriceCaption, {1440, 600, 1215, 255}),
    Named(TextBoxRow("Text3", "silver", kZeroText, {240, 600, 1095, 285}), "سعر غرام الفضة"),
    Named(ButtonRow("Command2", "silver", kComputeCaption, {840, 1320, 975, 375}),
          "احسب النصاب بمعلومية سعر الفضة"),
    LabelRow("Label5", "silver", kNisabCaption, {1680, 2040, 855, 255}),
    Announced(Named(TextBoxRow("Text5", "silver", kNoNisabText, {240, 2040, 1335, 285}),
                    "النصاب بمعلومية سعر الفضة")),

    FrameRow("Frame4", "", "حساب النصاب بشكل دقيق :", kMethodFrameGeometry),
    PriceLabel("Label2", "Frame4", kGoldPriceCaption, {1440, 480, 1215, 255}),
    Named(TextBoxRow("Text7", "Frame4", kZeroText, {240, 480, 1095, 285}), "سعر غرام الذهب"),
    LabelRow("Label7", "Frame4", kSilverPriceCaption, {1440, 840, 1215, 255}),
    Named(TextBoxRow("Text8", "Frame4", kZeroText, {240, 840, 1095, 285}), "سعر غرام الفضة"),
    Named(ButtonRow("Command4", "Frame4", kComputeCaption, {840, 1320, 975, 375}),
          "احسب النصاب بشكل دقيق"),
    LabelRow("Label8", "Frame4", kNisabCaption, {1920, 2040, 855, 255}),
    Announced(Named(TextBoxRow("Text2", "Frame4", kNoNisabText, {480, 2040, 1335, 285}),
                    "النصاب بشكل دقيق")),

    ButtonRow("Command3", {}, "إغلاق", {2160, 2880, 1095, 375}),
};

constexpr HandlerRow<Form3> kHandlers[] = {
    {"Option1", &Form3::Option1_Click},   {"Option2", &Form3::Option2_Click},
    {"Option3", &Form3::Option3_Click},   {"Command1", &Form3::Command1_Click},
    {"Command2", &Form3::Command2_Click}, {"Command3", &Form3::Command3_Click},
    {"Command4", &Form3::Command4_Click}, {"Text1", &Form3::Text1_Change},
    {"Text5", &Form3::Text5_Change},      {"Text2", &Form3::Text2_Change},
};

// A metal's price as typed, from the method shown first.
std::string TypedPrice(const Form& form, std::span<const PriceField> fields) {
  for (const bool shownMethod : {true, false}) {
    for (const PriceField& price : fields) {
      if (form.isVisible(price.frame) == shownMethod && IsGivenPrice(form.text(price.field))) {
        return form.text(price.field);
      }
    }
  }
  return {};
}

// The price fields have no change handler, so an offered price computes nothing until asked.
void OfferPrice(Form& form, std::span<const PriceField> fields, const std::string& price) {
  if (!IsGivenPrice(price)) return;
  for (const PriceField& given : fields) {
    if (!IsGivenPrice(form.text(given.field))) form.write(given.field, price);
  }
}

}  // namespace

Form3::Form3(MessageSink& sink, Platform& platform)
    : Form(kWindow, {kControls}, sink), platform_(platform) {
  bind<Form3>(*this, kHandlers);
  Form_Load();
  // The window opens with the precise method chosen; its handler repeats what Form_Load showed.
  click("Option3");
}

void Form3::Form_Load() {
  showMethod("Frame4");
}

void Form3::Option1_Click() {
  showMethod("gold");
}

void Form3::Option2_Click() {
  showMethod("silver");
}

void Form3::Option3_Click() {
  showMethod("Frame4");
}

void Form3::showMethod(std::string_view frame) {
  for (std::string_view method : kMethodFrames) {
    if (method == frame) {
      show(method);
    } else {
      hide(method);
    }
  }
}

void Form3::Command1_Click() {
  computeSinglePrice("Text4", "Text1", double{kGoldNisabGrams});
}

void Form3::Command2_Click() {
  computeSinglePrice("Text3", "Text5", double{kSilverNisabGrams});
}

// A nisab beyond the double range fails like an unreadable price, so both end in the message.
void Form3::computeSinglePrice(std::string_view price, std::string_view nisab, double grams) {
  writeNumber(nisab, strict(price) * grams);
  if ((strict(price) * grams).isAbove(0)) return;
  rejectImplausibleInput(nisab, {price});
}

void Form3::Command3_Click() {
  platform_.unload(*this);
}

void Form3::Command4_Click() {
  const Reading nisab = preciseNisab();
  if (!nisab.ok()) {
    rejectImplausibleInput("Text2", {"Text7", "Text8"});
    return;
  }
  writeNumber("Text2", nisab);
}

// A price left empty or blank was not given and counts as 0, so the other price alone gives
// the nisab; any other text must be a whole number text, or "1 250 000" would read as 1.
Reading Form3::givenPrice(std::string_view price) const {
  if (text(price).find_first_not_of(' ') == std::string::npos) return 0.0;
  return strict(price);
}

// Fails when a price is not a number, when neither price is positive, and when a price, a
// nisab or their average lies beyond the double range: no field may show a number that does
// not follow from the prices.
Reading Form3::preciseNisab() const {
  const Reading gold = givenPrice("Text7");
  const Reading silver = givenPrice("Text8");
  const Reading goldNisab = gold * double{kGoldNisabGrams};
  const Reading silverNisab = silver * double{kSilverNisabGrams};
  const Reading average = (goldNisab + silverNisab) / 2;
  if (!average.ok()) return {};
  if (gold.isAbove(0) && silver.isAbove(0)) return average;
  if (gold.isAbove(0)) return goldNisab;
  if (silver.isAbove(0)) return silverNisab;
  return {};
}

void Form3::rejectImplausibleInput(std::string_view nisab,
                                   std::initializer_list<std::string_view> prices) {
  ShowMessage(kImplausibleInputMessage, MessageKind::Error, kProgramTitle);
  write(nisab, kNoNisabText);
  for (std::string_view price : prices) write(price, kZeroText);
}

bool IsGivenPrice(std::string_view text) {
  const std::optional<double> price = ParseStrict(text);
  return price && *price > 0;
}

GramPrices Form3::typedPrices() const {
  return {TypedPrice(*this, kGoldPriceFields), TypedPrice(*this, kSilverPriceFields)};
}

void Form3::offerPrices(const GramPrices& prices) {
  OfferPrice(*this, kGoldPriceFields, prices.gold);
  OfferPrice(*this, kSilverPriceFields, prices.silver);
}

void Form3::Text1_Change() {
  rejectInvalidEntry("Text1");
}

void Form3::Text5_Change() {
  rejectInvalidEntry("Text5");
}

void Form3::Text2_Change() {
  rejectInvalidEntry("Text2");
}

}  // namespace mirvalen
