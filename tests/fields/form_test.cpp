#include "fields/form.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "fields/focus_requests.h"
#include "support/recording_observer.h"

namespace mirvalen {
namespace {

constexpr ControlSpec kControls[] = {
    {.name = "Frame1", .kind = ControlKind::Frame},
    {.name = "Text1", .kind = ControlKind::TextBox, .parent = "Frame1", .text = "0"},
    {.name = "Text2", .kind = ControlKind::TextBox, .parent = "Frame1", .text = "0.0"},
    {.name = "Text3", .kind = ControlKind::TextBox, .text = "0", .locked = true},
    {.name = "Command1", .kind = ControlKind::Button, .text = "OK"},
    {.name = "Table1", .kind = ControlKind::Table},
};
constexpr WindowSpec kWindow = {.name = "Test"};

// Text1 is an amount field whose value is doubled into Text2; Text2 logs its runs.
class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    sink.watch(form, {"Text1"});
    form.onChange("Text1", [this] {
      log.push_back("Text1:" + form.text("Text1"));
      if (form.rejectInvalidEntry("Text1")) return;
      form.writeNumber("Text2", form.strict("Text1") * 2.0);
      log.push_back("Text1 done");
    });
    form.onChange("Text2", [this] { log.push_back("Text2:" + form.text("Text2")); });
    form.setShown(true);
  }

  BoxWitness sink;
  Form form{kWindow, {kControls}, sink};
  FocusRequests focus{form};
  std::vector<std::string> log;
};

TEST_F(FormTest, LoadingPlacesLayoutTextsWithoutRunningHandlers) {
  EXPECT_EQ(form.text("Text1"), "0");
  EXPECT_EQ(form.text("Text2"), "0.0");
  EXPECT_TRUE(log.empty());
}

TEST_F(FormTest, WriteOfTheHeldTextRunsNothing) {
  form.write("Text1", "0");
  EXPECT_TRUE(log.empty());
}

TEST_F(FormTest, WriteOfZeroIntoZeroPointZeroRunsTheHandler) {
  form.write("Text2", "0");
  EXPECT_EQ(log, std::vector<std::string>{"Text2:0"});
}

TEST_F(FormTest, CascadeRunsDepthFirstBeforeTheWriterGoesOn) {
  form.edit("Text1", "4");
  EXPECT_EQ(log, (std::vector<std::string>{"Text1:4", "Text2:8", "Text1 done"}));
}

TEST_F(FormTest, LockedBoxRefusesUserEditsButNotProgramWrites) {
  form.edit("Text3", "5");
  EXPECT_EQ(form.text("Text3"), "0");
  form.write("Text3", "5");
  EXPECT_EQ(form.text("Text3"), "5");
}

TEST_F(FormTest, RejectedEntryShowsMessageThenResetsNestedThenRequestsFocus) {
  form.edit("Text1", "12a");
  ASSERT_EQ(sink.messages().size(), 1u);
  EXPECT_EQ(sink.messages()[0],
            (Message{"القيمة المدخلة ليست عددية!", MessageKind::Information, "Mirvalen"}));
  EXPECT_EQ(sink.behind(), std::vector<std::vector<std::string>>{{"12a"}});
  EXPECT_EQ(log, (std::vector<std::string>{"Text1:12a", "Text1:0", "Text2:0", "Text1 done"}));
  EXPECT_EQ(form.text("Text1"), "0");
  EXPECT_EQ(focus.names(), std::vector<std::string>{"Text1"});
}

TEST_F(FormTest, EmptiedAmountFieldReadsAsZeroAndIsZeroOnceLeft) {
  form.edit("Text1", "7");
  form.edit("Text1", "");
  EXPECT_EQ(form.text("Text2"), "0");
  form.leave("Text1");
  EXPECT_EQ(form.text("Text1"), "0");
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(FormTest, FailedReadingDropsTheWriteAndKeepsTheTarget) {
  form.edit("Text1", "1e308");
  EXPECT_EQ(form.text("Text2"), "0.0");
  EXPECT_EQ(log.back(), "Text1 done");
}

TEST_F(FormTest, FocusRequestIsRefusedInsideAHiddenFrameOrAWindowNotShown) {
  form.hide("Frame1");
  EXPECT_FALSE(form.requestFocus("Text1"));
  form.show("Frame1");
  EXPECT_TRUE(form.requestFocus("Text1"));
  form.setShown(false);
  EXPECT_FALSE(form.requestFocus("Text1"));
  EXPECT_EQ(focus.names(), (std::vector<std::string>{"Text1", "Text1", "Text1"}));
}

TEST_F(FormTest, HandlerThatWritesItselfForeverIsCutOffInsteadOfOverflowingTheStack) {
  int runs = 0;
  form.onChange("Text3", [&] { form.write("Text3", std::to_string(++runs)); });
  form.write("Text3", "start");
  EXPECT_LT(runs, 1000);
  EXPECT_LE(form.deepestNesting(), 256);
}

TEST_F(FormTest, UnknownControlNameIsAnError) {
  EXPECT_THROW(form.text("Text99"), std::invalid_argument);
}

TEST_F(FormTest, BindingASecondHandlerToAControlThrowsAndKeepsTheFirst) {
  EXPECT_THROW(form.onChange("Text1", [] {}), std::logic_error);
  form.onClick("Command1", [this] { log.push_back("first"); });
  EXPECT_THROW(form.onClick("Command1", [this] { log.push_back("second"); }), std::logic_error);
  form.click("Command1");
  form.edit("Text1", "4");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "Text1:4", "Text2:8", "Text1 done"}));
}

