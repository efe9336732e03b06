#include "summary/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/focus_requests.h"
#include "reckoning/kind_entries.h"
#include "support/recording_platform.h"
#include "support/recording_report_devices.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

using Texts = std::vector<std::string>;

const Message kNotNumeric{"القيمة المدخلة ليست عددية!", MessageKind::Information, "Mirvalen"};

// Gold of 10,000 with its zakat of 250, cash left empty, rikaz of 500 owing 100.
std::vector<KindEntry> SomeKinds() {
  return {Kind("الذهب", NisabRule::Money, "10000", 0.025, "250"),
          Kind("النقود", NisabRule::Money, "0", 0.025, "0"),
          Kind("الركاز والمعدن", NisabRule::None, "500", 0.2, "100")};
}

class Form4Test : public ::testing::Test {
 protected:
  // A kind's row of the table: kind, amount, rate, zakat, note.
  Texts row(const Form4& form, std::size_t kind) const {
    Texts cells;
    for (int column = 0; column < kReportColumns; ++column) {
      cells.push_back(form.kindsCell(kind, column));
    }
    return cells;
  }

  RecordingSink sink;
  RecordingPlatform platform;
  RecordingReportDevices devices;
  KeptPrices prices;
  Form4 form{sink, platform, devices, prices, SomeKinds()};
  FocusRequests focus{form};
};

