#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fields/form.h"

namespace mirvalen {

// Follows a form's focus requests, granted or refused, from the moment it is made.
class FocusRequests : public FormObserver {
 public:
  explicit FocusRequests(Form& form) : form_(form) { form_.addObserver(*this); }
  ~FocusRequests() override { form_.removeObserver(*this); }
  FocusRequests(const FocusRequests&) = delete;
  FocusRequests& operator=(const FocusRequests&) = delete;

  void focusAsked(std::string_view control) override { names_.emplace_back(control); }

  // The controls, in order.
  const std::vector<std::string>& names() const { return names_; }

 private:
  Form& form_;
  std::vector<std::string> names_;
};

}  // namespace mirvalen
