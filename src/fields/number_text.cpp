#include "fields/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

namespace mirvalen {
namespace {

enum class Kind { kDigit, kPoint, kGroup, kExponent, kPlus, kMinus, kBlank, kOther, kEnd };

// One character of a text, with the ASCII character it stands for in a number.
struct Unit {
  Kind kind = Kind::kOther;
  char ascii = 0;
  std::size_t size = 1;
};

Unit AsciiUnit(char c) {
  if (c >= '0' && c <= '9') return {Kind::kDigit, c};
  switch (c) {
    case '.':
      return {Kind::kPoint, '.'};
    case ',':
      return {Kind::kGroup, ','};
    case 'e':
    case 'E':
      return {Kind::kExponent, 'e'};
    case '+':
      return {Kind::kPlus, '+'};
    case '-':
      return {Kind::kMinus, '-'};
    case ' ':
      return {Kind::kBlank, ' '};
    default:
      return {};
  }
}

// Arabic-Indic digits U+0660..U+0669 are D9 A0..A9 in UTF-8, Persian digits U+06F0..U+06F9
// are DB B0..B9, and the Arabic decimal and thousands separators are D9 AB and D9 AC.
Unit ArabicUnit(unsigned char lead, unsigned char trail) {
  if (lead == 0xD9 && trail >= 0xA0 && trail <= 0xA9) {
    return {Kind::kDigit, static_cast<char>('0' + (trail - 0xA0)), 2};
  }
  if (lead == 0xDB && trail >= 0xB0 && trail <= 0xB9) {
    return {Kind::kDigit, static_cast<char>('0' + (trail - 0xB0)), 2};
  }
  if (lead == 0xD9 && trail == 0xAB) return {Kind::kPoint, '.', 2};
  if (lead == 0xD9 && trail == 0xAC) return {Kind::kGroup, ',', 2};
  return {};
}

constexpr std::size_t kGroupDigits = 3;

Unit UnitAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return {Kind::kEnd, 0, 0};
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return AsciiUnit(text[pos]);
  if (pos + 1 == text.size()) return {};
  return ArabicUnit(lead, static_cast<unsigned char>(text[pos + 1]));
}

// Reads one number from the start of a text, as far as the grammar of number texts allows,
// and writes it in the plain ASCII form that std::from_chars takes: no blanks, no "+", no
// group separators, ASCII digits. Out must hold text.size() characters, which always suffices.
class Scanner {
 public:
  Scanner(std::string_view text, char* out) : text_(text), out_(out) {}

  void SkipBlanks() {
    while (Peek().kind == Kind::kBlank) pos_ += 1;
  }

  void ReadNumber() {
    ReadSign();
    ReadWholePart();
    ReadFraction();
    ReadExponent();
  }

  bool HasDigits() const { return mantissa_digits_ > 0; }
  bool AtEnd() const { return pos_ == text_.size(); }
  std::string_view Normalised() const { return {out_, length_}; }

 private:
  Unit Peek() const { return UnitAt(text_, pos_); }
  Unit After(const Unit& unit) const { return UnitAt(text_, pos_ + unit.size); }

  void Take(const Unit& unit) {
    out_[length_++] = unit.ascii;
    pos_ += unit.size;
  }

  void ReadSign() {
    const Unit sign = Peek();
    if (sign.kind == Kind::kMinus) Take(sign);
    if (sign.kind == Kind::kPlus) pos_ += sign.size;
  }

  std::size_t ReadDigits() {
    std::size_t count = 0;
    for (Unit unit = Peek(); unit.kind == Kind::kDigit; unit = Peek()) {
      Take(unit);
      ++count;
    }
    return count;
  }

  // A group separator belongs to the number only between groups in the usual places: one to
  // three digits before the first, exactly three after each. Any other one ends the number, so
  // "1,5" is never read as 15.
  void ReadWholePart() {
    const std::size_t leading_group = ReadDigits();
    mantissa_digits_ += leading_group;
    if (leading_group == 0 || leading_group > kGroupDigits) return;
    while (AtGroup()) {
      pos_ += Peek().size;
      mantissa_digits_ += ReadDigits();
    }
  }

  // A group separator followed by exactly three digits.
  bool AtGroup() const {
    const Unit group = Peek();
    if (group.kind != Kind::kGroup) return false;
    std::size_t at = pos_ + group.size;
    for (std::size_t i = 0; i < kGroupDigits; ++i) {
      const Unit digit = UnitAt(text_, at);
      if (digit.kind != Kind::kDigit) return false;
      at += digit.size;
    }
    return UnitAt(text_, at).kind != Kind::kDigit;
  }

