/*
 * Tests the household zakat book window (Form5) by driving a whole Session through named controls
 * and checking captions, table rows, messages, focus requests, recorded device calls and what the
 * Book keeps on disk. BookWindowTest builds the Book and Session on a fresh temporary folder and
 * offers helpers that open and close the window, save this year's account from the summary, and
 * read table rows. Each test reaches the book window through the main form, so the session must be
 * started first. Several tests call start() again on the same folder to check what a new program
 * reads back. Parameterised suites cover refused entries and the accepted shapes of a payment.
 */
#include "book/form5.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/form1.h"
#include "app/session.h"
#include "book/book_files.h"
#include "book/temporary_folder.h"
#include "fields/focus_requests.h"
#include "support/recording_report_devices.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

// The program with its book in a folder of the test's own, on 13 December 2026 (3 Rajab 1448).
class BookWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The save folder is set before start() so every file the window saves lands in this test's
    // own folder.
    devices.setSaveFolder(folder_.path().string());
    start();
  }

  void start() {
    // The Book is made before the Session because the session is given a reference to it; a later
    // start() builds both anew on the same folder, which is how tests read back what was written.
    book_ = std::make_unique<Book>(folder());
    session_ = std::make_unique<Session>(sink, false);
    session_->setReportDevices(devices);
    session_->setBook(*book_);
    session_->start();
  }

  // The book lives in a subfolder that does not exist yet, so a test can check that nothing
  // creates it until something is written.
  std::string folder() const { return (folder_.path() / "mirvalen").string(); }
  Session& session() { return *session_; }
  Book& book() { return *book_; }
  Form1& main() { return *session_->main(); }
  Form5& open() {
    // Command14 on the main form opens the book window; the returned reference assumes the session
    // then holds that window.
    main().click("Command14");
    return *session_->book();
  }
  void close() {
    session_->book()->click("book.close");
    // collect() lets the session let go of closed windows; after it, session().book() is expected
    // to be null.
    session_->collect();
  }
  // A year of 10,000 in cash with silver at 1 a gram, saved from the summary: 250.00 due.
  void saveThisYear() {
    // Option3 picks the cash kind, Text21 takes the amount and Command12 opens the summary; 10000
    // at 2.5% gives the 250.00 due.
    main().click("Option3");
    main().edit("Text21", "10000");
    main().click("Command12");
    session_->summary()->edit("summary.silverPrice", "1");
    session_->summary()->click("summary.saveInBook");
    session_->summary()->click("summary.close");
    session_->collect();
    // Messages raised while saving are cleared so each test's checks see only its own.
    sink.clear();
  }
  // Row r of the years or the payments table, counted from 1; empty cells past its last row.
  std::vector<std::string> row(const Form5& window, int r, bool payments = false) {
    const Form::TableRows& rows = window.rows(payments ? "book.paymentsTable" : "book.yearsTable");
    // Rows count from 1, so r 1 reads index 0; an r of 0 wraps to a huge index and falls into the
    // padding case.
    const auto at = static_cast<std::size_t>(r - 1);
    // A missing row is padded to the table's column count, 5 for years and 4 for payments, so
    // tests can compare a whole row even on an empty table.
    return at < rows.size() ? rows[at] : std::vector<std::string>(payments ? 4 : 5);
  }
  void type(Form& window, const char* field, const char* text) {
    window.edit(field, text);
    // Leaving the field matters: some fields are judged only when focus leaves them, not when they
    // are edited.
    window.leave(field);
  }

  RecordingSink sink;
  RecordingReportDevices devices;
  TemporaryFolder folder_;

 private:
  std::unique_ptr<Book> book_;
  std::unique_ptr<Session> session_;
};

using Cells = std::vector<std::string>;

TEST_F(BookWindowTest, AnEmptyBookOpensOnTheFirstMemberAndThisYear) {
  Form5& window = open();
  // An empty book starts with one default member, shown as the first of one, and the shown year is
  // the current Hijri year.
  EXPECT_EQ(window.text("book.memberName"), "أنا");
  EXPECT_EQ(window.caption("book.memberPosition"), "1 من 1");
  EXPECT_EQ(window.text("book.year"), "1448");
  EXPECT_EQ(window.caption("book.yearAccount"),
            "لا حساب محفوظ لعام 1448 هـ. احفظه من ملخص الزكاة بزر «حفظ في السجل».");
  // With no year saved, the years table has no first row, so row() pads it with five empty cells.
  EXPECT_EQ(row(window, 1), Cells(5, ""));
  EXPECT_EQ(window.row("book.yearsTable").columns[1].head, "المستحق");
  // The transfer button stays hidden while no account is saved for the shown year.
  EXPECT_FALSE(window.isVisible("book.transferYear"));
  EXPECT_TRUE(sink.messages().empty());
  EXPECT_FALSE(std::filesystem::exists(folder()));  // nothing written by looking
}

// A household saves this year, pays part of it to two recipients, and comes back.
TEST_F(BookWindowTest, AYearSavedAndPaidShowsWhatWasDuePaidAndLeft) {
  saveThisYear();
  Form5& window = open();
  // Due 250.00 with nothing paid leaves 250.00; the last cell marks the year as saved from the
  // summary.
  EXPECT_EQ(row(window, 1), (Cells{"1448 هـ", "250.00", "0.00", "250.00", "محفوظ"}));
  EXPECT_NE(window.caption("book.yearAccount").find("إجمالي الزكاة المستحقة"), std::string::npos);
  EXPECT_NE(window.caption("book.yearAccount").find("والمستحق على قول الجمهور."),
            std::string::npos);
  EXPECT_TRUE(window.isVisible("book.transferYear"));

  // No date is typed for this first payment, so it takes the test's own day; the second one types
  // its date.
  type(window, "book.paymentAmount", "100");
  window.click("book.recipient.needy");
  type(window, "book.paymentNote", "جمعية البر");
  window.click("book.addPayment");
  type(window, "book.paymentDate", "2026-12-20");
  type(window, "book.paymentAmount", "50.5");
  window.click("book.recipient.debtors");
  window.click("book.addPayment");
  // Paid is the sum of both payments, 100.00 + 50.50 = 150.50, and what is left is 250.00 − 150.50
  // = 99.50.
  EXPECT_EQ(row(window, 1), (Cells{"1448 هـ", "250.00", "150.50", "99.50", "محفوظ"}));
  EXPECT_EQ(row(window, 1, true), (Cells{"13 ديسمبر 2026 م", "100.00", "المساكين", "جمعية البر"}));
  EXPECT_EQ(row(window, 2, true), (Cells{"20 ديسمبر 2026 م", "50.50", "الغارمين", ""}));
  EXPECT_EQ(window.caption("book.lastAction"), "أُضيفت دفعة 50.50 إلى الغارمين عن عام 1448 هـ.");
  // After a payment is added, the amount field goes back to 0 for the next one.
  EXPECT_EQ(window.text("book.paymentAmount"), "0");

  window.click("book.savePaymentsCsv");
  EXPECT_EQ(devices.calls().back(), "save دفعات الزكاة 1448.csv");
  // The CSV starts with a UTF-8 byte order mark, ends each line with CRLF, writes amounts with two
  // decimals and leaves an empty note as a trailing comma.
  EXPECT_EQ(devices.savedBytes(),
            "\xEF\xBB\xBFالتاريخ,المبلغ,المصرف,ملاحظة\r\n2026-12-13,100.00,المساكين,جمعية البر\r\n"
            "2026-12-20,50.50,الغارمين,\r\n");
  close();

  // Next year: a new program on the same book.
  start();
  Form5& later = open();
  // The new program reads the same totals from the file, so the payments were saved, not only
  // shown.
  EXPECT_EQ(row(later, 1), (Cells{"1448 هـ", "250.00", "150.50", "99.50", "محفوظ"}));
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(BookWindowTest, TwoMissedYearsAreMadeUpWithTheEarlierZakatTakenOff) {
  Form5& window = open();
  type(window, "book.missedYear", "1446");
  type(window, "book.missedWealth", "1000");
  type(window, "book.missedSilverPrice", "1");
  window.click("book.addMissedYear");
  type(window, "book.missedYear", "1447");
  type(window, "book.missedWealth", "1000");
  type(window, "book.missedSilverPrice", "1");
  window.click("book.addMissedYear");
  // Years are listed newest first. 1446 owes 2.5% of 1000 = 25.00; 1447's wealth is cut by that
  // earlier zakat to 975.00, and 2.5% of it is 24.375, shown as 24.38.
  EXPECT_EQ(row(window, 1), (Cells{"1447 هـ", "24.38", "0.00", "24.38", "عام فائت"}));
  EXPECT_EQ(row(window, 2), (Cells{"1446 هـ", "25.00", "0.00", "25.00", "عام فائت"}));
  // The shown year follows the missed year last added.
  EXPECT_EQ(window.text("book.year"), "1447");
  const std::string about = window.caption("book.yearAccount");
  EXPECT_NE(about.find("(975.00): 24.38"), std::string::npos) << about;
  // The account also gives the figure with no earlier zakat taken off, 25.00, as another view.
  EXPECT_NE(about.find("قول زفر وابن حزم: 25.00"), std::string::npos) << about;

  window.click("book.removeYear");  // Yes
  // Removing the shown year 1447 leaves only 1446 in the table.
  EXPECT_EQ(row(window, 1), (Cells{"1446 هـ", "25.00", "0.00", "25.00", "عام فائت"}));
}

TEST_F(BookWindowTest, ASavedYearIsTypedBackAndTheSummaryOpensWithItOnItsFirstKind) {
  saveThisYear();
  // The main form is changed before the transfer so the test can see the saved figures overwrite
  // it.
  main().edit("Text21", "5");
  main().click("Option1");
  Form5& window = open();
  window.click("book.transferYear");
  session().collect();
  // Transferring closes the book window and opens the summary on the saved year.
  EXPECT_EQ(session().book(), nullptr);
  EXPECT_EQ(main().text("Text21"), "10000");
  EXPECT_TRUE(main().isSelected("Option3")) << "cash, the only kind typed back, is on show";
  // Frame3 holds the cash kind's fields, so it is shown and Frame1 is hidden.
  EXPECT_TRUE(main().isVisible("Frame3"));
  EXPECT_FALSE(main().isVisible("Frame1"));
  ASSERT_NE(session().summary(), nullptr);
  EXPECT_TRUE(session().isShown(WindowId::Summary));
  EXPECT_EQ(session().summary()->text("summary.silverPrice"), "1");
  // The summary recomputes 250.00 from the typed-back amount and silver price.
  EXPECT_EQ(session().summary()->caption("summary.grandTotal"), "250.00");
}

TEST_F(BookWindowTest, ASavedYearPrintsSavesAndCopiesAsItWasSaved) {
  saveThisYear();
  Form5& window = open();
  window.click("book.printYear");
  window.click("book.saveYearPdf");
  window.click("book.copyYear");
  // Copying records no device call, so print and the PDF save are still the last two calls; the
  // copied text is checked apart.
  EXPECT_EQ((std::vector<std::string>(devices.calls().end() - 2, devices.calls().end())),
            (std::vector<std::string>{"print", "save ملخص الزكاة 2026-12-13.pdf"}));
  // The report sent to the devices carries the saved grand total, not one worked from the current
  // main form.
  EXPECT_EQ(devices.lastReport().grandTotal, "250.00");
  EXPECT_NE(devices.copied().find("250.00"), std::string::npos);
}

TEST_F(BookWindowTest, MembersAreAddedNamedChosenAndRemoved) {
  Form5& window = open();
  window.click("book.addMember");
  // A new member gets a numbered default name and becomes the shown and chosen member.
  EXPECT_EQ(window.text("book.memberName"), "فرد 2");
  EXPECT_EQ(window.caption("book.memberPosition"), "2 من 2");
  type(window, "book.memberName", "زوجتي");
  EXPECT_EQ(book().members()[1].name, "زوجتي");
  // Naming a member also makes it the session's member, which the summary saves for.
  EXPECT_EQ(session().member(), book().members()[1].id);

  // The summary now saves for her.
  close();
  saveThisYear();
  EXPECT_EQ(book().recordHeads(book().members()[1].id).size(), 1u);
  // The year went to the second member's id, and member id 1 has none.
  EXPECT_TRUE(book().recordHeads(1).empty());

  Form5& again = open();
  EXPECT_EQ(again.text("book.memberName"), "زوجتي");
  // nextMember walks the members in order and wraps from the last back to the first.
  again.click("book.nextMember");
  EXPECT_EQ(again.text("book.memberName"), "أنا");
  again.click("book.nextMember");
  sink.answerNext(Answer::No);
  // Answering No to the confirmation leaves both members in the book.
  again.click("book.removeMember");
  EXPECT_EQ(book().members().size(), 2u);
  // With no answer queued, the sink agrees, so this removal goes through.
  again.click("book.removeMember");
  EXPECT_EQ(book().members().size(), 1u);
  EXPECT_EQ(again.text("book.memberName"), "أنا");
  sink.clear();
  again.click("book.removeMember");
  // The last member left can never be removed; the window says so instead of asking.
  EXPECT_EQ(sink.texts(), std::vector<std::string>{"لا يُحذف الفرد الوحيد في السجل."});
}

TEST_F(BookWindowTest, TheZakatDayIsSetOnceAndShowsTheNextInBothCalendars) {
  Form5& window = open();
  type(window, "book.hawlDay", "1");
  // A day alone sets nothing; the zakat day is kept only when both day and month are valid.
  EXPECT_FALSE(book().members()[0].hawl.isSet());  // the month is still to come
  type(window, "book.hawlMonth", "9");
  // HawlDay holds the month first, then the day.
  EXPECT_EQ(book().members()[0].hawl, (HawlDay{9, 1}));
  const std::string line = window.caption("book.nextHawl");
  // The next zakat day is given in the Hijri calendar and, beside it, in the Gregorian one.
  EXPECT_NE(line.find("1 رمضان 1448 هـ"), std::string::npos) << line;
  EXPECT_NE(line.find("2027 م"), std::string::npos) << line;
  EXPECT_TRUE(sink.messages().empty());
}

TEST_F(BookWindowTest, AZakatDayPassedWithNoYearSavedIsTold) {
  Form5& window = open();
  type(window, "book.hawlDay", "1");
  type(window, "book.hawlMonth", "7");  // 1 Rajab, two days ago
  // A zakat day already passed this year with no account saved for the year is named in the
  // caption.
  EXPECT_NE(window.caption("book.nextHawl").find("ولم يُحفظ حساب 1448 هـ"), std::string::npos);
}

TEST_F(BookWindowTest, TheSummarySaysWhenAZakatDayHasComeWithTheYearNotSaved) {
  Form5& window = open();
  type(window, "book.hawlDay", "1");
  type(window, "book.hawlMonth", "7");  // 1 Rajab, two days ago
  close();
  main().click("Command12");
  // The member's name is wrapped in Unicode first-strong isolate marks so its direction does not
  // spill into the sentence.
  EXPECT_EQ(session().summary()->caption("summary.savedLine"),
            "حلّ يوم زكاة «\u2068أنا\u2069» (1 رجب 1448 هـ) ولم يُحفظ حساب هذا العام في السجل.");
  session().summary()->click("summary.close");
  session().collect();
  saveThisYear();
  main().click("Command12");
  // Once the year is saved, the summary's warning line is empty.
  EXPECT_EQ(session().summary()->caption("summary.savedLine"), "");
  EXPECT_TRUE(sink.messages().empty());
}

constexpr const char* kNotAboveZero =
    "اكتب مبلغ الدفعة رقمًا أكبر من الصفر بعد تقريبه إلى جزء من مئة: 0.01 فما فوق.";
// The limit is 18 integer digits with two decimals.
constexpr const char* kTooLarge = "لا يحفظ السجل دفعة أكبر من 999,999,999,999,999,999.99.";
constexpr const char* kOutOfRange = "اكتب تاريخ الدفعة بالميلادي في عام من 1900 إلى 2200.";

struct BadEntry {
  const char* name;
  const char* field;
  const char* text;
  // When button is null, the text is judged only on leaving the field, so no click follows.
  const char* button;  // nullptr: judged when the field is left
  const char* message;
  // focus is the field the window must hand focus back to, which can differ from the field typed
  // into.
  const char* focus;
};

class BookWindowEntries : public BookWindowTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(BookWindowEntries, AreRefusedWithTheirMessageAndTheFocusBack) {
  // The saved year gives the checks below something that a refused entry could wrongly change.
  saveThisYear();  // a book with a year in it, which nothing refused may change
  Form5& shown = open();
  // FocusRequests records each focus request the window makes, so the test can read the last one.
  FocusRequests focus(shown);
  type(shown, GetParam().field, GetParam().text);
  if (GetParam().button) shown.click(GetParam().button);
  // Exactly one message, the expected one, is raised for each refused entry.
  ASSERT_EQ(sink.texts(), std::vector<std::string>{GetParam().message});
  ASSERT_FALSE(focus.names().empty());
  EXPECT_EQ(focus.names().back(), GetParam().focus);
  // Nothing in the book changes: one account, no payments, the default name and no zakat day.
  EXPECT_EQ(book().accounts(1).size(), 1u);
  EXPECT_TRUE(book().payments(1, 1448).empty());
  EXPECT_EQ(book().members()[0].name, "أنا");
  EXPECT_FALSE(book().members()[0].hawl.isSet());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BookWindowEntries,
    ::testing::Values(
        BadEntry{"AmountNotANumber", "book.paymentAmount", "مئة", "book.addPayment",
                 "القيمة المدخلة ليست عددية!", "book.paymentAmount"},
        BadEntry{"AmountZero", "book.paymentAmount", "0", "book.addPayment", kNotAboveZero,
                 "book.paymentAmount"},
        BadEntry{"AmountNegative", "book.paymentAmount", "-5", "book.addPayment", kNotAboveZero,
                 "book.paymentAmount"},
        // Amounts are kept to the cent: what rounds to nothing is nothing.
        BadEntry{"AmountBelowHalfACent", "book.paymentAmount", "0.004", "book.addPayment",
                 kNotAboveZero, "book.paymentAmount"},
        BadEntry{"AmountBelowHalfACentInExponent", "book.paymentAmount", "1e-3", "book.addPayment",
                 kNotAboveZero, "book.paymentAmount"},
        BadEntry{"AmountOfThirtyFiveDigits", "book.paymentAmount",
                 "12345678901234567890123456789012345", "book.addPayment", kTooLarge,
                 "book.paymentAmount"},
        BadEntry{"AmountOfFortyDigits", "book.paymentAmount",
                 "1234567890123456789012345678901234567890", "book.addPayment", kTooLarge,
                 "book.paymentAmount"},
        BadEntry{"DateNotADay", "book.paymentDate", "2026-02-30", "book.addPayment",
                 "لا يوجد يوم 30 في الشهر 2 من عام 2026: تحقق من اليوم والشهر.",
                 "book.paymentDate"},
        BadEntry{"DateNotInTheFormat", "book.paymentDate", "13/12/2026", "book.addPayment",
                 "اكتب تاريخ الدفعة بالميلادي هكذا: 2026-12-13", "book.paymentDate"},
        BadEntry{"DateOfTheFirstYear", "book.paymentDate", "0001-01-01", "book.addPayment",
                 kOutOfRange, "book.paymentDate"},
        BadEntry{"DateOfAFiveDigitYear", "book.paymentDate", "10000-01-01", "book.addPayment",
                 kOutOfRange, "book.paymentDate"},
        BadEntry{"YearNotANumber", "book.year", "هذا العام", "book.addPayment",
                 "اكتب العام الهجري الذي تُدفع عنه الزكاة.", "book.year"},
        BadEntry{"MissedYearToCome", "book.missedYear", "1449", "book.addMissedYear",
                 "اكتب عامًا هجريًا مضى، مثل 1447.", "book.missedYear"},
        BadEntry{"MissedYearNotGiven", "book.missedWealth", "5000", "book.addMissedYear",
                 "اكتب عامًا هجريًا مضى، مثل 1447.", "book.missedYear"},
        BadEntry{"NameEmpty", "book.memberName", "", nullptr, "اكتب اسم الفرد.", "book.memberName"},
        BadEntry{"NameOfNoBreakSpaces", "book.memberName", "\u00a0 \u00a0", nullptr,
                 "اكتب اسم الفرد.", "book.memberName"},
        BadEntry{"NameOfZeroWidthSpaces", "book.memberName", "\u200b\u200b", nullptr,
                 "اكتب اسم الفرد.", "book.memberName"},
        BadEntry{"NameOfInvisibleMarks", "book.memberName", "\u2060\ufeff\u200f\u3000", nullptr,
                 "اكتب اسم الفرد.", "book.memberName"},
        BadEntry{"MonthPastTwelve", "book.hawlMonth", "13", nullptr,
                 "اكتب يوم الزكاة: يومًا من 1 إلى 30 وشهرًا من 1 إلى 12.", "book.hawlDay"}),
    [](const auto& info) { return std::string(info.param.name); });

// A payment typed as the user may type it, and what the book keeps of it.
struct GoodPayment {
  const char* name;
  const char* date;
  const char* amount;
  // kept is the date in ISO form and keptAmount the amount written with two decimals and thousands
  // separators.
  const char* kept;  // the date as the book writes it
  const char* keptAmount;
};

class BookWindowPayments : public BookWindowTest,
                           public ::testing::WithParamInterface<GoodPayment> {};

TEST_P(BookWindowPayments, AreKeptAsTyped) {
  Form5& window = open();
  type(window, "book.paymentDate", GetParam().date);
  type(window, "book.paymentAmount", GetParam().amount);
  window.click("book.addPayment");
  // The streamed text is read only if the check fails, so texts()[0] is not read when there are no
  // messages.
  EXPECT_TRUE(sink.messages().empty()) << sink.texts()[0];
  close();
  // start() builds a new Book on the same folder, so the checks read what the file holds, not the
  // window.
  start();  // read back from the file
  const std::vector<Payment> payments = book().payments(1, 1448);
  ASSERT_EQ(payments.size(), 1u);
  EXPECT_EQ(IsoText(payments[0].date), GetParam().kept);
  EXPECT_EQ(payments[0].amount.text(2, true), GetParam().keptAmount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BookWindowPayments,
    ::testing::Values(GoodPayment{"HalfACentRoundsUp", "2026-12-20", "0.005", "2026-12-20", "0.01"},
                      GoodPayment{"ArabicIndicDigits", "٢٠٢٦-١٢-٢٠", "١٢٬٥٠٠٫٧٥", "2026-12-20",
                                  "12,500.75"},
                      GoodPayment{"PersianDigits", "۲۰۲۶-۰۱-۰۵", "50", "2026-01-05", "50.00"},
                      GoodPayment{"SpacesAround", "  2026-12-20 ", " 100 ", "2026-12-20", "100.00"},
                      GoodPayment{"FirstDayOfTheRange", "1900-01-01", "1", "1900-01-01", "1.00"},
                      GoodPayment{"LastDayOfTheRange", "2200-12-31", "1", "2200-12-31", "1.00"},
                      GoodPayment{"LeapDay", "2028-02-29", "1", "2028-02-29", "1.00"},
                      GoodPayment{"LargestAmount", "2026-12-20", "999999999999999999.99",
                                  "2026-12-20", "999,999,999,999,999,999.99"}),
    [](const auto& info) { return std::string(info.param.name); });

// Parses a CSV file's text as a spreadsheet does: quoted fields, doubled quotes, CRLF lines.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text) {
  // Parsing starts with one line holding one empty field, so the first character always has a
  // field to go into.
  std::vector<std::vector<std::string>> lines(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The field reference is taken again on each character because emplace_back can move the
    // vectors it points into.
    std::string& field = lines.back().back();
    if (quoted) {
      // Inside quotes, a doubled quote is one literal quote and the second one is skipped; a
      // single quote ends the quoted part.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      lines.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      lines.emplace_back(1);
    } else {
      field += c;
    }
  }
  // A trailing CRLF leaves a last line with one empty field, which is dropped; for example
  // "a,b\r\n" parses to one line of a and b.
  if (lines.back() == std::vector<std::string>(1)) lines.pop_back();
  return lines;
}

TEST_F(BookWindowTest, PaymentsCsvKeepsFormulaLikeNotesAsTextAndOpensAsUtf8) {
  const std::vector<std::string> notes = {"=1+1",  "+SUM(A1:A9)", "-2+3", "@cmd",
                                          "\tx=1", "\r=2",        "عادي", "a,=b"};
  Form5& window = open();
  for (const std::string& note : notes) {
    type(window, "book.paymentAmount", "10");
    type(window, "book.paymentNote", note.c_str());
    window.click("book.addPayment");
  }
  ASSERT_TRUE(sink.messages().empty()) << sink.texts()[0];
  window.click("book.savePaymentsCsv");
  const std::string csv = devices.savedBytes();
  ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
  // The three bytes of the byte order mark are cut off before parsing.
  const auto lines = ReadCsv(std::string_view(csv).substr(3));
  // One header line, then one line per note; a note holding a comma or CR must be quoted to keep
  // this count.
  ASSERT_EQ(lines.size(), notes.size() + 1);
  EXPECT_EQ(lines[0], (std::vector<std::string>{"التاريخ", "المبلغ", "المصرف", "ملاحظة"}));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE(notes[i]);
    ASSERT_EQ(lines[i + 1].size(), 4u);
    // A note starting with =, +, -, @, a tab or a CR must come back with a leading apostrophe, so
    // "=1+1" is expected as "'=1+1" while "a,=b" stays as typed.
    const bool formula = std::string_view("=+-@\t\r").find(notes[i][0]) != std::string::npos;
    EXPECT_EQ(lines[i + 1][3], (formula ? "'" : "") + notes[i]);
  }
}

