#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "panels/panel_style.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

const std::string kNotNumeric(kNotNumericMessage);
const std::string kNoMoney(kNoMoneyMessage);

// The field's text after one more key, and what the watched field then shows.
struct Key {
  const char* text;
  const char* watched;
  int messages = 0;  // shown so far
};

// Texts typed key by key into the main window, as a user types them, then the user goes on.
struct Typing {
  const char* name;
  const char* option;
  std::vector<std::pair<const char*, const char*>> before;  // typed whole, each left after
  const char* field;
  const char* watched;
  std::vector<Key> keys;
  const char* fieldAfterLeave;
  const char* watchedAfterLeave;
  std::vector<std::string> messages;  // all of them, by the end
};

class TypingKeyByKey : public ::testing::TestWithParam<Typing> {
 protected:
  RecordingSink sink;
  RecordingPlatform platform;
  Form1 form{sink, platform};
};

TEST_P(TypingKeyByKey, GivesTheNumberMeantWithAMessageOnlyForWhatNoTypingCanMend) {
  const Typing& typing = GetParam();
  form.click(typing.option);
  for (const auto& [field, text] : typing.before) {
    form.edit(field, text);
    form.leave(field);
  }
  for (const Key& key : typing.keys) {
    form.edit(typing.field, key.text);
    EXPECT_EQ(form.text(typing.watched), key.watched) << "after " << key.text;
    EXPECT_EQ(sink.messages().size(), static_cast<std::size_t>(key.messages))
        << "after " << key.text;
  }
  form.leave(typing.field);
  EXPECT_EQ(form.text(typing.field), typing.fieldAfterLeave);
  EXPECT_EQ(form.text(typing.watched), typing.watchedAfterLeave);
  EXPECT_EQ(sink.texts(), typing.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypingKeyByKey,
    ::testing::Values(Typing{"GroupedThousands",
                             "Option3",
                             {},
                             "Text29",
                             "Text28",
                             {{"1", "0.025"},
                              {"12", "0.3"},
                              {"12,", "0.3"},
                              {"12,5", "0.3"},
                              {"12,50", "0.3"},
                              {"12,500", "312.5"}},
                             "12,500",
                             "312.5",
                             {}},
                      Typing{"ArabicIndicGroupedThousands",
                             "Option3",
                             {},
                             "Text29",
                             "Text28",
                             {{"١", "0.025"},
                              {"١٢", "0.3"},
                              {"١٢٬", "0.3"},
                              {"١٢٬٥", "0.3"},
                              {"١٢٬٥٠", "0.3"},
                              {"١٢٬٥٠٠", "312.5"}},
                             "١٢٬٥٠٠",
                             "312.5",
                             {}},
                      Typing{"HalfAGramOverAWeightOf120",
                             "Option1",
                             {{"Text1", "120"}, {"Text2", "271.25"}},
                             "Text1",
                             "Text3",
                             {{"0", "0"}, {"0.", "0"}, {"0.5", "135.625"}},
                             "0.5",
                             "135.625",
                             {}},
                      Typing{"MinusSignFirst",
                             "Option3",
                             {},
                             "Text29",
                             "Text28",
                             {{"-", "0"}, {"-5", "-0.125"}, {"-50", "-1.25"}, {"-500", "-12.5"}},
                             "-500",
                             "-12.5",
                             {}},
                      Typing{"PointFirst",
                             "Option3",
                             {{"Text29", "100"}},
                             "Text29",
                             "Text28",
                             {{".", "2.5"}, {".2", "0.005"}, {".25", "0.00625"}},
                             ".25",
                             "0.00625",
                             {}},
                      Typing{"BlanksBetweenGroups",
                             "Option3",
                             {},
                             "Text29",
                             "Text28",
                             {{"1", "0.025"}, {"1 ", "0.025"}, {"1 2", "0", 1}},
                             "0",
                             "0",
                             {kNotNumeric}},
                      Typing{"BackspaceToEmpty",
                             "Option3",
                             {{"Text29", "50"}},
                             "Text29",
                             "Text28",
                             {{"5", "0.125"}, {"", "0"}},
                             "0",
                             "0",
                             {}},
                      Typing{"SeparatorLeftAtTheEnd",
                             "Option3",
                             {},
                             "Text29",
                             "Text28",
                             {{"1", "0.025"}, {"12", "0.3"}, {"12,", "0.3"}},
                             "0",
                             "0",
                             {kNotNumeric}},
                      Typing{"DoubtfulDebtFirst",
                             "Option5",
                             {},
                             "Text44",
                             "Text39",
                             {{"5", "-5"}, {"50", "-50"}},
                             "50",
                             "0",
                             {kNoMoney}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirvalen
