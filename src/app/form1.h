#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/form.h"
#include "fields/platform.h"
#include "panels/catalogue.h"

namespace mirvalen {

inline constexpr std::string_view kSecondCopyMessage =
    "عفواً .. لا يمكن تشغيل أكثر من نسخة من البرنامج!";
inline constexpr std::string_view kExitQuestion = "هل ترغب في الخروج من البرنامج ؟";
inline constexpr std::string_view kAboutTitle = "حول البرنامج";
// The main window's client area, in twips, with the kind selector holding up to seven options;
// each option beyond them makes the selector, and so the window, one pitch taller.
inline constexpr int kMainWindowWidth = 7590;
inline constexpr int kMainWindowHeight = 5415;
inline constexpr int kOptionPitch = 360;

// What the main window is made of, put together from the catalogue before the window itself.
class MainWindowParts {
 protected:
  explicit MainWindowParts(Catalogue catalogue);

  Catalogue catalogue_;
  WindowSpec layout_;
  // The kind selector and the command bar, placed for the catalogue's number of kinds.
  std::vector<ControlSpec> selector_;
  std::vector<ControlSpec> options_;
  std::vector<ControlSpec> commandBar_;
  std::vector<std::span<const ControlSpec>> tables_;
  std::vector<std::string_view> tabOrder_;
  // The order in which an option shows and hides the panels: the one opened on first.
  std::vector<const PanelDescription*> panelOrder_;
};

// The main window: the banner, the kind selector with a panel for each kind of wealth in the
// catalogue, and the command bar.
class Form1 : private MainWindowParts, public Form {
 public:
  // Loads the window: layout texts, no handler runs, then Form_Load.
  Form1(MessageSink& sink, Platform& platform, Catalogue catalogue = KindsOfWealth());

  void Form_Load();
  // Option1_Click, Option2_Click, ...: the kind's place in the selector, from 1.
  void Option_Click(int kind);
  void Command7_Click();
  void Command8_Click();
  void Command12_Click();
  void Command14_Click();
  void Command9_Click();
  void Command10_Click();
  bool Form_QueryUnload() override;
  // Whether the user has typed anything in any panel: a field that no longer shows its layout text.
  bool hasEntries() const;

  static std::string AboutText();

  // The kinds of wealth the window was built from, in the selector's order.
  const Catalogue& catalogue() const { return catalogue_; }

 private:
  void showPanelOf(const PanelDescription* kind);

  Platform& platform_;
  std::vector<std::unique_ptr<PanelHandlers>> panels_;
};

}  // namespace mirvalen
