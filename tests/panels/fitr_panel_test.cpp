#include "panels/fitr_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "fields/recording_platform.h"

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
    for (const char* field : {"Text63", "Text64", "Text65", "Text66", "Text67", "Text68"}) {
      texts.push_back(form.text(field));
    }
    return texts;
  }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
};

TEST_F(FitrPanelTest, OpensWithTheUsualSaAndNothingDue) {
  EXPECT_TRUE(form.isVisible("Frame9"));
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
  EXPECT_EQ(form.text("Text67"), GetParam().perPerson);
  EXPECT_EQ(form.text("Text68"), GetParam().total);
  EXPECT_TRUE(sink.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitrPanelEntries,
    ::testing::Values(
        FitrCase{"FivePersonsAtTwelveAKg", {{"Text63", "5"}, {"Text65", "12"}}, "30", "150"},
        FitrCase{"PriceFirst", {{"Text65", "12"}, {"Text63", "5"}}, "30", "150"},
        FitrCase{"ThreeKgSa", {{"Text63", "4"}, {"Text64", "3"}, {"Text65", "10"}}, "30", "120"},
        // Half a Hanafi sa', three quarters of the majority's 2.5 kg.
        FitrCase{"HalfAHanafiSaOfWheat",
                 {{"Text63", "2"}, {"Text64", "1.875"}, {"Text65", "8"}},
                 "15",
                 "30"},
        FitrCase{"AnnouncedAmountStandsForThePrice",
                 {{"Text63", "6"}, {"Text65", "12"}, {"Text66", "25"}},
                 "25",
                 "150"},
        FitrCase{"AnnouncedAmountTakenBackGivesThePriceAgain",
                 {{"Text63", "6"}, {"Text65", "12"}, {"Text66", "25"}, {"Text66", "0"}},
                 "30",
                 "180"},
        FitrCase{"NoPersonsOweNothing", {{"Text65", "12"}}, "30", "0"},
        FitrCase{"EasternDigits", {{"Text63", "٣"}, {"Text65", "١٢٫٥"}}, "31.25", "93.75"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadEntry {
  const char* name;
  const char* field;
  const char* text;
};

class FitrPanelBadEntries : public FitrPanelTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(FitrPanelBadEntries, GetTheUsualMessageAndAZero) {
  form.edit("Text63", "4");
  form.edit("Text65", "10");
  form.edit(GetParam().field, GetParam().text);
  form.leave(GetParam().field);
  EXPECT_EQ(sink.messages(), std::vector{kNotNumeric});
  EXPECT_EQ(form.text(GetParam().field), "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, FitrPanelBadEntries,
                         ::testing::Values(BadEntry{"Letters", "Text65", "12a"},
                                           BadEntry{"HalfAPerson", "Text63", "2.5"},
                                           BadEntry{"NegativePersons", "Text63", "-1"},
                                           BadEntry{"SaNotANumber", "Text64", "1 2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FitrPanelTest, NewCalculationReturnsToTheUsualSa) {
  form.edit("Text63", "5");
  form.edit("Text64", "3");
  form.edit("Text65", "12");
  form.click("Command13");
  EXPECT_EQ(fields(), (Fields{"0", "2.5", "0", "0", "0", "0"}));
}

}  // namespace
}  // namespace mirvalen
