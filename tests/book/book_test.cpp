/*
 * Tests for the Book, which keeps each member's saved zakat years, missed years and payments in a
 * SQLite file under a data folder. Each test builds a Book on a fresh temporary folder and reopens
 * it where it checks what survives on disk. The tests cover the file's state (Ready, ReadOnly or
 * Unusable), how accounts are reckoned from saved and missed years less payments, CSV and export
 * output, and failures that must end in a BookError with the file left as it was.
 */
#include "book/book.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "book/book_files.h"
#include "book/report_record.h"
#include "book/temporary_folder.h"

namespace mirvalen {
namespace {

namespace fs = std::filesystem;

// Lists only the top level of a folder, so a test can compare its contents before and after and
// see that no stray or partial file was left.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class BookTest : public ::testing::Test {
 protected:
  // The data folder sits one level below the temporary folder, so the tests can check whether the
  // Book creates it and can put a file or a link at its name first.
  std::string folder() const { return (folder_.path() / "mirvalen").string(); }
  std::string file() const { return (folder_.path() / "mirvalen" / kBookFileName).string(); }

  TemporaryFolder folder_;
};

TEST_F(BookTest, NoFileIsMadeUntilTheFirstSaveAndThenOnlyTheUserReadsIt) {
  Book book(folder());
  EXPECT_EQ(book.state(), BookState::Ready);
  ASSERT_EQ(book.members().size(), 1u);
  EXPECT_EQ(book.members()[0].name, kFirstMemberName);
  // Constructing a Book and reading its default single member touches nothing on disk; the folder
  // appears only with the first save.
  EXPECT_FALSE(fs::exists(folder()));

  book.saveRecord(ARecord(book.members()[0].id, 1448, "342.50"));
  ASSERT_TRUE(fs::exists(file()));
#ifndef _WIN32
  // POSIX permission bits only: the folder must be owner-only (rwx) and every file in it owner
  // read and write, with no group or other bits.
  EXPECT_EQ(fs::status(folder()).permissions() & fs::perms::all, fs::perms::owner_all);
  for (const auto& entry : fs::directory_iterator(folder())) {
    EXPECT_EQ(entry.status().permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << entry.path();
  }
#endif
}

TEST_F(BookTest, ASavedYearComesBackWholeInANewOpening) {
  const YearRecord saved = ARecord(1, 1448, "342.50");
  {
    Book book(folder());
    book.saveRecord(saved);
  }
  Book book(folder());
  const std::vector<YearRecord> heads = book.recordHeads(1);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0].hijriYear, 1448);
  EXPECT_EQ(heads[0].due, Money("342.50"));
  const std::optional<YearRecord> read = book.record(heads[0].id);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->entries, saved.entries);
  EXPECT_EQ(read->saved.gregorian.day, 13);
  EXPECT_EQ(read->saved.hijri.month, 6);
  // The report is compared through its encoding rather than field by field.
  EXPECT_EQ(EncodeReport(read->report), EncodeReport(saved.report));
}

TEST_F(BookTest, SavingAYearAgainReplacesItAndKeepsItsPayments) {
  Book book(folder());
  book.saveRecord(ARecord(1, 1448, "342.50"));
  book.addPayment({0, 1, 1448, {2026, 12, 20}, Money("100"), Recipient::Needy, "جمعية البر"});
  book.saveRecord(ARecord(1, 1448, "400.00"));
  ASSERT_EQ(book.recordHeads(1).size(), 1u);
  const std::vector<YearAccount> accounts = book.accounts(1);
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0].due, Money("400"));
  EXPECT_EQ(accounts[0].paid, Money("100"));
  // The payment of 100 made against the first save of 1448 still counts after the year is saved
  // again with 400 due, so 400 - 100 leaves 300.
  EXPECT_EQ(accounts[0].left(), Money("300"));
}

TEST_F(BookTest, EachMembersYearsAndPaymentsAreTheirOwn) {
  Book book(folder());
  const std::int64_t wife = book.addMember("زوجتي");
  book.saveRecord(ARecord(1, 1448, "342.50"));
  book.saveRecord(ARecord(wife, 1448, "50.00"));
  book.addPayment({0, wife, 1448, {2027, 1, 2}, Money("20.25"), Recipient::Poor, ""});
  book.addPayment({0, wife, 1448, {2026, 12, 30}, Money("10"), Recipient::Wayfarer, ""});
  EXPECT_EQ(book.accounts(1)[0].paid, Money("0"));
  // The wife's 1448 is 50 due and her two payments total 20.25 + 10 = 30.25, leaving 19.75; member
  // 1's year sees none of them.
  EXPECT_EQ(book.accounts(wife)[0].left(), Money("19.75"));
  const std::vector<Payment> paid = book.payments(wife, 1448);
  ASSERT_EQ(paid.size(), 2u);
  // The payment dated 2026-12-30 was added second but comes first, because payments are ordered by
  // their date.
  EXPECT_EQ(paid[0].date.year, 2026);  // by date, not by when typed
  EXPECT_EQ(paid[0].recipient, Recipient::Wayfarer);

  book.removeMember(wife);
  EXPECT_EQ(book.members().size(), 1u);
  // Removing a member also removes that member's payments.
  EXPECT_TRUE(book.payments(wife, 1448).empty());
  // Removing the only remaining member is ignored, so a book always has at least one member.
  book.removeMember(1);  // the last member stays
  EXPECT_EQ(book.members().size(), 1u);
}

TEST_F(BookTest, TheHawlDayAndANameAreKept) {
  {
    Book book(folder());
    book.setHawl(1, {9, 1});
    book.renameMember(1, "عبد الله");
  }
  Book book(folder());
  EXPECT_EQ(book.members()[0].hawl, (HawlDay{9, 1}));
  EXPECT_EQ(book.members()[0].name, "عبد الله");
}

TEST_F(BookTest, MissedYearsAreReckonedInTheAccountsAndASavedYearReplacesOne) {
  Book book(folder());
  book.addMissedYear(1, {1446, Money("1000"), Money("1"), Money("0.5")});
  book.addMissedYear(1, {1445, Money("1000"), Money("1"), Money("0.5")});
  std::vector<YearAccount> accounts = book.accounts(1);
  ASSERT_EQ(accounts.size(), 2u);
  EXPECT_EQ(accounts[0].hijriYear, 1446);
  EXPECT_EQ(accounts[0].source, YearSource::Missed);
  EXPECT_EQ(accounts[1].due, Money("25"));
  // Accounts run newest year first. 1445 owes 2.5% of 1000, which is 25; that 25 comes off 1446's
  // 1000, leaving 975, and 2.5% of 975 is 24.375, expected here as 24.38.
  EXPECT_EQ(accounts[0].due, Money("24.38"));  // on 975, the first year's zakat owed

  book.saveRecord(ARecord(1, 1446, "30"));
  accounts = book.accounts(1);
  EXPECT_EQ(accounts[0].source, YearSource::Saved);
  // Saving 1446 takes the place of the missed 1446, leaving only the missed 1445 on record.
  EXPECT_EQ(book.missedYears(1).size(), 1u);
  // A missed year cannot be added for a year that already has a saved record.
  EXPECT_THROW(book.addMissedYear(1, {1446, Money("1"), Money("1"), Money("1")}), BookError);
}

TEST_F(BookTest, AMissedYearTakesOffTheSavedYearBeforeItLessWhatWasPaidByItsZakatDay) {
  Book book(folder());
  book.setHawl(1, {9, 1});  // 1 Ramadan 1446 is 1 March 2025
  book.saveRecord(ARecord(1, 1445, "100"));
  book.addMissedYear(1, {1446, Money("2000"), Money("0"), Money("2.80")});
  // Before any payment, the whole 100 owed for the saved 1445 comes off the missed year's 2000,
  // leaving 1900; 2.5% of that is 47.50.
  EXPECT_EQ(book.accounts(1)[0].due, Money("47.50"));  // on 1,900
  book.addPayment({0, 1, 1445, {2025, 1, 15}, Money("40"), Recipient::Poor, ""});
  book.addPayment({0, 1, 1445, {2025, 5, 1}, Money("60"), Recipient::Poor, ""});
  const std::vector<YearAccount> accounts = book.accounts(1);
  ASSERT_EQ(accounts.size(), 2u);
  EXPECT_EQ(accounts[0].hijriYear, 1446);
  EXPECT_EQ(accounts[0].source, YearSource::Missed);
  // Of the two payments on 1445, only the 40 on 15 January falls before 1 March 2025, the zakat
  // day of 1446. So 60 is still owed then and 2000 - 60 = 1940, at 2.5% giving 48.50, while 1445
  // itself is fully paid.
  EXPECT_EQ(accounts[0].due, Money("48.50"));  // on 1,940: 60 was still owed on the zakat day
  EXPECT_EQ(accounts[1].source, YearSource::Saved);
  EXPECT_EQ(accounts[1].left(), Money("0"));
  ASSERT_EQ(book.missedYearFigures(1).size(), 1u);
  EXPECT_EQ(book.missedYearFigures(1)[0].pool, Money("1940"));
}

TEST_F(BookTest, AYearsPaymentsMakeACsvFileWithTheirNotesQuoted) {
  const std::vector<Payment> payments = {
      {1, 1, 1448, {2026, 12, 20}, Money("100"), Recipient::Debtors, "أبو أحمد, الجار"},
      {2, 1, 1448, {2027, 1, 5}, Money("12.5"), Recipient::CauseOfAllah, "قال \"جزاك الله\""},
  };
  // The rows open with three fixed leading bytes and end in CRLF, and amounts carry two decimals.
  // A note containing a comma is wrapped in quotes, and a note containing quotes is wrapped with
  // each inner quote doubled.
  EXPECT_EQ(PaymentsCsv(payments),
            "\xEF\xBB\xBFالتاريخ,المبلغ,المصرف,ملاحظة\r\n"
            "2026-12-20,100.00,الغارمين,\"أبو أحمد, الجار\"\r\n"
            "2027-01-05,12.50,في سبيل الله,\"قال \"\"جزاك الله\"\"\"\r\n");
}

TEST_F(BookTest, AnExportedBookOpensAsABook) {
  Book book(folder());
  book.saveRecord(ARecord(1, 1448, "342.50"));
  fs::create_directory(folder_.path() / "other");
  // The export is written straight into a file at the chosen path, and that file is then opened
  // like any book.
  book.exportTo((folder_.path() / "other" / kBookFileName).string());
  Book copy((folder_.path() / "other").string());
  EXPECT_EQ(copy.state(), BookState::Ready);
  EXPECT_EQ(copy.recordHeads(1).size(), 1u);
}

// The copy is written at the name chosen and nowhere else: nothing beside the book, nothing left
// beside the copy. How far it has come is told up to the whole.
TEST_F(BookTest, AnExportIsWrittenAtTheChosenNameAndNowhereElse) {
  Book book(folder());
  book.saveRecord(ARecord(1, 1448, "342.50"));
  const std::set<std::string> besideTheBook = NamesIn(folder());
  const fs::path chosen = folder_.path() / "chosen";
  fs::create_directory(chosen);
  std::vector<double> told;
  // The progress callback returns true to let the export go on; exportTo returns true when the
  // export completes.
  EXPECT_TRUE(book.exportTo((chosen / kBookFileName).string(), [&told](double done) {
    told.push_back(done);
    return true;
  }));
  EXPECT_EQ(NamesIn(chosen), std::set<std::string>{std::string(kBookFileName)});
  EXPECT_EQ(NamesIn(folder()), besideTheBook);
  ASSERT_FALSE(told.empty());
  // Progress values may repeat but never go down, and the last one is exactly 1.0.
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_EQ(told.back(), 1.0);
  EXPECT_EQ(Book(chosen.string()).recordHeads(1).size(), 1u);
  // Never over the book itself.
  EXPECT_THROW(book.exportTo(file()), BookError);
  // The failed export over the book's own file leaves the book readable with its year intact.
  EXPECT_EQ(book.recordHeads(1).size(), 1u);
}

// An export that fails or is stopped leaves no file of its own, and a file it was to replace as
// it was.
TEST_F(BookTest, AnExportThatFailsOrIsStoppedLeavesNoPartOfItself) {
  Book book(folder());
  book.saveRecord(ARecord(1, 1448, "342.50"));
  // Enough rows for SQLite to ask how far it has come before it ends.
  for (int i = 0; i < 300; ++i) {
    book.addPayment({0, 1, 1448, {2026, 12, 20}, Money("1"), Recipient::Poor, "جمعية"});
  }
  enum class Before { Nothing, AnOlderFile, AFolder };
  struct Case {
    const char* what;
    const char* name;  // under the chosen folder
    Before before;
    bool stop;
  };
  // Each case either throws a BookError or is stopped by a callback returning false. The cases are
  // a parent folder that does not exist, a plain stop, a stop over an existing file, and a target
  // path that is itself a non-empty folder.
  const Case cases[] = {
      {"into a folder that is not there", "missing/copy.sqlite", Before::Nothing, false},
      {"stopped", "copy.sqlite", Before::Nothing, true},
      {"stopped over an older file", "copy.sqlite", Before::AnOlderFile, true},
      {"at the name of a folder", "copy.sqlite", Before::AFolder, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path chosen = folder_.path() / "chosen";
    // The chosen folder is rebuilt for each case, so one case's leftovers cannot hide or cause
    // another's failure.
    fs::remove_all(chosen);
    fs::create_directory(chosen);
    const fs::path target = chosen / c.name;
    if (c.before == Before::AnOlderFile) Write(target.string(), "an older file");
    if (c.before == Before::AFolder) {
      fs::create_directory(target);
      Write((target / "kept").string(), "kept");
    }
    const std::set<std::string> before = NamesIn(chosen);
    if (c.stop) {
      EXPECT_FALSE(book.exportTo(target.string(), [](double) { return false; }));
    } else {
      EXPECT_THROW(book.exportTo(target.string()), BookError);
    }
    // The folder's listing is unchanged, so no temporary or half-written file from the export
    // remains beside the target.
    EXPECT_EQ(NamesIn(chosen), before);
    if (c.before == Before::AnOlderFile) {
      EXPECT_EQ(Bytes(target.string()), "an older file");
    }
    if (c.before == Before::AFolder) {
      EXPECT_EQ(Bytes((target / "kept").string()), "kept");
    }
  }
  // No failed or stopped export disturbs the open book: it stays Ready with all 300 payments.
  EXPECT_EQ(book.state(), BookState::Ready);
  EXPECT_EQ(book.payments(1, 1448).size(), 300u);
}

// Who the zakat day's reminder is for: a member with a zakat day and no year saved for this
// one, whatever else the member has for it.
TEST_F(BookTest, TheMembersWithoutAYearAreThoseWithAZakatDayAndNoYearSavedForIt) {
  Book book(folder());
  book.setHawl(1, {9, 1});
  book.saveRecord(ARecord(1, 1448, "342.50"));  // saved
  const std::int64_t paidOnly = book.addMember("زوجتي");
  book.setHawl(paidOnly, {9, 1});
  book.addPayment({0, paidOnly, 1448, {2026, 12, 20}, Money("10"), Recipient::Poor, ""});
  const std::int64_t noDay = book.addMember("ابني");
  const std::int64_t lastYear = book.addMember("ابنتي");
  book.setHawl(lastYear, {1, 10});
  book.saveRecord(ARecord(lastYear, 1447, "1"));
  book.saveRecord(ARecord(noDay, 1447, "1"));
  std::vector<std::int64_t> ids;
  // Member 1 has 1448 saved and is left out. The member with only a payment has a zakat day and no
  // saved year, so is included. The member with no zakat day is left out though 1448 is unsaved.
  // The one with only 1447 saved is included. Results come in id order.
  for (const Member& member : book.membersWithoutYear(1448)) ids.push_back(member.id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{paidOnly, lastYear}));
  // A book whose folder holds no file yields no one.
  EXPECT_TRUE(Book((folder_.path() / "none").string()).membersWithoutYear(1448).empty());
}

// A file that is not this program's book is read by nothing and written by nothing, and stays
// as it was; the user may set it aside and begin again.
struct UnusableFile {
  const char* name;
  // Writes the unusable content at the given book path before the Book opens it.
  void (*make)(const std::string& file);
};

class UnusableBookTest : public BookTest, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusableBookTest, IsNeverWrittenAndCanBeSetAside) {
  fs::create_directories(folder());
  GetParam().make(file());
  // The file's bytes are kept so the test can show that opening it, and the refused writes,
  // changed nothing.
  const std::string before = Bytes(file());
  Book book(folder());
  EXPECT_EQ(book.state(), BookState::Unusable);
  // The problem message names the file's full path.
  EXPECT_NE(book.problem().find(file()), std::string::npos) << book.problem();
  EXPECT_TRUE(book.members().empty());
  EXPECT_THROW(book.saveRecord(ARecord(1, 1448, "1")), BookError);
  EXPECT_THROW(book.addMember("زوجتي"), BookError);
  EXPECT_EQ(Bytes(file()), before);

  // The unusable file is moved aside with its bytes intact and its new path is returned; the Book
  // can then be written again and reopens with the new year.
  const std::string kept = book.setAsideAndStartNew();
  EXPECT_EQ(Bytes(kept), before);
  book.saveRecord(ARecord(1, 1448, "1"));
  EXPECT_EQ(Book(folder()).recordHeads(1).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableBookTest,
    ::testing::Values(UnusableFile{"NotADatabase",
                                   [](const std::string& f) { Write(f, std::string(5000, 'x')); }},
                      UnusableFile{
                          "AnotherProgramsDatabase",
                          [](const std::string& f) { Sql(f, "CREATE TABLE notes(t TEXT)"); }},
                      UnusableFile{"DamagedPages",
                                   [](const std::string& f) {
                                     {
                                       Book book(fs::path(f).parent_path().string());
                                       book.saveRecord(ARecord(1, 1448, "1"));
                                     }
                                     std::string bytes = Bytes(f);
                                     // Overwrites every seventh byte from offset 100 onward, so
                                     // SQLite's 100-byte file header survives and the file still
                                     // opens as a database but its pages are damaged.
                                     for (std::size_t i = 100; i < bytes.size(); i += 7)
                                       bytes[i] = '\x5a';
                                     Write(f, bytes);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookTest, ABookOfANewerVersionIsReadButNeverWritten) {
  {
    Book book(folder());
    book.saveRecord(ARecord(1, 1448, "342.50"));
  }
  // Sets user_version above what this program writes, as a book from a newer version would have.
  Sql(file(), "PRAGMA user_version = 99");
  const std::string before = Bytes(file());
  Book book(folder());
  EXPECT_EQ(book.state(), BookState::ReadOnly);
  // The problem message says the book is for reading only.
  EXPECT_NE(book.problem().find("للقراءة فقط"), std::string::npos);
  EXPECT_EQ(book.recordHeads(1).size(), 1u);
  EXPECT_THROW(book.addPayment({0, 1, 1448, {2026, 12, 20}, Money("1"), Recipient::Poor, ""}),
               BookError);
  EXPECT_EQ(Bytes(file()), before);
}

TEST_F(BookTest, AnEmptyDatabaseFileIsMadeABook) {
  fs::create_directories(folder());
  Write(file(), "");
  Book book(folder());
  EXPECT_EQ(book.state(), BookState::Ready);
  EXPECT_EQ(book.members().size(), 1u);
  book.saveRecord(ARecord(1, 1448, "1"));
  EXPECT_EQ(book.recordHeads(1).size(), 1u);
}

TEST_F(BookTest, ABookWhoseMakingWasCutShortIsMadeAgain) {
  fs::create_directories(folder());
  // Setting the journal mode on an empty path creates a database file with no tables, as a book
  // whose creation stopped early would be; the Book builds its tables there and is Ready.
  Sql(file(), "PRAGMA journal_mode = WAL");
  Book book(folder());
  EXPECT_EQ(book.state(), BookState::Ready) << book.problem();
  EXPECT_EQ(book.members().size(), 1u);
}

// What a second copy of the program would meet, were the single-instance lock ever to fail.
TEST_F(BookTest, AWriterHoldingTheBookKeepsAnotherOutWithAMessageAndNothingLost) {
  Book book(folder());
  book.saveRecord(ARecord(1, 1448, "342.50"));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock from a second connection, so the Book's next write
  // meets a locked database.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  try {
    book.addMember("زوجتي");
    ADD_FAILURE() << "wrote beside another writer";
  } catch (const BookError& error) {
    // The error must say that another copy of the program is writing in the book now, rather than
    // end the program or wait forever.
    EXPECT_NE(std::string(error.what()).find("نسخة أخرى من البرنامج تكتب فيه الآن"),
              std::string::npos)
        << error.what();
  }
  // Once the other writer rolls back and closes, the earlier year is still there and the same
  // write succeeds.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(book.recordHeads(1).size(), 1u);
  book.addMember("زوجتي");
  EXPECT_EQ(book.members().size(), 2u);
}

TEST_F(BookTest, AFolderThatCannotBeMadeGetsAMessageNamingTheBook) {
  // A regular file stands where the data folder must go, so the folder cannot be created on the
  // first save.
  Write((folder_.path() / "mirvalen").string(), "a file where the folder should be");
  Book book(folder());
  try {
    book.saveRecord(ARecord(1, 1448, "1"));
    FAIL() << "saved into a file";
  } catch (const BookError& error) {
    EXPECT_NE(std::string(error.what()).find(file()), std::string::npos) << error.what();
    // The message names the book's path and says nothing was lost.
    EXPECT_NE(std::string(error.what()).find("لم يضِع شيء"), std::string::npos);
  }
}

// A data folder reached through a link, as a home folder moved or kept in sync often is, holds a
// book like any other.
TEST_F(BookTest, AFolderReachedThroughALinkHoldsTheBook) {
  fs::create_directories(folder_.path() / "elsewhere");
  // The data folder itself is a directory symlink, which the Book follows like a plain folder.
  fs::create_directory_symlink(folder_.path() / "elsewhere", folder());
  {
    Book book(folder());
    book.saveRecord(ARecord(1, 1448, "1"));
  }
  Book book(folder());
  EXPECT_EQ(book.state(), BookState::Ready) << book.problem();
  EXPECT_EQ(book.recordHeads(1).size(), 1u);
}

// A link at the book's own name is never followed, to read or to write where it leads.
TEST_F(BookTest, ALinkAtTheBooksNameIsNeitherReadNorWritten) {
  fs::create_directories(folder());
  const std::string target = (folder_.path() / "someone-elses.sqlite").string();
  Write(target, "not for the program");
  // The book's own file name is a symlink to another file; the Book reports it Unusable and
  // neither reads nor writes through it.
  fs::create_symlink(target, file());
  Book book(folder());
  EXPECT_EQ(book.state(), BookState::Unusable);
  EXPECT_NE(book.problem().find(file()), std::string::npos) << book.problem();
  EXPECT_THROW(book.saveRecord(ARecord(1, 1448, "1")), BookError);
  EXPECT_EQ(Bytes(target), "not for the program");
}

// A damaged page where the members are kept is a message, never an end of the program.
TEST_F(BookTest, ADamagedPageOfMembersIsAnErrorOfTheBookNotOfTheProgram) {
  {
    Book book(folder());
    for (int i = 0; i < 300; ++i) book.addMember("فرد " + std::to_string(i));
  }
  // Switching out of WAL mode puts all content in the main file, so the raw bytes edited below are
  // the whole database.
  Sql(file(), "PRAGMA journal_mode = DELETE");
  const auto size = static_cast<std::size_t>(Number(file(), "PRAGMA page_size"));
  const auto root = static_cast<std::size_t>(
      Number(file(), "SELECT rootpage FROM sqlite_schema WHERE name = 'member'"));
  // Page 1 holds the schema, so the member table's root must be a later page for the damage to hit
  // members only.
  ASSERT_GT(root, 1u);
  std::string bytes = Bytes(file());
  // SQLite numbers pages from 1, so the root page starts at (root - 1) * page_size; zeroing it
  // leaves the member table unreadable.
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((root - 1) * size), size, '\0');
  Write(file(), bytes);
  Book book(folder());
  // Reading members from the damaged page throws a BookError instead of crashing.
  EXPECT_THROW(book.members(), BookError);
}

}  // namespace
}  // namespace mirvalen
