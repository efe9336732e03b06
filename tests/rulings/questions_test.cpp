#include "rulings/questions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "rulings/readme_section.h"
#include "rulings/school.h"

namespace mirvalen {
namespace {

TEST(RulingsTable, GivesEverySchoolsAnswerWithItsSourceOrEveryBodysForAQuestionOfToday) {
  for (const QuestionRow& row : RulingsTable()) {
    SCOPED_TRACE(std::string(row.title));
    EXPECT_EQ(&RowOf(row.question), &row);
    if (row.bodies.empty()) {
      for (const SchoolAnswer& answer : row.answers) {
        EXPECT_FALSE(answer.view.empty());
        EXPECT_FALSE(answer.source.empty());
      }
    } else {
      EXPECT_TRUE(row.answers.front().view.empty());
      for (const BodyAnswer& body : row.bodies) EXPECT_FALSE(body.source.empty());
    }
  }
}

TEST(RulingsTable, ShowsInTheReadmeAsTheProgramHoldsIt) {
#ifdef MIRVALEN_README
  std::stringstream read;
  read << std::ifstream(MIRVALEN_README, std::ios::binary).rdbuf();
  const std::string readme = read.str();
  ASSERT_TRUE(RulingsSection(readme).has_value()) << "the README has lost its rulings markers";
  EXPECT_EQ(WithRulingsSection(readme), readme)
      << "the README's rulings table is not the program's: `make readme-rulings` writes it";
  for (const QuestionRow& row : RulingsTable()) {
    EXPECT_NE(RulingsSection(readme)->find(row.title), std::string::npos);
  }
#else
  GTEST_SKIP() << "the README is read where the source tree is at hand";
#endif
}

}  // namespace
}  // namespace mirvalen
