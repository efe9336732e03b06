#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "book/hawl.h"
#include "book/missed_years.h"
#include "fields/exact.h"
#include "summary/report.h"
#include "summary/summary_date.h"

namespace mirvalen {

class Database;
class DatabaseError;

inline constexpr std::string_view kBookTitle = "سجل الزكاة";
inline constexpr std::string_view kBookFileName = "zakat-book.sqlite";
inline constexpr std::string_view kFirstMemberName = "أنا";

// The eight to whom zakat is given (al-Tawbah 9:60), in the verse's order.
enum class Recipient { Poor, Needy, Collectors, Hearts, Captives, Debtors, CauseOfAllah, Wayfarer };
inline constexpr std::array<std::string_view, 8> kRecipientNames = {
    "الفقراء",   "المساكين", "العاملين عليها", "المؤلفة قلوبهم",
    "في الرقاب", "الغارمين", "في سبيل الله",   "ابن السبيل",
};

// A book the program cannot write: what it says, naming the file. Nothing saved before is lost.
class BookError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A person of the household; zakat is due on each one's own wealth.
struct Member {
  std::int64_t id = 0;
  std::string name;
  HawlDay hawl;
};

// A text of a control as it stood when the year was saved: in a panel of the main window, or
// among the summary's own entries.
struct SavedText {
  std::string window;   // kMainWindow or kSummaryWindow (book/entry_names.h)
  std::string control;  // the entry's stable name: "gold.carat21.grams", "summary.goldPrice"
  std::string text;

  bool operator==(const SavedText&) const = default;
};

// A year's calculation as the summary held it when the user saved it.
struct YearRecord {
  std::int64_t id = 0;
  std::int64_t member = 0;
  int hijriYear = 0;
  SummaryDate saved;
  std::vector<SavedText> entries;  // each keyed by its stable name (book/entry_names.h)
  Exact due;  // the grand total in money, to the cent, as the reckoning gave it
  // Whose reckoning the due is: the majority's or the school the household follows, never the
  // comparison.
  SummaryView dueView = SummaryView::Majority;
  Report report;  // as the summary showed it
};

struct Payment {
  std::int64_t id = 0;
  std::int64_t member = 0;
  int hijriYear = 0;  // the year whose zakat it pays
  CalendarDate date;  // Gregorian
  Exact amount;
  Recipient recipient = Recipient::Poor;
  std::string note;  // a name, a charity; may be empty
};

// A year's zakat, what was paid of it and what is left.
enum class YearSource {
  Saved,         // a calculation saved from the summary
  Missed,        // a past year typed in by hand
  PaymentsOnly,  // neither: payments made for it alone
};
struct YearAccount {
  int hijriYear = 0;
  YearSource source = YearSource::PaymentsOnly;
  Exact due;
  Exact paid;
  Exact left() const { return due - paid; }
};

// What opening a book found.
enum class BookState {
  Ready,     // read and written; also before the first save, with no file yet
  ReadOnly,  // read, never written: see the book's reason
  Unusable,  // neither read nor written, and kept as it is
};

// Why a book is read-only or unusable, which says what the user can do about it.
enum class BookReason {
  None,
  NewerVersion,  // written by a newer version of the program
  Damaged,       // fails its check, or a stored figure cannot be read
  Foreign,       // not a zakat book of this program, or a link at its name
  CannotRead,    // the system does not let the program read it
  CannotWrite,   // its folder, its disk or the file itself takes no writing
  InUse,         // another program holds it
  DiskFull,
};

// How far a long piece of work has come, from 0 to 1; answering false stops it.
using Progress = std::function<bool(double done)>;

// The household's zakat book: one SQLite file in the folder given, made on the first save, read
// and written by no one else. Every change is one transaction.
class Book {
 public:
  explicit Book(std::string folder);
  ~Book();
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  // Opening reads what the file is and its tables, which takes the same moment however large
  // the book; the check of the whole file is left until the book is first asked for anything,
  // or until this starts it on a thread of its own, as the program does once its window is up.
  // Whatever asks the book anything waits for the check, and nothing is written into the book
  // before it has passed.
  void checkInBackground();

