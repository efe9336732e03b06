#pragma once

#include <optional>

#include "reckoning/kind_entry.h"

namespace mirvalen {

// A figure as a panel writes it.
inline std::optional<Exact> X(const char* text) {
  return Exact::Read(text);
}

// A kind as the summary reads it from a panel showing the amount and the zakat at one rate.
inline KindEntry Kind(const char* name, NisabRule rule, const char* amount, double rate,
                      const char* zakat) {
  return {.name = name, .rule = rule, .amount = X(amount), .rates = {rate}, .zakat = X(zakat)};
}

}  // namespace mirvalen
