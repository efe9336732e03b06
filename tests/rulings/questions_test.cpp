#include "rulings/questions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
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

// A statement of the table as the schools' books make it: a school's answer, or the row's note
// when no school is named.
struct Stated {
  const char* name;
  Question question;
  std::optional<School> school;
  const char* fragment;
  const char* source;
};

class RulingsTableStates : public testing::TestWithParam<Stated> {};

TEST_P(RulingsTableStates, TheRulingAsItsSourceDoes) {
  const Stated& s = GetParam();
  const QuestionRow& row = RowOf(s.question);
  const std::string_view text =
      s.school ? row.answers[static_cast<std::size_t>(*s.school)].view : row.note;
  EXPECT_NE(text.find(s.fragment), std::string_view::npos)
      << row.title << " lacks: " << s.fragment << " (" << s.source << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Mended, RulingsTableStates,
    testing::Values(Stated{"FedHerdsLoseZakatAfterAboutThreeDaysForTheShafiis",
                           Question::FedLivestock, School::Shafii,
                           "قدرا لا تعيش بدونه إلا بضرر بين، نحو ثلاثة أيام",
                           "al-Nawawi, Minhaj al-Talibin; Mughni al-Muhtaj 1/380"},
                    Stated{"FedHerdsLoseZakatAtHalfTheYearForTheHanafis", Question::FedLivestock,
                           School::Hanafi, "نصف الحول أو أكثر", "al-Mawsili, al-Ikhtiyar 1/138"},
                    Stated{"AbuHanifasStepsOverTheNisab", Question::GoldWithSilver, std::nullopt,
                           "درهم في كل أربعين درهما وقيراطان في كل أربعة مثاقيل",
                           "al-Hidaya, fasl fi al-fidda; al-Mabsut 2/189"},
                    Stated{"TheProgramTakesAQuarterOfATenthOfTheWhole", Question::GoldWithSilver,
                           std::nullopt, "ويأخذ البرنامج ربع العشر من الجملة كلها",
                           "the program's own reckoning"}),
    [](const testing::TestParamInfo<Stated>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirvalen
