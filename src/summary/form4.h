#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "fields/form.h"
#include "fields/platform.h"
#include "reckoning/kind_entry.h"
#include "reckoning/nisab.h"
#include "summary/report.h"
#include "summary/report_devices.h"
#include "summary/save_messages.h"
#include "summary/year_keeper.h"

namespace mirvalen {

inline constexpr std::string_view kCaratMessage =
    "اكتب عيار الحلي الملبوس عدداً أكبر من الصفر إلى 24.";
inline constexpr std::string_view kMoreWornThanHeldMessage =
    "الحلي الملبوس أكثر من الذهب الذي في لوحة الذهب. اكتب وزن الملبوس منه وحده، بعياره.";

// The prices, the debts, the harvest's weight and the standard of the summary window, kept while
// the program runs, so that the window opens again with them; nothing is written to disk.
struct KeptPrices {
  std::string gold{kZeroText};
  std::string silver{kZeroText};
  std::string debts{kZeroText};    // debts due now
  std::string cropsKg{kZeroText};  // the harvest's weight
  NisabStandard standard = NisabStandard::Lower;
  std::string wornJewellery{kZeroText};  // grams of gold worn as jewellery, at its carat
  std::string wornCarat{"24"};
  std::array<std::string, 3> partnerHeads{std::string(kZeroText), std::string(kZeroText),
                                          std::string(kZeroText)};
  RikazFind rikaz = RikazFind::TreasureOfGold;
  SummaryView view = SummaryView::Majority;
};

// The controls of a summary window: a row of the kinds table for each kind, so the table is
// built when the window is, before the form that holds it. A kind whose due is named in words,
// one item a herd, has a row tall enough for a line an item, so that its note is read whole.
class SummaryLayout {
 public:
  SummaryLayout(const KeptPrices& prices, const std::vector<KindEntry>& kinds);

 protected:
  std::deque<std::string>
      layoutTexts_;  // names and texts made for this window; a deque keeps them put
  std::vector<ControlSpec> layoutRows_;
  WindowSpec layoutWindow_;
  bool perPersonLine_ =
      false;  // summary.perPerson: what is due for persons, apart from the grand total
};

// The zakat summary: every kind of wealth read from its panel, the nisab from two prices, the
// verdict, the grand total, and the report to print, save as PDF or copy.
class Form4 : private SummaryLayout, public Form {
 public:
  // Loads the window with the kinds as they stand; the prices and the standard are the kept ones
  // and every change to them is kept. Without a keeper there is no book to save the year in.
  Form4(MessageSink& sink, Platform& platform, ReportDevices& devices, KeptPrices& prices,
        std::vector<KindEntry> kinds, YearKeeper* keeper = nullptr);

  void Form_Load();
  void onGoldPriceChange();
  void onSilverPriceChange();
  void onDebtsChange();
  void onCropsKgChange();
  void onGoldStandard();
  void onSilverStandard();
  void onLowerStandard();
  void onWornJewelleryChange();
  void onWornCaratChange();
  void Form_Leave();
  void onPartnerCamelsChange();
  void onPartnerCattleChange();
  void onPartnerSheepChange();
  void onTreasureOfGold();
  void onTreasureOfOther();
  void onMineOfGold();
  void onMineThatMelts();
  void onMineThatDoesNotMelt();
  void onTreasureOfSilver();
  void onMineOfSilver();
  void onMajorityView();
  void onHanafiView();
  void onMalikiView();
  void onShafiiView();
  void onHanbaliView();
  void onComparisonView();
  void onPrint();
  void onSavePdf();
  void onCopy();
  void onClose();
  void onSaveInBook();

  // The options that stand for the kept choices: the standard, the find and the view.
  static std::array<std::string_view, 3> ChosenOptions(const KeptPrices& kept);
  // Keeps the choice an option stands for, as a click on it would; false when it stands for none.
  static bool KeepChoice(std::string_view option, KeptPrices& kept);

  const Report& report() const { return report_; }
  const SummaryDate& date() const { return date_; }
  // The text in a row and column of the kinds table: a row for each kind, then the debts.
  const std::string& kindsCell(std::size_t row, int column) const;
  // The text in a row and column of the comparison: a row for each kind due on wealth, the
  // debts and the total.
  const std::string& comparisonCell(std::size_t row, int column) const;

 private:
  void changePrice(std::string_view field, std::string& kept);
  void changeCount(std::string_view field, std::string& kept);
  DisputedEntries disputed() const;
  std::string totalLine() const;
  void choose(NisabStandard standard);
  void chooseFind(RikazFind find);
  void chooseView(SummaryView view);
  void refresh();
  void showView();

  Platform& platform_;
  ReportDevices& devices_;
  KeptPrices& prices_;
  std::vector<KindEntry> kinds_;
  YearKeeper* keeper_;
  SummaryDate date_;
  Report report_;
};

}  // namespace mirvalen
