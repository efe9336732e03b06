#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mirvalen {

// The four operations through which every number of the program is read from a text and
// written back. All of them ignore the C locale, which the window toolkit sets at start-up.
// Arabic-Indic and Persian digits, with "٫" and "٬" as separators, read like 0-9, "." and ",".
// A group separator stands only between groups of the whole part: one to three digits before
// the first, exactly three after each ("12,345,678.5"); anywhere else it ends the number.

// True exactly when ParseStrict succeeds on the text.
bool IsNumericText(std::string_view text);

// Where a text typed into a field stands: a number text; an unfinished start that more typing
// can still make one (the empty text, "-", ".", "12,", "١٢٬", "1e"); or a text that no further
// typing can mend ("12a", "1 2", "--5").
enum class EntryState { Number, Unfinished, Invalid };
EntryState JudgeEntry(std::string_view text);

// The number an unfinished text stands for so far: "12," and "12,5" are 12, "1e" is 1, a blank
// or empty text is 0; nullopt while no digit has been typed ("-", ".").
std::optional<double> NumberSoFar(std::string_view text);

// A count: a number text of a whole number from 0 to most.
bool IsWholeCount(std::string_view text, double most);

// A number text in plain ASCII, as a reading of it sees it: an optional "-", digits with an
// optional ".", and an optional "e" with an optional "-" and digits; no blanks, "+" or group
// separators ("-12345.5e-3"). Nullopt when the text is not a number text; a value beyond the
// double range is written all the same.
std::optional<std::string> NormalisedNumber(std::string_view text);

// The number a whole number text denotes; nullopt when the text is not a number text or its
// value lies beyond the double range. A value too small for a double reads as zero.
std::optional<double> ParseStrict(std::string_view text);

// The number at the start of the text, 0 when the text does not begin with one; nullopt only
// when that number lies beyond the double range. It never splits a run of digits: "1,5" and
// "1,2345" read as 1, and every text ParseStrict takes reads the same here.
std::optional<double> ParseLeading(std::string_view text);

// The value with at most 15 significant digits, plain from 1e-5 up to below 1e15 and in
// exponent form ("1.5E+15") outside that; never "-0". Both readings read the result back.
std::string FormatNumber(double value);

// FormatNumber's text in a buffer of its own, so that writing a result into a field allocates
// nothing. Its longest form ("-0.0000" and 15 digits) has 22 characters.
class NumberText {
 public:
  void Put(char c) { chars_[size_++] = c; }
  void Put(std::string_view text) {
    for (const char c : text) Put(c);
  }
  void PutZeros(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Put('0');
  }
  void PutNumber(int number);
  std::string_view View() const { return {chars_.data(), size_}; }

 private:
  std::array<char, 32> chars_;
  std::size_t size_ = 0;
};

NumberText FormatNumberText(double value);

}  // namespace mirvalen
