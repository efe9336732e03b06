#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/form1.h"
#include "concepts/form2.h"
#include "panels/catalogue.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

// Where a statement shows: a topic of the concepts window, or a control of the main window after
// one click (a kind's option) and an optional entry, read as its caption or text, or its tooltip.
enum class Shown { kTopic, kCaption, kTooltip };

struct Stated {
  const char* name;
  Shown shown;
  const char* press;  // the button or option clicked first
  const char* control;
  const char* entry;  // "livestock.sheep.count=40": typed into the main window before reading
  const char* fragment;
  const char* source;  // where the schools' books say it
};

std::string_view TooltipOf(std::string_view control) {
  for (const PanelDescription* kind : KindsOfWealth().kinds) {
    for (const ControlSpec& row : kind->controls) {
      if (row.name == control) return row.tooltip;
    }
  }
  return {};
}

std::string ReadBack(const Stated& s) {
  RecordingSink sink;
  RecordingPlatform platform;
  if (s.shown == Shown::kTopic) {
    Form2 form(sink, platform);
    form.click(s.press);
    return form.caption("Label1");
  }
  Form1 form(sink, platform);
  form.click(s.press);
  const std::string_view entry = s.entry;
  if (const auto equals = entry.find('='); equals != std::string_view::npos) {
    form.edit(entry.substr(0, equals), entry.substr(equals + 1));
  }
  switch (s.shown) {
    case Shown::kCaption:
      return form.caption(s.control);
    case Shown::kTooltip:
      return std::string(TooltipOf(s.control));
    case Shown::kTopic:
      break;
  }
  return {};
}

class StatedRulingTest : public testing::TestWithParam<Stated> {};

