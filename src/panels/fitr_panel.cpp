#include "panels/fitr_panel.h"

#include "fields/number_text.h"
#include "panels/panel_style.h"

namespace mirvalen {

namespace {

constexpr std::string_view kFrame = "fitr.frame";
constexpr std::string_view kPersons = "fitr.persons";
constexpr std::string_view kSaKg = "fitr.saKg";
constexpr std::string_view kKgPrice = "fitr.kgPrice";
constexpr std::string_view kAnnounced = "fitr.amountPerPerson";
constexpr std::string_view kPerPerson = "fitr.duePerPerson";
constexpr std::string_view kTotal = "fitr.total";
constexpr std::string_view kSaKgText = "2.5";

// A sa' of dates or barley for every Muslim, young and old, paid before the prayer of the feast
// (al-Bukhari 1503, 1506); half a sa' of wheat for the Hanafis (al-Hidaya 1/124). The sa' is
// four mudd, a measure of volume: its weight varies with the staple, and the usual estimates
// run from 2.04 to 3 kg. The Hanafi sa' is eight Iraqi ratl, the majority's five and a third
// (al-Hidaya, bab sadaqat al-fitr; Ibn Qudama, al-Mughni 2/644), so that half of it is three
// quarters of the majority's: about 1.9 kg where theirs is 2.5.
constexpr std::string_view kCaption =
    "زكاة الفطر صاع من غالب قوت البلد عن كل شخص تعوله عند الجمهور، تُخرج قبل صلاة العيد. ويجزئ "
    "عند الحنفية نصف صاعهم من البر.";
constexpr std::string_view kSaTip =
    "الصاع أربعة أمداد، وهو كيل لا وزن، فيختلف وزنه باختلاف القوت، وتقديراته الشائعة بين 2.04 "
    "و3 كيلوجرامات، وأشيعها 2.5. وصاع الحنفية ثمانية أرطال عراقية، وصاع الجمهور خمسة أرطال "
    "وثلث، فنصف صاع الحنفية من البر نحو 1.9 كيلوجرام إذا كان صاع الجمهور 2.5.";
// Whom one pays for: oneself and every Muslim one must provide for, by kinship or marriage, for
// the majority (al-Nawawi, Minhaj al-Talibin, bab zakat al-fitr; Khalil, al-Mukhtasar, fasl
// zakat al-fitr; al-Buhuti, al-Rawd al-Murbi', bab zakat al-fitr); oneself and one's young
// children, not a wife nor grown children, for the Hanafis (al-Hidaya, bab sadaqat al-fitr).
constexpr std::string_view kPersonsTip =
    "يخرجها المسلم عند الجمهور عن نفسه وعن كل مسلم تلزمه نفقته، كالزوجة والأولاد الصغار، وعند "
    "الحنفية عن نفسه وأولاده الصغار، لا عن زوجته ولا عن أولاده الكبار.";
// Paying the value is the Hanafis' view (al-Hidaya 1/124; al-Sarakhsi, al-Mabsut, bab sadaqat
// al-fitr); the majority ask for the food itself (al-Mughni, bab zakat al-fitr).
constexpr std::string_view kAnnouncedTip =
    "المبلغ الذي تعلنه جهة الزكاة في بلدك عن الشخص الواحد، بدلاً من سعر القوت. وإخراج القيمة "
    "جائز عند الحنفية، ويشترط الجمهور إخراجها طعاماً.";

// The sa' starts at its most usual weight.
constexpr ControlSpec SaField() {
  ControlSpec field =
      Named(AmountField(kSaKg, kFrame, {1560, 1335, 1335, 285}, kSaTip), "الصاع بالكيلوجرام");
  field.text = kSaKgText;
  return field;
}

constexpr ControlSpec kControls[] = {
    PanelFrame(kFrame, "زكاة الفطر :"),
    {.name = "fitr.explanation",
     .kind = ControlKind::Label,
     .parent = kFrame,
     .text = kCaption,
     .geometry = {120, 240, 5415, 615},
     .foreground = Rgb(0x008080),
     .align = Align::Right},
    RowLabel("fitr.personsCaption", kFrame, "عدد الأشخاص", {3000, 990, 2535, 255}),
    Named(TypedField(kPersons, kFrame, {1560, 975, 1335, 285}, kPersonsTip, FieldRole::Count),
          "عدد الأشخاص"),
    RowLabel("fitr.saKgCaption", kFrame, "الصاع بالكيلوجرام", {3000, 1350, 2535, 255}),
    SaField(),
    RowLabel("fitr.kgPriceCaption", kFrame, "سعر الكيلوجرام من القوت", {3000, 1710, 2535, 255}),
    Named(AmountField(kKgPrice, kFrame, {1560, 1695, 1335, 285}), "سعر الكيلوجرام من القوت"),
    RowLabel("fitr.amountPerPersonCaption", kFrame, "أو المبلغ المعلن عن الشخص",
             {3000, 2070, 2535, 255}),
    Named(AmountField(kAnnounced, kFrame, {1560, 2055, 1335, 285}, kAnnouncedTip),
          "أو المبلغ المعلن عن الشخص"),
    RowLabel("fitr.duePerPersonCaption", kFrame, "المبلغ عن الشخص", {3000, 2430, 2535, 255}),
    Named(RowResultField(kPerPerson, kFrame, {1560, 2415, 1335, 285}), "المبلغ عن الشخص"),
    LabelRow("fitr.totalCaption", kFrame, "إجمالي زكاة الفطر", {1560, 2865, 1335, 255}),
    Named(ZakatDueField(kTotal, kFrame, {360, 2850, 1095, 285}), "إجمالي زكاة الفطر"),
    NewCalculationButton("fitr.newCalculation", kFrame, {4200, 2820, 1215, 375}),
};

// Persons are counted whole, from none, up to more than any household.
bool IsPersonCount(std::string_view text) {
  constexpr double kMostPersons = 1e9;
  return IsWholeCount(text, kMostPersons);
}

class FitrPanel : public PanelHandlers {
 public:
  explicit FitrPanel(Form& form) : form_(form) {}

