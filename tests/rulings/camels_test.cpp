#include "rulings/camels.h"

#include <gtest/gtest.h>

#include <string>

#include "panels/livestock_words.h"

namespace mirvalen {
namespace {

struct CamelsCase {
  const char* name;
  std::int64_t count;
  const char* hanafi;
  const char* maliki;
  const char* others;  // the Shafi'is and the Hanbalis
};

void PrintTo(const CamelsCase& c, std::ostream* out) {
  *out << c.name;
}

class CamelsPast120 : public ::testing::TestWithParam<CamelsCase> {};

TEST_P(CamelsPast120, AreCountedAsEachSchoolCountsThem) {
  const CamelsCase& c = GetParam();
  EXPECT_EQ(DueWords(CamelsDue(School::Hanafi, c.count)), c.hanafi);
  EXPECT_EQ(DueWords(CamelsDue(School::Maliki, c.count)), c.maliki);
  EXPECT_EQ(DueWords(CamelsDue(School::Shafii, c.count)), c.others);
  EXPECT_EQ(DueWords(CamelsDue(School::Hanbali, c.count)), c.others);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CamelsPast120,
    ::testing::Values(
        CamelsCase{"AllAgreeAt120", 120, "حقتان", "حقتان", "حقتان"},
        CamelsCase{"At121", 121, "حقتان", "حقتان أو ثلاث بنات لبون", "ثلاث بنات لبون"},
        CamelsCase{"At125", 125, "حقتان وشاة", "حقتان أو ثلاث بنات لبون", "ثلاث بنات لبون"},
        CamelsCase{"At129", 129, "حقتان وشاة", "حقتان أو ثلاث بنات لبون", "ثلاث بنات لبون"},
        CamelsCase{"At130", 130, "حقتان وشاتان", "حقة وبنتا لبون", "حقة وبنتا لبون"},
        CamelsCase{"At144", 144, "حقتان وأربع شياه", "حقتان وبنت لبون", "حقتان وبنت لبون"},
        CamelsCase{"At145", 145, "حقتان وبنت مخاض", "حقتان وبنت لبون", "حقتان وبنت لبون"},
        CamelsCase{"AllAgreeAt150", 150, "ثلاث حقاق", "ثلاث حقاق", "ثلاث حقاق"},
        CamelsCase{"At155", 155, "ثلاث حقاق وشاة", "ثلاث حقاق", "ثلاث حقاق"},
        CamelsCase{"At175", 175, "ثلاث حقاق وبنت مخاض", "حقة وثلاث بنات لبون",
                   "حقة وثلاث بنات لبون"},
        CamelsCase{"At186", 186, "ثلاث حقاق وبنت لبون", "حقتان وبنتا لبون", "حقتان وبنتا لبون"},
        CamelsCase{"At196", 196, "أربع حقاق", "ثلاث حقاق وبنت لبون", "ثلاث حقاق وبنت لبون"},
        CamelsCase{"At205", 205, "أربع حقاق وشاة", "أربع حقاق أو خمس بنات لبون",
                   "أربع حقاق أو خمس بنات لبون"},
        CamelsCase{"At246", 246, "خمس حقاق", "أربع حقاق وبنت لبون أو ست بنات لبون",
                   "أربع حقاق وبنت لبون أو ست بنات لبون"}));

}  // namespace
}  // namespace mirvalen