TEST_P(StatedRulingTest, WindowStatesTheRulingAsItsSourceDoes) {
  const Stated& s = GetParam();
  EXPECT_NE(ReadBack(s).find(s.fragment), std::string::npos)
      << s.press << " " << s.control << " lacks: " << s.fragment << " (" << s.source << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Mended, StatedRulingTest,
    testing::Values(
        Stated{"RikazIsBuriedTreasure", Shown::kCaption, "Option6", "Label28", "",
               "الركاز هو دفن الجاهلية، وفيه الخمس", "al-Bukhari 1499; al-Mughni, bab al-rikaz"},
        Stated{"MineralsOweAFifthOrAQuarterOfATenth", Shown::kCaption, "Option6", "Label28", "",
               "ففيه الخمس أو ربع العشر على خلاف", "al-Hidaya; al-Mughni; al-Mudawwana"},
        Stated{"PanelNoteGivesEachSchoolsMineralDue", Shown::kTooltip, "Option6", "Text38", "",
               "وعند الحنابلة ربع العشر من كل معدن بلغ النصاب",
               "al-Mughni, kitab al-zakat, bab zakat al-ma'din"},
        Stated{"PanelNoteLimitsMineralsToGoldAndSilver", Shown::kTooltip, "Option6", "Text38", "",
               "وعند المالكية والشافعية ربع العشر من الذهب والفضة وحدهما",
               "al-Mudawwana; al-Nawawi, al-Majmu'"},
        Stated{"TopicOnMineralsAgreesWithThePanel", Shown::kTopic, "Command16", "", "",
               "وهو دفن الجاهلية", "al-Bukhari 1499"},
        Stated{"TopicOnMineralsGivesTheHanbaliDue", Shown::kTopic, "Command16", "", "",
               "وربع العشر عند الحنابلة في كل معدن بلغ النصاب", "al-Mughni, bab zakat al-ma'din"},
        Stated{"RentedPropertyOwesOnItsRent", Shown::kTopic, "Command9", "", "",
               "إيراد العقارات المؤجرة لا في قيمتها", "Islamic Fiqh Academy, resolution 2 (2/2)"},
        Stated{"PropertyForSaleIsATradeGood", Shown::kTopic, "Command9", "", "",
               "العقار المعد للبيع فمن عروض التجارة", "Islamic Fiqh Academy, resolution 2 (2/2)"},
        Stated{"LandForSaleIsATradeGood", Shown::kTopic, "Command18", "", "", "اشتريت أرضا لأبيعها",
               "Islamic Fiqh Academy, resolution 2 (2/2)"},
        Stated{"AbuHanifaSetsNoCropNisab", Shown::kTopic, "Command15", "", "",
               "ولم يشترط أبو حنيفة النصاب", "al-Hidaya, bab zakat al-zuru'"},
        Stated{"ShafiisAndHanbalisAddOneYearsHarvests", Shown::kTopic, "Command15", "", "",
               "ويضم الشافعية والحنابلة محاصيل الجنس الواحد في العام الواحد",
               "al-Nawawi, Minhaj al-Talibin, bab zakat al-nabat; Ibn Qudama, al-Sharh al-Kabir "
               "2/558"},
        Stated{"MalikisAddWhatWasSownBeforeTheHarvest", Shown::kTopic, "Command15", "", "",
               "ويضمها المالكية إذا زرع الثاني قبل حصاد الأول", "Khalil, al-Mukhtasar"},
        Stated{"MalikisAlsoTakeOlivesAndSesame", Shown::kTopic, "Command15", "", "",
               "ويقول به المالكية ويزيدون الزيتون والسمسم",
               "al-Muwatta', bab zakat al-hubub wa al-zaytun"},
        Stated{"DebtsAreDeductedSaveForTheShafiis", Shown::kTopic, "Command13", "", "",
               "الديون الحالة عند الجمهور خلافا للشافعية", "al-Nawawi, al-Majmu', kitab al-zakat"},
        Stated{"SummaryTestsTheNisab", Shown::kTopic, "Command13", "", "", "ويختبره ملخص الزكاة",
               "the summary window's verdict"},
        Stated{"RateIsForMoneyAndTradeGoods", Shown::kTopic, "Command13", "", "",
               "لحساب زكاة النقود وعروض التجارة", "al-Mughni, bab zakat al-tijara"},
        Stated{"HusbandIsDisputed", Shown::kTopic, "Command17", "", "",
               "وأجاز الشافعية والصاحبان دفعها للزوج ومنعه أبو حنيفة ومالك",
               "al-Bukhari 1466; al-Ayni, al-Binaya"},
        Stated{"TradeSharesAtMarketValue", Shown::kTopic, "Command8", "", "",
               "وقيمة أسهم التجارة السوقية", "Islamic Fiqh Academy, resolution 28 (3/4)"},
        Stated{"YieldSharesByTheCompanysAssets", Shown::kTopic, "Command8", "", "",
               "وحصة أسهم الريع من موجودات الشركة الزكوية",
               "Islamic Fiqh Academy, resolution 28 (3/4)"},
        Stated{"GoodsInKindIsHanafi", Shown::kTopic, "Command10", "", "",
               "ويجيز الحنفية إخراجها من البضاعة، ويوجب غيرهم القيمة",
               "al-Majmu'; al-Mughni, bab zakat al-tijara"},
        Stated{"TradeDebtsAreDisputed", Shown::kTopic, "Command10", "", "",
               "ثم يطرح عند غير الشافعية ما عليه من ديون", "al-Nawawi, al-Majmu'"},
        Stated{"IntentionTimeAndNisabAreConditions", Shown::kTopic, "Command14", "", "",
               "للزكاة ثلاثة شروط", "al-Kasani, Bada'i' al-Sana'i'"},
        Stated{"MalikisPayEarlyOnlyALittle", Shown::kTopic, "Command14", "", "",
               "ولا يجيزه المالكية إلا بزمن يسير", "Ibn Abd al-Barr, al-Istidhkar 3/270"},
        Stated{"HanafisAndMalikisAskEachPartnersShareToBeANisab", Shown::kTopic, "Command18", "",
               "", "لا تجب حتى تبلغ حصتك نصابا عند الحنفية والمالكية",
               "al-Quduri, al-Tajrid 3/1200; al-Muwatta', bab sadaqat al-khulata'"},
        Stated{"MixedHerdsOweAsOneForTheHanbalis", Shown::kTopic, "Command18", "", "",
               "والحنابلة إلا في الماشية المختلطة",
               "al-Bukhari 1450-1451; al-Rawd al-Murbi' 1/371; al-Insaf 3/83"},
        Stated{"AnyMixedWealthOwesAsOneForTheShafiis", Shown::kTopic, "Command18", "", "",
               "والشافعية إلا في المال المختلط، فيزكى كمال واحد",
               "al-Nawawi, Minhaj al-Talibin, fasl al-khulta"},
        Stated{"ZakatIsDueOnReachingTheNisab", Shown::kTopic, "Command1", "", "",
               "وتحسب في النقود بنسبة 2.5% من المدخرات السنوية إذا بلغت",
               "al-Bukhari and Muslim: nothing below five awaq"},
        Stated{"HanafiCamelsPastOneHundredAndTwenty", Shown::kCaption, "livestock.kindOption",
               "livestock.note", "",
               "شاة لكل خمس مع الحقتين، وفي 145 حقتان وبنت مخاض، وفي 150 ثلاث حقاق",
               "al-Hidaya, bab sadaqat al-ibil"},
        Stated{"BandNamesWhatIncreases", Shown::kCaption, "livestock.kindOption",
               "livestock.sheep.band", "livestock.sheep.count=40", "ويزيد الواجب عند",
               "grammar: the verb takes its subject"},
        Stated{"SheepRowNamesBothKinds", Shown::kCaption, "livestock.kindOption",
               "livestock.sheep.name", "", "الضأن والمعز",
               "al-Mughni: al-ghanam is sheep and goats"},
        Stated{"GrazingIsTheWholeYearForTheShafiis", Shown::kTooltip, "livestock.kindOption",
               "livestock.grazing", "", "والحول كله عند الشافعية",
               "al-Nawawi, Minhaj al-Talibin, bab zakat al-hayawan"},
        Stated{"FitrForEveryDependantIsTheMajoritys", Shown::kCaption, "fitr.kindOption",
               "fitr.explanation", "", "عن كل شخص تعوله عند الجمهور",
               "al-Hidaya, bab sadaqat al-fitr"},
        Stated{"HanafisPayNotForAWifeNorGrownChildren", Shown::kTooltip, "fitr.kindOption",
               "fitr.persons", "",
               "وعند الحنفية عن نفسه وأولاده الصغار، لا عن زوجته ولا عن أولاده الكبار",
               "al-Hidaya, bab sadaqat al-fitr"},
        Stated{
            "HalfAHanafiSaIsThreeQuartersOfTheMajoritys", Shown::kTooltip, "fitr.kindOption",
            "fitr.saKg", "", "فنصف صاع الحنفية من البر نحو 1.9 كيلوجرام إذا كان صاع الجمهور 2.5",
            "al-Hidaya, bab sadaqat al-fitr: eight Iraqi ratl; al-Mughni 2/644: five and a third"},
        Stated{"DoubtfulDebtsSpeltWithYa", Shown::kCaption, "Option5", "Label27", "",
               "ديون مشكوك في تحصيلها", "spelling"}),
    [](const testing::TestParamInfo<Stated>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirvalen
