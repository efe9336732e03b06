#include "reckoning/money_text.h"

#include "fields/number_text.h"

namespace mirvalen {

namespace {

constexpr std::string_view kPercentSign = "٪";

}  // namespace

std::string FormatMoney(const Exact& amount) {
  return FormatPrice(amount.cents());
}

std::string FormatPrice(const Exact& price) {
  if (price.tooLarge()) return std::string(kTooLargeToAdd);
  return price.text(2, true);
}

std::string FormatRate(double rate) {
  return FormatNumber(rate * 100).append(kPercentSign);
}

}  // namespace mirvalen
