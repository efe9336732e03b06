#pragma once

#include <array>
#include <string>
#include <string_view>

namespace mirvalen {

// A topic's text; topics 15, 17 and 18 are held in two parts, joined first then second when shown.
struct TopicText {
  std::string_view first;
  std::string_view second;  // empty for one-part topics
};

inline constexpr int kTopicCount = 19;

// Topic n (1..19) is kTopicTexts[n - 1]; topic 19 is the source text.
extern const std::array<TopicText, kTopicCount> kTopicTexts;

// Throws std::out_of_range for a topic outside 1..19.
std::string JoinedTopicText(int topic);

// The topic of 1..18 whose text is the longest, the one that runs furthest past its label; with
// `besides`, the longest of the others.
int LongestTopic(int besides = 0);

}  // namespace mirvalen
