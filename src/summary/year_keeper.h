#pragma once

#include <string>

namespace mirvalen {

class Form4;

// Where the summary keeps the year the user saves: the household's zakat book.
class YearKeeper {
 public:
  virtual ~YearKeeper() = default;
  // Saves the year as the summary shows it, asking before it replaces one, and says what came
  // of it in a box of the summary's own.
  virtual void keepYear(Form4& summary) = 0;
  // A line for the summary when a member's zakat day has come with this year not saved; empty
  // when none has.
  virtual std::string reminder() const = 0;
};

}  // namespace mirvalen
