#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "reckoning/money_text.h"
#include "rulings/school_zakat.h"
#include "summary/kind_reading.h"
#include "summary/report.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

// Random households, each reckoned by every school and by the majority's view on both standards:
// more wealth never owes less, worn jewellery taken out never owes more, every row's zakat is its
// amount at its rate, and a school's view shows the figures its column of the comparison shows.
// MIRVALEN_HOUSEHOLDS sets how many (make fuzz runs many more).

const Exact kRate = *Exact::Read("0.025");

Exact Cents(std::mt19937_64& random, long long most) {
  return Exact::Whole(
             static_cast<long long>(random() % static_cast<unsigned long long>(most * 100)))
      .dividedBy(100);
}

bool OneIn(std::mt19937_64& random, int n) {
  return random() % static_cast<unsigned long long>(n) == 0;
}

struct GoldRow {
  int carats;
  Exact grams;
  Exact price;  // of a gram of this row
};

struct Household {
  std::vector<GoldRow> gold;
  Exact silverGrams, silverPrice;
  Exact cash, trade, crops, find;
  std::optional<Exact> cropsKg;
  Exact debts;
  DisputedEntries disputed;
  Exact goldPrice, silverPriceOfGram;
};

class Households : public ::testing::Test {
 protected:
  Households() {
    // The kinds as the summary reads them from the panels, to be filled in with figures.
    RecordingSink sink;
    RecordingPlatform platform;
    Form1 form{sink, platform};
    blank_ = ReadKinds(form, form.catalogue());
  }

  std::size_t index(std::string_view name) const {
    for (std::size_t i = 0; i < blank_.size(); ++i) {
      if (blank_[i].name == name) return i;
    }
    ADD_FAILURE() << "no kind " << name;
    return 0;
  }

  Household make(std::mt19937_64& random) const {
    Household h;
    h.goldPrice = Exact::Whole(200) + Cents(random, 200);
    h.silverPriceOfGram = Exact::Whole(2) + Cents(random, 4);
    for (int carats : {24, 21, 18}) {
      if (OneIn(random, 2)) continue;
      // Sold at about its pure content's price, a little above or below.
      const Exact price =
          (h.goldPrice * Exact::Whole(carats)).dividedBy(24) * Exact::Whole(90 + random() % 21);
      h.gold.push_back({carats, Cents(random, 150), price.dividedBy(100).cents()});
    }
    if (!OneIn(random, 3)) h.silverGrams = Cents(random, 1200);
    h.silverPrice = h.silverPriceOfGram;
    if (!OneIn(random, 3)) h.cash = Cents(random, 30000);
    if (OneIn(random, 3)) h.trade = Cents(random, 30000);
    if (OneIn(random, 3)) h.crops = Cents(random, 5000);
    if (OneIn(random, 2)) h.cropsKg = Cents(random, 1500);
    if (OneIn(random, 3)) h.find = Cents(random, 40000);
    if (OneIn(random, 3)) h.debts = Cents(random, 20000);
    if (OneIn(random, 3)) h.disputed.wornJewelleryGrams = Cents(random, 120);
    h.disputed.rikaz = static_cast<RikazFind>(random() % (static_cast<int>(kLastFind) + 1));
    return h;
  }

  std::vector<KindEntry> kinds(const Household& h) const {
    std::vector<KindEntry> kinds = blank_;
    const auto money = [](KindEntry& kind, const Exact& amount) {
      kind.amount = amount.cents();
      kind.zakat = (*kind.amount * kRate).cents();
    };
    KindEntry& gold = kinds[index("الذهب")];
    Exact amount, pure, mostly;
    for (const GoldRow& row : h.gold) {
      amount = amount + (row.grams * row.price).cents();
      pure = pure + (row.grams * Exact::Whole(row.carats)).dividedBy(24);
      mostly = mostly + row.grams;
    }
    money(gold, amount);
    gold.pureGrams = pure;
    gold.mostlyMetalGrams = mostly;
    KindEntry& silver = kinds[index("الفضة")];
    money(silver, h.silverGrams * h.silverPrice);
    silver.pureGrams = silver.mostlyMetalGrams = h.silverGrams;
    money(kinds[index("النقود")], h.cash);
    money(kinds[index("الاستثمار")], h.trade);
    KindEntry& crops = kinds[index("الزروع والثمار")];
    crops.amount = h.crops;
    crops.zakat = (h.crops * *Exact::Read("0.1")).cents();
    KindEntry& find = kinds[index("الركاز والمعدن")];
    find.amount = h.find;
    find.zakat = (h.find * *Exact::Read("0.2")).cents();
    return kinds;
  }

  SummaryInput input(const Household& h, const std::vector<KindEntry>& kinds,
                     NisabStandard standard, SummaryView view) const {
    return {.kinds = kinds,
            .goldPrice = h.goldPrice,
            .silverPrice = h.silverPriceOfGram,
            .standard = standard,
            .date = {{2026, 12, 13}, {1448, 6, 3}},
            .debts = h.debts,
            .cropsKg = h.cropsKg,
            .disputed = h.disputed,
            .view = view};
  }