  BookState state() const {
    settle();
    return state_;
  }
  BookReason reason() const {
    settle();
    return reason_;
  }
  // Why the book is read-only or unusable, naming its file; empty when it is ready.
  const std::string& problem() const {
    settle();
    return problem_;
  }
  // A damaged or foreign file, which the user may set aside to begin a new book.
  bool mayStartAgain() const {
    settle();
    return reason_ == BookReason::Damaged || reason_ == BookReason::Foreign;
  }
  // What opening did that the user should know of, once: a -wal file not the book's own, set
  // aside.
  std::string takeNotice() { return std::exchange(notice_, {}); }
  std::string path() const;
  // Moves a damaged or foreign file aside, keeping it, and starts an empty book in its place;
  // returns the name the old file is kept under.
  std::string setAsideAndStartNew();
  // Puts a copy of the book file given in the book's place once it reads whole as a zakat book,
  // keeping the book it replaces under another name, which it returns (empty when there was no
  // book yet). The file given is only read.
  std::string importBook(const std::string& file);

  std::vector<Member> members() const;
  std::int64_t addMember(std::string_view name);
  void renameMember(std::int64_t member, std::string_view name);
  void setHawl(std::int64_t member, HawlDay hawl);
  // With everything saved for the member; the last member stays.
  void removeMember(std::int64_t member);

  // Saves the year, in place of one saved before for the same member and year.
  std::int64_t saveRecord(const YearRecord& record);
  // The member's saved years, newest first, without their entries and reports.
  std::vector<YearRecord> recordHeads(std::int64_t member) const;
  std::optional<YearRecord> record(std::int64_t id) const;
  void removeRecord(std::int64_t id);

  std::int64_t addPayment(const Payment& payment);
  void removePayment(std::int64_t id);
  // The member's payments for the year, by date.
  std::vector<Payment> payments(std::int64_t member, int hijriYear) const;

  // A past year the member typed in; one a year, not a year already saved.
  std::int64_t addMissedYear(std::int64_t member, const MissedYear& year);
  void removeMissedYear(std::int64_t member, int hijriYear);
  std::vector<MissedYear> missedYears(std::int64_t member) const;
  // The member's missed years reckoned, oldest first, with the saved years and payments before.
  std::vector<MissedYearFigures> missedYearFigures(std::int64_t member) const;

  // Every year of the member with what was due, paid and left, newest first.
  std::vector<YearAccount> accounts(std::int64_t member) const;

  // The members whose zakat day is set and who have no year saved for the Hijri year given, in
  // one query, however many years and payments the book holds.
  std::vector<Member> membersWithoutYear(int hijriYear) const;

  // Throws what keeps the book from being exported: nothing in it yet.
  void mayExport() const;
  // Writes the whole book into the file given, as a book this version and every later one opens
  // as its own: first beside it under a name of its own, then put at its name once whole, so
  // that a copy that fails or is stopped leaves nothing behind and an older file at that name as
  // it was. Needs no room in the book's folder. Tells progress how far it has come; returns false
  // when progress stopped it.
  bool exportTo(const std::string& file, const Progress& progress = {}) const;

 private:
  struct PendingCheck;
  void open();
  void openChecked();
  void openAs(bool whole, std::int64_t version, bool noRoom, std::unique_ptr<Database> reader);
  void unopened(const DatabaseError& failure);
  // Finishes opening, waiting for the check of the whole file, when it is still to come.
  void settle() const;
  void finishOpening();
  void setWalAside();
  void fail(BookState state, BookReason reason, std::string problem);
  // A stored figure that cannot be read: the book is read from now on, never written.
  void damagedWhileReading() const;
  std::string keptName(std::string_view kind) const;
  std::string moveAside(std::string_view kind);
  void makeFolder(std::error_code& error);
  void create();
  Database& writable();
  [[noreturn]] void failed(const std::exception& error) const;
  template <class Change>
  auto change(Change&& apply);
  template <class Query>
  auto read(Query&& query) const;

  std::string folder_;
  bool linkAtItsName() const;

  mutable BookState state_ = BookState::Ready;
  mutable BookReason reason_ = BookReason::None;
  mutable std::string problem_;
  std::string notice_;
  std::unique_ptr<Database> db_;  // nullptr until the file exists
  bool inWalMode_ = false;
  std::unique_ptr<PendingCheck> pending_;  // the check of the whole file, while it is to come
};

// A file's path in an Arabic sentence: «path», kept left to right as a whole.
std::string QuotedPath(std::string_view path);
// A member's name in a sentence: «name», its letters kept in their own direction, whatever
// marks it holds.
std::string QuotedName(std::string_view name);
// A name of nothing but spaces, of any kind, and invisible marks: no name at all.
bool IsBlankName(std::string_view name);

// The payments as a CSV file's text in UTF-8 with its byte order mark, a payment a line: date,
// amount, recipient, note.
std::string PaymentsCsv(const std::vector<Payment>& payments);

}  // namespace mirvalen
