#include "panels/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/form1.h"
#include "fields/recording_platform.h"
#include "panels/livestock_panel.h"
#include "panels/panel_style.h"
#include "panels/row_panel.h"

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

TEST(CatalogueTest, ListsTheKindsInSelectorOrderWithTheirTotalZakatDueAndRates) {
  const std::vector<KindFields> expected = {
      {"gold", "زكاة الذهب", "Text14", "Text13", {0.025}},
      {"silver", "زكاة الفضة", "Text17", "Text18", {0.025}},
      {"cash", "زكاة النقود", "Text19", "Text20", {0.025}},
      {"crops", "زكاة الزروع", "Text36", "Text35", {0.1, 0.05, 0.075}},
      {"investment", "زكاة الاستثمار", "Text39", "Text40", {0.025}},
      {"rikaz", "زكاة الركاز", "Text38", "Text42", {0.2}},
      // Livestock is counted by head: no money total, no rate; its zakat due is the value of
      // what is due, once the user gives prices.
      {"livestock", "زكاة الأنعام", "", "Text62", {}},
  };
  EXPECT_EQ(Catalogued(), expected);
  EXPECT_EQ(KindsOfWealth().start->name, "silver");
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
  form.edit("Text57", "450");
  form.edit("Text61", "250");
  std::vector<std::string> read;
  for (const PanelDescription* kind : KindsOfWealth().kinds) {
    const std::string total = kind->total().empty() ? "-" : form.text(kind->total());
    read.push_back(total + " " + form.text(kind->zakatDue()));
  }
  EXPECT_EQ(read, (std::vector<std::string>{"400 10", "200 5", "1000 25", "500 50", "800 20",
                                            "50 10", "- 1000"}));
  EXPECT_EQ(kLivestockPanel.dueInWords(form), "الضأن والمعز: أربع شياه");
}

// One more kind as a panel unit writes it: a table, rows as data, handlers bound from one table.
constexpr ControlSpec kPearlControls[] = {
    PanelFrame("Frame9", "زكاة اللؤلؤ :"),
    TypedTotalField("Text63", "Frame9", {2880, 600, 975, 285}),
    ZakatDueField("Text64", "Frame9", {480, 2640, 1095, 285}),
    NewCalculationButton("Command13", "Frame9", {4320, 2640, 1215, 375}),
};

constexpr ZakatRow kPearlRows[] = {{.amount = "Text63", .zakat = "Text64", .rate = 0.1}};
constexpr Cleared kPearlCleared[] = {{"Text63"}, {"Text64"}};
constexpr PanelRows kPearlPanelRows = {.rows = kPearlRows, .cleared = kPearlCleared};

class PearlPanel : public RowPanel {
 public:
  explicit PearlPanel(Form& form) : RowPanel(form, kPearlPanelRows) {}
  void Text63_Change() { entryChanged("Text63"); }
  void Command13_Click() { clear(); }
};

constexpr HandlerRow<PearlPanel> kPearlHandlers[] = {
    {"Text63", &PearlPanel::Text63_Change},
    {"Command13", &PearlPanel::Command13_Click},
};
constexpr double kPearlRates[] = {0.1};
constexpr TabStop kPearlTabStops[] = {{"Text63", 78}, {"Command13", 79}, {"Option10", 80}};

constexpr PanelDescription kPearlPanel = {
    .name = "pearls",
    .option = OptionRow("Option10", "selc", "زكاة اللؤلؤ", {240, 3240, 1215, 255}),
    .controls = kPearlControls,
    .tabStops = kPearlTabStops,
    .rates = kPearlRates,
    .bind = BindPanel<PearlPanel, kPearlHandlers>,
};

class AnotherKindTest : public ::testing::Test {
 protected:
  AnotherKindTest() {
    for (const PanelDescription* kind : KindsOfWealth().kinds) kinds.push_back(kind);
    kinds.push_back(&kPearlPanel);
  }

  std::vector<const PanelDescription*> kinds;
  RecordingSink sink;
  RecordingPlatform platform;
};

TEST_F(AnotherKindTest, IsOneUnitAndOneCatalogueLine) {
  Form1 form(sink, platform, {.kinds = kinds, .start = KindsOfWealth().start});
  EXPECT_TRUE(form.isVisible("Frame2"));
  EXPECT_FALSE(form.isVisible("Frame9"));

  form.click("Option10");
  EXPECT_TRUE(form.isVisible("Frame9"));
  EXPECT_FALSE(form.isVisible("Frame2"));
  form.edit("Text63", "700");
  EXPECT_EQ(form.text(kPearlPanel.total()), "700");
  EXPECT_EQ(form.text(kPearlPanel.zakatDue()), "70");
  form.click("Option7");
  EXPECT_FALSE(form.isVisible("Frame9"));
  form.click("Option10");
  form.click("Command13");
  EXPECT_EQ(form.text("Text64"), "0");

  const auto& order = form.window().tabOrder;
  const auto at = [&](std::string_view name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  EXPECT_LT(at("Option7"), at("Text63"));
  EXPECT_LT(at("Option10"), at("Command7"));
  EXPECT_TRUE(sink.messages().empty());
}

}  // namespace
}  // namespace mirvalen
