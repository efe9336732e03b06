#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirvalen {

// The README's rulings section stands between these two lines.
inline constexpr std::string_view kRulingsBegin =
    "<!-- The table below is written from src/rulings/questions.cpp by `make readme-rulings`. -->";
inline constexpr std::string_view kRulingsEnd = "<!-- End of the rulings table. -->";

// What the README holds between the markers; nullopt when it has no markers.
std::optional<std::string> RulingsSection(std::string_view readme);

// The README with the table of rulings written between its markers; nullopt when it has none.
std::optional<std::string> WithRulingsSection(std::string_view readme);

}  // namespace mirvalen
