#include "fields/exact.h"

#include <algorithm>
#include <cstdint>

#include "fields/number_text.h"

namespace mirvalen {

namespace {

__extension__ using Units = __int128;

constexpr int kMostDecimals = 18;
constexpr int kMostDigits = 36;  // of the units: below 10^36, far inside the 128-bit range

constexpr Units PowerOfTen(int exponent) {
  Units power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

constexpr Units kLimit = PowerOfTen(kMostDigits);

Units Magnitude(Units units) {
  return units < 0 ? -units : units;
}

// Units scaled up by 10^by; nullopt past the limit.
std::optional<Units> ScaledUp(Units units, int by) {
  if (units == 0) return units;
  if (by > kMostDigits || Magnitude(units) >= kLimit / PowerOfTen(by)) return std::nullopt;
  return units * PowerOfTen(by);
}

}  // namespace

Exact Exact::Make(Units units, int scale) {
  if (scale > kMostDecimals) {
    units /= PowerOfTen(scale - kMostDecimals);  // cut toward zero
    scale = kMostDecimals;
  }
  // Trailing zeros of the decimals carry nothing and would only narrow later products.
  while (scale > 0 && units % 10 == 0) {
    units /= 10;
    --scale;
  }
  if (Magnitude(units) >= kLimit) return TooLarge();
  return Exact(units, scale);
}

Exact Exact::Whole(long long value) {
  return Make(value, 0);
}

Exact Exact::TooLarge() {
  Exact exact;
  exact.tooLarge_ = true;
  return exact;
}

std::optional<Exact> Exact::Read(std::string_view text) {
  const std::optional<std::string> normalised = NormalisedNumber(text);
  if (!normalised) return std::nullopt;
  std::string_view number = *normalised;
  const bool negative = number.front() == '-';
  if (negative) number.remove_prefix(1);
  const std::size_t mark = number.find('e');
  std::int64_t exponent = 0;
  if (mark != std::string_view::npos) {
    std::string_view power = number.substr(mark + 1);
    const bool below = power.front() == '-';
    if (below) power.remove_prefix(1);
    for (const char digit : power)
      exponent = std::min<std::int64_t>(exponent * 10 + (digit - '0'), 1'000'000);
    if (below) exponent = -exponent;
    number = number.substr(0, mark);
  }
  // The digits alone, and how many of them stand after the point once the exponent is applied.
  std::string digits;
  std::int64_t decimals = -exponent;
  const std::size_t point = number.find('.');
  if (point != std::string_view::npos) {
    decimals += static_cast<std::int64_t>(number.size() - point - 1);
  }
  for (const char c : number) {
    if (c != '.') digits += c;
  }
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) return Exact();
  // Zeros ending the decimals carry nothing: "45000….00" is as many digits as "45000…".
  while (decimals > 0 && digits.back() == '0') {
    digits.pop_back();
    --decimals;
  }
  // Decimals past the 18th are cut; a value whose whole part has too many digits is too large.
  if (decimals > kMostDecimals) {
    const std::int64_t cut = decimals - kMostDecimals;
    if (cut >= static_cast<std::int64_t>(digits.size())) return Exact();
    digits.resize(digits.size() - static_cast<std::size_t>(cut));
    decimals = kMostDecimals;
  }
  if (static_cast<std::int64_t>(digits.size()) - std::min<std::int64_t>(decimals, 0) >
      kMostDigits) {
    return TooLarge();
  }
  Units units = 0;
  for (const char digit : digits) units = units * 10 + (digit - '0');
  if (decimals < 0) units *= PowerOfTen(static_cast<int>(-decimals));
  return Make(negative ? -units : units, static_cast<int>(std::max<std::int64_t>(decimals, 0)));
}

int Exact::sign() const {
  if (tooLarge_) return 1;
  return units_ > 0 ? 1 : units_ < 0 ? -1 : 0;
}

Exact Exact::cents() const {
  if (tooLarge_ || scale_ <= 2) return *this;
  const Units step = PowerOfTen(scale_ - 2);
  Units whole = units_ / step;
  const Units rest = Magnitude(units_ % step);
  if (rest * 2 >= step) whole += units_ < 0 ? -1 : 1;
  return Make(whole, 2);
}

Exact Exact::dividedBy(int divisor) const {
  if (tooLarge_) return *this;
  const std::optional<Units> wide = ScaledUp(units_, kMostDecimals - scale_);
  if (!wide) return TooLarge();
  return Make(*wide / divisor, kMostDecimals);
}

Exact Exact::dividedBy(const Exact& divisor) const {
  if (tooLarge_ || divisor.tooLarge_ || divisor.units_ == 0) return TooLarge();
  // units / 10^scale over d / 10^s is units * 10^(s - scale + decimals) / d in 10^-decimals.
  for (int decimals = kMostDecimals; decimals >= 0; --decimals) {
    const int by = divisor.scale_ - scale_ + decimals;
    if (by < 0) return Make(units_ / PowerOfTen(-by) / divisor.units_, decimals);
    if (const std::optional<Units> wide = ScaledUp(units_, by)) {
      return Make(*wide / divisor.units_, decimals);
    }
  }
  return TooLarge();
}

Exact operator+(const Exact& a, const Exact& b) {
  if (a.tooLarge_ || b.tooLarge_) return Exact::TooLarge();
  const int scale = std::max(a.scale_, b.scale_);
  const std::optional<Exact::Units> left = ScaledUp(a.units_, scale - a.scale_);
  const std::optional<Exact::Units> right = ScaledUp(b.units_, scale - b.scale_);
  if (!left || !right) return Exact::TooLarge();
  return Exact::Make(*left + *right, scale);
}

Exact operator-(const Exact& a, const Exact& b) {
  if (b.tooLarge_) return Exact::TooLarge();
  return a + Exact::Make(-b.units_, b.scale_);
}

Exact operator*(const Exact& a, const Exact& b) {
  if (a.tooLarge_ || b.tooLarge_) return Exact::TooLarge();
  Exact::Units product = 0;
  if (__builtin_mul_overflow(a.units_, b.units_, &product)) return Exact::TooLarge();
  return Exact::Make(product, a.scale_ + b.scale_);
}

std::strong_ordering operator<=>(const Exact& a, const Exact& b) {
  if (a.tooLarge_ || b.tooLarge_) return a.tooLarge_ <=> b.tooLarge_;
  const int scale = std::max(a.scale_, b.scale_);
  const std::optional<Exact::Units> left = ScaledUp(a.units_, scale - a.scale_);
  const std::optional<Exact::Units> right = ScaledUp(b.units_, scale - b.scale_);
  if (left && right) return *left <=> *right;
  // Only a value far larger than the other cannot be brought to its scale.
  return left ? 0 <=> b.units_ : a.units_ <=> 0;
}

std::string Exact::text(int minDecimals, bool grouped) const {
  if (tooLarge_) return {};
  std::string digits;
  for (Units rest = Magnitude(units_);
       rest > 0 || digits.size() <= static_cast<std::size_t>(scale_); rest /= 10) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
  }
  const std::size_t whole = digits.size() - static_cast<std::size_t>(scale_);
  std::string text = units_ < 0 ? "-" : "";
  for (std::size_t i = 0; i < whole; ++i) {
    if (grouped && i > 0 && (whole - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  std::string decimals = digits.substr(whole);
  if (decimals.size() < static_cast<std::size_t>(minDecimals)) {
    decimals.append(static_cast<std::size_t>(minDecimals) - decimals.size(), '0');
  }
  if (!decimals.empty()) text.append(".").append(decimals);
  return text;
}

}  // namespace mirvalen