TEST_F(BookWindowTest, TheLineUnderTheTablesSaysWhatWasSaved) {
  saveThisYear();
  Form5& window = open();
  type(window, "book.paymentAmount", "10");
  window.click("book.addPayment");
  const struct {
    const char* button;
    const char* line;
  } kSaves[] = {
      {"book.saveYearPdf", "حُفظ تقرير عام 1448 هـ في الملف: "},
      {"book.savePaymentsCsv", "حُفظت دفعات عام 1448 هـ في الملف: "},
      {"book.exportBook", "حُفظت نسخة من سجل الزكاة كله في الملف: "},
  };
  for (const auto& save : kSaves) {
    SCOPED_TRACE(save.button);
    window.click(save.button);
    // Each save writes its fixed prefix followed by the saved file's name.
    EXPECT_TRUE(window.caption("book.lastAction").starts_with(save.line))
        << window.caption("book.lastAction");
  }
}

TEST_F(BookWindowTest, AYearSavedInASchoolsViewSaysWhoseReckoningItsDueIs) {
  main().click("Option3");
  main().edit("Text21", "10000");
  main().click("Command12");
  session().summary()->edit("summary.silverPrice", "1");
  // Choosing the Shafii view before saving makes the year's due that school's figure, and the view
  // is stored with the year's record.
  session().summary()->click("summary.view.shafii");
  session().summary()->click("summary.saveInBook");
  session().summary()->click("summary.close");
  session().collect();
  Form5& window = open();
  EXPECT_NE(window.caption("book.yearAccount").find("والمستحق على قول الشافعية."),
            std::string::npos);
  EXPECT_EQ(book().recordHeads(1)[0].dueView, SummaryView::Shafii);
}

