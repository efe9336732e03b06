#include "summary/nisab.h"

namespace mirvalen {

namespace {

std::optional<Nisab> MetalNisab(Reading price, double grams, NisabMetal metal) {
  const Reading value = price * grams;
  if (!price.isAbove(0) || !value.ok()) return std::nullopt;
  return Nisab{value.value(), metal, price.value()};
}

}  // namespace

std::optional<Nisab> ReckonNisab(Reading goldPrice, Reading silverPrice, NisabStandard standard) {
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
