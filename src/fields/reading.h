#pragma once

#include <cmath>
#include <functional>
#include <optional>

namespace mirvalen {

// A number read from a field, or the failure of that reading. Arithmetic on a failed reading,
// or arithmetic whose result is not finite, fails too, so that a handler's step reads like
// its formula and is dropped as a whole when any part of it fails.
class Reading {
 public:
  Reading() = default;
  Reading(double value) : value_(value) {}  // NOLINT: constants take part in formulas as they are
  Reading(std::optional<double> value) : value_(value) {}  // NOLINT

  bool ok() const { return value_.has_value(); }
  double value() const { return *value_; }

  // A test that fails to evaluate counts as not holding.
  bool isAbove(double bound) const { return ok() && *value_ > bound; }

  friend Reading operator+(Reading a, Reading b) { return Apply(a, b, std::plus<>{}); }
  friend Reading operator-(Reading a, Reading b) { return Apply(a, b, std::minus<>{}); }
  friend Reading operator*(Reading a, Reading b) { return Apply(a, b, std::multiplies<>{}); }
  friend Reading operator/(Reading a, Reading b) { return Apply(a, b, std::divides<>{}); }

 private:
  template <class Operation>
  static Reading Apply(Reading a, Reading b, Operation operation) {
    if (!a.ok() || !b.ok()) return {};
    const double result = operation(*a.value_, *b.value_);
    if (!std::isfinite(result)) return {};
    return Reading(result);
  }

  std::optional<double> value_;
};

}  // namespace mirvalen
