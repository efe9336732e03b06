#pragma once

#include <string>
#include <string_view>

#include "fields/form.h"
#include "fields/platform.h"
#include "panels/cash_panel.h"
#include "panels/crops_panel.h"
#include "panels/gold_panel.h"
#include "panels/investment_panel.h"
#include "panels/rikaz_panel.h"
#include "panels/silver_panel.h"

namespace mirvalen {

inline constexpr std::string_view kSecondCopyMessage =
    "عفواً .. لا يمكن تشغيل أكثر من نسخة من البرنامج!";
inline constexpr std::string_view kExitQuestion = "هل ترغب في الخروج من البرنامج ؟";
inline constexpr std::string_view kAboutTitle = "حول البرنامج";

// The main window: the banner, the kind selector with its six panels, and the command bar.
class Form1 : public Form {
 public:
  // Loads the window: layout texts, no handler runs, then Form_Load.
  Form1(MessageSink& sink, Platform& platform);

  void Form_Load();
  void Option_Click(int kind);  // Option1_Click to Option6_Click
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();

  static std::string AboutText();

 private:
  Platform& platform_;
  GoldPanel gold_;
  SilverPanel silver_;
  CashPanel cash_;
  CropsPanel crops_;
  InvestmentPanel investment_;
  RikazPanel rikaz_;
};

}  // namespace mirvalen
