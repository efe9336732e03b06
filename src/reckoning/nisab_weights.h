#pragma once

namespace mirvalen {

// The nisab of each metal by weight, in grams of the pure metal: twenty mithqals of gold (Abu
// Dawud 1573) and five awqiya, two hundred dirhams, of silver (al-Bukhari 1447). The nisab window
// and the zakat summary both reckon with them.
inline constexpr int kGoldNisabGrams = 85;
inline constexpr int kSilverNisabGrams = 595;

}  // namespace mirvalen
