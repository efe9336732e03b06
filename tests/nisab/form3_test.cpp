#include "nisab/form3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fields/focus_requests.h"
#include "support/recording_observer.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

using Fields = std::vector<std::string>;
using Edits = std::vector<std::pair<const char*, const char*>>;  // field, text, in order

const Message kImplausible{"عفواً .. يجب أن تكون أكثر جدية وتدخل قيماً معقولة!", MessageKind::Error,
                           "Mirvalen"};
const Message kNotNumeric{"القيمة المدخلة ليست عددية!", MessageKind::Information, "Mirvalen"};
// Text4, Text1, Text3, Text5, Text7, Text8, Text2 as the window opens.
const Fields kLayoutTexts = {"0", "0.0", "0", "0.0", "0", "0", "0.0"};

// The seven text boxes, each method's price before its nisab.
Fields AllFields(const Form& form) {
  Fields texts;
  for (const char* field : {"Text4", "Text1", "Text3", "Text5", "Text7", "Text8", "Text2"}) {
    texts.push_back(form.text(field));
  }
  return texts;
}

class Form3Test : public ::testing::Test {
 protected:
  RecordingSink sink;
  RecordingPlatform platform;
  Form3 form{sink, platform};
  FocusRequests focus{form};
};

struct Computation {
  const char* name;
  const char* option;  // the method chosen first
  Edits edits;
  const char* button;
  Fields expected;  // Text4, Text1, Text3, Text5, Text7, Text8, Text2
  bool implausible;
};

class Form3Computations : public Form3Test, public ::testing::WithParamInterface<Computation> {};

TEST_P(Form3Computations, ComputeButtonShowsTheNisabOrRejectsThePrices) {
  const Computation& computation = GetParam();
  form.click(computation.option);
  for (const auto& [field, text] : computation.edits) form.edit(field, text);
  form.click(computation.button);
  EXPECT_EQ(AllFields(form), computation.expected);
  EXPECT_EQ(sink.messages(),
            computation.implausible ? std::vector{kImplausible} : std::vector<Message>{});
}

INSTANTIATE_TEST_SUITE_P(
    GoldOnly, Form3Computations,
    ::testing::Values(
        Computation{"Fifty",
                    "Option1",
                    {{"Text4", "50"}},
                    "Command1",
                    {"50", "4250", "0", "0.0", "0", "0", "0.0"},
                    false},
        Computation{"GroupSeparatorReadStrictly",
                    "Option1",
                    {{"Text4", "1,000"}},
                    "Command1",
                    {"1,000", "85000", "0", "0.0", "0", "0", "0.0"},
                    false},
        Computation{
            "LettersAfterDigits", "Option1", {{"Text4", "12abc"}}, "Command1", kLayoutTexts, true},
        Computation{"Empty", "Option1", {{"Text4", ""}}, "Command1", kLayoutTexts, true},
        Computation{"Negative", "Option1", {{"Text4", "-1"}}, "Command1", kLayoutTexts, true},
        Computation{"Zero", "Option1", {}, "Command1", kLayoutTexts, true},
        Computation{"LargePriceWithinRange",
                    "Option1",
                    {{"Text4", "2e306"}},
                    "Command1",
                    {"2e306", "1.7E+308", "0", "0.0", "0", "0", "0.0"},
                    false},
        Computation{
            "PriceBeyondRange", "Option1", {{"Text4", "1e400"}}, "Command1", kLayoutTexts, true},
        Computation{
            "NisabBeyondRange", "Option1", {{"Text4", "1e307"}}, "Command1", kLayoutTexts, true}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    SilverOnly, Form3Computations,
    ::testing::Values(
        Computation{"Two",
                    "Option2",
                    {{"Text3", "2"}},
                    "Command2",
                    {"0", "0.0", "2", "1190", "0", "0", "0.0"},
                    false},
        Computation{"Negative", "Option2", {{"Text3", "-2"}}, "Command2", kLayoutTexts, true},
        Computation{"NotANumber", "Option2", {{"Text3", "abc"}}, "Command2", kLayoutTexts, true},
        Computation{
            "NisabBeyondRange", "Option2", {{"Text3", "1e306"}}, "Command2", kLayoutTexts, true}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Precise, Form3Computations,
    ::testing::Values(
        Computation{"BothPrices",
                    "Option3",
                    {{"Text7", "50"}, {"Text8", "2"}},
                    "Command4",
                    {"0", "0.0", "0", "0.0", "50", "2", "2720"},
                    false},
        Computation{"Fractions",
                    "Option3",
                    {{"Text7", "12.5"}, {"Text8", "3.25"}},
                    "Command4",
                    {"0", "0.0", "0", "0.0", "12.5", "3.25", "1498.125"},
                    false},
        Computation{"SilverEmpty",
                    "Option3",
                    {{"Text7", "50"}, {"Text8", ""}},
                    "Command4",
                    {"0", "0.0", "0", "0.0", "50", "", "4250"},
                    false},
        Computation{"GoldNegative",
                    "Option3",
                    {{"Text7", "-5"}, {"Text8", "2"}},
                    "Command4",
                    {"0", "0.0", "0", "0.0", "-5", "2", "1190"},
                    false},
        Computation{"SilverBlank",
                    "Option3",
                    {{"Text7", "50"}, {"Text8", "   "}},
                    "Command4",
                    {"0", "0.0", "0", "0.0", "50", "   ", "4250"},
                    false},
        Computation{"GoldEmptySilverGrouped",
                    "Option3",
                    {{"Text7", ""}, {"Text8", "1,000"}},
                    "Command4",
                    {"0", "0.0", "0", "0.0", "", "1,000", "595000"},
                    false},
        Computation{
            "BothEmpty", "Option3", {{"Text7", ""}, {"Text8", ""}}, "Command4", kLayoutTexts, true},
        Computation{"GoldLettersAfterDigits",
                    "Option3",
                    {{"Text7", "12abc"}},
                    "Command4",
                    kLayoutTexts,
                    true},
        Computation{"BlanksBetweenDigits",
                    "Option3",
                    {{"Text7", "1 250 000"}, {"Text8", "15 000"}},
                    "Command4",
                    kLayoutTexts,
                    true},
        Computation{"PointsBetweenGroups",
                    "Option3",
                    {{"Text7", "1.250.000"}, {"Text8", "15"}},
                    "Command4",
                    kLayoutTexts,
                    true},
        Computation{"SilverNotANumberBesideAGoodGoldPrice",
                    "Option3",
                    {{"Text7", "50"}, {"Text8", "2x"}},
                    "Command4",
                    kLayoutTexts,
                    true},
        Computation{"SilverDecimalComma",
                    "Option3",
                    {{"Text7", "50"}, {"Text8", "1,5"}},
                    "Command4",
                    kLayoutTexts,
                    true},
        Computation{
            "GoldNotANumber", "Option3", {{"Text7", "abc"}}, "Command4", kLayoutTexts, true},
        Computation{"BothNegative",
                    "Option3",
                    {{"Text7", "-1"}, {"Text8", "-1"}},
                    "Command4",
                    kLayoutTexts,
                    true},
        Computation{"LargeAverageWithinRange",
                    "Option3",
                    {{"Text7", "2e306"}, {"Text8", "1e304"}},
                    "Command4",
                    {"0", "0.0", "0", "0.0", "2e306", "1e304", "8.7975E+307"},
                    false},
        Computation{"GoldBeyondRange",
                    "Option3",
                    {{"Text7", "1e400"}, {"Text8", "2"}},
                    "Command4",
                    kLayoutTexts,
                    true},
        Computation{"GoldNisabBeyondRange",
                    "Option3",
                    {{"Text7", "1e307"}},
                    "Command4",
                    kLayoutTexts,
                    true},
        Computation{"NegativeSilverNisabBeyondRange",
                    "Option3",
                    {{"Text7", "50"}, {"Text8", "-1e307"}},
                    "Command4",
                    kLayoutTexts,
                    true},
        Computation{"SumOfTheNisabsBeyondRange",
                    "Option3",
                    {{"Text7", "2e306"}, {"Text8", "3e305"}},
                    "Command4",
                    kLayoutTexts,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

struct Rejection {
  const char* name;
  const char* option;
  Edits edits;  // a first price, computed, then the rejected price
  const char* button;
  const char* nisab;
  const char* behindTheBox;
};

class Form3Rejections : public ::testing::TestWithParam<Rejection> {};

TEST_P(Form3Rejections, NisabBehindTheBoxFollowsTheComputationThenResets) {
  const Rejection& rejection = GetParam();
  BoxWitness sink;
  RecordingPlatform platform;
  Form3 form{sink, platform};
  FocusRequests focus{form};
  sink.watch(form, {rejection.nisab});
  form.click(rejection.option);
  for (const auto& [field, text] : rejection.edits) {
    form.edit(field, text);
    form.click(rejection.button);
  }
  EXPECT_EQ(sink.messages(), std::vector{kImplausible});
  EXPECT_EQ(sink.behind(), std::vector<Fields>{{rejection.behindTheBox}});
  EXPECT_EQ(AllFields(form), kLayoutTexts);
}

INSTANTIATE_TEST_SUITE_P(Cases, Form3Rejections,
                         ::testing::Values(Rejection{"GoldLettersAfterDigitsKeepThePreviousNisab",
                                                     "Option1",
                                                     {{"Text4", "50"}, {"Text4", "12abc"}},
                                                     "Command1",
                                                     "Text1",
                                                     "4250"},
                                           Rejection{"GoldNegativeShowsTheNegativeProduct",
                                                     "Option1",
                                                     {{"Text4", "50"}, {"Text4", "-1"}},
                                                     "Command1",
                                                     "Text1",
                                                     "-85"},
                                           Rejection{"GoldZeroShowsZero",
                                                     "Option1",
                                                     {{"Text4", "50"}, {"Text4", "0"}},
                                                     "Command1",
                                                     "Text1",
                                                     "0"},
                                           Rejection{"GoldNisabBeyondRangeKeepsThePreviousNisab",
                                                     "Option1",
                                                     {{"Text4", "50"}, {"Text4", "1e307"}},
                                                     "Command1",
                                                     "Text1",
                                                     "4250"},
                                           Rejection{"SilverNegativeShowsTheNegativeProduct",
                                                     "Option2",
                                                     {{"Text3", "2"}, {"Text3", "-1"}},
                                                     "Command2",
                                                     "Text5",
                                                     "-595"},
                                           Rejection{
                                               "PreciseLettersAfterDigitsKeepThePreviousNisab",
                                               "Option3",
                                               {{"Text7", "50"}, {"Text7", "12abc"}},
                                               "Command4",
                                               "Text2",
                                               "4250"},
                                           Rejection{"PreciseKeepsThePreviousNisab",
                                                     "Option3",
                                                     {{"Text7", "50"}, {"Text7", "abc"}},
                                                     "Command4",
                                                     "Text2",
                                                     "4250"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NisabField {
  const char* name;
  const char* option;
  const char* field;
};

class Form3NisabFields : public Form3Test, public ::testing::WithParamInterface<NisabField> {};

TEST_P(Form3NisabFields, TextTypedIntoTheNisabIsRejectedWithTheFocusBack) {
  form.click(GetParam().option);
  form.edit(GetParam().field, "x");
  EXPECT_EQ(sink.messages(), std::vector{kNotNumeric});
  EXPECT_EQ(form.text(GetParam().field), "0");
  EXPECT_EQ(focus.names(), Fields{GetParam().field});
}

TEST_P(Form3NisabFields, NumberTypedIntoTheNisabStaysAsTyped) {
  form.click(GetParam().option);
  form.edit(GetParam().field, "1234");
  EXPECT_EQ(form.text(GetParam().field), "1234");
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_TRUE(focus.names().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Form3NisabFields,
                         ::testing::Values(NisabField{"GoldOnly", "Option1", "Text1"},
                                           NisabField{"SilverOnly", "Option2", "Text5"},
                                           NisabField{"Precise", "Option3", "Text2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form3Test, OpensOnThePreciseMethodWithTheLayoutTexts) {
  EXPECT_TRUE(form.isVisible("Frame4"));
  EXPECT_FALSE(form.isVisible("gold"));
  EXPECT_FALSE(form.isVisible("silver"));
  EXPECT_TRUE(form.isSelected("Option3"));
  EXPECT_FALSE(form.isSelected("Option1"));
  EXPECT_FALSE(form.isSelected("Option2"));
  EXPECT_EQ(AllFields(form), kLayoutTexts);
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_TRUE(platform.calls().empty());
}

struct Method {
  const char* name;
  const char* option;
  const char* frame;
};

class Form3Methods : public Form3Test, public ::testing::WithParamInterface<Method> {};

TEST_P(Form3Methods, OptionShowsItsFrameAlone) {
  for (const char* option : {"Option1", "Option2", "Option3"}) {
    form.click(option);
    form.click(GetParam().option);
    for (const char* frame : {"gold", "silver", "Frame4"}) {
      EXPECT_EQ(form.isVisible(frame), frame == std::string(GetParam().frame))
          << frame << " after " << option;
    }
    EXPECT_TRUE(form.isSelected(GetParam().option));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Form3Methods,
                         ::testing::Values(Method{"GoldOnly", "Option1", "gold"},
                                           Method{"SilverOnly", "Option2", "silver"},
                                           Method{"Precise", "Option3", "Frame4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form3Test, MethodSwitchTouchesSilverThenGoldThenPrecise) {
  RecordingObserver recorder;
  form.addObserver(recorder);
  form.click("Option1");
  form.click("Option2");
  form.click("Option3");
  form.click("Option1");
  form.removeObserver(recorder);
  EXPECT_EQ(recorder.eventsStartingWith({"show ", "hide "}),
            (Fields{"show gold", "hide Frame4", "show silver", "hide gold", "hide silver",
                    "show Frame4", "show gold", "hide Frame4"}));
}

TEST_F(Form3Test, SwitchingMethodsKeepsEachFramesTexts) {
  form.click("Option1");
  form.edit("Text4", "50");
  form.click("Command1");
  form.click("Option3");
  form.edit("Text7", "12.5");
  form.edit("Text8", "3.25");
  form.click("Command4");
  form.click("Option2");
  form.edit("Text3", "2");
  form.click("Option1");
  EXPECT_EQ(AllFields(form), (Fields{"50", "4250", "2", "0.0", "12.5", "3.25", "1498.125"}));
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(Form3Test, ChangingAPriceLeavesTheNisabShown) {
  form.edit("Text7", "50");
  form.edit("Text8", "2");
  form.click("Command4");
  form.edit("Text7", "");
  form.edit("Text8", "abc");
  EXPECT_EQ(form.text("Text2"), "2720");
  EXPECT_TRUE(sink.messages().empty());
}

// Prices typed in any method, with one method shown at the end: what the window gives on as the
// gold and silver prices typed.
struct TypedPrices {
  const char* name;
  Edits edits;
  const char* shownMethod;
  const char* gold;
  const char* silver;
};

class Form3TypedPrices : public Form3Test, public ::testing::WithParamInterface<TypedPrices> {};

TEST_P(Form3TypedPrices, AreTheShownMethodsFirstAndOnlyPricesAboveZero) {
  for (const auto& [field, text] : GetParam().edits) form.edit(field, text);
  form.click(GetParam().shownMethod);
  const GramPrices typed = form.typedPrices();
  EXPECT_EQ(typed.gold, GetParam().gold);
  EXPECT_EQ(typed.silver, GetParam().silver);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form3TypedPrices,
    ::testing::Values(
        TypedPrices{"NothingTyped", {}, "Option3", "", ""},
        TypedPrices{"BothInThePreciseMethod",
                    {{"Text7", "70.12"}, {"Text8", "0.9"}},
                    "Option3",
                    "70.12",
                    "0.9"},
        TypedPrices{"GoldAlone", {{"Text4", "1,000"}}, "Option1", "1,000", ""},
        TypedPrices{"SilverAloneInArabicIndicDigits", {{"Text3", "١٢"}}, "Option2", "", "١٢"},
        TypedPrices{
            "ShownMethodBeforeTheOther", {{"Text7", "70"}, {"Text4", "71"}}, "Option1", "71", ""},
        TypedPrices{"ShownPreciseMethodBeforeTheGoldOne",
                    {{"Text7", "70"}, {"Text4", "71"}},
                    "Option3",
                    "70",
                    ""},
        TypedPrices{"OtherMethodWhenTheShownHasNone",
                    {{"Text7", "70"}, {"Text8", "0.9"}},
                    "Option1",
                    "70",
                    "0.9"},
        TypedPrices{"ZeroNegativeOrNotANumberIsNone",
                    {{"Text7", "0"}, {"Text8", "-1"}, {"Text4", "12abc"}, {"Text3", ""}},
                    "Option3",
                    "",
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form3Test, OfferedPricesFillOnlyTheFieldsWithoutAPriceAndComputeNothing) {
  form.edit("Text8", "0.95");
  form.offerPrices({.gold = "70", .silver = "0.9"});
  EXPECT_EQ(AllFields(form), (Fields{"70", "0.0", "0.9", "0.0", "70", "0.95", "0.0"}));
  form.offerPrices({.gold = "0", .silver = "-2"});
  EXPECT_EQ(AllFields(form), (Fields{"70", "0.0", "0.9", "0.0", "70", "0.95", "0.0"}));
  EXPECT_TRUE(sink.messages().empty());
  form.click("Command4");
  EXPECT_EQ(form.text("Text2"), "3257.625");  // (70 x 85 + 0.95 x 595) / 2
}

TEST_F(Form3Test, CloseButtonUnloadsTheWindow) {
  form.click("Command3");
  EXPECT_EQ(platform.calls(), Fields{"unload Form3"});
}

TEST_F(Form3Test, TabOrderNamesEveryControlThatTakesTheFocusOnce) {
  Fields focusable;
  for (const ControlSpec* row : form.controls()) {
    if (row->kind == ControlKind::TextBox || row->kind == ControlKind::Button ||
        row->kind == ControlKind::Option) {
      focusable.emplace_back(row->name);
    }
  }
  Fields tabOrder(form.window().tabOrder.begin(), form.window().tabOrder.end());
  std::sort(focusable.begin(), focusable.end());
  std::sort(tabOrder.begin(), tabOrder.end());
  EXPECT_EQ(tabOrder, focusable);
}

TEST_F(Form3Test, EveryFrameComesBeforeTheControlsInIt) {
  Fields placed;
  for (const ControlSpec* row : form.controls()) {
    if (!row->parent.empty()) {
      EXPECT_NE(std::find(placed.begin(), placed.end(), row->parent), placed.end()) << row->name;
    }
    placed.emplace_back(row->name);
  }
}

}  // namespace
}  // namespace mirvalen
