#include "panels/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "fields/recording_platform.h"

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
  std::vector<std::string> read;
  for (const PanelDescription* kind : KindsOfWealth().kinds) {
    read.push_back(form.text(kind->total()) + " " + form.text(kind->zakatDue()));
  }
  EXPECT_EQ(read,
            (std::vector<std::string>{"400 10", "200 5", "1000 25", "500 50", "800 20", "50 10"}));
}

}  // namespace
}  // namespace mirvalen
