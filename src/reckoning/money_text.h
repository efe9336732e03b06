#pragma once

#include <string>
#include <string_view>

#include "fields/exact.h"

namespace mirvalen {

// What the summary writes for a sum too large for it to add to the cent.
inline constexpr std::string_view kTooLargeToAdd = "أكبر مما يستطيع البرنامج جمعه";

// A sum of money as the summary and its report write it: rounded to the cent, group separators
// and two decimals, "12,345.50"; never in exponent form.
std::string FormatMoney(const Exact& amount);

// A price as typed, to the last decimal given and at least to the cent: "70.12", "0.001".
std::string FormatPrice(const Exact& price);

// A rate as a percentage with the Arabic percent sign: 0.025 is "2.5٪".
std::string FormatRate(double rate);

}  // namespace mirvalen
