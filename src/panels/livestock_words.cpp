#include "panels/livestock_words.h"

#include <string_view>
#include <vector>

namespace mirvalen {

namespace {

struct ClassName {
  std::string_view one;
  std::string_view two;
  std::string_view few;      // the plural after three to ten
  std::string_view counted;  // the singular after eleven to ninety-nine
  std::string_view definite;
  bool masculine;
};

// In DueClass order.
constexpr ClassName kNames[] = {
    {"شاة", "شاتان", "شياه", "شاة", "الشاة", false},
    {"بنت مخاض", "بنتا مخاض", "بنات مخاض", "بنت مخاض", "بنت المخاض", false},
    {"بنت لبون", "بنتا لبون", "بنات لبون", "بنت لبون", "بنت اللبون", false},
    {"حقة", "حقتان", "حقاق", "حقة", "الحقة", false},
    {"جذعة", "جذعتان", "جذاع", "جذعة", "الجذعة", false},
    {"تبيع", "تبيعان", "أتبعة", "تبيعًا", "التبيع", true},
    {"مسنة", "مسنتان", "مسنات", "مسنة", "المسنة", false},
};

// Three to ten agree in reverse with the thing counted: ثلاث شياه, ثلاثة أتبعة.
constexpr std::string_view kBeforeFeminine[] = {"ثلاث", "أربع",  "خمس", "ست",
                                                "سبع",  "ثماني", "تسع", "عشر"};
constexpr std::string_view kBeforeMasculine[] = {"ثلاثة", "أربعة",  "خمسة", "ستة",
                                                 "سبعة",  "ثمانية", "تسعة", "عشرة"};

const ClassName& NameOf(DueClass kind) {
  return kNames[static_cast<int>(kind)];
}

// Up to ten in words; beyond, in figures with the noun that the last part of the number takes.
std::string HeadsWords(const DueHeads& heads) {
  const ClassName& name = NameOf(heads.kind);
  const std::int64_t n = heads.count;
  if (n == 1) return std::string(name.one);
  if (n == 2) return std::string(name.two);
  if (n <= 10) {
    const auto& numbers = name.masculine ? kBeforeMasculine : kBeforeFeminine;
    return std::string(numbers[n - 3]).append(" ").append(name.few);
  }
  const std::int64_t last = n % 100;
  std::string_view noun = name.one;
  if (last >= 3 && last <= 10) noun = name.few;
  if (last >= 11) noun = name.counted;
  return std::to_string(n).append(" ").append(noun);
}

std::string ListWords(const std::vector<DueHeads>& due) {
  std::string words;
  for (const DueHeads& heads : due) {
    if (!words.empty()) words.append(" و");
    words.append(HeadsWords(heads));
  }
  return words;
}

}  // namespace

std::string DueWords(const LivestockDue& due) {
  if (due.due.empty()) return std::string(kNothingDue);
  std::string words = ListWords(due.due);
  if (!due.alternative.empty()) words.append(" أو ").append(ListWords(due.alternative));
  return words;
}

std::string BandWords(const LivestockDue& due) {
  const std::string next = std::to_string(due.next);
  if (due.due.empty()) return "دون النصاب، وتجب عند " + next;
  return "الوقص " + std::to_string(due.from) + "–" + std::to_string(due.to) +
         "، ويزيد الواجب عند " + next;
}

std::string PriceCaption(DueClass kind) {
  return "سعر " + std::string(NameOf(kind).definite);
}

}  // namespace mirvalen
