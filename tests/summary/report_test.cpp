#include "summary/report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "summary/kind_reading.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

using Texts = std::vector<std::string>;
using Typing = std::vector<std::pair<const char*, const char*>>;

// The report of the main window as the user left it, with a gold price so that the money is
// judged.
class ReportOfTheMainWindow : public ::testing::Test {
 protected:
  void type(const Typing& typing) {
    for (const auto& [field, text] : typing) form.edit(field, text);
  }

  Report report() const {
    const std::vector<KindEntry> kinds = ReadKinds(form, form.catalogue());
    return MakeReport({.kinds = kinds,
                       .goldPrice = Exact::Read("100"),
                       .silverPrice = std::nullopt,
                       .date = {.gregorian = {2026, 12, 13}, .hijri = {1448, 7, 3}},
                       .debts = std::nullopt,
                       .cropsKg = std::nullopt});
  }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
};

struct InputsCase {
  const char* name;
  Typing typing;
  std::vector<ReportInputs> inputs;
};

class FiguresBehindTheReport : public ReportOfTheMainWindow,
                               public ::testing::WithParamInterface<InputsCase> {};

TEST_P(FiguresBehindTheReport, AreTheFiguresTypedThatCountNamedByTheirFields) {
  type(GetParam().typing);
  EXPECT_EQ(report().inputs, GetParam().inputs);
  EXPECT_TRUE(sink.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FiguresBehindTheReport,
    ::testing::Values(
        InputsCase{"GoldRowWeightAndPrice",
                   {{"Text5", "97.15"}, {"Text6", "250"}},
                   {{"الذهب",
                     {"الوزن بالجرام - عيار 21 قيراط: 97.15", "سعر الجرام - عيار 21 قيراط: 250"}}}},
        InputsCase{"GoldWeightWithoutAPriceLeavesThePriceOut",
                   {{"Text1", "10"}},
                   {{"الذهب", {"الوزن بالجرام - عيار 24 قيراط: 10"}}}},
        InputsCase{"ThreeGoldRowsInThePanelsOrder",
                   {{"Text9", "4"}, {"Text1", "10"}, {"Text10", "200"}, {"Text2", "300"}},
                   {{"الذهب",
                     {"الوزن بالجرام - عيار 24 قيراط: 10", "سعر الجرام - عيار 24 قيراط: 300",
                      "الوزن بالجرام - عيار 18 قيراط: 4", "سعر الجرام - عيار 18 قيراط: 200"}}}},
        InputsCase{
            "CashItemsAsTypedZeroLeftOut",
            {{"Text29", "١٢٥٠"}, {"Text21", "0.00"}, {"Text23", "250.5"}},
            {{"النقود", {"المبالغ - النقد في اليد: ١٢٥٠", "المبالغ - حسابات جارية: 250.5"}}}},
        InputsCase{"InvestmentWithWhatIsTakenOff",
                   {{"Text37", "9000"}, {"Text44", "1000"}},
                   {{"الاستثمار",
                     {"قيمة المخزون المعد للبيع: 9000",
                      "ديون مشكوك في تحصيلها - تطرح من الاستثمار: 1000"}}}},
        InputsCase{"CropsByTheirWatering",
                   {{"Text34", "4000"}},
                   {{"الزروع والثمار", {"القيمة السوقية - منتجات سقيت بأنظمة ري: 4000"}}}},
        InputsCase{"RikazItsValueTypedItself",
                   {{"Text38", "500"}},
                   {{"الركاز والمعدن", {"القيمة الحالية: 500"}}}},
        InputsCase{"SilverByItsValueTyped",
                   {{"Text17", "5000"}},
                   {{"الفضة", {"القيمة الفعلية - الفضة: 5000"}}}},
        InputsCase{"SilverByWeightNotItsComputedValue",
                   {{"Text15", "600"}, {"Text16", "2"}},
                   {{"الفضة", {"الوزن بالجرام - الفضة: 600", "سعر الجرام - الفضة: 2"}}}},
        InputsCase{"HeadCountsAndThePriceOfWhatIsDue",
                   {{"livestock.cattle.count", "60"},
                    {"livestock.cattle.duePrice", "1000"},
                    {"livestock.sheep.count", "450"}},
                   {{"الأنعام",
                     {"العدد - البقر: 60", "سعر رأس الواجب - البقر: 1000", "العدد - الغنم: 450"}}}},
        // The price stays in its hidden field for when a tabi' is due again, but counts for
        // nothing now.
        InputsCase{"PriceOfAClassNoLongerDueLeftOut",
                   {{"livestock.cattle.count", "60"},
                    {"livestock.cattle.duePrice", "1000"},
                    {"livestock.cattle.count", "20"}},
                   {{"الأنعام", {"العدد - البقر: 20"}}}},
        InputsCase{"KindsInTheSelectorsOrder",
                   {{"livestock.camels.count", "5"}, {"Text29", "100"}, {"Text1", "1"}},
                   {{"الذهب", {"الوزن بالجرام - عيار 24 قيراط: 1"}},
                    {"النقود", {"المبالغ - النقد في اليد: 100"}},
                    {"الأنعام", {"العدد - الإبل: 5"}}}},
        InputsCase{"NothingTyped", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportOfTheMainWindow, PlainTextGivesTheFiguresAfterTheGrandTotalAKindAtATime) {
  type({{"Text5", "97.15"}, {"Text6", "250"}, {"Text29", "1000"}});
  const std::string text = ReportText(report());
  const std::string figures =
      "ما حُسب منه\n"
      "الذهب:\n"
      "  • الوزن بالجرام - عيار 21 قيراط: 97.15\n"
      "  • سعر الجرام - عيار 21 قيراط: 250\n"
      "النقود:\n"
      "  • المبالغ - النقد في اليد: 1000\n"
      "\n"
      "Mirvalen " MIRVALEN_VERSION "\n";
  ASSERT_GE(text.size(), figures.size());
  EXPECT_EQ(text.substr(text.size() - figures.size()), figures);
  EXPECT_LT(text.find("إجمالي الزكاة المستحقة: "), text.find("ما حُسب منه"));
}

TEST_F(ReportOfTheMainWindow, PlainTextWithNothingTypedHasNoFiguresHeading) {
  EXPECT_EQ(ReportText(report()).find("ما حُسب منه"), std::string::npos);
}

// The new calculation button clears the panel, and the report forgets its figures with it.
TEST_F(ReportOfTheMainWindow, NewCalculationTakesThePanelsFiguresOut) {
  type({{"Text29", "1000"}, {"Text38", "500"}});
  form.click("Command3");
  EXPECT_EQ(report().inputs,
            (std::vector<ReportInputs>{{"الركاز والمعدن", {"القيمة الحالية: 500"}}}));
}

}  // namespace
}  // namespace mirvalen
