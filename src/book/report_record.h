#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "summary/report.h"

namespace mirvalen {

// A report as the book keeps it, so that a saved year shows and prints as it was, whatever a
// later version would compute from its entries.
std::string EncodeReport(const Report& report);
// nullopt when the text is not a report this version wrote or can read.
std::optional<Report> DecodeReport(std::string_view text);

}  // namespace mirvalen
