#include "book/year_keeping.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/form1.h"
#include "app/session.h"
#include "book/report_record.h"
#include "book/temporary_folder.h"
#include "summary/money_text.h"
#include "summary/recording_report_devices.h"

namespace mirvalen {
namespace {

// Every text box of the main window with its text, and which fields are on show.
std::vector<std::string> Fields(const Form& form) {
  std::vector<std::string> fields;
  for (const ControlSpec* control : form.controls()) {
    if (control->kind != ControlKind::TextBox && control->kind != ControlKind::Label) continue;
    fields.push_back(std::string(control->name) + "=" + form.text(control->name) +
                     (form.isVisible(control->name) ? "" : " hidden"));
  }
  return fields;
}

// A household's program: the calculator with the book in a folder of the test's own.
struct Program {
  explicit Program(const std::string& folder) : book(folder) {
    session.setReportDevices(devices);
    session.setBook(book);
    session.start();
  }

  Form1& main() { return *session.main(); }
  Form4& openSummary() {
    main().click("Command12");
    return *session.summary();
  }
  void closeSummary() {
    session.summary()->click("Command4");
    session.collect();
  }

  RecordingSink sink;
  RecordingReportDevices devices;
  Book book;
  Session session{sink, false};
};

class YearKeepingTest : public ::testing::Test {
 protected:
  std::string folder() const { return (folder_.path() / "mirvalen").string(); }

  // Every panel filled as the program's pictures fill it, and gold and cash besides.
  static void FillEveryPanel(Form1& main) {
    for (const PanelDescription* kind : main.catalogue().kinds) {
      main.click(kind->option.name);
      for (const Entry& entry : kind->example) main.edit(entry.control, entry.text);
    }
    main.click("Option1");
    main.edit("Text2", "97.15");
    main.edit("Text3", "120");
    main.click("Option3");
    main.edit("Text21", "١٢٬٥٠٠٫٧٥");
  }

  static void FillSummary(Form4& summary) {
    summary.edit("Text1", "95.50");
    summary.edit("Text2", "1.20");
    summary.edit("Text3", "1000");
    summary.click("Option2");
    summary.edit("Text5", "10");
    summary.click("Option6");
  }

  TemporaryFolder folder_;
};

TEST_F(YearKeepingTest, TheSummarySavesTheYearForTheFirstMemberAndSaysSo) {
  Program program(folder());
  FillEveryPanel(program.main());
  Form4& summary = program.openSummary();
  FillSummary(summary);
  summary.click("Command5");
  ASSERT_EQ(program.sink.messages().size(), 1u);
  EXPECT_EQ(program.sink.messages()[0],
            (Message{"حُفظ حساب العام 1448 هـ في سجل الزكاة باسم «أنا».", MessageKind::Information,
                     std::string(kBookTitle)}));

  const std::vector<YearRecord> heads = program.book.recordHeads(1);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0].hijriYear, 1448);
  EXPECT_EQ(FormatMoney(heads[0].due), summary.caption("Label9"));
  EXPECT_EQ(EncodeReport(program.book.record(heads[0].id)->report), EncodeReport(summary.report()));
}

TEST_F(YearKeepingTest, SavingTheYearAgainAsksFirstAndANoKeepsTheOneSaved) {
  Program program(folder());
  program.main().click("Option3");
  program.main().edit("Text21", "10000");
  Form4& summary = program.openSummary();
  summary.edit("Text2", "1");
  summary.click("Command5");
  summary.edit("Text3", "4000");  // debts: 150.00 due where it was 250.00
  program.sink.clear();
  program.sink.answerNext(Answer::No);
  summary.click("Command5");
  ASSERT_EQ(program.sink.messages().size(), 1u);
  EXPECT_EQ(program.sink.messages()[0].kind, MessageKind::Question);
  EXPECT_NE(program.sink.messages()[0].text.find("13 ديسمبر 2026 م"), std::string::npos);
  EXPECT_EQ(FormatMoney(program.book.recordHeads(1)[0].due), "250.00");

  summary.click("Command5");  // Yes
  EXPECT_EQ(FormatMoney(program.book.recordHeads(1)[0].due), "150.00");
  EXPECT_EQ(program.book.recordHeads(1).size(), 1u);
}

TEST_F(YearKeepingTest, ASavedYearTypedBackGivesEveryFieldAndTheSummaryAsTheyWere) {
  std::vector<std::string> fields;
  std::string report;
  {
    Program program(folder());
    FillEveryPanel(program.main());
    Form4& summary = program.openSummary();
    FillSummary(summary);
    summary.click("Command5");
    report = ReportText(summary.report());
    program.closeSummary();
    fields = Fields(program.main());
  }
  Program later(folder());
  const std::optional<YearRecord> saved = later.book.record(later.book.recordHeads(1)[0].id);
  ASSERT_TRUE(saved);
  later.session.transfer(saved->entries);
  EXPECT_EQ(Fields(later.main()), fields);
  Form4& summary = later.openSummary();
  EXPECT_EQ(summary.text("Text1"), "95.50");
  EXPECT_TRUE(summary.isSelected("Option2"));
  EXPECT_TRUE(summary.isSelected("Option6"));
  EXPECT_EQ(ReportText(summary.report()), report);
  EXPECT_TRUE(later.sink.messages().empty()) << later.sink.texts()[0];
}

TEST_F(YearKeepingTest, ABookThatCannotBeWrittenGetsItsMessageInTheSummary) {
  std::filesystem::create_directories(folder());
  { std::ofstream(folder() + "/" + std::string(kBookFileName)) << std::string(3000, 'x'); }
  Program program(folder());
  Form4& summary = program.openSummary();
  summary.click("Command5");
  ASSERT_EQ(program.sink.messages().size(), 1u);
  EXPECT_EQ(program.sink.messages()[0].kind, MessageKind::Error);
  EXPECT_NE(program.sink.messages()[0].text.find(kBookFileName), std::string::npos);
}

TEST(SummaryWithoutBookTest, OffersNoSaving) {
  RecordingSink sink;
  RecordingReportDevices devices;
  Session session{sink, false};
  session.setReportDevices(devices);
  session.start();
  session.main()->click("Command12");
  EXPECT_FALSE(session.summary()->isVisible("Command5"));
}

}  // namespace
}  // namespace mirvalen
