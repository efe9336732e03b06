#pragma once

#include <cstdint>
#include <string>

#include "book/book.h"

namespace mirvalen::bench {

// A year as the summary saves one, with forty entries and a report of nine rows.
YearRecord AYear(std::int64_t member, int year);

// A household's book in the folder given, as large as asked: members, each with years saved
// and payments a year. The book itself makes the first member's first year; the rest are copies
// of that year's rows, written in one transaction, so that even a book of a million payments
// takes seconds to make.
void FillBook(const std::string& folder, int members, int years, int payments);

}  // namespace mirvalen::bench
