#include "rulings/readme_section.h"

#include "rulings/questions.h"

namespace mirvalen {

namespace {

struct Span {
  std::size_t from;  // just after the first marker's line
  std::size_t to;    // where the second marker starts
};

std::optional<Span> Between(std::string_view readme) {
  const std::size_t begin = readme.find(kRulingsBegin);
  if (begin == std::string_view::npos) return std::nullopt;
  const std::size_t from = readme.find('\n', begin);
  const std::size_t to = readme.find(kRulingsEnd, begin);
  if (from == std::string_view::npos || to == std::string_view::npos || to < from) {
    return std::nullopt;
  }
  return Span{from + 1, to};
}

}  // namespace

std::optional<std::string> RulingsSection(std::string_view readme) {
  const std::optional<Span> span = Between(readme);
  if (!span) return std::nullopt;
  return std::string(readme.substr(span->from, span->to - span->from));
}

std::optional<std::string> WithRulingsSection(std::string_view readme) {
  const std::optional<Span> span = Between(readme);
  if (!span) return std::nullopt;
  return std::string(readme.substr(0, span->from)) + "\n" + RulingsMarkdown() +
         std::string(readme.substr(span->to));
}

}  // namespace mirvalen
