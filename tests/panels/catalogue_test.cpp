#include "panels/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/form1.h"
#include "fields/free_control_names.h"
#include "fields/layout_check.h"
#include "panels/livestock_panel.h"
#include "panels/panel_style.h"
#include "panels/row_panel.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

struct KindFields {
  std::string name;
  std::string caption;
  std::string total;
  std::string zakatDue;
  std::vector<double> rates;
};

std::vector<KindFields> Catalogued() {
  std::vector<KindFields> kinds;
  for (const PanelDescription* kind : KindsOfWealth().kinds) {
    kinds.push_back({std::string(kind->name), std::string(kind->caption()),
                     std::string(kind->total()), std::string(kind->zakatDue()),
                     std::vector<double>(kind->rates.begin(), kind->rates.end())});
  }
  return kinds;
}

bool operator==(const KindFields& a, const KindFields& b) {
  return a.name == b.name && a.caption == b.caption && a.total == b.total &&
         a.zakatDue == b.zakatDue && a.rates == b.rates;
}

void PrintTo(const KindFields& kind, std::ostream* out) {
  *out << kind.name << ": total " << kind.total << ", zakat due " << kind.zakatDue;
}

// The kinds the selector opens with, in its order; a kind added later follows them.
TEST(CatalogueTest, BeginsWithTheSevenKindsInSelectorOrderWithTheirTotalZakatDueAndRates) {
  const std::vector<KindFields> expected = {
      {"gold", "زكاة الذهب", "Text14", "Text13", {0.025}},
      {"silver", "زكاة الفضة", "Text17", "Text18", {0.025}},
      {"cash", "زكاة النقود", "Text19", "Text20", {0.025}},
      {"crops", "زكاة الزروع", "Text36", "Text35", {0.1, 0.05, 0.075}},
      {"investment", "زكاة الاستثمار", "Text39", "Text40", {0.025}},
      {"rikaz", "زكاة الركاز", "Text38", "Text42", {0.2}},
      // Livestock is counted by head: no money total, no rate; its zakat due is the value of
      // what is due, once the user gives prices.
      {"livestock", "زكاة الأنعام", "", "livestock.totalDueValue", {}},
  };
  const std::vector<KindFields> catalogued = Catalogued();
  ASSERT_GE(catalogued.size(), expected.size());
  EXPECT_EQ(std::vector(catalogued.begin(), catalogued.begin() + expected.size()), expected);
  EXPECT_EQ(KindsOfWealth().start->name, "silver");
}

// What reads across panels finds each kind by these, so two kinds must never share one.
TEST(CatalogueTest, EveryKindHasNamesOptionAndFrameOfItsOwnAndAZakatDueInItsPanel) {
  std::set<std::string_view> names;
  std::set<std::string_view> kindNames;
  std::set<std::string_view> options;
  std::set<std::string_view> frames;
  for (const PanelDescription* kind : KindsOfWealth().kinds) {
    SCOPED_TRACE(kind->name);
    EXPECT_TRUE(names.insert(kind->name).second);
    EXPECT_FALSE(kind->kindName.empty());
    EXPECT_TRUE(kindNames.insert(kind->kindName).second);
    EXPECT_TRUE(options.insert(kind->option.name).second);
    EXPECT_TRUE(frames.insert(kind->frame()).second);
    EXPECT_EQ(kind->option.parent, "selc");
    EXPECT_FALSE(kind->zakatDue().empty());
    for (const std::string_view field : {kind->total(), kind->zakatDue()}) {
      if (field.empty()) continue;
      EXPECT_TRUE(std::ranges::any_of(kind->controls, [&](const ControlSpec& row) {
        return row.name == field && row.parent == kind->frame();
      })) << field;
    }
  }
}

// What a summary does: every kind's total and zakat due read through the catalogue's roles.
TEST(CatalogueTest, RolesLeadToWhatEachPanelWorkedOut) {
  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form(sink, platform);
  form.edit("Text1", "10");
  form.edit("Text2", "40");
  form.edit("Text15", "100");
  form.edit("Text16", "2");
  form.edit("Text29", "1000");
  form.edit("Text27", "500");
  form.edit("Text37", "800");
  form.edit("Text38", "50");
  form.edit("livestock.sheep.count", "450");
  form.edit("livestock.sheep.duePrice", "250");
  std::map<std::string_view, std::string> read;
  for (const PanelDescription* kind : KindsOfWealth().kinds) {
    const std::string total = kind->total().empty() ? "-" : form.text(kind->total());
    read[kind->name] = total + " " + form.text(kind->zakatDue());
  }
  const std::map<std::string_view, std::string> worked = {
      {"gold", "400 10"},       {"silver", "200 5"}, {"cash", "1000 25"},     {"crops", "500 50"},
      {"investment", "800 20"}, {"rikaz", "50 10"},  {"livestock", "- 1000"},
  };
  for (const auto& [kind, expected] : worked) EXPECT_EQ(read[kind], expected) << kind;
  EXPECT_EQ(kLivestockPanel.dueInWords(form), "الضأن والمعز: أربع شياه");
}

