#pragma once

#include <string>

namespace mirvalen {

// A sum of money as the summary and its report write it: group separators and two decimals,
// "12,345.50". Beyond 10^15 the cents mean nothing and the digits run on, so such a sum is
// written as FormatNumber writes it.
std::string FormatMoney(double amount);

// A rate as a percentage with the Arabic percent sign: 0.025 is "2.5٪".
std::string FormatRate(double rate);

}  // namespace mirvalen
