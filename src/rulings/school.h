#pragma once

#include <array>
#include <string_view>

namespace mirvalen {

// The four schools of law, in the order of their founders' deaths.
enum class School { Hanafi, Maliki, Shafii, Hanbali };

inline constexpr std::array<School, 4> kSchools = {School::Hanafi, School::Maliki, School::Shafii,
                                                   School::Hanbali};

// As the summary and the report name it: "الحنفية".
constexpr std::string_view SchoolName(School school) {
  switch (school) {
    case School::Hanafi:
      return "الحنفية";
    case School::Maliki:
      return "المالكية";
    case School::Shafii:
      return "الشافعية";
    case School::Hanbali:
      return "الحنابلة";
  }
  return {};
}

}  // namespace mirvalen
