#include "book/year_keeping.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/form1.h"
#include "app/session.h"
#include "book/database.h"
#include "book/entry_names.h"
#include "book/report_record.h"
#include "book/temporary_folder.h"
#include "reckoning/money_text.h"
#include "support/recording_report_devices.h"
#include "support/recording_sink.h"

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
    session.summary()->click("summary.close");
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
    summary.edit("summary.goldPrice", "95.50");
    summary.edit("summary.silverPrice", "1.20");
    summary.edit("summary.debts", "1000");
    summary.click("summary.standard.silver");
    summary.edit("summary.wornJewellery", "10");
    summary.click("summary.find.mineOfGold");
  }

  TemporaryFolder folder_;
};

TEST_F(YearKeepingTest, TheSummarySavesTheYearForTheFirstMemberAndSaysSo) {
  Program program(folder());
  FillEveryPanel(program.main());
  Form4& summary = program.openSummary();
  FillSummary(summary);
  summary.click("summary.saveInBook");
  ASSERT_EQ(program.sink.messages().size(), 1u);
  EXPECT_EQ(program.sink.messages()[0],
            (Message{"حُفظ حساب العام 1448 هـ في سجل الزكاة باسم «\u2068أنا\u2069».",
                     MessageKind::Information, std::string(kBookTitle)}));

  const std::vector<YearRecord> heads = program.book.recordHeads(1);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0].hijriYear, 1448);
  EXPECT_EQ(FormatMoney(heads[0].due), summary.caption("summary.grandTotal"));
  EXPECT_EQ(EncodeReport(program.book.record(heads[0].id)->report), EncodeReport(summary.report()));
}

TEST_F(YearKeepingTest, SavingTheYearAgainAsksFirstAndANoKeepsTheOneSaved) {
  Program program(folder());
  program.main().click("Option3");
  program.main().edit("Text21", "10000");
  Form4& summary = program.openSummary();
  summary.edit("summary.silverPrice", "1");
  summary.click("summary.saveInBook");
  summary.edit("summary.debts", "4000");  // debts: 150.00 due where it was 250.00
  program.sink.clear();
  program.sink.answerNext(Answer::No);
  summary.click("summary.saveInBook");
  ASSERT_EQ(program.sink.messages().size(), 1u);
  EXPECT_EQ(program.sink.messages()[0].kind, MessageKind::Question);
  EXPECT_NE(program.sink.messages()[0].text.find("13 ديسمبر 2026 م"), std::string::npos);
  EXPECT_EQ(FormatMoney(program.book.recordHeads(1)[0].due), "250.00");

  summary.click("summary.saveInBook");  // Yes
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
    summary.click("summary.saveInBook");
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
  EXPECT_EQ(summary.text("summary.goldPrice"), "95.50");
  EXPECT_TRUE(summary.isSelected("summary.standard.silver"));
  EXPECT_TRUE(summary.isSelected("summary.find.mineOfGold"));
  EXPECT_EQ(ReportText(summary.report()), report);
  EXPECT_TRUE(later.sink.messages().empty()) << later.sink.texts()[0];
}

TEST_F(YearKeepingTest, ABookThatCannotBeWrittenGetsItsMessageInTheSummary) {
  std::filesystem::create_directories(folder());
  { std::ofstream(folder() + "/" + std::string(kBookFileName)) << std::string(3000, 'x'); }
  Program program(folder());
  Form4& summary = program.openSummary();
  summary.click("summary.saveInBook");
  ASSERT_EQ(program.sink.messages().size(), 1u);
  EXPECT_EQ(program.sink.messages()[0].kind, MessageKind::Error);
  EXPECT_NE(program.sink.messages()[0].text.find(kBookFileName), std::string::npos);
}

// 100 g of pure gold at 100 a gram, 50 g of it worn: the majority exempt what is worn and owe
// nothing, the Hanafis count it all.
void HalfTheGoldWorn(Program& program, Form4*& summary) {
  program.main().click("Option1");
  program.main().edit("Text1", "100");
  program.main().edit("Text2", "100");
  summary = &program.openSummary();
  summary->edit("summary.goldPrice", "100");
  summary->edit("summary.wornJewellery", "50");
}

// The comparison shows four totals: the user says whose the household follows, and the year is
// saved with that one's, its report the comparison as shown; a cancel saves nothing.
TEST_F(YearKeepingTest, FromTheComparisonTheYearIsSavedWithTheSchoolTheUserChooses) {
  const struct {
    std::optional<std::size_t> choice;
    SummaryView view;
    const char* due;
  } kChoices[] = {
      {0, SummaryView::Hanafi, "250.00"},
      {1, SummaryView::Maliki, "0.00"},
      {2, SummaryView::Shafii, "0.00"},
      {3, SummaryView::Hanbali, "0.00"},
  };
  Program program(folder());
  Form4* summary = nullptr;
  HalfTheGoldWorn(program, summary);
  summary->click("summary.view.comparison");
  program.sink.clear();
  program.sink.chooseNext(std::nullopt);
  summary->click("summary.saveInBook");
  ASSERT_EQ(program.sink.messages().size(), 1u);
  const Message asked = program.sink.messages()[0];
  EXPECT_EQ(asked.kind, MessageKind::Question);
  EXPECT_EQ(asked.choices,
            (std::vector<std::string>{"الحنفية", "المالكية", "الشافعية", "الحنابلة"}));
  EXPECT_TRUE(program.book.recordHeads(1).empty());
  for (const auto& choice : kChoices) {
    SCOPED_TRACE(choice.due);
    program.sink.chooseNext(choice.choice);
    summary->click("summary.saveInBook");  // and Yes to replacing the one before
    const std::vector<YearRecord> heads = program.book.recordHeads(1);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(FormatMoney(heads[0].due), choice.due);
    EXPECT_EQ(heads[0].dueView, choice.view);
    EXPECT_EQ(EncodeReport(program.book.record(heads[0].id)->report),
              EncodeReport(summary->report()));
  }
}

// Each view saves the total it shows, from the reckoning, with the view.
TEST_F(YearKeepingTest, EachViewSavesTheTotalItShowsWithTheView) {
  const struct {
    const char* option;
    SummaryView view;
    const char* due;
  } kViews[] = {
      {"summary.view.majority", SummaryView::Majority, "0.00"},
      {"summary.view.hanafi", SummaryView::Hanafi, "250.00"},
      {"summary.view.maliki", SummaryView::Maliki, "0.00"},
      {"summary.view.shafii", SummaryView::Shafii, "0.00"},
      {"summary.view.hanbali", SummaryView::Hanbali, "0.00"},
  };
  Program program(folder());
  Form4* summary = nullptr;
  HalfTheGoldWorn(program, summary);
  for (const auto& view : kViews) {
    SCOPED_TRACE(view.option);
    summary->click(view.option);
    summary->click("summary.saveInBook");  // Yes to replacing the one before
    const std::vector<YearRecord> heads = program.book.recordHeads(1);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(FormatMoney(heads[0].due), view.due);
    EXPECT_EQ(FormatMoney(heads[0].due), summary->caption("summary.grandTotal"));
    EXPECT_EQ(heads[0].dueView, view.view);
    EXPECT_EQ(program.book.record(heads[0].id)->dueView, view.view);
  }
}

// Cash of 9E+35 twice: its zakat, 4.5E+34, has 35 digits, which the book keeps and reads back
// to the cent.
TEST_F(YearKeepingTest, AVeryLargeTotalIsSavedAndReadBackAsShown) {
  {
    Program program(folder());
    program.main().click("Option3");
    program.main().edit("Text29", "9E+35");
    program.main().edit("Text21", "9E+35");
    Form4& summary = program.openSummary();
    summary.edit("summary.silverPrice", "1");
    EXPECT_EQ(summary.caption("summary.grandTotal"),
              "45,000,000,000,000,000,000,000,000,000,000,000.00");
    summary.click("summary.saveInBook");
  }
  Program later(folder());
  ASSERT_EQ(later.book.recordHeads(1).size(), 1u);
  EXPECT_EQ(FormatMoney(later.book.recordHeads(1)[0].due),
            "45,000,000,000,000,000,000,000,000,000,000,000.00");
}

// A total past what the program adds is shown as such, and never saved as some other figure.
TEST_F(YearKeepingTest, ATotalTooLargeToAddIsNotSaved) {
  Program program(folder());
  program.main().click("Option3");
  program.main().edit("Text29", "1E+38");
  Form4& summary = program.openSummary();
  summary.edit("summary.silverPrice", "1");
  EXPECT_EQ(summary.caption("summary.grandTotal"), kTooLargeToAdd);
  program.sink.clear();
  summary.click("summary.saveInBook");
  ASSERT_EQ(program.sink.messages().size(), 1u);
  EXPECT_EQ(program.sink.messages()[0].kind, MessageKind::Error);
  EXPECT_TRUE(program.book.recordHeads(1).empty());
}

// A book as version 1 of the program wrote it: entries keyed by the controls that held them and
// the summary's choices by their numbers.
void WriteVersionOneBook(const std::string& folder, const std::string& entries) {
  std::filesystem::create_directories(folder);
  // The tables exactly as version 1 made them: the book checks them against its own steps.
  Database(folder + "/" + std::string(kBookFileName), Database::Mode::ReadWrite)
      .execute(R"sql(
PRAGMA application_id = 1297763138;
CREATE TABLE member(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  hawl_month INTEGER NOT NULL DEFAULT 0,
  hawl_day INTEGER NOT NULL DEFAULT 0);
INSERT INTO member(name) VALUES('أنا');
CREATE TABLE year_record(
  id INTEGER PRIMARY KEY,
  member_id INTEGER NOT NULL REFERENCES member(id) ON DELETE CASCADE,
  hijri_year INTEGER NOT NULL,
  saved_gregorian TEXT NOT NULL,
  saved_hijri TEXT NOT NULL,
  due TEXT NOT NULL,
  report TEXT NOT NULL,
  UNIQUE(member_id, hijri_year));
CREATE TABLE record_text(
  record_id INTEGER NOT NULL REFERENCES year_record(id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  window TEXT NOT NULL,
  control TEXT NOT NULL,
  text TEXT NOT NULL,
  PRIMARY KEY(record_id, position));
CREATE TABLE payment(
  id INTEGER PRIMARY KEY,
  member_id INTEGER NOT NULL REFERENCES member(id) ON DELETE CASCADE,
  hijri_year INTEGER NOT NULL,
  paid_on TEXT NOT NULL,
  amount TEXT NOT NULL,
  recipient INTEGER NOT NULL CHECK(recipient BETWEEN 0 AND 7),
  note TEXT NOT NULL);
CREATE INDEX payment_by_year ON payment(member_id, hijri_year);
CREATE TABLE missed_year(
  member_id INTEGER NOT NULL REFERENCES member(id) ON DELETE CASCADE,
  hijri_year INTEGER NOT NULL,
  wealth TEXT NOT NULL,
  gold_price TEXT NOT NULL,
  silver_price TEXT NOT NULL,
  standard INTEGER NOT NULL,
  PRIMARY KEY(member_id, hijri_year));
INSERT INTO year_record VALUES(1, 1, 1447, '2025-12-1', '1447-6-10', '250.00', ')sql" +
               EncodeReport(Report{}) + R"sql(');
PRAGMA user_version = 1;
)sql" + entries);
}

std::string VersionOneEntries(const std::vector<std::array<const char*, 3>>& entries) {
  std::string sql;
  int position = 0;
  for (const auto& [window, control, text] : entries) {
    sql += "INSERT INTO record_text VALUES(1, " + std::to_string(position++) + ", '" + window +
           "', '" + control + "', '" + text + "');\n";
  }
  return sql;
}

TEST_F(YearKeepingTest, AVersionOneBookIsKeyedByStableNamesAndTypedBackWhole) {
  WriteVersionOneBook(folder(), VersionOneEntries({
                                    {"main", "Text1", "100"},
                                    {"main", "Text2", "95.5"},
                                    {"main", "Text21", "10000"},
                                    {"main", "Text45", "30"},
                                    {"summary", "gold", "95.50"},
                                    {"summary", "silver", "1.20"},
                                    {"summary", "debts", "1000"},
                                    {"summary", "wornJewellery", "10"},
                                    {"summary", "partnerSheep", "20"},
                                    {"summary", "standard", "1"},
                                    {"summary", "rikaz", "2"},
                                    {"summary", "view", "1"},
                                }));
  Program program(folder());
  ASSERT_EQ(program.book.state(), BookState::Ready) << program.book.problem();
  const std::optional<YearRecord> saved = program.book.record(1);
  ASSERT_TRUE(saved);
  std::vector<std::string> keys;
  for (const SavedText& entry : saved->entries) keys.push_back(entry.control + "=" + entry.text);
  EXPECT_EQ(
      keys,
      (std::vector<std::string>{
          "gold.carat24.grams=100", "gold.carat24.gramPrice=95.5", "cash.savingsAccounts=10000",
          "livestock.camels.count=30", "summary.goldPrice=95.50", "summary.silverPrice=1.20",
          "summary.debts=1000", "summary.wornJewellery=10", "summary.partner.sheep=20",
          "summary.standard.silver=1", "summary.find.mineOfGold=1", "summary.view.hanafi=1"}));
  EXPECT_EQ(saved->dueView, SummaryView::Hanafi);  // saved in the Hanafis' view

  program.session.transfer(saved->entries);
  EXPECT_TRUE(program.sink.messages().empty()) << program.sink.texts()[0];
  EXPECT_EQ(program.main().text("Text1"), "100");
  EXPECT_EQ(program.main().text("Text21"), "10000");
  EXPECT_EQ(program.main().text("livestock.camels.count"), "30");
  Form4& summary = *program.session.summary();
  EXPECT_EQ(summary.text("summary.goldPrice"), "95.50");
  EXPECT_EQ(summary.text("summary.debts"), "1000");
  EXPECT_EQ(summary.text("summary.wornJewellery"), "10");
  EXPECT_EQ(summary.text("summary.partner.sheep"), "20");
  for (const char* option :
       {"summary.standard.silver", "summary.find.mineOfGold", "summary.view.hanafi"}) {
    EXPECT_TRUE(summary.isSelected(option)) << option;
  }
}

// A later version may have dropped a field: what it cannot place is named, the rest typed back.
TEST_F(YearKeepingTest, EntriesThatCannotBeTypedBackAreNamed) {
  WriteVersionOneBook(folder(), VersionOneEntries({
                                    {"main", "Text29", "300"},
                                    {"main", "Text99", "7"},
                                    {"summary", "rikaz", "9"},
                                }));
  Program program(folder());
  std::vector<SavedText> entries = program.book.record(1)->entries;
  entries.push_back({"main", "gold.carat22.grams", "5"});
  entries.push_back({"summary", "summary.zakatDay", "1"});
  program.session.transfer(entries);
  EXPECT_EQ(program.main().text("Text29"), "300");
  ASSERT_EQ(program.sink.messages().size(), 1u);
  const std::string text = program.sink.texts()[0];
  for (const char* named :
       {"Text99 = 7", "rikaz = 9", "gold.carat22.grams = 5", "summary.zakatDay = 1"}) {
    EXPECT_NE(text.find(named), std::string::npos) << named;
  }
  EXPECT_EQ(text.find("Text29"), std::string::npos);
}

// Every entry a year is saved with has a stable name of its own, and each names one control.
TEST_F(YearKeepingTest, EveryEntrySavedHasAStableNameOfItsOwn) {
  Program program(folder());
  std::set<std::string> names;
  for (const SavedText& entry : PanelEntries(program.main(), program.main().catalogue())) {
    const EntryName* name = EntryByStableName(entry.control);
    ASSERT_NE(name, nullptr) << entry.control;
    EXPECT_EQ(name->window, kMainWindow);
    EXPECT_TRUE(names.insert(entry.control).second) << entry.control;
  }
  for (const ControlSpec* control : program.openSummary().controls()) {
    if (control->kind != ControlKind::Option) continue;
    EXPECT_NE(EntryByControl(kSummaryWindow, control->name), nullptr) << control->name;
  }
  std::set<std::string> stable;
  for (const EntryName& name : EntryNames()) {
    EXPECT_TRUE(stable.insert(std::string(name.stable)).second) << name.stable;
  }
}

TEST(SummaryWithoutBookTest, OffersNoSaving) {
  RecordingSink sink;
  RecordingReportDevices devices;
  Session session{sink, false};
  session.setReportDevices(devices);
  session.start();
  session.main()->click("Command12");
  EXPECT_FALSE(session.summary()->isVisible("summary.saveInBook"));
}

}  // namespace
}  // namespace mirvalen
