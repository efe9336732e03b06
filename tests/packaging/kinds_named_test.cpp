#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "panels/catalogue.h"

namespace mirvalen {
namespace {

std::string FileText(const char* name) {
  std::ifstream file(std::string(MIRVALEN_PACKAGING_DIR) + "/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The line of the file that begins with the start, without it; empty when there is none.
std::string LineAfter(const std::string& text, const std::string& start) {
  const std::size_t at = text.find(start);
  if (at == std::string::npos) return {};
  const std::size_t from = at + start.size();
  return text.substr(from, text.find('\n', from) - from);
}

// What software centres and menus show of the program names every kind it calculates.
TEST(KindsNamedTest, AppStreamSummaryNamesEveryKindOfTheCatalogue) {
  const std::string summary = LineAfter(FileText("mirvalen.metainfo.xml.in"), "<summary>");
  ASSERT_FALSE(summary.empty());
  for (const PanelDescription* kind : KindsOfWealth().kinds) {
    EXPECT_NE(summary.find(kind->name), std::string::npos) << kind->name << " in " << summary;
  }
}

TEST(KindsNamedTest, ArabicTextsNameEveryKindOfTheCatalogue) {
  const std::string entry = FileText("mirvalen.desktop");
  const std::string metainfo = FileText("mirvalen.metainfo.xml.in");
  const std::string texts[] = {LineAfter(entry, "\nComment="),
                               LineAfter(metainfo, "<summary xml:lang=\"ar\">")};
  for (const std::string& text : texts) {
    ASSERT_FALSE(text.empty());
    for (const PanelDescription* kind : KindsOfWealth().kinds) {
      EXPECT_NE(text.find(kind->kindName), std::string::npos) << kind->name << " in " << text;
    }
  }
}

}  // namespace
}  // namespace mirvalen