  // Each school's total and the majority's, in that order.
  std::vector<Exact> totals(const Household& h, NisabStandard standard) const {
    const std::vector<KindEntry> held = kinds(h);
    DisputedEntries disputed = h.disputed;
    disputed.goldPrice = h.goldPrice;
    disputed.silverPrice = h.silverPriceOfGram;
    const Holdings holdings{.kinds = held,
                            .nisab = ReckonNisab(h.goldPrice, h.silverPriceOfGram, standard),
                            .debts = h.debts,
                            .cropsKg = h.cropsKg};
    std::vector<Exact> totals;
    for (School school : kSchools)
      totals.push_back(ZakatBySchool(holdings, disputed, school).total);
    const Report majority = MakeReport(input(h, held, standard, SummaryView::Majority));
    totals.push_back(Exact::Read(majority.grandTotal).value_or(Exact::TooLarge()));
    return totals;
  }

  static Household withMore(Household h, std::mt19937_64& random) {
    switch (random() % 4) {
      case 0:
        if (h.gold.empty()) h.gold.push_back({24, {}, h.goldPrice});
        {
          GoldRow& row = h.gold[random() % h.gold.size()];
          row.grams = row.grams + Cents(random, 30);
        }
        break;
      case 1:
        h.silverGrams = h.silverGrams + Cents(random, 300);
        break;
      case 2:
        h.cash = h.cash + Cents(random, 3000);
        break;
      default:
        h.trade = h.trade + Cents(random, 3000);
    }
    return h;
  }

  static std::string describe(const Household& h) {
    std::ostringstream text;
    for (const GoldRow& row : h.gold) {
      text << "gold " << row.carats << "k " << row.grams.text(0, false) << " g at "
           << row.price.text(2, false) << "; ";
    }
    text << "silver " << h.silverGrams.text(0, false) << " g; cash " << h.cash.text(2, false)
         << "; trade " << h.trade.text(2, false) << "; debts " << h.debts.text(2, false)
         << "; worn " << h.disputed.wornJewelleryGrams.text(0, false) << " g; prices "
         << h.goldPrice.text(2, false) << "/" << h.silverPriceOfGram.text(2, false);
    return text.str();
  }

  static int count() {
    const char* asked = std::getenv("MIRVALEN_HOUSEHOLDS");
    return asked ? std::atoi(asked) : 1500;
  }

  std::vector<KindEntry> blank_;
};

constexpr const char* kViews[] = {"Hanafi", "Maliki", "Shafi'i", "Hanbali", "majority"};
constexpr NisabStandard kStandards[] = {NisabStandard::Gold, NisabStandard::Silver,
                                        NisabStandard::Lower};

TEST_F(Households, MoreWealthNeverOwesLessInAnyView) {
  std::mt19937_64 random(20261213);
  for (int n = 0; n < count(); ++n) {
    const Household before = make(random);
    const Household after = withMore(before, random);
    for (NisabStandard standard : kStandards) {
      const std::vector<Exact> was = totals(before, standard);
      const std::vector<Exact> is = totals(after, standard);
      for (std::size_t v = 0; v < was.size(); ++v) {
        ASSERT_GE(is[v], was[v]) << kViews[v] << ", standard " << static_cast<int>(standard)
                                 << "\nbefore: " << describe(before)
                                 << "\nafter:  " << describe(after);
      }
    }
  }
}

TEST_F(Households, WornJewelleryTakenOutNeverOwesMore) {
  std::mt19937_64 random(1448);
  for (int n = 0; n < count(); ++n) {
    Household fewer = make(random);
    Household more = fewer;
    more.disputed.wornJewelleryGrams = fewer.disputed.wornJewelleryGrams + Cents(random, 40);
    for (NisabStandard standard : kStandards) {
      const std::vector<Exact> kept = totals(fewer, standard);
      const std::vector<Exact> out = totals(more, standard);
      for (std::size_t v = 0; v < kept.size(); ++v) {
        ASSERT_LE(out[v], kept[v]) << kViews[v] << "\n" << describe(more);
      }
    }
  }
}

TEST_F(Households, EveryRowIsItsAmountAtItsRateAndEachViewShowsItsColumn) {
  std::mt19937_64 random(595);
  for (int n = 0; n < count(); ++n) {
    const Household h = make(random);
    const std::vector<KindEntry> held = kinds(h);
    for (NisabStandard standard : kStandards) {
      const Report compared = MakeReport(input(h, held, standard, SummaryView::Comparison));
      for (std::size_t s = 0; s < kSchools.size(); ++s) {
        const Report view = MakeReport(input(h, held, standard, static_cast<SummaryView>(s + 1)));
        // The comparison's total line names each school's total.
        const std::string named = std::string(SchoolName(kSchools[s])) + " " + view.grandTotal;
        ASSERT_NE(compared.comparisonTotals.find(named), std::string::npos)
            << compared.comparisonTotals << "\n"
            << describe(h);
        for (std::size_t i = 0; i + 1 < view.rows.size(); ++i) {
          const ReportRow& row = view.rows[i];
          if (held[i].rule != NisabRule::Money) continue;
          const std::optional<Exact> amount = Exact::Read(row[1]);
          const std::optional<Exact> zakat = Exact::Read(row[3]);
          if (!amount || !zakat || zakat->sign() == 0) continue;
          ASSERT_EQ(*zakat, (*amount * kRate).cents())
              << kViews[s] << " " << row[0] << ": " << row[1] << " owes " << row[3] << "\n"
              << describe(h);
        }
      }
    }
  }
}

}  // namespace
}  // namespace mirvalen
