// Checks the laws of the four number operations on every input libFuzzer makes up: the input
// is read as a text, and its first eight bytes as a double.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fields/exact.h"
#include "fields/number_text.h"

namespace mirvalen {
namespace {

// FormatNumber writes values above this as this value, since their 15-digit rounding lies
// beyond the double range.
constexpr double kLargestWritable = 1.79769313486231e308;

std::string Shown(std::string_view text) {
  std::string shown;
  for (const char c : text.substr(0, 200)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  if (text.size() > 200) shown += "... (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

std::string Shown(std::optional<double> reading) {
  if (!reading) return "fails";
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", *reading);
  return text;
}

[[noreturn]] void Broken(const char* law, std::string_view text, const std::string& detail = {}) {
  std::fprintf(stderr, "Broken law: %s\n  text: \"%s\"\n%s", law, Shown(text).c_str(),
               detail.c_str());
  std::abort();
}

void Expect(bool holds, const char* law, std::string_view text) {
  if (!holds) Broken(law, text);
}

// Both fail, or both give the same number (a zero's sign aside).
void ExpectSame(std::optional<double> got, std::optional<double> expected, const char* law,
                std::string_view text) {
  if (got == expected) return;
  Broken(law, text, "  got: " + Shown(got) + "\n  expected: " + Shown(expected) + "\n");
}

bool IsArabicDigit(unsigned char lead, unsigned char trail) {
  return (lead == 0xD9 && trail >= 0xA0 && trail <= 0xA9) ||
         (lead == 0xDB && trail >= 0xB0 && trail <= 0xB9);
}

// Every digit turned into the zero of its own script: the text keeps its form and its length,
// and no number in it can lie beyond the double range any more.
std::string WithZeroDigits(std::string_view text) {
  std::string zeroed(text);
  for (std::size_t i = 0; i < zeroed.size(); ++i) {
    const auto byte = static_cast<unsigned char>(zeroed[i]);
    if (byte >= '1' && byte <= '9') zeroed[i] = '0';
    if (i + 1 < zeroed.size() && IsArabicDigit(byte, static_cast<unsigned char>(zeroed[i + 1]))) {
      zeroed[i + 1] = static_cast<char>(byte == 0xD9 ? 0xA0 : 0xB0);
      ++i;
    }
  }
  return zeroed;
}

// A number text in the ASCII form that strtod reads: Arabic-Indic and Persian digits and the
// Arabic decimal separator in ASCII, group separators and blanks left out.
std::string ForStrtod(std::string_view numberText) {
  std::string ascii;
  for (std::size_t i = 0; i < numberText.size(); ++i) {
    const auto lead = static_cast<unsigned char>(numberText[i]);
    if (lead < 0x80) {
      if (lead != ',' && lead != ' ') ascii += numberText[i];
      continue;
    }
    if (++i == numberText.size()) break;
    const auto trail = static_cast<unsigned char>(numberText[i]);
    if (IsArabicDigit(lead, trail)) ascii += static_cast<char>('0' + (trail & 0x0F));
    if (lead == 0xD9 && trail == 0xAB) ascii += '.';
  }
  return ascii;
}

// What a number text denotes, by the C library's own reading (this program never sets the C
// locale): nothing when the value lies beyond the double range.
std::optional<double> ReferenceValue(std::string_view numberText) {
  const double value = std::strtod(ForStrtod(numberText).c_str(), nullptr);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

// The size of the digit or group separator at the start of a text whose digits are all zeros;
// 0 when it begins with neither.
std::size_t ZeroDigitSize(std::string_view zeroed) {
  if (zeroed.starts_with('0')) return 1;
  if (zeroed.starts_with("\xD9\xA0") || zeroed.starts_with("\xDB\xB0")) return 2;
  return 0;
}

std::size_t GroupSeparatorSize(std::string_view zeroed) {
  if (zeroed.starts_with(',')) return 1;
  if (zeroed.starts_with("\xD9\xAC")) return 2;
  return 0;
}

// Whether every group separator of a number text stands between groups of its whole part, with
// one to three digits before the first and exactly three after each.
bool GroupsWhereTheyBelong(std::string_view text) {
  const std::string zeroed = WithZeroDigits(text);
  std::string_view rest = zeroed;
  while (rest.starts_with(' ') || rest.starts_with('+') || rest.starts_with('-')) {
    rest.remove_prefix(1);
  }
  std::size_t groups = 0;
  std::size_t digits = 0;
  for (;;) {
    if (const std::size_t size = ZeroDigitSize(rest)) {
      ++digits;
      rest.remove_prefix(size);
      continue;
    }
    const std::size_t separator = GroupSeparatorSize(rest);
    const bool groupComplete = groups == 0 ? digits >= 1 && digits <= 3 : digits == 3;
    if (groups > 0 && !groupComplete) return false;
    if (separator == 0) break;
    if (!groupComplete) return false;
    ++groups;
    digits = 0;
    rest.remove_prefix(separator);
  }
  return rest.find(',') == std::string_view::npos &&
         rest.find("\xD9\xAC") == std::string_view::npos;
}

// The length of the longest start of the text that is a number text by its form, whatever its
// value, and that does not split a run of digits; 0 when the text does not begin with a number.
std::size_t LeadingNumberLength(std::string_view text) {
  const std::string zeroed = WithZeroDigits(text);
  // A number holds no character outside these, nor one of a script other than ASCII and Arabic.
  const std::size_t end = zeroed.find_first_not_of(" +-.,eE0\xD9\xDB\xA0\xAB\xAC\xB0");
  for (std::size_t length = std::min(end, zeroed.size()); length > 0; --length) {
    const std::string_view start = std::string_view(zeroed).substr(0, length);
    if (IsNumericText(start) && ZeroDigitSize(std::string_view(zeroed).substr(length)) == 0) {
      return length;
    }
  }
  return 0;
}

double RoundedToFifteenDigits(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", value);
  return std::strtod(text, nullptr);
}

void CheckReadings(std::string_view text) {
  const std::optional<double> strict = ParseStrict(text);
  Expect(IsNumericText(text) == strict.has_value(),
         "IsNumericText holds exactly when ParseStrict succeeds", text);
  if (IsNumericText(WithZeroDigits(text))) {
    ExpectSame(strict, ReferenceValue(text),
               "ParseStrict gives the value of a number text, failing only beyond the range", text);
    Expect(GroupsWhereTheyBelong(text),
           "A number text has group separators only between groups of three of its whole part",
           text);
  }
  const std::optional<double> leading = ParseLeading(text);
  const std::size_t length = LeadingNumberLength(text);
  if (length == 0) {
    ExpectSame(leading, 0.0, "ParseLeading gives 0 for a text that does not begin with a number",
               text);
    return;
  }
  // So ParseLeading fails only where the strict reading of its number fails: beyond the range.
  ExpectSame(leading, ParseStrict(text.substr(0, length)),
             "ParseLeading gives the strict reading of the number the text begins with", text);
  if (strict) ExpectSame(leading, strict, "ParseLeading agrees with ParseStrict", text);
}

// An unfinished text is one that a few more digits make a number, and it stands for the number
// at its start once it holds a digit.
void CheckEntry(std::string_view text) {
  const EntryState state = JudgeEntry(text);
  Expect((state == EntryState::Number) == IsNumericText(text),
         "JudgeEntry calls a text a number exactly when it is a number text", text);
  if (state != EntryState::Unfinished) return;
  Expect(IsNumericText(std::string(text) + "000") || IsNumericText(std::string(text) + "00") ||
             IsNumericText(std::string(text) + "0"),
         "An unfinished text becomes a number with more digits", text);
  const std::optional<double> soFar = NumberSoFar(text);
  if (soFar) {
    ExpectSame(soFar, ParseLeading(text), "An unfinished text stands for the number it begins with",
               text);
  }
}

// The exact reading takes the same texts as the strict one (and those beyond the double range,
// as too large or as zero), and denotes the same number as far as a double can tell; rounding it
// to the cent moves it by half a cent at most.
void CheckExact(std::string_view text) {
  const std::optional<Exact> exact = Exact::Read(text);
  Expect(exact.has_value() == NormalisedNumber(text).has_value(),
         "the exact reading takes exactly the number texts", text);
  const std::optional<double> strict = ParseStrict(text);
  if (strict)
    Expect(exact.has_value(), "the exact reading takes every text the strict one does", text);
  if (!strict || !exact || exact->tooLarge() || std::fabs(*strict) >= 1e30) return;
  const double written = std::strtod(exact->text(0, false).c_str(), nullptr);
  Expect(std::fabs(written - *strict) <= 1e-12 * std::fabs(*strict) + 1e-18,
         "the exact reading denotes the strict reading's number", text);
  const double cents = std::strtod(exact->cents().text(0, false).c_str(), nullptr);
  Expect(std::fabs(cents - written) <= 0.005 + 1e-12 * std::fabs(written),
         "rounding to the cent moves a number by half a cent at most", text);
}

void CheckWriting(double value) {
  if (!std::isfinite(value)) return;
  const std::string text = FormatNumber(value);
  const std::optional<double> rounded =
      RoundedToFifteenDigits(std::clamp(value, -kLargestWritable, kLargestWritable));
  Expect(IsNumericText(text), "FormatNumber writes a number text", text);
  ExpectSame(ParseStrict(text), rounded,
             "ParseStrict reads FormatNumber's text back as the value at 15 digits", text);
  ExpectSame(ParseLeading(text), rounded,
             "ParseLeading reads FormatNumber's text back as the value at 15 digits", text);
  Expect(!(text.starts_with('-') && ParseStrict(text) == 0.0), "FormatNumber never writes -0",
         text);
}

}  // namespace
}  // namespace mirvalen

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  mirvalen::CheckReadings(text);
  mirvalen::CheckEntry(text);
  mirvalen::CheckExact(text);
  if (const std::optional<double> read = mirvalen::ParseStrict(text)) mirvalen::CheckWriting(*read);
  if (size >= sizeof(double)) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    mirvalen::CheckWriting(value);
  }
  return 0;
}
