#include "reckoning/nisab.h"

namespace mirvalen {

namespace {

std::optional<Nisab> MetalNisab(const std::optional<Exact>& price, int grams, NisabMetal metal) {
  if (!price || price->sign() <= 0) return std::nullopt;
  return Nisab{(*price * Exact::Whole(grams)).cents(), metal, *price};
}

}  // namespace

std::optional<Nisab> ReckonNisab(const std::optional<Exact>& goldPrice,
                                 const std::optional<Exact>& silverPrice, NisabStandard standard) {
  const std::optional<Nisab> gold = MetalNisab(goldPrice, kGoldNisabGrams, NisabMetal::Gold);
  const std::optional<Nisab> silver =
      MetalNisab(silverPrice, kSilverNisabGrams, NisabMetal::Silver);
  switch (standard) {
    case NisabStandard::Gold:
      return gold;
    case NisabStandard::Silver:
      return silver;
    case NisabStandard::Lower:
      break;
  }
  if (!gold) return silver;
  if (!silver) return gold;
  return silver->value < gold->value ? silver : gold;
}

}  // namespace mirvalen