TEST_F(BookWindowTest, ThePaymentsNameTheirYearAndAMissedYearAddedIsSaidToBeShown) {
  Form5& window = open();
  EXPECT_EQ(window.caption("book.payments"), "دفعات عام 1448 هـ :");
  EXPECT_EQ(window.caption("book.newPaymentFrame"), "دفعة جديدة عن عام 1448 هـ :");
  type(window, "book.missedYear", "1446");
  type(window, "book.missedWealth", "1000");
  type(window, "book.missedSilverPrice", "1");
  window.click("book.addMissedYear");
  // Adding a missed year makes it the shown year, and the payments captions follow it.
  EXPECT_EQ(window.text("book.year"), "1446");
  EXPECT_EQ(window.caption("book.payments"), "دفعات عام 1446 هـ :");
  EXPECT_EQ(window.caption("book.lastAction"),
            "أُضيف العام الفائت 1446 هـ، وهو المعروض الآن بدفعاته.");
}

TEST_F(BookWindowTest, MissedYearFiguresAreJudgedOneByOne) {
  Form5& window = open();
  type(window, "book.missedYear", "1445");
  type(window, "book.missedWealth", "كثير");
  window.click("book.addMissedYear");
  type(window, "book.missedWealth", "5000");
  window.click("book.addMissedYear");
  type(window, "book.missedGoldPrice", "-1");
  window.click("book.addMissedYear");
  // The figures are judged one at a time in order: non-numeric wealth first, then the missing
  // price, then the negative gold price.
  EXPECT_EQ(sink.texts(), (std::vector<std::string>{
                              "القيمة المدخلة ليست عددية!",
                              "اكتب سعر جرام الذهب أو الفضة في ذلك العام ليُعرف النصاب.",
                              "اكتب رقمًا من الصفر فما فوق.",
                          }));
  // None of the three attempts adds a missed year.
  EXPECT_TRUE(book().missedYears(1).empty());
}

