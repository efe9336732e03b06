#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "fields/number_text.h"
#include "panels/catalogue.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

// What every panel of the catalogue does alike, one case a kind.

using Fields = std::vector<std::string>;

struct PanelCase {
  const PanelDescription* kind;
  Fields afterNewCalculationAtStart;  // the panel's text boxes in table order
};

void PrintTo(const PanelCase& panel, std::ostream* out) {
  *out << panel.kind->name;
}

std::vector<std::string_view> TextBoxes(const PanelDescription& kind) {
  std::vector<std::string_view> boxes;
  for (const ControlSpec& row : kind.controls) {
    if (row.kind == ControlKind::TextBox) boxes.push_back(row.name);
  }
  return boxes;
}

// The fields a user types what the zakat is taken from into: amounts, and a lone value.
std::vector<std::string_view> TypedEntries(const PanelDescription& kind) {
  std::vector<std::string_view> entries;
  for (const ControlSpec& row : kind.controls) {
    if (row.kind == ControlKind::TextBox && !row.locked &&
        (row.role == FieldRole::Amount || row.role == FieldRole::Total)) {
      entries.push_back(row.name);
    }
  }
  return entries;
}

std::string_view NewCalculationButton(const PanelDescription& kind) {
  for (const ControlSpec& row : kind.controls) {
    if (row.kind == ControlKind::Button) return row.name;
  }
  return {};
}

Message NotNumeric() {
  return {std::string(kNotNumericMessage), MessageKind::Information, std::string(kProgramTitle)};
}

class EveryPanel : public ::testing::TestWithParam<PanelCase> {
 protected:
  EveryPanel() { form.click(kind().option.name); }

  const PanelDescription& kind() const { return *GetParam().kind; }
  Fields fields() const {
    Fields texts;
    for (std::string_view box : TextBoxes(kind())) texts.push_back(form.text(box));
    return texts;
  }
  // A thousand, a hundred, ten, one: so that the amounts a panel subtracts leave money.
  void enterAmounts() { enterAmounts(form); }
  void enterAmounts(Form1& into) {
    std::string amount = "1000";
    for (std::string_view entry : TypedEntries(kind())) {
      into.edit(entry, amount);
      if (amount.size() > 1) amount.pop_back();
    }
  }

  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
};

TEST_P(EveryPanel, SwitchingToAnotherKindAndBackKeepsEveryEntry) {
  enterAmounts();
  const Fields before = fields();
  const PanelDescription& other = *KindsOfWealth().kinds[kind().name == "gold" ? 1 : 0];
  form.click(other.option.name);
  EXPECT_FALSE(form.isVisible(kind().frame()));
  form.click(kind().option.name);
  EXPECT_TRUE(form.isVisible(kind().frame()));
  EXPECT_TRUE(form.isSelected(kind().option.name));
  EXPECT_EQ(fields(), before);
  EXPECT_TRUE(sink.messages().empty());
}

TEST_P(EveryPanel, NewCalculationRightAfterStartShowsNoMessage) {
  form.click(NewCalculationButton(kind()));
  EXPECT_EQ(fields(), GetParam().afterNewCalculationAtStart);
  EXPECT_TRUE(sink.messages().empty());
}

// Each entry on a panel with money in it, against the same panel given "0" in that entry.
TEST_P(EveryPanel, AmountBeyondTheDoubleRangeIsNotANumberAndCountsAsZero) {
  for (std::string_view entry : TypedEntries(kind())) {
    SCOPED_TRACE(entry);
    RecordingSink beyondSink;
    RecordingSink zeroSink;
    Form1 beyond(beyondSink, platform);
    Form1 zero(zeroSink, platform);
    for (Form1* panel : {&beyond, &zero}) {
      enterAmounts(*panel);
      panel->edit(entry, "500");
    }
    beyondSink.clear();
    zeroSink.clear();
    beyond.edit(entry, "1e309");
    zero.edit(entry, "0");
    std::vector<Message> expected = {NotNumeric()};
    expected.insert(expected.end(), zeroSink.messages().begin(), zeroSink.messages().end());
    EXPECT_EQ(beyondSink.messages(), expected);
    for (std::string_view box : TextBoxes(kind())) {
      EXPECT_EQ(beyond.text(box), zero.text(box)) << box;
    }
  }
}

// The largest double in every entry: sums and products beyond it leave their targets as they
// were, so that nothing shows a number that is not one.
TEST_P(EveryPanel, ResultsBeyondTheDoubleRangeLeaveTheirTargetsAsTheyWere) {
  for (std::string_view entry : TypedEntries(kind())) {
    form.edit(entry, "1.7976931348623157e308");
  }
  for (std::string_view box : TextBoxes(kind())) {
    if (form.row(box).role == FieldRole::Words) continue;
    EXPECT_TRUE(IsNumericText(form.text(box))) << box << " holds " << form.text(box);
  }
  EXPECT_TRUE(sink.messages().empty());
}

std::vector<PanelCase> Cases() {
  std::vector<PanelCase> cases;
  for (const PanelDescription* kind : KindsOfWealth().kinds) {
    Fields cleared;
    for (const ControlSpec& row : kind->controls) {
      if (row.kind != ControlKind::TextBox) continue;
      // A text in words goes back to the layout's, that of no entry.
      cleared.emplace_back(row.role == FieldRole::Words ? row.text : kZeroText);
    }
    // Gold leaves its total value to the rows' cascades, which write nothing new into zeros;
    // silver sets its zakat due back to the layout's text.
    if (kind->name == "gold") cleared[12] = "0.0";
    if (kind->name == "silver") cleared.back() = "0.0";
    // Zakat al-fitr's sa' goes back to its usual weight, and its due, like gold's total, to the
    // layout's text, since the cascade writes nothing new into its zeros.
    if (kind->name == "fitr") {
      cleared[1] = "2.5";
      cleared.back() = "0.0";
    }
    cases.push_back({kind, cleared});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPanel, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.kind->name); });

}  // namespace
}  // namespace mirvalen