TEST_F(Form4Test, OpensWithEveryKindInOrderAndDashesForAnEmptyOne) {
  EXPECT_EQ(row(form, 0),
            (Texts{"الذهب", "10,000.00", "2.5٪", "250.00", "بانتظار سعر يُحسب به النصاب"}));
  EXPECT_EQ(row(form, 1), (Texts{"النقود", "—", "2.5٪", "—", ""}));
  EXPECT_EQ(row(form, 2), (Texts{"الركاز والمعدن", "500.00", "20٪", "100.00",
                                 "تجب في الركاز الخمس، وفي المعدن خلاف، ولا حول فيهما"}));
  EXPECT_EQ(form.caption("summary.grandTotal"), "100.00");
  EXPECT_TRUE(form.isSelected("summary.standard.lower"));
  EXPECT_EQ(form.caption("summary.date"), "التاريخ: 13 ديسمبر 2026 م، الموافق 3 رجب 1448 هـ");
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(Form4Test, PricesTypedGiveTheNisabAndTheVerdictAsTheUserTypes) {
  form.edit("summary.goldPrice", "100");
  EXPECT_EQ(form.caption("summary.nisabLine"),
            "النصاب بالأقل من نصابي الذهب والفضة، وهو هنا نصاب الذهب: 85 جراماً × 100.00 = "
            "8,500.00");
  EXPECT_EQ(form.caption("summary.grandTotal"), "350.00");
  EXPECT_EQ(form.kindsCell(0, 4), "تجب: بلغ مجموعها النصاب");
  form.click("summary.standard.gold");
  form.edit("summary.goldPrice", "٢٠٠");  // Arabic-Indic digits: 200 a gram, a nisab of 17,000
  EXPECT_EQ(form.caption("summary.nisabLine"),
            "النصاب على أساس الذهب: 85 جراماً × 200.00 = 17,000.00");
  EXPECT_EQ(form.caption("summary.verdict"),
            "مجموع الذهب والنقود 10,000.00، وهو دون النصاب 17,000.00، فلا زكاة فيه.");
  EXPECT_EQ(form.caption("summary.grandTotal"), "100.00");
}

// Debts due now are taken off the money before the nisab, and their share of the zakat off the
// total, in a row of their own so that the rows still add up.
TEST_F(Form4Test, DebtsTypedAreTakenOffTheMoneyInARowOfTheirOwn) {
  form.edit("summary.goldPrice", "100");  // a nisab of 8,500
  form.edit("summary.debts", "1,000");
  EXPECT_EQ(row(form, 3),
            (Texts{"الديون الحالة", "-1,000.00", "2.5٪", "-25.00", "تُحسم من المال قبل النصاب"}));
  EXPECT_EQ(form.caption("summary.grandTotal"), "325.00");
  EXPECT_NE(form.caption("summary.verdict")
                .find("تُحسم منه الديون الحالة 1,000.00 على قول الحنفية "
                      "والحنابلة، والمالكية إن لم يكن له ما يجعل الدين فيه، "
                      "فيبقى 9,000.00"),
            std::string::npos);
  form.edit("summary.debts", "2000");
  EXPECT_EQ(form.kindsCell(0, 4), "لا تجب: مجموعها دون النصاب");
  EXPECT_EQ(form.caption("summary.grandTotal"), "100.00");
  form.edit("summary.debts", "x");
  EXPECT_EQ(sink.messages(), std::vector{kNotNumeric});
  EXPECT_EQ(form.text("summary.debts"), "0");
}

TEST_F(Form4Test, AHarvestsWeightJudgesTheCropsAgainstTheirNisab) {
  std::vector<KindEntry> kinds = SomeKinds();
  kinds.push_back(Kind("الزروع والثمار", NisabRule::Crops, "5000", 0.1, "500"));
  Form4 crops{sink, platform, devices, prices, kinds};
  EXPECT_EQ(crops.kindsCell(3, 4), "تجب إن بلغ المحصول 653 كغ");
  EXPECT_EQ(crops.caption("summary.grandTotal"), "600.00");
  crops.edit("summary.cropsKg", "652.5");
  EXPECT_EQ(crops.kindsCell(3, 4), "لا تجب: المحصول دون 653 كغ");
  EXPECT_EQ(crops.caption("summary.grandTotal"), "100.00");
  crops.edit("summary.cropsKg", "653");
  EXPECT_EQ(crops.kindsCell(3, 4), "تجب: بلغ المحصول 653 كغ");
  EXPECT_EQ(crops.caption("summary.grandTotal"), "600.00");
}

// Herds owed in kind with no price: the zakat cell and the grand total name what is owed.
TEST(Form4InKind, AnimalsOwedInKindAreNamedBesideTheMoneyTotal) {
  RecordingSink sink;
  RecordingPlatform platform;
  RecordingReportDevices devices;
  KeptPrices prices;
  std::vector<KindEntry> kinds = SomeKinds();
  kinds.push_back({.name = "الأنعام",
                   .rule = NisabRule::ByHead,
                   .zakat = X("0"),
                   .dueInWords = "الإبل: حقة وبنتا لبون؛ البقر: مسنة وتبيع"});
  Form4 herds{sink, platform, devices, prices, kinds};
  EXPECT_EQ(herds.kindsCell(3, 3), "عيناً");
  EXPECT_EQ(herds.caption("summary.grandTotal"), "100.00، وأنعام عيناً");
  EXPECT_EQ(GrandTotalLine(herds.report()),
            "إجمالي الزكاة المستحقة: 100.00، ومن الأنعام عيناً: الإبل: حقة وبنتا لبون؛ البقر: مسنة "
            "وتبيع");
  EXPECT_NE(herds.caption("summary.verdict").find("ويجب في الأنعام عيناً، لا مالاً"),
            std::string::npos);
}

TEST_F(Form4Test, PricesAndStandardAreKeptForTheNextOpening) {
  form.edit("summary.goldPrice", "1,000");
  form.edit("summary.silverPrice", "12.5");
  form.click("summary.standard.silver");
  Form4 again{sink, platform, devices, prices, SomeKinds()};
  EXPECT_EQ(again.text("summary.goldPrice"), "1,000");
  EXPECT_EQ(again.text("summary.silverPrice"), "12.5");
  EXPECT_TRUE(again.isSelected("summary.standard.silver"));
  EXPECT_FALSE(again.isSelected("summary.standard.lower"));
  EXPECT_EQ(again.caption("summary.nisabLine"),
            "النصاب على أساس الفضة: 595 جراماً × 12.50 = 7,437.50");
}

TEST_F(Form4Test, PriceThatIsNotANumberIsRefusedLikeAnyAmount) {
  form.edit("summary.silverPrice", "12x");
  EXPECT_EQ(sink.messages(), std::vector{kNotNumeric});
  EXPECT_EQ(form.text("summary.silverPrice"), "0");
  EXPECT_EQ(prices.silver, "0");
  EXPECT_EQ(focus.names(), std::vector<std::string>{"summary.silverPrice"});
}

TEST_F(Form4Test, SaveOffersADatedNameAndNamesTheFileOnceSaved) {
  EXPECT_EQ(form.caption("summary.savedLine"), "");
  form.click("summary.savePdf");
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_EQ(form.caption("summary.savedLine"),
            "حُفظ التقرير في الملف: \u2066/home/user/Documents/ملخص الزكاة 2026-12-13.pdf\u2069");
  devices.answer(DeviceOutcome::Cancelled);
  form.click("summary.savePdf");
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_NE(form.caption("summary.savedLine"), "");  // the file saved before is still there
  EXPECT_EQ(devices.calls(), Texts(2, "save ملخص الزكاة 2026-12-13.pdf"));
  EXPECT_EQ(devices.lastReport().grandTotal, "100.00");
}

// What the system said of a failed save, and the words the message must hold for it.
struct FailedSave {
  const char* name;
  SaveFailure failure;
  std::vector<const char*> saying;
  std::vector<const char*> notSaying;
};

class Form4FailedSaves : public Form4Test, public ::testing::WithParamInterface<FailedSave> {};

TEST_P(Form4FailedSaves, MessageNamesTheCauseAndTheSavedLineGoes) {
  form.click("summary.savePdf");
  devices.answer(DeviceOutcome::Failed, GetParam().failure);
  form.click("summary.savePdf");
  ASSERT_EQ(sink.messages().size(), 1u);
  const Message& message = sink.messages().front();
  EXPECT_EQ(message.kind, MessageKind::Error);
  EXPECT_EQ(message.title, "Mirvalen");
  EXPECT_TRUE(message.text.starts_with("تعذّر حفظ الملف، ولم يُكتب منه شيء")) << message.text;
  for (const char* words : GetParam().saying) {
    EXPECT_NE(message.text.find(words), std::string::npos) << message.text;
  }
  for (const char* words : GetParam().notSaying) {
    EXPECT_EQ(message.text.find(words), std::string::npos) << message.text;
  }
  EXPECT_EQ(form.caption("summary.savedLine"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, Form4FailedSaves,
    ::testing::Values(
        FailedSave{
            "FolderMissing", SaveFailure::FolderMissing, {"غير موجود"}, {"القرص", "الكتابة"}},
        FailedSave{"FolderRefused", SaveFailure::FolderRefused, {"لا يقبل الكتابة"}, {"القرص"}},
        FailedSave{"NoRoom", SaveFailure::NoRoom, {"القرص", "حجم"}, {"الكتابة", "غير موجود"}},
        FailedSave{"Unknown", SaveFailure::Unknown, {}, {"القرص", "الكتابة", "غير موجود"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form4Test, HijriNoteAllowsForADayOrTwo) {
  EXPECT_NE(form.caption("summary.hijriNote").find("يختلف بيوم أو يومين"), std::string::npos)
      << form.caption("summary.hijriNote");
  EXPECT_NE(form.report().hijriNote.find("يختلف بيوم أو يومين"), std::string::npos);
}

TEST_F(Form4Test, PrintHandsOverTheReportAndSaysSoWhenItFails) {
  form.edit("summary.goldPrice", "100");
  form.click("summary.print");
  EXPECT_EQ(devices.lastReport().grandTotal, "350.00");
  devices.answer(DeviceOutcome::Failed);
  form.click("summary.print");
  EXPECT_EQ(
      sink.messages(),
      (std::vector<Message>{{std::string(kPrintFailedMessage), MessageKind::Error, "Mirvalen"}}));
  EXPECT_EQ(devices.calls(), (Texts{"print", "print"}));
}

TEST_F(Form4Test, CopyPutsTheReportAsPlainTextInReadingOrder) {
  form.edit("summary.goldPrice", "100");
  form.click("summary.copy");
  const std::string& text = devices.copied();
  const auto at = [&text](const char* part) { return text.find(part); };
  EXPECT_EQ(at("ملخص الزكاة"), 0u);
  EXPECT_LT(at("ملخص الزكاة"), at("سعر جرام الذهب الخالص: 100.00"));
  EXPECT_LT(at("سعر جرام الذهب الخالص: 100.00"), at("الذهب | 10,000.00 | 2.5٪ | 250.00"));
  EXPECT_LT(at("الذهب | 10,000.00"), at("الركاز والمعدن | 500.00"));
  EXPECT_LT(at("الركاز والمعدن | 500.00"), at("فتجب فيه الزكاة: 250.00."));
  EXPECT_LT(at("فتجب فيه الزكاة: 250.00."), at("إجمالي الزكاة المستحقة: 350.00"));
  EXPECT_LT(at("إجمالي الزكاة المستحقة: 350.00"), at("Mirvalen 1.00"));
  EXPECT_TRUE(sink.messages().empty());
}

// Debts of 5,000 take the gold of 10,000 under the nisab of 8,500 for all but the Shafi'is; the
// rikaz of 500 is under it too, which only the Shafi'is ask of a treasure.
class Form4SchoolsTest : public Form4Test {
 protected:
  void SetUp() override {
    form.edit("summary.goldPrice", "100");
    form.edit("summary.debts", "5000");
  }

  Texts comparisonRow(std::size_t row) const {
    Texts cells;
    for (int column = 0; column < kReportColumns; ++column) {
      const auto at = static_cast<std::size_t>(column);
      cells.emplace_back(row == 0 ? form.row("summary.comparisonTable").columns[at].head
                                  : form.comparisonCell(row - 1, column));
    }
    return cells;
  }
};

TEST_F(Form4SchoolsTest, TheComparisonPutsTheFourSchoolsInPlaceOfTheKindsTable) {
  form.click("summary.view.comparison");
  EXPECT_FALSE(form.isVisible("summary.kinds"));
  EXPECT_TRUE(form.isVisible("summary.comparison"));
  EXPECT_FALSE(form.isVisible("summary.verdict"));
  EXPECT_TRUE(form.isVisible("summary.schools"));
  EXPECT_EQ(comparisonRow(0), (Texts{"النوع", "الحنفية", "المالكية", "الشافعية", "الحنابلة"}));
  EXPECT_EQ(comparisonRow(1), (Texts{"الذهب", "0.00", "0.00", "250.00 ◆", "0.00"}));
  EXPECT_EQ(comparisonRow(3), (Texts{"الركاز والمعدن", "100.00", "100.00", "0.00 ◆", "100.00"}));
  EXPECT_EQ(comparisonRow(5),
            (Texts{"إجمالي الزكاة المستحقة", "100.00", "100.00", "250.00 ◆", "100.00"}));
  EXPECT_EQ(form.caption("summary.grandTotal"),
            "الحنفية 100.00، المالكية 100.00، الشافعية 250.00، الحنابلة 100.00");
  const std::string& why = form.caption("summary.schools");
  EXPECT_TRUE(why.starts_with("الدين الحال على صاحب المال:\nالحنفية: يمنع الزكاة بقدره")) << why;
  EXPECT_NE(why.find("الركاز: دفين الجاهلية:\n"), std::string::npos) << why;
  EXPECT_NE(why.find("(النووي، منهاج الطالبين، باب من تلزمه الزكاة)"), std::string::npos) << why;
  form.click("summary.copy");
  EXPECT_NE(
      devices.copied().find("مقارنة المذاهب\nالنوع | الحنفية | المالكية | الشافعية | الحنابلة"),
      std::string::npos);
}

TEST_F(Form4SchoolsTest, ASchoolsViewGivesItsFiguresAndItsAnswersInPlaceOfTheVerdict) {
  form.click("summary.view.shafii");
  EXPECT_TRUE(form.isVisible("summary.kinds"));
  EXPECT_FALSE(form.isVisible("summary.verdict"));
  EXPECT_EQ(row(form, 0), (Texts{"الذهب", "10,000.00", "2.5٪", "250.00",
                                 "تجب: بلغ مجموعها النصاب على هذا القول"}));
  EXPECT_EQ(row(form, 2),
            (Texts{"الركاز والمعدن", "500.00", "20٪", "0.00", "لا تجب على هذا القول"}));
  EXPECT_EQ(row(form, 3)[3], "0.00");
  // The debts' row says what they did, in a line its cell holds; the answer is given whole
  // under the table.
  EXPECT_EQ(row(form, 3)[4], "لم تُحسم من النقود على هذا القول");
  EXPECT_EQ(form.caption("summary.grandTotal"), "250.00");
  EXPECT_TRUE(form.caption("summary.schools").starts_with("الحساب على قول الشافعية.\n"));
  EXPECT_NE(form.caption("summary.schools").find("لا يمنع وجوبها في أظهر الأقوال"),
            std::string::npos);
  form.click("summary.view.hanafi");
  EXPECT_EQ(row(form, 3)[4], "حُسمت من النقود على هذا القول");
  form.click("summary.view.majority");  // back to the majority's figures
  EXPECT_EQ(form.caption("summary.grandTotal"), "100.00");
  EXPECT_TRUE(form.isVisible("summary.verdict"));
  EXPECT_FALSE(form.isVisible("summary.schools"));
}

TEST_F(Form4SchoolsTest, TheViewAndTheDisputedEntriesAreKeptForTheNextOpening) {
  form.edit("summary.partner.camels", "12");
  form.click("summary.find.mineThatMelts");
  form.click("summary.view.hanbali");
  Form4 again{sink, platform, devices, prices, SomeKinds()};
  EXPECT_EQ(again.text("summary.partner.camels"), "12");
  EXPECT_TRUE(again.isSelected("summary.find.mineThatMelts"));
  EXPECT_TRUE(again.isSelected("summary.view.hanbali"));
  EXPECT_TRUE(again.caption("summary.schools").starts_with("الحساب على قول الحنابلة."));
}

TEST_F(Form4SchoolsTest, APartnersHeadAreAWholeNumber) {
  form.edit("summary.partner.cattle", "2.5");
  EXPECT_EQ(form.text("summary.partner.cattle"), "0");
  EXPECT_FALSE(sink.messages().empty());
}

// A mine in the majority's figures: what three schools or four take of it, at their rate; where
// they split, the panel's figure with a word in the verdict.
TEST(Form4Finds, AMineTakesWhatTheMajorityTakeOrSaysTheySplit) {
  RecordingSink sink;
  RecordingPlatform platform;
  RecordingReportDevices devices;
  KeptPrices prices;
  Form4 form{sink,
             platform,
             devices,
             prices,
             {Kind("الركاز والمعدن", NisabRule::None, "50000", 0.2, "10000")}};
  form.edit("summary.goldPrice", "100");  // a nisab of 8,500
  form.click("summary.find.mineOfGold");  // a gold mine: a quarter of a tenth with the three
  EXPECT_EQ(form.kindsCell(0, 2), "2.5٪");
  EXPECT_EQ(form.kindsCell(0, 3), "1,250.00");
  EXPECT_EQ(form.kindsCell(0, 4), "تجب في المعدن إذا بلغ النصاب، على قول الجمهور");
  EXPECT_EQ(form.caption("summary.grandTotal"), "1,250.00");
  form.click("summary.find.mineThatDoesNotMelt");  // oil: nothing, but with the Hanbalis
  EXPECT_EQ(form.kindsCell(0, 3), "0.00");
  EXPECT_EQ(form.caption("summary.grandTotal"), "0.00");
  form.click(
      "summary.find.mineThatMelts");  // iron: a fifth, a quarter of a tenth, nothing and nothing
  EXPECT_EQ(form.kindsCell(0, 3), "10,000.00");
  // The panel's fifth stands, with a note that holds of a mine as of a treasure.
  EXPECT_EQ(form.kindsCell(0, 4), "تجب في الركاز الخمس، وفي المعدن خلاف، ولا حول فيهما");
  EXPECT_NE(form.caption("summary.verdict").find("واختلفت المذاهب في الركاز والمعدن"),
            std::string::npos);
}

// Worn jewellery is taken out of the gold in the majority's figures: its share of the pure gold,
// and that share of the gold's value as its rows were priced, with or without a price of pure
// gold typed.
TEST(Form4WornJewellery, IsTakenOutOfTheGoldByTheMajority) {
  RecordingSink sink;
  RecordingPlatform platform;
  RecordingReportDevices devices;
  KeptPrices prices;
  std::vector<KindEntry> kinds = SomeKinds();
  kinds[0].metal = Metal::Gold;
  kinds[0].pureGrams = X("100");
  Form4 form{sink, platform, devices, prices, kinds};
  form.edit("summary.wornJewellery", "40");
  EXPECT_EQ(form.kindsCell(0, 1), "6,000.00");
  EXPECT_NE(form.caption("summary.verdict").find("وأُخرج من الذهب الحلي الملبوس، 40 جراماً"),
            std::string::npos);
  form.edit("summary.goldPrice", "100");  // 60 g left, 6,000: under 85 g
  EXPECT_EQ(form.kindsCell(0, 1), "6,000.00");
  EXPECT_EQ(form.caption("summary.grandTotal"), "100.00");
  form.click("summary.view.hanafi");  // the Hanafis count it
  EXPECT_EQ(form.caption("summary.grandTotal"), "350.00");
}

// 200 g of 21 carat sold at 290 a gram: 175 g of pure gold worth 58,000. The worn weight is
// typed as it is, with its carat.
class Form4WornAtItsCarat : public ::testing::Test {
 protected:
  static std::vector<KindEntry> TwentyOneCarat() {
    KindEntry gold = Kind("الذهب", NisabRule::Money, "58000", 0.025, "1450");
    gold.metal = Metal::Gold;
    gold.pureGrams = X("175");
    return {gold};
  }
  void SetUp() override {
    form.edit("summary.goldPrice", "300");
    form.edit("summary.silverPrice", "4");
  }

  RecordingSink sink;
  RecordingPlatform platform;
  RecordingReportDevices devices;
  KeptPrices prices;
  Form4 form{sink, platform, devices, prices, TwentyOneCarat()};
};

struct WornCase {
  const char* name;
  const char* worn;
  const char* carat;
  const char* total;  // the majority's
};

class Form4WornFigures : public Form4WornAtItsCarat,
                         public ::testing::WithParamInterface<WornCase> {};

TEST_P(Form4WornFigures, TakeOutThePureGoldTheWornWeightHolds) {
  form.edit("summary.wornJewellery", GetParam().worn);
  form.edit("summary.wornCarat", GetParam().carat);
  form.leave("summary.wornCarat");
  EXPECT_EQ(form.caption("summary.grandTotal"), GetParam().total);
  EXPECT_TRUE(sink.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Form4WornFigures,
                         ::testing::Values(
                             // 100 g of 21 carat hold 87.5 g of pure gold: the 87.5 g left reach 85
                             // g and owe on half the row's value.
                             WornCase{"TwentyOneCarat", "100", "21", "725.00"},
                             // The same 100 g taken as pure gold leave 75 g, under the nisab.
                             WornCase{"PureGold", "100", "24", "0.00"},
                             // All 200 g worn: nothing left to owe on.
                             WornCase{"AllOfIt", "200", "21", "0.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WornRefusal {
  const char* name;
  const char* field;  // typed, then left
  const char* typed;
  const char* keeps;  // what the field holds after the message
  const char* message;
};

class Form4WornRefusals : public Form4WornAtItsCarat,
                          public ::testing::WithParamInterface<WornRefusal> {};

TEST_P(Form4WornRefusals, SayWhyAndPutTheFieldRight) {
  const WornRefusal& c = GetParam();
  FocusRequests focus{form};
  form.edit(c.field, c.typed);
  form.leave(c.field);
  ASSERT_EQ(sink.messages().size(), 1U);
  EXPECT_EQ(sink.messages()[0].text, c.message);
  EXPECT_EQ(form.text(c.field), c.keeps);
  EXPECT_EQ(focus.names(), std::vector<std::string>{c.field});
  EXPECT_EQ(form.caption("summary.grandTotal"), "1,450.00");
}

constexpr const char* kCaratMessage = "اكتب عيار الحلي الملبوس عدداً أكبر من الصفر إلى 24.";

INSTANTIATE_TEST_SUITE_P(
    Cases, Form4WornRefusals,
    ::testing::Values(
        WornRefusal{"CaratAbove24", "summary.wornCarat", "25", "24", kCaratMessage},
        WornRefusal{"CaratZero", "summary.wornCarat", "0", "24", kCaratMessage},
        WornRefusal{"CaratNotANumber", "summary.wornCarat", "ذهب", "24", kCaratMessage},
        // 201 g of pure gold worn when the gold rows hold 175.
        WornRefusal{"MoreWornThanHeld", "summary.wornJewellery", "201", "0",
                    "الحلي الملبوس أكثر من الذهب الذي في لوحة الذهب. اكتب وزن الملبوس منه وحده، "
                    "بعياره."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form4Test, CloseUnloadsTheWindow) {
  form.click("summary.close");
  EXPECT_EQ(platform.calls(), Texts{"unload Form4"});
}

TEST(Form4Layout, GrowsWithTheNumberOfKinds) {
  RecordingSink sink;
  RecordingPlatform platform;
  RecordingReportDevices devices;
  KeptPrices prices;
  Form4 three{sink, platform, devices, prices, SomeKinds()};
  std::vector<KindEntry> more = SomeKinds();
  more.push_back(more.front());
  Form4 four{sink, platform, devices, prices, more};
  EXPECT_EQ(four.window().clientHeight - three.window().clientHeight, 300);
  EXPECT_EQ(four.kindsCell(3, 0), "الذهب");
}

// Herds owing in two of their kinds: the note is read an item a line, in a row tall enough for
// them, and everything below the table moves down by the lines added.
TEST(Form4Layout, ADueNamedInWordsHasALineForEachItem) {
  RecordingSink sink;
  RecordingPlatform platform;
  RecordingReportDevices devices;
  KeptPrices prices;
  std::vector<KindEntry> kinds = SomeKinds();
  Form4 plain{sink, platform, devices, prices, kinds};
  kinds.push_back({.name = "الأنعام",
                   .rule = NisabRule::ByHead,
                   .amount = X("0"),
                   .rates = {},
                   .zakat = std::nullopt,
                   .dueInWords = "الإبل: حقة؛ الغنم والماعز: شاتان"});
  kinds.push_back(kinds.front());
  Form4 herds{sink, platform, devices, prices, kinds};

  EXPECT_EQ(herds.kindsCell(3, 4), "الإبل: حقة؛\nالغنم والماعز: شاتان");
  EXPECT_EQ(herds.report().rows[3][4], "الإبل: حقة؛ الغنم والماعز: شاتان");
  EXPECT_EQ(herds.window().clientHeight - plain.window().clientHeight, 2 * 300 + 255);
  EXPECT_EQ(herds.row("summary.verdict").geometry.top - plain.row("summary.verdict").geometry.top,
            2 * 300 + 255);
}

// A kind due for each person, not on wealth, has its row and a line of its own under the grand
// total, which it does not join.
TEST(Form4PerPerson, StandsApartFromTheGrandTotal) {
  RecordingSink sink;
  RecordingPlatform platform;
  RecordingReportDevices devices;
  KeptPrices prices;
  std::vector<KindEntry> kinds = SomeKinds();
  const Form4 without{sink, platform, devices, prices, kinds};
  kinds.push_back({.name = "زكاة الفطر", .rule = NisabRule::PerPerson, .zakat = X("150")});
  const Form4 fitr{sink, platform, devices, prices, kinds};
  EXPECT_EQ(fitr.kindsCell(3, 3), "150.00");
  EXPECT_EQ(fitr.kindsCell(3, 4), "تجب عن كل شخص، لا على المال");
  EXPECT_EQ(fitr.caption("summary.grandTotal"), without.caption("summary.grandTotal"));
  EXPECT_EQ(fitr.caption("summary.perPerson"),
            "ويجب عن الأشخاص، خارج زكاة المال وإجماليها: زكاة الفطر 150.00");
  EXPECT_NE(ReportText(fitr.report()).find(fitr.caption("summary.perPerson")), std::string::npos);
  kinds.back().zakat = X("0");
  const Form4 none{sink, platform, devices, prices, kinds};
  EXPECT_EQ(none.kindsCell(3, 3), "—");
  EXPECT_EQ(none.caption("summary.perPerson"), "");
}

}  // namespace
}  // namespace mirvalen
