#include "panels/catalogue.h"

#include "panels/cash_panel.h"
#include "panels/crops_panel.h"
#include "panels/fitr_panel.h"
#include "panels/gold_panel.h"
#include "panels/investment_panel.h"
#include "panels/livestock_panel.h"
#include "panels/rikaz_panel.h"
#include "panels/silver_panel.h"

namespace mirvalen {

namespace {

constexpr const PanelDescription* kKinds[] = {
    &kGoldPanel,       &kSilverPanel, &kCashPanel,      &kCropsPanel,
    &kInvestmentPanel, &kRikazPanel,  &kLivestockPanel, &kFitrPanel,
};

}  // namespace

Catalogue KindsOfWealth() {
  return {.kinds = kKinds, .start = &kSilverPanel};
}

}  // namespace mirvalen
