#pragma once

#include <string>

#include "panels/livestock_schedule.h"

namespace mirvalen {

inline constexpr std::string_view kNothingDue = "لا شيء";

// Each kind of animal as the panel and the summary name it, by Livestock.
inline constexpr std::string_view kHerdNames[] = {"الإبل", "البقر والجواميس", "الضأن والمعز"};

// What is due in words, as the books of fiqh name it: "حقة وبنتا لبون", "أربع شياه",
// "ثلاث مسنات أو أربعة أتبعة"; kNothingDue when nothing is.
std::string DueWords(const LivestockDue& due);

// The band the count lies in and the count at which more is due:
// "الوقص 40–120، ويزيد الواجب عند 121", or below the nisab "دون النصاب، وتجب عند 40".
std::string BandWords(const LivestockDue& due);

// The caption of a price per head of one class: "سعر الحقة".
std::string PriceCaption(DueClass kind);

}  // namespace mirvalen