// However many payments a year has, the table holds them all in the order of their dates, for
// the window to scroll through.
TEST_F(BookWindowTest, EveryPaymentOfTheYearIsInItsTableByDate) {
  Form5& window = open();
  // Payments are typed from the latest day down to the earliest, so the table's order can only
  // come from sorting by date.
  for (int day = 7; day >= 1; --day) {
    type(window, "book.paymentDate", ("2026-12-0" + std::to_string(day)).c_str());
    type(window, "book.paymentAmount", std::to_string(day).c_str());
    window.click("book.addPayment");
  }
  ASSERT_EQ(window.rows("book.paymentsTable").size(), 7u);
  EXPECT_EQ(row(window, 1, true)[1], "1.00");
  EXPECT_EQ(row(window, 7, true)[1], "7.00");
  // paymentsCell counts from 0, so row 6 column 0 is the seventh row's date.
  EXPECT_EQ(window.paymentsCell(6, 0), row(window, 7, true)[0]);

  // The payment typed last is removed, which is the earliest by date, so the first row is then the
  // 2.00 one.
  window.click("book.removeLastPayment");  // the last one typed, the earliest by date
  EXPECT_EQ(book().payments(1, 1448).size(), 6u);
  ASSERT_EQ(window.rows("book.paymentsTable").size(), 6u);
  EXPECT_EQ(row(window, 1, true)[1], "2.00");
}

