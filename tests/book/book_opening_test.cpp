#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

#include "book/book.h"
#include "book/book_files.h"
#include "book/temporary_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mirvalen {
namespace {

namespace fs = std::filesystem;

std::string IntegrityOf(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_stmt* query = nullptr;
  std::string result = "cannot be read";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &query, nullptr) == SQLITE_OK &&
      sqlite3_step(query) == SQLITE_ROW) {
    result = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return result;
}

std::uintmax_t SizeOf(const std::string& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

bool RunningAsRoot() {
#ifndef _WIN32
  return ::geteuid() == 0;
#else
  return false;
#endif
}

class BookOpeningTest : public ::testing::Test {
 protected:
  std::string folder() const { return (folder_.path() / "mirvalen").string(); }
  std::string file() const { return (folder_.path() / "mirvalen" / kBookFileName).string(); }
  std::string elsewhere(const std::string& name) const { return folder_ / name; }

  // A book of two members with a saved year and payments for each, its -wal written into it.
  void makeBook() {
    Book book(folder());
    const std::int64_t wife = book.addMember("زوجتي");
    book.saveRecord(ARecord(1, 1448, "342.50"));
    book.saveRecord(ARecord(wife, 1447, "50.00"));
    book.addPayment({0, 1, 1448, {2026, 12, 20}, Money("100"), Recipient::Needy, "جمعية البر"});
    book.addPayment({0, wife, 1447, {2026, 1, 2}, Money("20.25"), Recipient::Poor, ""});
  }

  std::string foreignWal() { return ForeignWal(elsewhere("other.sqlite")); }

  TemporaryFolder folder_;
};

// The fault as it was met: another database's -wal beside the book, and the program started.
TEST_F(BookOpeningTest, AnotherDatabasesWalBesideTheBookIsKeptAsideAndNeverReadIntoIt) {
  makeBook();
  const std::string before = Bytes(file());
  const std::string wal = foreignWal();
  ASSERT_FALSE(wal.empty());
  Write(file() + "-wal", wal);
  {
    Book book(folder());
    EXPECT_EQ(book.state(), BookState::Ready) << book.problem();
    EXPECT_EQ(book.members().size(), 2u);
    EXPECT_EQ(book.recordHeads(1).size(), 1u);
    const std::string notice = book.takeNotice();
    EXPECT_NE(notice.find(QuotedPath(file())), std::string::npos) << notice;
    EXPECT_TRUE(book.takeNotice().empty());  // told once
  }
  EXPECT_EQ(Bytes(file()), before);
  EXPECT_EQ(IntegrityOf(file()), "ok");
  EXPECT_EQ(Bytes(folder_.path() / "mirvalen" / "zakat-book.unapplied-1.sqlite-wal"), wal);
}

// A -wal beside the book is read into it only when it is the book's own; any other is set aside,
// kept, and the book read as it stands.
struct WalBeside {
  const char* name;
  // Leaves a -wal beside the book in the folder; returns the years the book should list.
  std::size_t (*make)(const std::string& folder, const std::string& scratch);
  bool setAside;
};

class WalBesideTheBook : public BookOpeningTest, public ::testing::WithParamInterface<WalBeside> {};

TEST_P(WalBesideTheBook, IsReadWhenItIsTheBooksOwnAndOtherwiseKeptAside) {
  fs::create_directories(folder());
  const std::size_t years = GetParam().make(folder(), folder_.path().string());
  {
    Book book(folder());
    ASSERT_EQ(book.state(), BookState::Ready) << book.problem();
    EXPECT_EQ(book.recordHeads(1).size(), years);
    book.addMember("ابني");
    EXPECT_EQ(book.takeNotice().empty(), !GetParam().setAside);
  }
  EXPECT_EQ(IntegrityOf(file()), "ok");
  EXPECT_EQ(fs::exists(folder() + "/zakat-book.unapplied-1.sqlite-wal"), GetParam().setAside);
  Book again(folder());
  EXPECT_EQ(again.recordHeads(1).size(), years);
}

// Copies the book as it stands at this moment, its -wal and all, as a kill would leave it.
void CopyWhileOpen(const std::string& from, const std::string& to) {
  for (const char* suffix : {"", "-wal"}) {
    Write(to + "/" + std::string(kBookFileName) + suffix,
          Bytes(from + "/" + std::string(kBookFileName) + suffix));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, WalBesideTheBook,
    ::testing::Values(
        // The years saved last are in the book's own -wal, not yet in the file.
        WalBeside{"TheBooksOwn",
                  [](const std::string& folder, const std::string& scratch) -> std::size_t {
                    const std::string live = scratch + "/live";
                    {
                      Book book(live);
                      book.saveRecord(ARecord(1, 1446, "1"));
                    }
                    Holder open =
                        Connection(live + "/" + std::string(kBookFileName),
                                   "PRAGMA wal_autocheckpoint = 0; UPDATE member SET name = 'x'");
                    Book book(live);
                    book.saveRecord(ARecord(1, 1447, "2"));
                    book.saveRecord(ARecord(1, 1448, "3"));
                    CopyWhileOpen(live, folder);
                    return 3;
                  },
                  false},
        // The first save, cut short after the book's making reached its -wal.
        WalBeside{"TheBooksOwnOnItsFirstSave",
                  [](const std::string& folder, const std::string& scratch) -> std::size_t {
                    const std::string live = scratch + "/live";
                    fs::create_directories(live);
                    Holder open = Connection(live + "/" + std::string(kBookFileName),
                                             "PRAGMA journal_mode = WAL");
                    Book book(live);
                    book.saveRecord(ARecord(1, 1448, "3"));
                    CopyWhileOpen(live, folder);
                    return 1;
                  },
                  false},
        // An exported copy put back by hand over a book whose -wal was left behind.
        WalBeside{"AnOldOneUnderARestoredCopy",
                  [](const std::string& folder, const std::string& scratch) -> std::size_t {
                    const std::string live = scratch + "/live";
                    std::string exported;
                    {
                      Book book(live);
                      book.saveRecord(ARecord(1, 1448, "3"));
                      book.exportTo(scratch + "/exported.sqlite");
                      exported = Bytes(scratch + "/exported.sqlite");
                    }
                    Holder open = Connection(live + "/" + std::string(kBookFileName),
                                             "PRAGMA wal_autocheckpoint = 0;");
                    Book book(live);
                    for (int year = 1400; year < 1440; ++year) {
                      book.saveRecord(ARecord(1, year, "1"));
                    }
                    CopyWhileOpen(live, folder);
                    Write(folder + "/" + std::string(kBookFileName), exported);
                    return 1;
                  },
                  true},
        // Another copy of a book, of this program too, whose -wal does not fit this one.
        WalBeside{"AnotherBooksOwn",
                  [](const std::string& folder, const std::string& scratch) -> std::size_t {
                    {
                      Book book(folder);
                      for (int year = 1440; year <= 1448; ++year) {
                        book.saveRecord(ARecord(1, year, "1"));
                      }
                    }
                    const std::string other = scratch + "/other";
                    {
                      Book book(other);
                      for (int i = 0; i < 50; ++i) book.addMember("فرد " + std::to_string(i));
                    }
                    Holder open = Connection(other + "/" + std::string(kBookFileName),
                                             "PRAGMA wal_autocheckpoint = 0;"
                                             "DROP TABLE year_record; DELETE FROM member;");
                    Write(folder + "/" + std::string(kBookFileName) + "-wal",
                          Bytes(other + "/" + std::string(kBookFileName) + "-wal"));
                    return 9;
                  },
                  true},
        // A -wal with no book beside it is never read into the book the first save makes.
        WalBeside{"WithNoBook",
                  [](const std::string& folder, const std::string& scratch) -> std::size_t {
                    const std::string other = scratch + "/other.sqlite";
                    Holder open = Connection(other,
                                             "PRAGMA journal_mode = WAL; PRAGMA "
                                             "wal_autocheckpoint = 0; CREATE TABLE t(x);");
                    Write(folder + "/" + std::string(kBookFileName) + "-wal",
                          Bytes(other + "-wal"));
                    return 0;
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// A book put back from an exported copy keeps a rollback journal until it is first written; a
// write cut short in it, by another program or a kill, is undone before the book is read, never
// taken for damage, and the book's first change puts it in WAL mode.
TEST_F(BookOpeningTest, AWriteCutShortInABookKeptWithARollbackJournalIsUndone) {
  std::string exported;
  {
    Book book(folder());
    book.saveRecord(ARecord(1, 1448, "342.50"));
    book.exportTo(elsewhere("exported.sqlite"));
    exported = Bytes(elsewhere("exported.sqlite"));
  }
  const std::string live = elsewhere("live.sqlite");
  Write(live, exported);
  {
    std::string names;
    for (int i = 0; i < 300; ++i) names += "INSERT INTO member(name) VALUES(hex(randomblob(200)));";
    Holder open = Connection(live, "PRAGMA cache_size = 2; BEGIN; DROP TABLE record_text;" + names);
    ASSERT_GT(SizeOf(live + "-journal"), 0u);
    Write(file(), Bytes(live));
    Write(file() + "-journal", Bytes(live + "-journal"));
  }
  Book book(folder());
  ASSERT_EQ(book.state(), BookState::Ready) << book.problem();
  EXPECT_EQ(book.members().size(), 1u);
  EXPECT_EQ(book.recordHeads(1).size(), 1u);
  EXPECT_FALSE(fs::exists(file() + "-journal") && SizeOf(file() + "-journal") > 0);
  book.addMember("ابني");
  EXPECT_EQ(Bytes(file())[18], 2) << "WAL mode";
  EXPECT_EQ(IntegrityOf(file()), "ok");
}

// Each cause of a book the program cannot open or write is named for what it is; the book stays
// where it is, as it was, and no new book is offered in its place.
struct KeptFromTheProgram {
  const char* name;
  // Does what keeps the book from the program; the holder lets go of it.
  Holder (*keep)(const std::string& folder, const std::string& file);
  BookState state;
  BookReason reason;
  const char* says;
  bool rootPassesIt;  // nothing keeps root from reading, so the row cannot be met as root
};

class KeptBookTest : public BookOpeningTest,
                     public ::testing::WithParamInterface<KeptFromTheProgram> {};

TEST_P(KeptBookTest, IsNamedForWhatKeepsItAndNeverSetAside) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX modes and locks";
#endif
  if (GetParam().rootPassesIt && RunningAsRoot()) GTEST_SKIP() << "root is never refused";
  makeBook();
  const std::string before = Bytes(file());
  {
    const Holder kept = GetParam().keep(folder(), file());
    if (kept.use_count() == 0) GTEST_SKIP() << "not to be had on this system, or by this user";
    Book book(folder());
    EXPECT_EQ(book.state(), GetParam().state) << book.problem();
    EXPECT_EQ(book.reason(), GetParam().reason);
    EXPECT_NE(book.problem().find(QuotedPath(file())), std::string::npos) << book.problem();
    EXPECT_NE(book.problem().find(GetParam().says), std::string::npos) << book.problem();
    EXPECT_EQ(book.problem().find("تالف"), std::string::npos) << book.problem();
    EXPECT_FALSE(book.mayStartAgain());
    EXPECT_THROW(book.setAsideAndStartNew(), BookError);
    if (book.state() == BookState::ReadOnly) {
      EXPECT_EQ(book.members().size(), 2u);
      EXPECT_EQ(book.accounts(1).front().left(), Money("242.50"));
      // What can be read can be exported, whatever the book's own folder allows.
      fs::create_directories(elsewhere("copy"));
      book.exportTo(elsewhere("copy") + "/" + std::string(kBookFileName));
      EXPECT_EQ(Book(elsewhere("copy")).recordHeads(1).size(), 1u);
    }
    EXPECT_THROW(book.addMember("ابني"), BookError);
  }
  EXPECT_EQ(Bytes(file()), before);
  EXPECT_EQ(Book(folder()).state(), BookState::Ready);
}

// Takes the writing away from a file or folder until the holder lets go: by its mode, or, for
// root, whom modes do not stop, by the file system's immutable flag; an empty holder when neither
// can be had.
Holder Refuse(const std::string& place, fs::perms perms) {
#ifndef _WIN32
  if (RunningAsRoot()) {
    const auto flag = [place](bool on) {
      const int descriptor = ::open(place.c_str(), O_RDONLY);
      int flags = 0;
      bool done = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
      if (descriptor >= 0) ::close(descriptor);
      return done;
    };
    if (!flag(true)) return {};
    return Holder(nullptr, [flag](void*) { flag(false); });
  }
#endif
  const fs::perms was = fs::status(place).permissions();
  fs::permissions(place, perms, fs::perm_options::replace);
  return Holder(nullptr, [place, was](void*) { fs::permissions(place, was); });
}

// Puts the book on a disk of its own, a small one, and fills it: root alone may make one.
Holder OnAFullDisk(const std::string& folder, const std::string& file) {
#ifdef __linux__
  if (!RunningAsRoot()) return {};
  const std::string book = Bytes(file);
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=512k,mode=0700") != 0) return {};
  const Holder mounted(nullptr, [folder](void*) { ::umount2(folder.c_str(), MNT_DETACH); });
  Write(file, book);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  std::ofstream filler(folder + "/filler", std::ios::binary);
  const std::string block(4096, 'f');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {
  }
  return mounted;
#else
  (void)folder;
  (void)file;
  return {};
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Causes, KeptBookTest,
    ::testing::Values(
        KeptFromTheProgram{"AnotherProgramHoldingIt",
                           [](const std::string&, const std::string& file) {
                             return Connection(file,
                                               "PRAGMA locking_mode = EXCLUSIVE; BEGIN "
                                               "EXCLUSIVE; UPDATE member SET name = name;");
                           },
                           BookState::Unusable, BookReason::InUse, "برنامج آخر", false},
        KeptFromTheProgram{"OnAFullDisk", &OnAFullDisk, BookState::ReadOnly, BookReason::DiskFull,
                           "ممتلئ", false},
        KeptFromTheProgram{"AFileNoOneMayRead",
                           [](const std::string&, const std::string& file) {
                             return Refuse(file, fs::perms::none);
                           },
                           BookState::Unusable, BookReason::CannotRead, "لا يسمح النظام", true},
        KeptFromTheProgram{"AFileOnlyRead",
                           [](const std::string&, const std::string& file) {
                             return Refuse(file, fs::perms::owner_read);
                           },
                           BookState::ReadOnly, BookReason::CannotWrite, "للقراءة فقط", false},
        KeptFromTheProgram{"AFolderThatTakesNoWriting",
                           [](const std::string& folder, const std::string&) {
                             return Refuse(folder, fs::perms::owner_read | fs::perms::owner_exec);
                           },
                           BookState::ReadOnly, BookReason::CannotWrite, "لا يقبل الكتابة", false}),
    [](const auto& info) { return std::string(info.param.name); });

// What a book is as it is read: every figure read back is the one saved, or a message; and a
// book that fails its check, or a figure that cannot be read, is never written again.
class DamagedBookTest : public BookOpeningTest {
 protected:
  void SetUp() override {
    makeBook();
    Sql(file(), "PRAGMA journal_mode = DELETE");
    whole_ = Bytes(file());
  }

  // The copy with its bytes changed, opened and read as the window reads it. Returns whether
  // it was read whole and so may be written.
  // With inBackground, the whole file is checked on a thread of its own, as the program has it
  // checked once its window is up.
  bool readsTrueOrSaysItIsDamaged(const std::string& bytes, const std::string& about,
                                  bool inBackground = false) {
    Write(file(), bytes);
    fs::remove(file() + "-wal");
    fs::remove(file() + "-shm");
    bool damaged = false;
    {
      Book book(folder());
      if (inBackground) book.checkInBackground();
      if (book.state() == BookState::Ready) {
        EXPECT_EQ(IntegrityOf(file()), "ok") << about;
      } else {
        EXPECT_NE(book.problem().find(QuotedPath(file())), std::string::npos) << about;
        damaged = true;
      }
      const auto reading = [&](auto&& read) {
        try {
          read();
        } catch (const BookError& error) {
          EXPECT_NE(std::string(error.what()).find(QuotedPath(file())), std::string::npos);
          EXPECT_NE(book.state(), BookState::Ready) << about << ": " << error.what();
          damaged = true;
        }
      };
      reading([&] {
        for (const Member& member : book.members()) {
          for (const YearAccount& year : book.accounts(member.id)) {
            EXPECT_GT(year.due.sign() + year.paid.sign(), 0) << about << ": read as 0.00";
          }
          for (const YearRecord& head : book.recordHeads(member.id)) {
            const std::optional<YearRecord> record = book.record(head.id);
            ASSERT_TRUE(record) << about;
            EXPECT_FALSE(record->report.title.empty()) << about << ": an empty report";
            for (const Payment& paid : book.payments(member.id, head.hijriYear)) {
              EXPECT_GT(paid.amount.sign(), 0) << about << ": read as 0.00";
            }
          }
        }
      });
      if (damaged) {
        EXPECT_NE(book.state(), BookState::Ready) << about;
        EXPECT_THROW(book.addPayment({0, 1, 1448, {2026, 12, 21}, Money("1"), Recipient::Poor, ""}),
                     BookError)
            << about;
        EXPECT_THROW(book.saveRecord(ARecord(1, 1449, "1")), BookError) << about;
      }
    }
    if (damaged) {
      EXPECT_TRUE(Bytes(file()) == bytes) << about << ": written into";
    }
    return !damaged;
  }

  // The bytes with one changed where a text first stands in them.
  std::string changedAt(std::string_view text, std::size_t into, char to) const {
    std::string bytes = whole_;
    const std::size_t at = bytes.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    bytes[at + into] = to;
    return bytes;
  }

  std::string whole_;
};

TEST_F(DamagedBookTest, AnAmountThatIsNotOneIsAMessageNeverAZero) {
  // A row's texts stand side by side: the due just before the report, the amount after the date.
  EXPECT_FALSE(readsTrueOrSaysItIsDamaged(changedAt("342.50report 1", 1, 'x'), "the year's due"));
  EXPECT_FALSE(readsTrueOrSaysItIsDamaged(changedAt("50.00report 1", 2, ';'), "another's due"));
  EXPECT_FALSE(
      readsTrueOrSaysItIsDamaged(changedAt("2026-01-0220.25", 12, '-'), "a payment's amount"));
}

TEST_F(DamagedBookTest, AReportThatCannotBeReadIsAMessageNeverAnEmptyReport) {
  EXPECT_FALSE(readsTrueOrSaysItIsDamaged(changedAt("report 1\n", 7, '9'), "a report"));
}

// Bytes changed in the pages' own structure: where each table's page begins.
TEST_F(DamagedBookTest, APageThatFailsItsCheckOpensTheBookForReadingOnly) {
  const auto size = static_cast<std::size_t>(Number(file(), "PRAGMA page_size"));
  for (const char* table : {"member", "year_record", "payment", "payment_by_year"}) {
    const auto root = static_cast<std::size_t>(Number(
        file(), "SELECT rootpage FROM sqlite_schema WHERE name = '" + std::string(table) + "'"));
    for (const std::size_t into : {1u, 3u, 5u, 8u}) {
      std::string bytes = whole_;
      bytes[(root - 1) * size + into] ^= 0x5a;
      for (const bool inBackground : {false, true}) {
        readsTrueOrSaysItIsDamaged(bytes,
                                   std::string(table) + " +" + std::to_string(into) +
                                       (inBackground ? ", checked in the background" : ""),
                                   inBackground);
      }
    }
  }
}

// A few bytes changed anywhere past the file's header, in a hundred copies.
TEST_F(DamagedBookTest, ACopyWithRandomBytesChangedIsReadTrueOrNeverWritten) {
  std::mt19937 random(39);
  int damaged = 0;
  for (int copy = 0; copy < 100; ++copy) {
    std::string bytes = whole_;
    for (int change = 0; change < 3; ++change) {
      const std::size_t at =
          std::uniform_int_distribution<std::size_t>(100, bytes.size() - 1)(random);
      bytes[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    }
    if (!readsTrueOrSaysItIsDamaged(bytes, "copy " + std::to_string(copy))) ++damaged;
  }
  EXPECT_GT(damaged, 0);
}

// A damaged book's years that can still be read are exported whole.
TEST_F(DamagedBookTest, ABookDamagedInAnIndexIsExportedWithItsYears) {
  const auto size = static_cast<std::size_t>(Number(file(), "PRAGMA page_size"));
  const auto root = static_cast<std::size_t>(
      Number(file(), "SELECT rootpage FROM sqlite_schema WHERE name = 'payment_by_year'"));
  std::string bytes = whole_;
  bytes[(root - 1) * size + 9] ^= 0x10;  // where the first entry stands on the index's page
  Write(file(), bytes);
  Book book(folder());
  ASSERT_EQ(book.state(), BookState::ReadOnly) << book.problem();
  EXPECT_EQ(book.reason(), BookReason::Damaged);
  EXPECT_TRUE(book.mayStartAgain());
  fs::create_directories(elsewhere("copy"));
  book.exportTo(elsewhere("copy") + "/" + std::string(kBookFileName));
  Book copy(elsewhere("copy"));
  EXPECT_EQ(copy.recordHeads(1).size(), 1u);
}

#ifndef _WIN32
// Only the user reads the book, the files SQLite keeps beside it, and its exported copies, from
// the moment each is made; a book left readable by others is made the user's alone on opening.
TEST_F(BookOpeningTest, TheBookAndEveryFileBesideItAreTheUsersAlone) {
  const mode_t was = ::umask(022);
  makeBook();
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
  {
    Book book(folder());
    book.addMember("ابني");
    for (const char* suffix : {"", "-wal", "-shm"}) {
      EXPECT_EQ(fs::status(file() + suffix).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write)
          << suffix;
    }
  }
  fs::remove_all(folder());
  {
    Book book(folder());
    book.addMember("ابني");
    for (const auto& entry : fs::directory_iterator(folder())) {
      EXPECT_EQ(entry.status().permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write)
          << entry.path();
    }
  }
  ::umask(was);
}
#endif

// A book exported before is put in the book's place only once it reads whole as a book; the
// book it replaces is kept.
TEST_F(BookOpeningTest, AnExportedBookIsImportedAndTheBookItReplacesKept) {
  std::string exported;
  {
    Book book(folder());
    book.saveRecord(ARecord(1, 1448, "342.50"));
    book.exportTo(elsewhere("exported.sqlite"));
    exported = Bytes(elsewhere("exported.sqlite"));
    book.addPayment({0, 1, 1448, {2026, 12, 20}, Money("100"), Recipient::Needy, ""});
  }
  const std::string chosen = elsewhere("سجل الزكاة 2026-12-13.sqlite");
  Write(chosen, exported);
  Book book(folder());
  ASSERT_EQ(book.payments(1, 1448).size(), 1u);
  const std::string kept = book.importBook(chosen);
  EXPECT_EQ(kept, folder() + "/zakat-book.before-import-1.sqlite");
  EXPECT_EQ(book.state(), BookState::Ready);
  EXPECT_EQ(book.recordHeads(1).size(), 1u);
  EXPECT_TRUE(book.payments(1, 1448).empty());
  EXPECT_EQ(Bytes(chosen), exported);
  EXPECT_EQ(Number(kept, "SELECT count(*) FROM payment"), 1);
  book.addMember("ابني");
  EXPECT_EQ(Book(folder()).members().size(), 2u);
}

struct NotABook {
  const char* name;
  // Makes the file at the path given, or elsewhere; returns the path of the file to choose.
  std::string (*make)(const std::string& file);
  const char* says;
};

class ImportRefusedTest : public BookOpeningTest, public ::testing::WithParamInterface<NotABook> {};

TEST_P(ImportRefusedTest, LeavesTheBookAsItWas) {
  makeBook();
  const std::string chosen = GetParam().make(elsewhere("chosen.sqlite"));
  Book book(folder());
  try {
    book.importBook(chosen);
    ADD_FAILURE() << "imported";
  } catch (const BookError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(QuotedPath(chosen)), std::string::npos);
  }
  EXPECT_EQ(book.state(), BookState::Ready);
  EXPECT_EQ(book.members().size(), 2u);
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(folder())) {
    EXPECT_EQ(entry.path().filename().string().find("zakat-book.sqlite"), 0u) << entry.path();
    ++files;
  }
  EXPECT_GE(files, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportRefusedTest,
    ::testing::Values(
        NotABook{"AnotherProgramsDatabase",
                 [](const std::string& f) {
                   Sql(f, "CREATE TABLE notes(t TEXT)");
                   return f;
                 },
                 "ليس سجل زكاة"},
        NotABook{"NotADatabase",
                 [](const std::string& f) {
                   Write(f, std::string(5000, 'x'));
                   return f;
                 },
                 "ليس سجل زكاة"},
        NotABook{"ADamagedBook",
                 [](const std::string& f) {
                   const std::string folder = (fs::path(f).parent_path() / "damaged").string();
                   {
                     Book book(folder);
                     for (int i = 0; i < 300; ++i) book.addMember("فرد " + std::to_string(i));
                   }
                   const std::string book = folder + "/" + std::string(kBookFileName);
                   Sql(book, "PRAGMA journal_mode = DELETE");
                   std::string bytes = Bytes(book);
                   const auto size = static_cast<std::size_t>(Number(book, "PRAGMA page_size"));
                   bytes[2 * size + 3] ^= 0x7f;
                   Write(f, bytes);
                   return f;
                 },
                 "تالف"},
        NotABook{"NoFile", [](const std::string& f) { return f; }, "لا يمكن قراءته"},
        NotABook{"TheBookItself",
                 [](const std::string& f) {
                   return (fs::path(f).parent_path() / "mirvalen" / kBookFileName).string();
                 },
                 "سجل الزكاة نفسه"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirvalen
