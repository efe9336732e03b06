#pragma once

#include <span>
#include <string_view>

#include "fields/control.h"
#include "fields/form.h"
#include "panels/livestock_schedule.h"

namespace mirvalen {

// Zakat on camels, cattle and sheep, counted by head: what is due in words, the exempt band the
// count lies in, and, when the user gives a price per head of each class due, its value.
class LivestockPanel {
 public:
  // One kind of animal: its count, what it owes, the band, and a price for each class due.
  struct Row {
    Livestock kind;
    std::string_view count;
    std::string_view due;
    std::string_view value;
    std::string_view band;
    // The caption naming a class due and the price per head of it; at most two classes at once.
    struct Price {
      std::string_view caption;
      std::string_view field;
    } prices[2];
  };

  static std::span<const ControlSpec> controls();
  explicit LivestockPanel(Form& form);

  void Text45_Change();
  void Text51_Change();
  void Text57_Change();
  void Text49_Change();
  void Text50_Change();
  void Text55_Change();
  void Text56_Change();
  void Text61_Change();
  void Text47_Change();
  void Text53_Change();
  void Text59_Change();
  void Option8_Click();
  void Option9_Click();
  void Command11_Click();

 private:
  void changeCount(const Row& row);
  void changePrice(const Row& row, std::string_view price);
  void chooseGrazing(std::string_view note);
  void writeDue(const Row& row);
  void showPrice(const Row::Price& price, const DueHeads* heads);
  void writeValue(const Row& row);
  void writeTotalValue();
  LivestockDue dueOf(const Row& row) const;

  Form& form_;
};

}  // namespace mirvalen