TEST_F(BookWindowTest, AnUnusableBookIsSetAsideOnlyWhenTheUserSaysSo) {
  std::filesystem::create_directories(folder());
  const std::string file = (std::filesystem::path(folder()) / kBookFileName).string();
  // Three thousand bytes of one letter make a book file that cannot be read as a book.
  std::ofstream(file) << std::string(3000, 'x');
  start();
  sink.answerNext(Answer::No);
  Form5& window = open();
  // Opening asks once, naming the unreadable file; answering No keeps it where it is.
  ASSERT_EQ(sink.messages().size(), 1u);
  EXPECT_NE(sink.messages()[0].text.find(file), std::string::npos);
  EXPECT_EQ(window.caption("book.yearAccount"), book().problem());
  type(window, "book.paymentAmount", "100");
  window.click("book.addPayment");
  // While the book is unusable, adding a payment raises no new message and stores nothing.
  EXPECT_EQ(sink.messages().size(), 1u);
  close();

  sink.clear();
  // With no answer queued the sink agrees, so the bad file is set aside under a numbered name and
  // a new book is used.
  Form5& again = open();  // Yes
  ASSERT_EQ(sink.messages().size(), 2u);
  EXPECT_NE(sink.messages()[1].text.find("zakat-book.unread-1.sqlite"), std::string::npos);
  type(again, "book.paymentAmount", "100");
  again.click("book.addPayment");
  // The new book takes the payment.
  EXPECT_EQ(book().payments(1, 1448).size(), 1u);
}