  void ReadFraction() {
    const Unit point = Peek();
    if (point.kind != Kind::kPoint) return;
    Take(point);
    mantissa_digits_ += ReadDigits();
  }

  // An exponent mark without digits after it (and its sign) is not part of the number.
  void ReadExponent() {
    const Unit mark = Peek();
    if (mark.kind != Kind::kExponent) return;
    const Unit sign = After(mark);
    const bool has_sign = sign.kind == Kind::kPlus || sign.kind == Kind::kMinus;
    const std::size_t digits_at = pos_ + mark.size + (has_sign ? sign.size : 0);
    if (UnitAt(text_, digits_at).kind != Kind::kDigit) return;
    Take(mark);
    if (sign.kind == Kind::kMinus) out_[length_++] = '-';
    pos_ = digits_at;
    ReadDigits();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  char* out_;
  std::size_t length_ = 0;
  std::size_t mantissa_digits_ = 0;
};

// Room for the normalised text: on the stack for every ordinary entry, on the heap beyond.
class NumberBuffer {
 public:
  explicit NumberBuffer(std::size_t size) {
    if (size > local_.size()) heap_ = std::make_unique_for_overwrite<char[]>(size);
  }

  char* data() { return heap_ ? heap_.get() : local_.data(); }

 private:
  std::array<char, 64> local_;
  std::unique_ptr<char[]> heap_;
};

// Capped so that adding a digit count of any text to it can never wrap around.
std::int64_t ExponentValue(std::string_view digits) {
  constexpr std::int64_t kCap = 1'000'000'000'000'000;
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  std::int64_t value = 0;
  for (const char digit : digits) value = std::min(value * 10 + (digit - '0'), kCap);
  return negative ? -value : value;
}

// Decimal exponent of the first significant digit of a normalised text: 1 for "12.5", -2 for
// "0.05". It tells an overflow (0 or more) from an underflow, which std::from_chars report alike.
std::int64_t LeadingExponent(std::string_view normalised) {
  const std::size_t mark = normalised.find('e');
  const std::string_view mantissa = normalised.substr(0, mark);
  const std::int64_t exponent =
      mark == std::string_view::npos ? 0 : ExponentValue(normalised.substr(mark + 1));
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return -1;  // a zero never overflows
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const auto place = first < point ? static_cast<std::int64_t>(point - first) - 1
                                   : -static_cast<std::int64_t>(first - point);
  return place + exponent;
}

std::optional<double> ToDouble(std::string_view normalised) {
  double value = 0;
  const char* end = normalised.data() + normalised.size();
  const std::errc error = std::from_chars(normalised.data(), end, value).ec;
  if (error == std::errc()) return value;
  if (error != std::errc::result_out_of_range || LeadingExponent(normalised) >= 0) {
    return std::nullopt;
  }
  return normalised.front() == '-' ? -0.0 : 0.0;
}

constexpr int kSignificantDigits = 15;

// Values above this would round, at 15 digits, to a text beyond the double range, which no
// reading takes back; they are written as this value instead.
constexpr double kLargestWritable = 1.79769313486231e308;

// Exponents of the first digit that are written without an exponent.
constexpr int kPlainFrom = -5;
constexpr int kPlainBelow = 15;

// A finite nonzero value rounded to 15 significant digits, without trailing zeros.
struct Decimal {
  bool negative = false;
  std::array<char, kSignificantDigits> digits{};
  std::size_t count = 0;
  int exponent = 0;  // of the first digit