  void onPersonsChange() {
    if (!form_.rejectInvalidEntry(kPersons, IsPersonCount)) writeTotal();
  }
  void onSaKgChange() { changeMeasure(kSaKg); }
  void onKgPriceChange() { changeMeasure(kKgPrice); }
  void onAmountPerPersonChange() { changeMeasure(kAnnounced); }
  void onDuePerPersonChange() { writeTotal(); }
  void onNewCalculation() {
    form_.write(kPersons, kZeroText);
    form_.write(kSaKg, kSaKgText);
    form_.write(kKgPrice, kZeroText);
    form_.write(kAnnounced, kZeroText);
  }

 private:
  void changeMeasure(std::string_view field) {
    if (!form_.rejectInvalidEntry(field)) writePerPerson();
  }

  // An amount announced for one person stands instead of the staple's price.
  void writePerPerson() {
    const Reading announced = form_.strict(kAnnounced);
    form_.writeNumber(kPerPerson, announced.isAbove(0)
                                      ? announced
                                      : form_.strict(kSaKg) * form_.strict(kKgPrice));
  }

  void writeTotal() {
    form_.writeNumber(kTotal, form_.strict(kPersons) * form_.strict(kPerPerson));
  }

  Form& form_;
};

constexpr HandlerRow<FitrPanel> kHandlers[] = {
    {"fitr.persons", &FitrPanel::onPersonsChange},
    {"fitr.saKg", &FitrPanel::onSaKgChange},
    {"fitr.kgPrice", &FitrPanel::onKgPriceChange},
    {"fitr.amountPerPerson", &FitrPanel::onAmountPerPersonChange},
    {"fitr.duePerPerson", &FitrPanel::onDuePerPersonChange},
    {"fitr.newCalculation", &FitrPanel::onNewCalculation},
};

constexpr TabStop kTabStops[] = {
    {"fitr.kindOption", 80}, {"fitr.persons", 81},         {"fitr.saKg", 82},
    {"fitr.kgPrice", 83},    {"fitr.amountPerPerson", 84}, {"fitr.duePerPerson", 85},
    {"fitr.total", 86},      {"fitr.newCalculation", 87},
};

constexpr Entry kExample[] = {{"fitr.persons", "5"}, {"fitr.kgPrice", "12"}};

}  // namespace

constexpr PanelDescription kFitrPanel = {
    .name = "fitr",
    .kindName = "زكاة الفطر",
    .option = KindOption("fitr.kindOption", "زكاة الفطر"),
    .controls = kControls,
    .tabStops = kTabStops,
    .rates = {},  // a measure for each person, not a rate
    .nisab = NisabRule::PerPerson,
    .bind = BindPanel<FitrPanel, kHandlers>,
    .example = kExample,
};

}  // namespace mirvalen