TEST_F(BookWindowTest, TheWholeBookIsExportedAsAFileThatOpensAsABook) {
  saveThisYear();
  Form5& window = open();
  window.click("book.exportBook");
  EXPECT_EQ(devices.calls().back(), "save سجل الزكاة 2026-12-13.sqlite");
  std::filesystem::create_directories(folder_.path() / "copy");
  // The exported bytes are written into another folder under the book's file name and opened there
  // as a Book.
  std::ofstream(folder_.path() / "copy" / kBookFileName, std::ios::binary) << devices.savedBytes();
  EXPECT_EQ(Book((folder_.path() / "copy").string()).recordHeads(1).size(), 1u);
}

// A name keeps its own direction inside the sentences that name it, whatever marks it holds.
TEST_F(BookWindowTest, AMembersNameKeepsItsOwnDirectionInTheSentencesNamingIt) {
  // U+202E is a right-to-left override; the isolate marks around the name keep it from reversing
  // the text after it.
  const std::string name = "\u202eعلي";
  Form5& window = open();
  window.click("book.addMember");
  EXPECT_EQ(window.caption("book.lastAction"), "أُضيف «\u2068فرد 2\u2069»؛ اكتب اسمه.");
  type(window, "book.memberName", name.c_str());
  // Removing asks first, naming the member; the sink's default answer then lets it go through.
  window.click("book.removeMember");
  ASSERT_EQ(sink.messages().size(), 1u);
  EXPECT_EQ(
      sink.messages()[0].text,
      "أتحذف «\u2068" + name + "\u2069» وكل ما حُفظ له من أعوام ودفعات؟ لا يمكن التراجع عن هذا.");
  EXPECT_EQ(window.caption("book.lastAction"), "حُذف «\u2068" + name + "\u2069».");
}

