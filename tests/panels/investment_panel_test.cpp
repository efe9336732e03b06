#include "panels/investment_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "support/recording_observer.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

using Fields = std::vector<std::string>;
using Edits = std::vector<std::pair<const char*, const char*>>;  // field, text, in order

const Message kNoMoney{"لا يوجد مال يمكن حساب زكاته!", MessageKind::Information, "Mirvalen"};
const Message kNotNumeric{"القيمة المدخلة ليست عددية!", MessageKind::Information, "Mirvalen"};
const Fields kCleared{"0", "0", "0", "0", "0", "0"};
// Handler runs nested at most this deep: an amount's rejection, the doubtful debts' nested run,
// an amount reset by the clearing and the zakat behind it.
constexpr int kDeepestChain = 4;

class InvestmentPanelTest : public ::testing::Test {
 protected:
  InvestmentPanelTest() { form.click("Option5"); }

  Fields fields() const {
    return {form.text("Text37"), form.text("Text41"), form.text("Text43"),
            form.text("Text44"), form.text("Text39"), form.text("Text40")};
  }
  // Each text typed whole, then the user goes on from the field.
  void type(const Edits& edits) {
    for (const auto& [field, text] : edits) {
      form.edit(field, text);
      form.leave(field);
    }
  }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
};

struct Entry {
  const char* name;
  Edits edits;
  Fields expected;  // Text37, Text41, Text43, Text44, then the net Text39 and zakat Text40
};

class InvestmentPanelEntries : public InvestmentPanelTest,
                               public ::testing::WithParamInterface<Entry> {};

