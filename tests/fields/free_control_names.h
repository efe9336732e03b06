#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "fields/form.h"

namespace mirvalen {

// The names a control added to a window can take: for each kind's prefix ("Frame", "Label",
// "Text", "Option", "Command"), the numbers after the highest the window uses, handed out in turn.
class FreeControlNames {
 public:
  explicit FreeControlNames(const Form& form) {
    constexpr std::string_view kDigits = "0123456789";
    for (const ControlSpec* row : form.controls()) {
      const std::string_view name = row->name;
      const std::size_t number = name.find_first_of(kDigits);
      if (number == 0 || number == std::string_view::npos) continue;
      if (name.find_first_not_of(kDigits, number) != std::string_view::npos) continue;
      int& highest = highest_[std::string(name.substr(0, number))];
      highest = std::max(highest, std::stoi(std::string(name.substr(number))));
    }
  }

  std::string next(std::string_view prefix) {
    const auto found = highest_.try_emplace(std::string(prefix), 0).first;
    return found->first + std::to_string(++found->second);
  }

 private:
  std::map<std::string, int, std::less<>> highest_;
};

}  // namespace mirvalen
