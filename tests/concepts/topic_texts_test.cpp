#include "concepts/topic_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mirvalen {
namespace {

// The label counts characters, so a length is the number of UTF-8 lead bytes, not of bytes.
int CodePoints(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool WithinFifteenPercent(int actual, int expected) {
  return std::abs(actual - expected) * 100 <= expected * 15;
}

enum class Piece { kFirst, kSecond, kJoined };

std::string PieceText(int topic, Piece piece) {
  const TopicText& text = kTopicTexts[topic - 1];
  switch (piece) {
    case Piece::kFirst:
      return std::string(text.first);
    case Piece::kSecond:
      return std::string(text.second);
    case Piece::kJoined:
      return JoinedTopicText(topic);
  }
  return {};
}

struct LengthCase {
  const char* name;
  int topic;
  Piece piece;
  int expected;
};

class TopicLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(TopicLengthTest, TextLengthIsWithinFifteenPercentOfTheTopicTable) {
  const LengthCase& c = GetParam();
  const int actual = CodePoints(PieceText(c.topic, c.piece));
  EXPECT_TRUE(WithinFifteenPercent(actual, c.expected))
      << "topic " << c.topic << " has " << actual << " characters, table says " << c.expected;
}

INSTANTIATE_TEST_SUITE_P(
    AllTopics, TopicLengthTest,
    testing::Values(LengthCase{"Definition", 1, Piece::kJoined, 395},
                    LengthCase{"Importance", 2, Piece::kJoined, 300},
                    LengthCase{"Wisdom", 3, Piece::kJoined, 827},
                    LengthCase{"Nisab", 4, Piece::kJoined, 710},
                    LengthCase{"GoldAndSilver", 5, Piece::kJoined, 263},
                    LengthCase{"Jewellery", 6, Piece::kJoined, 783},
                    LengthCase{"Articles", 7, Piece::kJoined, 432},
                    LengthCase{"PaperCurrencies", 8, Piece::kJoined, 265},
                    LengthCase{"RealEstate", 9, Piece::kJoined, 256},
                    LengthCase{"TradeGoods", 10, Piece::kJoined, 614},
                    LengthCase{"IndustrialWealth", 11, Piece::kJoined, 275},
                    LengthCase{"Debts", 12, Piece::kJoined, 449},
                    LengthCase{"ComputingZakat", 13, Piece::kJoined, 272},
                    LengthCase{"Pillars", 14, Piece::kJoined, 257},
                    LengthCase{"CropsFirstPart", 15, Piece::kFirst, 907},
                    LengthCase{"CropsSecondPart", 15, Piece::kSecond, 507},
                    LengthCase{"CropsJoined", 15, Piece::kJoined, 1414},
                    LengthCase{"RikazAndMinerals", 16, Piece::kJoined, 390},
                    LengthCase{"RecipientsFirstPart", 17, Piece::kFirst, 794},
                    LengthCase{"RecipientsSecondPart", 17, Piece::kSecond, 634},
                    LengthCase{"RecipientsJoined", 17, Piece::kJoined, 1428},
                    LengthCase{"QuestionsFirstPart", 18, Piece::kFirst, 773},
                    LengthCase{"QuestionsSecondPart", 18, Piece::kSecond, 555},
                    LengthCase{"QuestionsJoined", 18, Piece::kJoined, 1328},
                    LengthCase{"Source", 19, Piece::kJoined, 137}),
    [](const testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

struct ContentCase {
  const char* name;
  int topic;
  std::vector<std::string_view> required;
};

class TopicContentTest : public testing::TestWithParam<ContentCase> {};

TEST_P(TopicContentTest, TextStatesEveryFigureAndReferenceOfItsTopic) {
  const ContentCase& c = GetParam();
  const std::string text = JoinedTopicText(c.topic);
  for (std::string_view word : c.required) {
    EXPECT_NE(text.find(word), std::string::npos) << "topic " << c.topic << " lacks: " << word;
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllTopics, TopicContentTest,
    testing::Values(
        ContentCase{"Definition", 1, {"2.5%", "النصاب", "النماء والطهارة والبركة"}},
        ContentCase{"Importance",
                    2,
                    {"في مواضع كثيرة من القرآن", "البقرة", "277",
                     "وأقاموا الصلاة وآتوا الزكاة لهم أجرهم عند ربهم"}},
        ContentCase{"Wisdom",
                    3,
                    {"البقرة", "245", "من ذا الذي يقرض الله قرضا حسنا فيضاعفه له أضعافا كثيرة"}},
        ContentCase{"Nisab",
                    4,
                    {"85 جراما", "595 جراما", "عشرين مثقالا", "مائتي درهم", "سنة قمرية",
                     "بقيمة 595 جراما من الفضة الخالصة لأنه أنفع للفقراء"}},
        ContentCase{"GoldAndSilver", 5, {"85 جراما", "595 جراما", "999", "2.5%"}},
        ContentCase{
            "Jewellery",
            6,
            {"عيار 21 يخصم الثمن", "عيار 18 يخصم الربع", "2.5%", "جمهور الفقهاء", "الحنفية",
             "بلغت هي وما يملكه صاحبها من جنسها النصاب", "بسعر جرام عياره كما تفعل حاسبة الذهب"}},
        ContentCase{"Articles", 7, {"النصاب", "العملات الورقية"}},
        ContentCase{"PaperCurrencies", 8, {"85 جراما", "595 جراما", "أصل السندات", "أسهم التجارة"}},
        ContentCase{"RealEstate", 9, {"2.5%", "قيمته السوقية", "الإيراد", "الحول"}},
        ContentCase{"TradeGoods",
                    10,
                    {"ربع العشر", "2.5%", "بسعر السوق", "فإن بلغ الباقي النصاب",
                     "الدفعات المسددة مقدما", "الشافعية", "الحنفية"}},
        ContentCase{"IndustrialWealth", 11, {"المواد الخام", "الحول", "بسعر السوق كعروض التجارة"}},
        ContentCase{
            "Debts", 12, {"مرجو السداد", "غير مرجو السداد", "سنة واحدة", "بقي فيها", "المالكية"}},
        ContentCase{"ComputingZakat",
                    13,
                    {"85 جراما", "ربع عشر", "× 0.025", "فإن بلغ الناتج النصاب",
                     "لا تختبر الحاسبات النصاب", "ملخص الزكاة"}},
        ContentCase{"Pillars",
                    14,
                    {"ثلاثة شروط", "(1) النية", "(2) الوقت", "(3) بلوغ المال النصاب", "المالكية"}},
        ContentCase{"CropsAndFruits",
                    15,
                    {"653", "خمسة أوسق", "10%", "5%", "7.5%", "الأنعام", "141", "البقرة", "267",
                     "وآتوا حقه يوم حصاده", "أنفقوا من طيبات ما كسبتم ومما أخرجنا لكم من الأرض",
                     "فيما سقت السماء والعيون أو كان عثريا العشر، وما سقي بالنضح نصف العشر",
                     "البخاري", "ولم يشترط أبو حنيفة النصاب", "ويضم الشافعية والحنابلة"}},
        ContentCase{
            "RikazAndMinerals",
            16,
            {"الخمس", "«وفي الركاز الخمس»", "البخاري ومسلم", "البقرة", "267", "إلا عند الشافعية",
             "دفن الجاهلية", "الخمس عند الحنفية", "ربع العشر عند الحنابلة",
             "المالكية والشافعية في الذهب والفضة", "وتطبق حاسبة البرنامج الخمس"}},
        ContentCase{
            "Recipients",
            17,
            {"ثمانية أصناف", "التوبة", "60",
             "إنما الصدقات للفقراء والمساكين والعاملين عليها والمؤلفة قلوبهم", "(1) الفقراء",
             "(5) في الرقاب", "(6) الغارمون", "(8) ابن السبيل", "إلى الزوجة ولا الأصول ولا الفروع",
             "إلا من استثني كالعاملين عليها والمؤلفة قلوبهم",
             "بعض المعاصرين ليشمل كل ما يعلي كلمة الله", "ومنعه أبو حنيفة ومالك"}},
        ContentCase{"Questions",
                    18,
                    {"2.5%", "الضرائب", "النساء", "11", "فدين الله أحق أن يقضى", "عروض التجارة",
                     "إلى الزوجة ولا الأصول ولا الفروع", "ويقدمها الشافعية على ديون الناس",
                     "حتى تبلغ حصتك نصابا"}},
        ContentCase{"Source",
                    19,
                    {"كتبت هذه النصوص لهذا البرنامج", "بيت الزكاة الكويتي",
                     "\nhttps://www.zakathouse.org.kw"}}),
    [](const testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

struct MendCase {
  const char* name;
  int topic;
  std::vector<std::string_view> wrong;
};

class TopicMendTest : public testing::TestWithParam<MendCase> {};

// Each of these once stood in a text and said more, or other, than the rulings do.
TEST_P(TopicMendTest, TextNoLongerMakesTheMendedClaim) {
  const MendCase& c = GetParam();
  const std::string text = JoinedTopicText(c.topic);
  for (std::string_view claim : c.wrong) {
    EXPECT_EQ(text.find(claim), std::string::npos) << "topic " << c.topic << " says: " << claim;
  }
}

INSTANTIATE_TEST_SUITE_P(
    MendedTopics, TopicMendTest,
    testing::Values(
        MendCase{"Definition", 1, {"إذا زادت على"}}, MendCase{"Importance", 2, {"80 آية"}},
        MendCase{"Wisdom", 3, {"أول نظام"}}, MendCase{"Nisab", 4, {"فهو قيمة 85 جراما"}},
        MendCase{"Jewellery", 6, {"مهما بلغ مقدارها"}},
        MendCase{"PaperCurrencies", 8, {"هو قيمة 85 جراما", "للأسهم والسندات"}},
        MendCase{"RealEstate", 9, {"المتخذ للاستثمار"}},
        MendCase{"TradeGoods", 10, {"ويخرج الزكاة عن الباقي", "ويجوز كذلك إخراج الزكاة عينا"}},
        MendCase{"IndustrialWealth", 11, {"ولا تحسب القيمة التي أضافها التصنيع"}},
        MendCase{"Debts", 12, {"مكثها"}},
        MendCase{"ComputingZakat", 13, {"والزكاة هي ربع عشر الناتج", "الأموال الزكوية"}},
        MendCase{"Pillars", 14, {"أركان"}},
        MendCase{"RikazAndMinerals",
                 16,
                 {"ذهب العلماء إلى أن الركاز والمعادن", "الكنز المدفون", "وعند الجمهور ربع العشر"}},
        MendCase{"Recipients",
                 17,
                 {"ولا الأغنياء ولا غير المسلمين", "الوالدين ولا الأولاد", "ويدخل فيه بوجه عام",
                  "وإلى الزوج"}},
        MendCase{"CropsAndFruits", 15, {"ويضم الحنابلة محاصيل", "وهو مذهب المالكية والشافعية"}},
        MendCase{"Questions",
                 18,
                 {"قبل سداد الديون", "حصته وحده ", "بغرض الاستثمار",
                  "فتزكى عند الشافعية والحنابلة كمال واحد"}},
        MendCase{"Source", 19, {"ملخصة مما يقرره", "مؤسسة خيرية"}}),
    [](const testing::TestParamInfo<MendCase>& info) { return std::string(info.param.name); });

int Occurrences(std::string_view text, std::string_view needle) {
  int count = 0;
  for (auto at = text.find(needle); at != std::string_view::npos;
       at = text.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}

class TopicFormTest : public testing::TestWithParam<int> {};

TEST_P(TopicFormTest, TextIsPlainProseThatALabelShowsAsWritten) {
  const std::string text = JoinedTopicText(GetParam());
  EXPECT_EQ(text.find('<'), std::string::npos) << "a label could take this for rich text";
  // A line break only sets a web address on a line of its own.
  for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    const std::string_view line = std::string_view(text).substr(at + 1);
    EXPECT_TRUE(line.starts_with("https://")) << "a line break before: " << line.substr(0, 40);
    EXPECT_EQ(line.substr(0, line.find('\n')).find(' '), std::string_view::npos);
  }
  EXPECT_EQ(text.find("  "), std::string::npos) << "doubled space";
  EXPECT_NE(text.front(), ' ');
  EXPECT_NE(text.back(), ' ');
}

TEST_P(TopicFormTest, EveryQuotationAndBracketIsClosed) {
  const std::string text = JoinedTopicText(GetParam());
  EXPECT_EQ(Occurrences(text, "﴿"), Occurrences(text, "﴾")) << "verse brackets";
  EXPECT_EQ(Occurrences(text, "«"), Occurrences(text, "»")) << "saying quotes";
  EXPECT_EQ(Occurrences(text, "("), Occurrences(text, ")")) << "parentheses";
}

INSTANTIATE_TEST_SUITE_P(AllTopics, TopicFormTest, testing::Range(1, kTopicCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Topic" + std::to_string(info.param);
                         });

class TwoPartTopicTest : public testing::TestWithParam<int> {};

TEST_P(TwoPartTopicTest, JoinedTextIsTheFirstPartFollowedDirectlyByTheSecond) {
  const TopicText& text = kTopicTexts[GetParam() - 1];
  ASSERT_FALSE(text.second.empty());
  EXPECT_EQ(JoinedTopicText(GetParam()), std::string(text.first) + std::string(text.second));
}

TEST_P(TwoPartTopicTest, PartsMeetAtASentenceEndWithOneSpaceBetween) {
  const TopicText& text = kTopicTexts[GetParam() - 1];
  EXPECT_TRUE(text.first.ends_with('.')) << "the first part ends mid-sentence";
  EXPECT_TRUE(text.second.starts_with(' ')) << "the words of the two parts would run together";
}

INSTANTIATE_TEST_SUITE_P(CropsRecipientsAndQuestions, TwoPartTopicTest, testing::Values(15, 17, 18),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Topic" + std::to_string(info.param);
                         });

TEST(TopicTextsTest, OnlyTopicsFifteenSeventeenAndEighteenHaveASecondPart) {
  for (int topic = 1; topic <= kTopicCount; ++topic) {
    const bool two_parts = topic == 15 || topic == 17 || topic == 18;
    EXPECT_EQ(!kTopicTexts[topic - 1].second.empty(), two_parts) << "topic " << topic;
    EXPECT_FALSE(kTopicTexts[topic - 1].first.empty()) << "topic " << topic;
  }
}

TEST(TopicTextsTest, LongestTopicBesidesTheLongestIsTheLongestOfTheOthers) {
  const int longest = LongestTopic();
  const int second = LongestTopic(longest);
  EXPECT_NE(second, longest);
  for (int topic = 1; topic < kTopicCount; ++topic) {
    EXPECT_GE(JoinedTopicText(longest).size(), JoinedTopicText(topic).size()) << topic;
    if (topic == longest) continue;
    EXPECT_GE(JoinedTopicText(second).size(), JoinedTopicText(topic).size()) << topic;
  }
}

TEST(TopicTextsTest, JoiningATopicOutsideOneToNineteenThrows) {
  EXPECT_THROW(JoinedTopicText(0), std::out_of_range);
  EXPECT_THROW(JoinedTopicText(kTopicCount + 1), std::out_of_range);
}

}  // namespace
}  // namespace mirvalen