  std::string_view Digits() const { return {digits.data(), count}; }
};

// std::to_chars rounds like printf's "%.14e" but ignores the C locale.
Decimal RoundToSignificantDigits(double value) {
  std::array<char, 32> chars;
  const char* end = std::to_chars(chars.data(), chars.data() + chars.size(), value,
                                  std::chars_format::scientific, kSignificantDigits - 1)
                        .ptr;
  std::string_view scientific(chars.data(), static_cast<std::size_t>(end - chars.data()));
  Decimal decimal;
  decimal.negative = scientific.front() == '-';
  if (decimal.negative) scientific.remove_prefix(1);
  const std::size_t mark = scientific.find('e');
  for (const char c : scientific.substr(0, mark)) {
    if (c != '.') decimal.digits[decimal.count++] = c;
  }
  while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') --decimal.count;
  std::string_view exponent = scientific.substr(mark + 1);
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
  return decimal;
}

void WritePlain(const Decimal& decimal, NumberText& text) {
  const std::string_view digits = decimal.Digits();
  if (decimal.exponent < 0) {
    text.Put("0.");
    text.PutZeros(static_cast<std::size_t>(-decimal.exponent - 1));
    text.Put(digits);
    return;
  }
  const auto whole = static_cast<std::size_t>(decimal.exponent) + 1;
  if (digits.size() <= whole) {
    text.Put(digits);
    text.PutZeros(whole - digits.size());
    return;
  }
  text.Put(digits.substr(0, whole));
  text.Put('.');
  text.Put(digits.substr(whole));
}

void WriteWithExponent(const Decimal& decimal, NumberText& text) {
  const std::string_view digits = decimal.Digits();
  text.Put(digits.front());
  if (digits.size() > 1) {
    text.Put('.');
    text.Put(digits.substr(1));
  }
  text.Put('E');
  text.Put(decimal.exponent < 0 ? '-' : '+');
  const int magnitude = std::abs(decimal.exponent);
  if (magnitude < 10) text.Put('0');
  text.PutNumber(magnitude);
}

// What use makes of the normalised form of a text that is a whole number text, with nothing
// before or after it but blanks; nullopt when the text is not one.
template <class Use>
auto WithWholeNumber(std::string_view text, Use use) -> decltype(use(std::string_view())) {
  NumberBuffer buffer(text.size());
  Scanner scanner(text, buffer.data());
  scanner.SkipBlanks();
  scanner.ReadNumber();
  scanner.SkipBlanks();
  if (!scanner.HasDigits() || !scanner.AtEnd()) return std::nullopt;
  return use(scanner.Normalised());
}

}  // namespace

bool IsNumericText(std::string_view text) {
  return ParseStrict(text).has_value();
}

std::optional<double> ParseStrict(std::string_view text) {
  return WithWholeNumber(text, ToDouble);
}

bool IsWholeCount(std::string_view text, double most) {
  const std::optional<double> count = ParseStrict(text);
  return count && *count >= 0 && *count <= most && std::floor(*count) == *count;
}

std::optional<std::string> NormalisedNumber(std::string_view text) {
  return WithWholeNumber(
      text, [](std::string_view normalised) { return std::optional<std::string>(normalised); });
}

// A start that a few more digits make a number is unfinished: three complete any group.
EntryState JudgeEntry(std::string_view text) {
  if (IsNumericText(text)) return EntryState::Number;
  std::string completed;
  completed.reserve(text.size() + 3);
  completed.assign(text);
  for (int digit = 0; digit < 3; ++digit) {
    completed.push_back('0');
    if (IsNumericText(completed)) return EntryState::Unfinished;
  }
  return EntryState::Invalid;
}

std::optional<double> NumberSoFar(std::string_view text) {
  NumberBuffer buffer(text.size());
  Scanner scanner(text, buffer.data());
  scanner.SkipBlanks();
  if (scanner.AtEnd()) return 0.0;
  scanner.ReadNumber();
  if (!scanner.HasDigits()) return std::nullopt;
  return ToDouble(scanner.Normalised());
}

std::optional<double> ParseLeading(std::string_view text) {
  NumberBuffer buffer(text.size());
  Scanner scanner(text, buffer.data());
  scanner.SkipBlanks();
  scanner.ReadNumber();
  if (!scanner.HasDigits()) return 0.0;
  return ToDouble(scanner.Normalised());
}

void NumberText::PutNumber(int number) {
  size_ = static_cast<std::size_t>(
      std::to_chars(chars_.data() + size_, chars_.data() + chars_.size(), number).ptr -
      chars_.data());
}

std::string FormatNumber(double value) {
  return std::string(FormatNumberText(value).View());
}

NumberText FormatNumberText(double value) {
  NumberText text;
  if (std::isnan(value)) {
    text.Put("nan");
    return text;
  }
  if (std::isinf(value)) {
    text.Put(value < 0 ? "-inf" : "inf");
    return text;
  }
  if (value == 0) {  // -0 as well
    text.Put('0');
    return text;
  }
  const Decimal decimal =
      RoundToSignificantDigits(std::clamp(value, -kLargestWritable, kLargestWritable));
  if (decimal.negative) text.Put('-');
  if (decimal.exponent >= kPlainFrom && decimal.exponent < kPlainBelow) {
    WritePlain(decimal, text);
  } else {
    WriteWithExponent(decimal, text);
  }
  return text;
}

}  // namespace mirvalen