struct TwoOfAName {
  const char* name;
  std::vector<ControlSpec> first;
  std::vector<ControlSpec> second;
};

class FormLoadingTest : public ::testing::TestWithParam<TwoOfAName> {};

// Form's index would answer every call by name with the first one, silently.
TEST_P(FormLoadingTest, RefusesASecondControlOfTheSameName) {
  BoxWitness sink;
  const std::vector<std::span<const ControlSpec>> tables = {GetParam().first, GetParam().second};
  EXPECT_THROW(Form(kWindow, tables, sink), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FormLoadingTest,
    ::testing::Values(
        TwoOfAName{
            "InOneTable", {{.name = "Label28", .text = "a"}, {.name = "Label28", .text = "b"}}, {}},
        TwoOfAName{"InTwoTables",
                   {{.name = "Frame1", .kind = ControlKind::Frame},
                    {.name = "Label28", .parent = "Frame1"}},
                   {{.name = "Label28", .kind = ControlKind::TextBox}}},
        TwoOfAName{"OfAnotherKind",
                   {{.name = "Text5", .kind = ControlKind::TextBox}},
                   {{.name = "Text5", .kind = ControlKind::Button}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Owns handlers bound from a table, as a panel does.
struct Clicks {
  void Command1_Click() { ++clicks; }
  void Text3_Change() { ++changes; }
  int clicks = 0;
  int changes = 0;
};

TEST_F(FormTest, HandlerTableBindsButtonsToClicksAndTextBoxesToChangesOnce) {
  Clicks owner;
  constexpr HandlerRow<Clicks> kHandlers[] = {{"Command1", &Clicks::Command1_Click},
                                              {"Text3", &Clicks::Text3_Change}};
  form.bind<Clicks>(owner, kHandlers);
  form.click("Command1");
  form.write("Text3", "5");
  EXPECT_EQ(owner.clicks, 1);
  EXPECT_EQ(owner.changes, 1);
  EXPECT_THROW(form.bind<Clicks>(owner, kHandlers), std::logic_error);
}

// Refuses every focus request, as a toolkit does for a widget it cannot focus.
class RefusingObserver : public RecordingObserver {
 public:
  bool focusRequested(std::string_view control) override {
    RecordingObserver::focusRequested(control);
    return false;
  }
};

TEST_F(FormTest, EveryObserverFollowsEveryChangeUntilItStops) {
  RecordingObserver window;
  RefusingObserver summary;
  form.addObserver(window);
  form.addObserver(summary);
  form.edit("Text1", "4");
  form.hide("Frame1");
  const std::vector<std::string> expected = {"Text1 = 4", "Text2 = 8", "hide Frame1"};
  EXPECT_EQ(window.events(), expected);
  EXPECT_EQ(summary.events(), expected);

  form.show("Frame1");
  EXPECT_FALSE(form.requestFocus("Text1")) << "one observer refusing the focus refuses it";
  form.removeObserver(summary);
  EXPECT_TRUE(form.requestFocus("Text1"));
  form.write("Text3", "7");
  EXPECT_EQ(summary.events().back(), "focus Text1");
  EXPECT_EQ(window.events().back(), "Text3 = 7");
  form.removeObserver(window);
}

// The window is told of rows written anew, and of nothing when the same rows are written again.
TEST_F(FormTest, ATablesRowsAreToldWhenTheyChangeAndOnlyThen) {
  RecordingObserver window;
  form.addObserver(window);
  EXPECT_TRUE(form.rows("Table1").empty());
  const Form::TableRows years = {{"1447", "20.00"}, {"1448", "5.00"}};
  form.setRows("Table1", years);
  form.setRows("Table1", years);
  EXPECT_EQ(form.rows("Table1"), years);
  form.setRows("Table1", {});
  EXPECT_EQ(window.events(), (std::vector<std::string>{"rows Table1", "rows Table1"}));
  form.removeObserver(window);
}

}  // namespace
}  // namespace mirvalen