TEST_P(InvestmentPanelEntries, ShowNetAndZakatAsTheUserTypesWithoutClearing) {
  type(GetParam().edits);
  EXPECT_EQ(fields(), GetParam().expected);
  EXPECT_TRUE(sink.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvestmentPanelEntries,
    ::testing::Values(
        Entry{"AllFourAmountsInOrder",
              {{"Text37", "10000"}, {"Text41", "2000"}, {"Text43", "500"}, {"Text44", "1500"}},
              {"10000", "2000", "500", "1500", "10000", "250"}},
        Entry{"StockAlone", {{"Text37", "333"}}, {"333", "0", "0", "0", "333", "8.325"}},
        Entry{"DecimalAmounts",
              {{"Text37", "100.5"}, {"Text43", ".5"}},
              {"100.5", "0", ".5", "0", "100", "2.5"}},
        Entry{"AdvancePaymentsAboveTheAssetsGiveANegativeNet",
              {{"Text37", "100"}, {"Text41", "50"}, {"Text43", "400"}},
              {"100", "50", "400", "0", "-250", "-6.25"}},
        Entry{"StockLoweredBelowTheDoubtfulDebtsKeepsTheNegativeNet",
              {{"Text37", "10000"}, {"Text44", "1500"}, {"Text37", "1000"}},
              {"1000", "0", "0", "1500", "-500", "-12.5"}},
        Entry{"NegativeDoubtfulDebtsRaiseTheNet",
              {{"Text44", "-500"}},
              {"0", "0", "0", "-500", "500", "12.5"}},
        Entry{"GroupSeparatorReadAsThousands",
              {{"Text37", "10,000"}, {"Text44", "1,000"}},
              {"10,000", "0", "0", "1,000", "9000", "225"}},
        Entry{"ArabicIndicDigits",
              {{"Text37", "١٠٠٠"}, {"Text41", "٢٫٥"}},
              {"١٠٠٠", "٢٫٥", "0", "0", "1002.5", "25.0625"}},
        Entry{"OverflowingAssetsKeepTheLastNet",
              {{"Text37", "1e308"}, {"Text41", "1e308"}},
              {"1e308", "1e308", "0", "0", "1E+308", "2.5E+306"}},
        Entry{"OverflowingNetLeavesTheLastPositiveNetToTheNoMoneyTest",
              {{"Text37", "1e308"}, {"Text41", "1e308"}, {"Text44", "1"}},
              {"1e308", "1e308", "0", "1", "1E+308", "2.5E+306"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Clearing {
  const char* name;
  Edits edits;
  Fields expected;
};

class InvestmentPanelClearing : public InvestmentPanelTest,
                                public ::testing::WithParamInterface<Clearing> {};

TEST_P(InvestmentPanelClearing, DoubtfulDebtsLeavingNoMoneyClearTheNetAndSaySoOnce) {
  type(GetParam().edits);
  EXPECT_EQ(fields(), GetParam().expected);
  EXPECT_EQ(sink.messages(), std::vector<Message>{kNoMoney});
  EXPECT_LE(form.deepestNesting(), kDeepestChain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvestmentPanelClearing,
    ::testing::Values(
        Clearing{"FirstDigitIntoAnEmptyPanel", {{"Text44", "1"}}, {"0", "0", "0", "1", "0", "0"}},
        Clearing{"NetOfExactlyZero",
                 {{"Text37", "100"}, {"Text44", "100"}},
                 {"100", "0", "0", "100", "0", "0"}},
        Clearing{"DebtsAboveAllAssets",
                 {{"Text37", "100"}, {"Text41", "50"}, {"Text43", "20"}, {"Text44", "200"}},
                 {"100", "50", "20", "200", "0", "0"}},
        Clearing{
            "ZeroWrittenWithADecimalPoint", {{"Text44", "0.0"}}, {"0", "0", "0", "0.0", "0", "0"}},
        Clearing{"ChangeAfterAdvancePaymentsExceededTheAssets",
                 {{"Text37", "100"}, {"Text43", "400"}, {"Text44", "1"}},
                 {"100", "0", "400", "1", "0", "0"}},
        Clearing{"OverflowingDebtsAfterANegativeNet",
                 {{"Text43", "1e308"}, {"Text44", "1e308"}},
                 {"0", "0", "1e308", "1e308", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NewCalculation {
  const char* name;
  Edits edits;
  int noMoneyMessages;
};

class InvestmentPanelNewCalculation : public InvestmentPanelTest,
                                      public ::testing::WithParamInterface<NewCalculation> {};

TEST_P(InvestmentPanelNewCalculation, ZeroesEveryFieldAndWarnsOnlyWhenDoubtfulDebtsWereSet) {
  type(GetParam().edits);
  form.click("Command5");
  EXPECT_EQ(fields(), kCleared);
  EXPECT_EQ(sink.messages(), std::vector<Message>(GetParam().noMoneyMessages, kNoMoney));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvestmentPanelNewCalculation,
    ::testing::Values(
        NewCalculation{
            "WithDoubtfulDebts",
            {{"Text37", "10000"}, {"Text41", "2000"}, {"Text43", "500"}, {"Text44", "1500"}},
            1},
        NewCalculation{"WithoutDoubtfulDebts",
                       {{"Text37", "10000"}, {"Text41", "2000"}, {"Text43", "500"}},
                       0},
        NewCalculation{"OnTheLayoutTexts", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class InvestmentPanelOnScreen : public ::testing::Test {
 protected:
  InvestmentPanelOnScreen() {
    form.addObserver(screen);
    form.setShown(true);
    form.click("Option5");
  }
  ~InvestmentPanelOnScreen() override { form.removeObserver(screen); }

  void type(const Edits& edits) {
    for (const auto& [field, text] : edits) {
      form.edit(field, text);
      form.leave(field);
    }
    screen.clear();
  }
  std::vector<std::string> boxesAndFocus() const {
    return screen.eventsStartingWith({"box ", "focus "});
  }
  Fields fields() const {
    return {form.text("Text37"), form.text("Text41"), form.text("Text43"),
            form.text("Text44"), form.text("Text39"), form.text("Text40")};
  }

  RecordingScreen screen;
  RecordingPlatform platform;
  Form1 form{screen, platform};
};

const std::string kNoMoneyBox = "box " + kNoMoney.text;
const std::string kNotNumericBox = "box " + kNotNumeric.text;

struct Rejection {
  const char* name;
  Edits before;
  std::pair<const char*, const char*> badEdit;
  std::vector<std::string> boxesAndFocus;
  Fields expected;
};

class InvestmentPanelRejection : public InvestmentPanelOnScreen,
                                 public ::testing::WithParamInterface<Rejection> {};

TEST_P(InvestmentPanelRejection, ShowsTheMessagesByTheTimeTheUserLeavesTheField) {
  type(GetParam().before);
  form.edit(GetParam().badEdit.first, GetParam().badEdit.second);
  form.leave(GetParam().badEdit.first);
  EXPECT_EQ(boxesAndFocus(), GetParam().boxesAndFocus);
  EXPECT_EQ(fields(), GetParam().expected);
  EXPECT_LE(form.deepestNesting(), kDeepestChain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvestmentPanelRejection,
    ::testing::Values(Rejection{"EmptiedDoubtfulDebtsOfAnEmptyPanelSayThereIsNoMoney",
                                {},
                                {"Text44", ""},
                                {kNoMoneyBox},
                                kCleared},
                      Rejection{"EmptiedDoubtfulDebtsAfterAdvancePaymentsExceededTheAssets",
                                {{"Text37", "100"}, {"Text44", "5"}, {"Text43", "200"}},
                                {"Text44", ""},
                                {kNoMoneyBox},
                                {"100", "0", "200", "0", "0", "0"}},
                      Rejection{"EmptiedDoubtfulDebtsLeavingMoneyKeepTheAmounts",
                                {{"Text37", "100"}, {"Text44", "5"}},
                                {"Text44", ""},
                                {},
                                {"100", "0", "0", "0", "100", "2.5"}},
                      Rejection{"LetterAfterTheStockResetsItToZero",
                                {{"Text37", "12"}},
                                {"Text37", "12a"},
                                {kNotNumericBox, "focus Text37"},
                                {"0", "0", "0", "0", "0", "0"}},
                      Rejection{"EmptiedDeferredSalesNeverClearANegativeNet",
                                {{"Text41", "5"}, {"Text43", "400"}},
                                {"Text41", ""},
                                {},
                                {"0", "0", "400", "0", "-400", "-10"}},
                      Rejection{"PastedWordInAdvancePayments",
                                {{"Text37", "100"}, {"Text43", "30"}},
                                {"Text43", "thirty"},
                                {kNotNumericBox, "focus Text43"},
                                {"100", "0", "0", "0", "100", "2.5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The doubtful debts typed first: nothing is said while they are typed, and when the user goes
// on the net and its zakat are cleared, the debts kept, and the message shown once.
TEST_F(InvestmentPanelOnScreen, DoubtfulDebtsTypedFirstAreJudgedOnceTheUserLeaves) {
  screen.clear();
  form.edit("Text44", "200");
  EXPECT_EQ(screen.events(),
            (std::vector<std::string>{"Text44 = 200", "Text39 = -200", "Text40 = -5"}));
  screen.clear();
  form.leave("Text44");
  EXPECT_EQ(screen.events(), (std::vector<std::string>{"Text39 = 0", "Text40 = 0", kNoMoneyBox}));
  EXPECT_EQ(fields(), (Fields{"0", "0", "0", "200", "0", "0"}));
}

TEST_F(InvestmentPanelOnScreen, NewCalculationResetsTheAmountsInOrder) {
  type({{"Text37", "100"}, {"Text41", "50"}, {"Text43", "10"}, {"Text44", "20"}});
  form.click("Command5");
  EXPECT_EQ(screen.events(), (std::vector<std::string>{
                                 "Text37 = 0",
                                 "Text39 = 20",
                                 "Text40 = 0.5",
                                 "Text41 = 0",
                                 "Text39 = -30",
                                 "Text40 = -0.75",
                                 "Text43 = 0",
                                 "Text39 = -20",
                                 "Text40 = -0.5",
                                 "Text44 = 0",
                                 "Text39 = 0",
                                 "Text40 = 0",
                                 kNoMoneyBox,
                             }));
}

}  // namespace
}  // namespace mirvalen
