#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace mirvalen {

// An exact decimal, for the sums that must come out to the cent: a whole count of units of
// 10^-scale, read from a number text digit by digit and never through a binary double. A value
// whose digits do not fit (beyond about 10^36), or a sum or product that would not, is too
// large: it stays so through every operation and compares above every other value.
class Exact {
 public:
  Exact() = default;
  static Exact Whole(long long value);
  static Exact TooLarge();
  // The number a number text denotes, as the fields read it ("١٢٬٥٠٠٫٧٥", "1.5E+15"); nullopt
  // when the text is not one. Decimals beyond the 18th are dropped, which never moves a value
  // across a half cent, so rounding to the cent stays exact.
  static std::optional<Exact> Read(std::string_view text);

  bool tooLarge() const { return tooLarge_; }
  int sign() const;

  // Rounded to the cent, a half cent away from zero: 2.505 is 2.51 and -2.505 is -2.51.
  Exact cents() const;
  // Divided by a whole number, cut after the 18th decimal.
  Exact dividedBy(int divisor) const;
  // Divided by another value, cut after as many decimals as the digits allow, up to 18; too
  // large when the divisor is zero.
  Exact dividedBy(const Exact& divisor) const;

  friend Exact operator+(const Exact& a, const Exact& b);
  friend Exact operator-(const Exact& a, const Exact& b);
  friend Exact operator*(const Exact& a, const Exact& b);
  friend std::strong_ordering operator<=>(const Exact& a, const Exact& b);
  friend bool operator==(const Exact& a, const Exact& b) { return (a <=> b) == 0; }

  // The value in plain digits, the whole part grouped by threes with "," when asked, with at
  // least minDecimals decimals and every further one it holds: "12,345.50", "0.001".
  std::string text(int minDecimals, bool grouped) const;

 private:
  __extension__ using Units = __int128;
  Exact(Units units, int scale) : units_(units), scale_(scale) {}
  static Exact Make(Units units, int scale);

  Units units_ = 0;
  int scale_ = 0;
  bool tooLarge_ = false;
};

}  // namespace mirvalen