// One more kind as a panel unit writes it: a table, rows as data, handlers bound from one table.
// It takes the next free names of the main window, so that a kind added to the program later
// leaves this example working.
class PearlPanel;

struct PearlKind {
  PearlKind() {
    RecordingSink sink;
    RecordingPlatform platform;
    const Form1 form(sink, platform);
    FreeControlNames free(form);
    frame = free.next("Frame");
    amount = free.next("Text");
    zakat = free.next("Text");
    button = free.next("Command");
    option = free.next("Option");
  }

  std::string frame;
  std::string amount;
  std::string zakat;
  std::string button;
  std::string option;
};

const PearlKind& Pearl() {
  static const PearlKind kind;
  return kind;
}

class PearlPanel : public RowPanel {
 public:
  explicit PearlPanel(Form& form) : RowPanel(form, panelRows_) {}
  void Amount_Change() { entryChanged(Pearl().amount); }
  void NewCalculation_Click() { clear(); }

 private:
  const ZakatRow rows_[1] = {{.amount = Pearl().amount, .zakat = Pearl().zakat, .rate = 0.1}};
  const Cleared cleared_[2] = {{Pearl().amount}, {Pearl().zakat}};
  const PanelRows panelRows_ = {.rows = rows_, .cleared = cleared_};
};

std::unique_ptr<PanelHandlers> BindPearlPanel(Form& form) {
  const HandlerRow<PearlPanel> handlers[] = {
      {Pearl().amount, &PearlPanel::Amount_Change},
      {Pearl().button, &PearlPanel::NewCalculation_Click},
  };
  auto panel = std::make_unique<PearlPanel>(form);
  form.bind<PearlPanel>(*panel, handlers);
  return panel;
}

constexpr double kPearlRates[] = {0.1};

struct PearlDescription {
  const ControlSpec controls[4] = {
      PanelFrame(Pearl().frame, "زكاة اللؤلؤ :"),
      TypedTotalField(Pearl().amount, Pearl().frame, {2880, 600, 975, 285}),
      ZakatDueField(Pearl().zakat, Pearl().frame, {480, 2640, 1095, 285}),
      NewCalculationButton(Pearl().button, Pearl().frame, {4320, 2640, 1215, 375}),
  };
  const TabStop tabStops[3] = {{Pearl().amount, 78}, {Pearl().button, 79}, {Pearl().option, 80}};
  const PanelDescription description = {
      .name = "pearls",
      .kindName = "اللؤلؤ",
      .option = KindOption(Pearl().option, "زكاة اللؤلؤ"),
      .controls = controls,
      .tabStops = tabStops,
      .rates = kPearlRates,
      .bind = BindPearlPanel,
  };
};

class AnotherKindTest : public ::testing::Test {
 protected:
  AnotherKindTest() {
    for (const PanelDescription* kind : KindsOfWealth().kinds) kinds.push_back(kind);
    kinds.push_back(&pearl.description);
  }

  const PearlDescription pearl;

  std::vector<const PanelDescription*> kinds;
  RecordingSink sink;
  RecordingPlatform platform;
};

TEST_F(AnotherKindTest, IsOneUnitAndOneCatalogueLine) {
  Form1 form(sink, platform, {.kinds = kinds, .start = KindsOfWealth().start});
  const PanelDescription& kind = pearl.description;
  EXPECT_TRUE(form.isVisible("Frame2"));
  EXPECT_FALSE(form.isVisible(kind.frame()));

  form.click(kind.option.name);
  EXPECT_TRUE(form.isVisible(kind.frame()));
  EXPECT_FALSE(form.isVisible("Frame2"));
  form.edit(Pearl().amount, "700");
  EXPECT_EQ(form.text(kind.total()), "700");
  EXPECT_EQ(form.text(kind.zakatDue()), "70");
  form.click("livestock.kindOption");
  EXPECT_FALSE(form.isVisible(kind.frame()));
  form.click(kind.option.name);
  form.click(Pearl().button);
  EXPECT_EQ(form.text(Pearl().zakat), "0");

  const auto& order = form.window().tabOrder;
  const auto at = [&](std::string_view name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  EXPECT_LT(at("livestock.kindOption"), at(Pearl().amount));
  EXPECT_LT(at(kind.option.name), at("Command7"));
  EXPECT_TRUE(sink.messages().empty());
}

// Its option has a place below the last one, and the selector and the window grow to hold it.
TEST_F(AnotherKindTest, GetsAPlaceInTheSelectorThatTheUserCanSee) {
  const Form1 form(sink, platform, {.kinds = kinds, .start = KindsOfWealth().start});
  const Twips last = form.row(kinds[kinds.size() - 2]->option.name).geometry;
  const Twips added = form.row(pearl.description.option.name).geometry;
  EXPECT_EQ(added.top - last.top, kOptionPitch);
  const Form1 without(sink, platform);
  EXPECT_EQ(form.window().clientHeight,
            std::max(kMainWindowHeight, without.window().clientHeight) + kOptionPitch);
  EXPECT_EQ(ControlsOutside(form), (std::vector<std::string>{"Image7"}));
}

}  // namespace
}  // namespace mirvalen
