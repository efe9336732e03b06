#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace mirvalen {

// The disputed questions that change a figure of the summary, in the order the summary lists
// them.
enum class Question {
  GoldWithSilver,
  WornJewellery,
  Debts,
  CropsNisab,
  Rikaz,
  Minerals,
  CamelsPast120,
  FedLivestock,
  MixedHerds,
  MoneyNisabBasis,
};

// A school's answer, as its later books rely on it, and where they say it.
struct SchoolAnswer {
  std::string_view view;    // in Arabic, in a line
  std::string_view source;  // book, volume and page, or hadith number
};

// An answer given by a body of scholars rather than a school, to a question of today.
struct BodyAnswer {
  std::string_view body;
  std::string_view view;
  std::string_view source;
};

struct QuestionRow {
  Question question;
  std::string_view title;               // in Arabic
  std::array<SchoolAnswer, 4> answers;  // in the order of kSchools; empty for a question of today
  std::string_view note;                // a second relied-upon view, and how the program reckons it
  std::span<const BodyAnswer> bodies = {};
};

// Every question with every school's answer and its source.
std::span<const QuestionRow> RulingsTable();

const QuestionRow& RowOf(Question question);

// The table as the README shows it, in Markdown.
std::string RulingsMarkdown();

}  // namespace mirvalen
