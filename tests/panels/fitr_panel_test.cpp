#include "panels/fitr_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

using Fields = std::vector<std::string>;

const Message kNotNumeric{"القيمة المدخلة ليست عددية!", MessageKind::Information, "Mirvalen"};

class FitrPanelTest : public ::testing::Test {
 protected:
  FitrPanelTest() { form.click(kFitrPanel.option.name); }

  // Persons, the sa' in kg, the price of a kg, the amount announced, per person, in all.
  Fields fields() const {
    Fields texts;
    for (const char* field : {"fitr.persons", "fitr.saKg", "fitr.kgPrice", "fitr.amountPerPerson",
                              "fitr.duePerPerson", "fitr.total"}) {
      texts.push_back(form.text(field));
    }
    return texts;
  }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
};

TEST_F(FitrPanelTest, OpensWithTheUsualSaAndNothingDue) {
  EXPECT_TRUE(form.isVisible("fitr.frame"));
  EXPECT_EQ(fields(), (Fields{"0", "2.5", "0", "0", "0", "0.0"}));
}

struct FitrCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> typed;  // in order
  const char* perPerson;
  const char* total;
};

class FitrPanelEntries : public FitrPanelTest, public ::testing::WithParamInterface<FitrCase> {};

TEST_P(FitrPanelEntries, GiveTheAmountPerPersonAndForAll) {
  for (const auto& [field, text] : GetParam().typed) {
    form.edit(field, text);
    form.leave(field);
  }
  EXPECT_EQ(form.text("fitr.duePerPerson"), GetParam().perPerson);
  EXPECT_EQ(form.text("fitr.total"), GetParam().total);
  EXPECT_TRUE(sink.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitrPanelEntries,
    ::testing::Values(
        FitrCase{
            "FivePersonsAtTwelveAKg", {{"fitr.persons", "5"}, {"fitr.kgPrice", "12"}}, "30", "150"},
        FitrCase{"PriceFirst", {{"fitr.kgPrice", "12"}, {"fitr.persons", "5"}}, "30", "150"},
        FitrCase{"ThreeKgSa",
                 {{"fitr.persons", "4"}, {"fitr.saKg", "3"}, {"fitr.kgPrice", "10"}},
                 "30",
                 "120"},
        // Half a Hanafi sa', three quarters of the majority's 2.5 kg.
        FitrCase{"HalfAHanafiSaOfWheat",
                 {{"fitr.persons", "2"}, {"fitr.saKg", "1.875"}, {"fitr.kgPrice", "8"}},
                 "15",
                 "30"},
        FitrCase{"AnnouncedAmountStandsForThePrice",
                 {{"fitr.persons", "6"}, {"fitr.kgPrice", "12"}, {"fitr.amountPerPerson", "25"}},
                 "25",
                 "150"},
        FitrCase{"AnnouncedAmountTakenBackGivesThePriceAgain",
                 {{"fitr.persons", "6"},
                  {"fitr.kgPrice", "12"},
                  {"fitr.amountPerPerson", "25"},
                  {"fitr.amountPerPerson", "0"}},
                 "30",
                 "180"},
        FitrCase{"NoPersonsOweNothing", {{"fitr.kgPrice", "12"}}, "30", "0"},
        FitrCase{
            "EasternDigits", {{"fitr.persons", "٣"}, {"fitr.kgPrice", "١٢٫٥"}}, "31.25", "93.75"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadEntry {
  const char* name;
  const char* field;
  const char* text;
};

class FitrPanelBadEntries : public FitrPanelTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(FitrPanelBadEntries, GetTheUsualMessageAndAZero) {
  form.edit("fitr.persons", "4");
  form.edit("fitr.kgPrice", "10");
  form.edit(GetParam().field, GetParam().text);
  form.leave(GetParam().field);
  EXPECT_EQ(sink.messages(), std::vector{kNotNumeric});
  EXPECT_EQ(form.text(GetParam().field), "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, FitrPanelBadEntries,
                         ::testing::Values(BadEntry{"Letters", "fitr.kgPrice", "12a"},
                                           BadEntry{"HalfAPerson", "fitr.persons", "2.5"},
                                           BadEntry{"NegativePersons", "fitr.persons", "-1"},
                                           BadEntry{"SaNotANumber", "fitr.saKg", "1 2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FitrPanelTest, NewCalculationReturnsToTheUsualSa) {
  form.edit("fitr.persons", "5");
  form.edit("fitr.saKg", "3");
  form.edit("fitr.kgPrice", "12");
  form.click("fitr.newCalculation");
  EXPECT_EQ(fields(), (Fields{"0", "2.5", "0", "0", "0", "0"}));
}

}  // namespace
}  // namespace mirvalen
