#include "summary/money_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "fields/number_text.h"

namespace mirvalen {

namespace {

constexpr double kLargestGrouped = 1e15;
constexpr std::string_view kPercentSign = "٪";

}  // namespace

std::string FormatMoney(double amount) {
  if (!std::isfinite(amount) || std::fabs(amount) >= kLargestGrouped) return FormatNumber(amount);
  std::array<char, 32> buffer;
  const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(amount),
                                  std::chars_format::fixed, 2)
                        .ptr;
  const std::string_view digits(buffer.data(), end);
  const std::string_view whole = digits.substr(0, digits.size() - 3);
  std::string text;
  // A sum that rounds to nothing is written without a sign.
  if (amount < 0 && digits.find_first_not_of("0.") != std::string_view::npos) text += '-';
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) text += ',';
    text += whole[i];
  }
  text += digits.substr(digits.size() - 3);
  return text;
}

std::string FormatRate(double rate) {
  return FormatNumber(rate * 100).append(kPercentSign);
}

}  // namespace mirvalen