// A book another program holds is named for that, left as it is, and no new book is offered.
TEST_F(BookWindowTest, ABookAnotherProgramHoldsIsNamedAndNeverSetAside) {
  // A first Book on the folder creates the file and adds a second member to find after the lock is
  // gone.
  Book(folder()).addMember("زوجتي");
  const std::string file = (std::filesystem::path(folder()) / kBookFileName).string();
  // other holds an exclusive lock with a write begun until it is reset, so the program cannot read
  // the book.
  Holder other = Connection(
      file, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE member SET name = name");
  start();
  sink.clear();
  Form5& window = open();
  ASSERT_EQ(sink.messages().size(), 1u);
  // A locked book is an error naming the quoted path and another program.
  EXPECT_EQ(sink.messages()[0].kind, MessageKind::Error);
  EXPECT_NE(sink.messages()[0].text.find(QuotedPath(file)), std::string::npos);
  EXPECT_NE(sink.messages()[0].text.find("برنامج آخر"), std::string::npos);
  EXPECT_EQ(window.caption("book.yearAccount"), book().problem());
  close();
  other.reset();
  // A locked file is never set aside, unlike an unreadable one.
  EXPECT_FALSE(std::filesystem::exists(folder() + "/zakat-book.unread-1.sqlite"));
  start();
  // Once the lock is released, a new start reads the book with both members.
  EXPECT_EQ(book().members().size(), 2u);
}

// A -wal set aside on opening is told once, when the book's window opens.
TEST_F(BookWindowTest, AWalNotTheBooksOwnIsToldWhenTheBookOpens) {
  Book(folder()).addMember("زوجتي");
  const std::string file = (std::filesystem::path(folder()) / kBookFileName).string();
  // ForeignWal writes a -wal file made for another database beside the book.
  std::ofstream(file + "-wal", std::ios::binary)
      << ForeignWal((folder_.path() / "other.sqlite").string());
  start();
  open();
  ASSERT_EQ(sink.messages().size(), 1u);
  // The foreign -wal is moved aside under a numbered name and the user is told once, as
  // information.
  EXPECT_EQ(sink.messages()[0].kind, MessageKind::Information);
  EXPECT_NE(sink.messages()[0].text.find("zakat-book.unapplied-1.sqlite-wal"), std::string::npos);
  close();
  open();
  // Opening the window again tells nothing new, and the book's own data is intact.
  EXPECT_EQ(sink.messages().size(), 1u);
  EXPECT_EQ(book().members().size(), 2u);
}

// "استيراد سجل": a book exported before takes the book's place, which is kept.
TEST_F(BookWindowTest, ABookExportedBeforeIsImportedAndTheBookItReplacesKept) {
  saveThisYear();
  Form5& window = open();
  window.click("book.exportBook");
  const std::string exported = (folder_.path() / "exported.sqlite").string();
  // The export is written to a file the import can later choose.
  std::ofstream(exported, std::ios::binary) << devices.savedBytes();
  type(window, "book.paymentAmount", "100");
  window.click("book.addPayment");
  // The payment added after the export is what the import should drop.
  ASSERT_EQ(book().payments(1, 1448).size(), 1u);

  sink.clear();
  // With no file chosen, the import does nothing and says nothing.
  window.click("book.importBook");  // chose nothing
  EXPECT_TRUE(sink.messages().empty());
  devices.choose(exported);
  // Declining the confirmation leaves the book and its payment as they were.
  sink.answerNext(Answer::No);
  window.click("book.importBook");
  EXPECT_EQ(book().payments(1, 1448).size(), 1u);
  devices.choose(exported);
  window.click("book.importBook");
  ASSERT_EQ(sink.messages().size(), 3u);
  // The third message names the copy the replaced book was kept under.
  EXPECT_NE(sink.messages()[2].text.find("zakat-book.before-import-1.sqlite"), std::string::npos);
  EXPECT_TRUE(book().payments(1, 1448).empty());
  // The imported book has the saved year with nothing paid, since the payment came after the
  // export.
  EXPECT_EQ(window.yearsCell(0, 2), "0.00");
  EXPECT_EQ(window.yearsCell(0, 1), "250.00");
  // The import's file choice asks for .sqlite files.
  EXPECT_EQ(devices.calls().back(), "choose .sqlite");
}

}  // namespace
}  // namespace mirvalen
