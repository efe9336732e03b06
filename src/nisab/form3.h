#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "fields/form.h"
#include "fields/platform.h"
#include "fields/reading.h"

namespace mirvalen {

inline constexpr std::string_view kImplausibleInputMessage =
    "عفواً .. يجب أن تكون أكثر جدية وتدخل قيماً معقولة!";

// The price of a gram of gold and of silver as typed; empty where none was given.
struct GramPrices {
  std::string gold;
  std::string silver;
};

// True for a price that can give a nisab: a number above zero.
bool IsGivenPrice(std::string_view text);

// The nisab window: turns the day's gold and silver prices into the nisab.
class Form3 : public Form {
 public:
  // Loads the window: layout texts, no handler runs, then Form_Load.
  Form3(MessageSink& sink, Platform& platform);

  void Form_Load();
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Text1_Change();
  void Text5_Change();
  void Text2_Change();

  // The prices typed, each metal's from the method shown first; empty where none is given.
  GramPrices typedPrices() const;
  // Puts prices given elsewhere into every price field of their metal that has none of its own.
  void offerPrices(const GramPrices& prices);

 private:
  void showMethod(std::string_view frame);
  void computeSinglePrice(std::string_view price, std::string_view nisab, double grams);
  Reading givenPrice(std::string_view price) const;
  Reading preciseNisab() const;
  void rejectImplausibleInput(std::string_view nisab,
                              std::initializer_list<std::string_view> prices);

  Platform& platform_;
};

}  // namespace mirvalen
