#include "book/book.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <utility>

#include "book/database.h"
#include "book/entry_names.h"
#include "book/hijri.h"
#include "book/report_record.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mirvalen {

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kApplicationId = 0x4D5A4B42;  // "MZKB", set in every book

// Books of version 1 keyed a year's entries by the controls that held them and the summary's
// choices by their numbers; from version 2 each is keyed by its stable name. A key this version
// does not know is kept as it was, and typing the year back names it.
void KeyEntriesByStableNames(Database& db) {
  struct Key {
    std::int64_t record;
    std::int64_t position;
    std::string window;
    std::string control;
    std::string text;
  };
  std::vector<Key> keys;
  Statement all = db.prepare("SELECT record_id, position, window, control, text FROM record_text");
  while (all.step()) {
    keys.push_back({all.integer(0), all.integer(1), all.text(2), all.text(3), all.text(4)});
  }
  Statement rename = db.prepare(
      "UPDATE record_text SET control = ?, text = ? WHERE record_id = ? AND position = ?");
  for (const Key& key : keys) {
    const std::optional<RenamedEntry> renamed = VersionOneEntry(key.window, key.control, key.text);
    if (!renamed) continue;
    rename.bind(1, renamed->stable).bind(2, renamed->text).bind(3, key.record);
    rename.bind(4, key.position).run();
    rename.reset();
  }
}

// The schema, a step a version: a book of version n runs the steps from n on. A step once
// released never changes; a new version appends one. A step may rewrite what SQL alone cannot,
// after its SQL.
struct Migration {
  std::string_view sql;
  void (*rewrite)(Database& db) = nullptr;
};
constexpr Migration kMigrations[] = {
    {R"sql(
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
)sql"},
    // The view whose reckoning the due is, taken for the years saved before from the view they
    // were saved in: a school's, or else the majority's, whose total the comparison saved.
    {R"sql(
ALTER TABLE year_record ADD COLUMN due_view INTEGER NOT NULL DEFAULT 0;
UPDATE year_record SET due_view = coalesce((SELECT CAST(text AS INTEGER) FROM record_text
  WHERE record_id = year_record.id AND window = 'summary' AND control = 'view'
  AND text IN ('1', '2', '3', '4')), 0);
)sql",
     KeyEntriesByStableNames},
};
constexpr int kVersion = static_cast<int>(std::size(kMigrations));

std::string Quoted(const std::string& path) {
  return QuotedPath(path);
}

std::string AmountText(const Exact& amount) {
  return amount.text(2, false);
}

// A stored figure that does not read as one is damage, never a zero.
Exact ReadAmount(const std::string& text) {
  if (const std::optional<Exact> amount = Exact::Read(text)) return *amount;
  throw DatabaseError(SQLITE_CORRUPT, "a stored amount that is not one: " + text);
}

SummaryView ReadDueView(std::int64_t view) {
  return view >= 0 && view < static_cast<std::int64_t>(SummaryView::Comparison)
             ? static_cast<SummaryView>(view)
             : SummaryView::Majority;
}

CalendarDate ReadDate(const std::string& text) {
  if (const std::optional<CalendarDate> date = ReadDateNumbers(text)) return *date;
  throw DatabaseError(SQLITE_CORRUPT, "a stored date that is not one: " + text);
}

// Why a change could not be written, in the user's words.
std::string_view Reason(int code) {
  switch (code) {
    case SQLITE_FULL:
      return "القرص ممتلئ";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "نسخة أخرى من البرنامج تكتب فيه الآن";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "الملف تالف";
    default:
      return "لا يمكن الكتابة في الملف أو في مجلده";
  }
}

// What a file says it is: whose, of which version, and whether it holds anything yet.
struct Identity {
  std::int64_t id = 0;
  std::int64_t version = 0;
  bool blank = true;  // no tables: a book whose making was cut short, or an empty file

  bool isBook() const { return id == kApplicationId; }
  bool isBlank() const { return id == 0 && blank; }
};

Identity Identify(Database& db) {
  return {db.pragma("application_id"), db.pragma("user_version"),
          db.count("SELECT count(*) FROM sqlite_schema") == 0};
}

// Members as their rows give them: id, name, hawl_month, hawl_day.
std::vector<Member> ReadMembers(Statement& query) {
  std::vector<Member> members;
  while (query.step()) {
    members.push_back({query.integer(0),
                       query.text(1),
                       {static_cast<int>(query.integer(2)), static_cast<int>(query.integer(3))}});
  }
  return members;
}

bool Whole(Database& db) {
  return db.line("PRAGMA integrity_check(1)") == "ok";
}

// The tables and indexes, as their statements made them.
std::string SchemaOf(Database& db) {
  return db.line(
      "SELECT group_concat(type || ' ' || name || ' ' || ifnull(sql, ''), char(10)) "
      "FROM (SELECT type, name, sql FROM sqlite_schema ORDER BY name)");
}

// The schema a book of the version has: each step up to it, run as the book ran them.
std::string SchemaOfVersion(std::int64_t version) {
  Database made(":memory:", Database::Mode::ReadWrite);
  for (std::int64_t step = 0; step < version && step < kVersion; ++step) {
    made.execute(kMigrations[step].sql);
  }
  return SchemaOf(made);
}

// A statement of the book's own that SQLite cannot run on the file: its tables are not the ones
// this program made.
bool IsDamage(int code) {
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ||
         code == SQLITE_MISMATCH || code == SQLITE_SCHEMA;
}

// True when a -wal read over the file leaves it the book it was: a -wal of the book itself.
bool Fits(const Identity& alone, const Identity& withWal) {
  if (alone.isBlank()) return withWal.isBlank() || withWal.isBook();
  return withWal.isBook() && withWal.version >= alone.version;
}

std::uintmax_t SizeOf(const std::string& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

// A file whose header says it keeps its changes in a -wal: one that never did, an exported copy
// among them, has no -wal of its own.
bool KeepsAWal(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char header[20] = {};
  in.read(header, sizeof header);
  return in && header[18] == 2 && header[19] == 2;
}

// Only the user reads the book and the files SQLite keeps beside it.
void MendMode(const std::string& file) {
#ifndef _WIN32
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  if (status.st_uid != ::geteuid() || (status.st_mode & 077) == 0) return;
  ::chmod(file.c_str(), status.st_mode & 0700);
#else
  (void)file;
#endif
}

// Makes an empty file only its owner reads, failing when something is there already.
bool MakePrivateFile(const std::string& file) {
#ifndef _WIN32
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return true;
#else
  std::error_code error;
  if (fs::exists(fs::symlink_status(file, error))) return false;
  return static_cast<bool>(std::ofstream(file, std::ios::binary));
#endif
}

// Puts what was written into the file on the disk, so that the name it is given next never
// stands for less than the whole of it; false when the system says it could not.
bool SyncToDisk(const std::string& file) {
#ifndef _WIN32
  const int descriptor = ::open(file.c_str(), O_RDONLY);
  if (descriptor < 0) return false;
  const bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
#else
  (void)file;
  return true;
#endif
}

// Why the book cannot be written where it is, or nothing when it can.
std::optional<std::string_view> WriteRefused(const std::string& file, const std::string& folder) {
#ifndef _WIN32
  for (const std::string& place : {file, folder}) {
    if (::access(place.c_str(), W_OK) == 0) continue;
    if (errno == EROFS) return "القرص الذي هو عليه للقراءة فقط";
    struct stat status {};
    if (::stat(place.c_str(), &status) == 0 && status.st_uid != ::geteuid()) {
      return place == file ? "الملف لمستخدم آخر" : "مجلده لمستخدم آخر";
    }
    return place == file ? "الملف للقراءة فقط" : "مجلده لا يقبل الكتابة";
  }
#else
  (void)file;
  (void)folder;
#endif
  return std::nullopt;
}

}  // namespace

// The check of the whole file, run on a connection and a thread of its own; stopped when the
// book no longer wants it.
struct Book::PendingCheck {
  PendingCheck(std::string file, Database::Mode mode, std::int64_t version, bool noRoom,
               std::unique_ptr<Database> reader)
      : file(std::move(file)),
        mode(mode),
        version(version),
        noRoom(noRoom),
        reader(std::move(reader)) {}
  ~PendingCheck() {
    if (!whole.valid()) return;
    // The check stops at its next page; asked again should it not have begun yet.
    do {
      checker->interrupt();
    } while (whole.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
  }

  // On a connection of its own, opened here; one that cannot be opened leaves the check to be
  // run when the book is first asked for anything, which says what is wrong.
  void start() {
    if (whole.valid()) return;
    try {
      checker = std::make_unique<Database>(file, mode);
    } catch (const DatabaseError&) {
      return;
    }
    whole = std::async(std::launch::async, [this] { return Whole(*checker); });
  }
  bool result() {
    if (!whole.valid()) return Whole(*reader);
    return whole.get();
  }

  const std::string file;
  const Database::Mode mode;
  const std::int64_t version;
  const bool noRoom;
  std::unique_ptr<Database> reader;
  std::unique_ptr<Database> checker;
  std::future<bool> whole;
};

Book::Book(std::string folder) : folder_(std::move(folder)) {
  open();
}

Book::~Book() = default;

void Book::checkInBackground() {
  if (pending_) pending_->start();
}

// What is settled is what opening would have found had it checked the whole file at once:
// the book's state, which reading it may change already.
void Book::settle() const {
  if (pending_) const_cast<Book*>(this)->finishOpening();
}

void Book::finishOpening() {
  const std::unique_ptr<PendingCheck> pending = std::move(pending_);
  try {
    bool whole = false;
    try {
      whole = pending->result();
    } catch (const DatabaseError& failure) {
      if (failure.code() != SQLITE_CORRUPT && failure.code() != SQLITE_NOTADB) throw;
    }
    openAs(whole, pending->version, pending->noRoom, std::move(pending->reader));
  } catch (const DatabaseError& failure) {
    db_.reset();
    unopened(failure);
  }
}

std::string Book::path() const {
  return (fs::path(folder_) / kBookFileName).string();
}

// A link at the book's own name is never followed, wherever it leads; its folders may be links,
// as a home folder moved or kept in sync often is.
bool Book::linkAtItsName() const {
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(path(), error));
}

void Book::fail(BookState state, BookReason reason, std::string problem) {
  state_ = state;
  reason_ = reason;
  problem_ = std::move(problem);
}

// A name beside the book not taken yet: "zakat-book.unread-1.sqlite".
std::string Book::keptName(std::string_view kind) const {
  for (int n = 1;; ++n) {
    const std::string kept = (fs::path(folder_) / ("zakat-book." + std::string(kind) + "-" +
                                                   std::to_string(n) + ".sqlite"))
                                 .string();
    std::error_code error;
    if (!fs::exists(fs::symlink_status(kept, error)) &&
        !fs::exists(fs::symlink_status(kept + "-wal", error))) {
      return kept;
    }
  }
}

// A -wal that is not the book's own is never read into it: it is kept beside it, under a name
// of its own, and the book is read as it stands.
void Book::setWalAside() {
  const std::string kept = keptName("unapplied") + "-wal";
  std::error_code error;
  fs::rename(path() + "-wal", kept, error);
  if (error) {
    throw DatabaseError(SQLITE_CANTOPEN, "the -wal cannot be set aside: " + error.message());
  }
  // The index SQLite keeps of the -wal goes with it; it holds nothing of the book.
  fs::remove(path() + "-shm", error);
  notice_ = "كان بجانب سجل الزكاة " + Quoted(path()) +
            " ملف ‎-wal‎ ليس منه، فلم يُقرأ فيه، وبقي محفوظًا "
            "باسم " +
            Quoted(kept) + ". لم يُغيَّر في السجل شيء.";
}

void Book::open() {
  pending_.reset();
  inWalMode_ = false;
  state_ = BookState::Ready;
  reason_ = BookReason::None;
  problem_.clear();
  db_.reset();
  if (linkAtItsName()) {
    return fail(BookState::Unusable, BookReason::Foreign,
                "في مكان سجل الزكاة " + Quoted(path()) +
                    " رابط إلى ملف آخر، فلا يُقرأ ولا يُكتب فيه. لم يُغيَّر فيه شيء، ويمكنك أن "
                    "تبدأ سجلًا جديدًا ويبقى الرابط محفوظًا باسم آخر.");
  }
  std::error_code error;
  if (!fs::exists(path(), error)) return;  // made on the first save
  try {
    openChecked();
  } catch (const DatabaseError& failure) {
    db_.reset();
    unopened(failure);
  }
}

void Book::unopened(const DatabaseError& failure) {
  const int code = failure.noRoom() ? SQLITE_FULL : failure.code();
  switch (code) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return fail(BookState::Unusable, BookReason::Damaged,
                  "سجل الزكاة " + Quoted(path()) +
                      " تالف فلا يمكن قراءته. لم يُغيَّر فيه شيء، ويمكنك أن تبدأ سجلًا جديدًا "
                      "ويبقى الملف محفوظًا باسم آخر.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return fail(BookState::Unusable, BookReason::InUse,
                  "سجل الزكاة " + Quoted(path()) +
                      " يمسكه الآن برنامج آخر فلا يمكن قراءته. لم يُغيَّر فيه شيء؛ أغلق ذلك "
                      "البرنامج ثم افتح السجل من جديد.");
    case SQLITE_FULL:
      return fail(BookState::Unusable, BookReason::DiskFull,
                  "القرص الذي عليه سجل الزكاة " + Quoted(path()) +
                      " ممتلئ فلا يمكن فتحه. لم يُغيَّر فيه شيء؛ أفرغ مكانًا ثم افتح السجل من "
                      "جديد.");
    default:
      return fail(BookState::Unusable, BookReason::CannotRead,
                  "لا يسمح النظام للبرنامج بقراءة سجل الزكاة " + Quoted(path()) +
                      "، لصلاحيات الملف أو مجلده أو لأن مالكه غيرك. لم يُغيَّر فيه شيء.");
  }
}

// Reads what the file is before anything may write it: the file alone, then with its -wal, and
// only then, when it is a whole book of this version or an older one and may be written, opens it
// for writing. A reader never writes the -wal into the file. Where there is no -wal and the tables
// are the book's own, the check of the whole file, the one step that reads all of it, is left to
// come (settle()).
void Book::openChecked() {
  if (!std::ifstream(path(), std::ios::binary)) throw DatabaseError(SQLITE_PERM, "unreadable");
  Identity alone;
  {
    Database file(path(), Database::Mode::AsItStands);
    alone = Identify(file);
  }
  if (!alone.isBook() && !alone.isBlank()) {
    return fail(BookState::Unusable, BookReason::Foreign,
                "الملف " + Quoted(path()) +
                    " ليس سجل زكاة من هذا البرنامج. لم يُغيَّر فيه شيء، ويمكنك أن تبدأ سجلًا "
                    "جديدًا ويبقى الملف محفوظًا باسم آخر.");
  }
  for (std::string_view file : {"", "-wal", "-shm"}) MendMode(path() + std::string(file));
  const bool hasWal = SizeOf(path() + "-wal") > 0;
  // SQLite reads a -wal over whatever file it finds it beside, and drops one beside an empty file.
  if (hasWal && (SizeOf(path()) == 0 || !KeepsAWal(path()))) setWalAside();

  const bool walKept = SizeOf(path() + "-wal") > 0;
  // A write cut short in a book kept with a rollback journal, as an exported copy put back is
  // until it is first written, is undone by SQLite on the first read, which a reader may not do.
  if (!walKept && SizeOf(path() + "-journal") > 0 && !WriteRefused(path(), folder_)) {
    Database writer(path(), Database::Mode::ReadWrite);
    writer.count("SELECT count(*) FROM sqlite_schema");
  }
  Database::Mode mode = Database::Mode::ReadOnly;
  auto reader = std::make_unique<Database>(path(), mode);
  Identity read;
  bool whole = false;
  bool listed = false;
  bool noRoom = false;
  try {
    try {
      read = Identify(*reader);
    } catch (const DatabaseError& failure) {
      // SQLite reads a book kept in WAL mode only where it may make the files it keeps beside
      // it; with no -wal, the file alone is the whole book, and is read as it stands.
      const int code = failure.code();
      if (walKept || (code != SQLITE_CANTOPEN && code != SQLITE_READONLY && !failure.noRoom())) {
        throw;
      }
      noRoom = failure.noRoom();
      mode = Database::Mode::AsItStands;
      reader = std::make_unique<Database>(path(), mode);
      read = Identify(*reader);
    }
    listed = true;
    // A book's tables are those its version made, byte for byte; a change in them is damage
    // the integrity check does not see.
    const bool itsTables = read.version > kVersion || read.isBlank() ||
                           SchemaOf(*reader) == SchemaOfVersion(read.version);
    if (itsTables && !walKept) {
      pending_ =
          std::make_unique<PendingCheck>(path(), mode, read.version, noRoom, std::move(reader));
      return;
    }
    whole = itsTables && Whole(*reader);
  } catch (const DatabaseError& failure) {
    const bool damaged = failure.code() == SQLITE_CORRUPT || failure.code() == SQLITE_NOTADB;
    // A file whose very tables cannot be listed is read no further.
    if (!damaged || (!walKept && !listed)) throw;
  }
  if (walKept && (!whole || !Fits(alone, read))) {
    Database file(path(), Database::Mode::AsItStands);
    if (!Fits(alone, read) || Whole(file)) {
      reader.reset();
      setWalAside();
      return openChecked();
    }
  }
  openAs(whole, read.version, noRoom, std::move(reader));
}

// Opens the book read, and checked whole or not: for writing when it may be written.
void Book::openAs(bool whole, std::int64_t version, bool noRoom, std::unique_ptr<Database> reader) {
  if (!whole) {
    db_ = std::move(reader);
    return damagedWhileReading();
  }
  if (version > kVersion) {
    db_ = std::move(reader);
    return fail(BookState::ReadOnly, BookReason::NewerVersion,
                "سجل الزكاة " + Quoted(path()) +
                    " كتبه إصدار أحدث من البرنامج، فهو يُفتح للقراءة فقط ولا يُكتب فيه.");
  }
  const auto readOnly = [&](BookReason reason, std::string_view why) {
    db_ = std::move(reader);
    fail(BookState::ReadOnly, reason,
         "لا يمكن الكتابة في سجل الزكاة " + Quoted(path()) + ": " + std::string(why) +
             "، فهو يُفتح للقراءة فقط. لم يُغيَّر فيه شيء.");
  };
  if (noRoom) return readOnly(BookReason::DiskFull, "القرص ممتلئ");
  if (const auto refused = WriteRefused(path(), folder_)) {
    return readOnly(BookReason::CannotWrite, *refused);
  }
  try {
    auto writer = std::make_unique<Database>(path(), Database::Mode::ReadWrite);
    if (writer->readOnly()) return readOnly(BookReason::CannotWrite, "الملف للقراءة فقط");
    writer->execute("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL");
    db_ = std::move(writer);
    if (version < kVersion) create();
  } catch (const DatabaseError& failure) {
    db_.reset();
    if (failure.noRoom()) return readOnly(BookReason::DiskFull, "القرص ممتلئ");
    if (failure.code() == SQLITE_BUSY || failure.code() == SQLITE_LOCKED) {
      return readOnly(BookReason::InUse, "يكتب فيه الآن برنامج آخر");
    }
    return readOnly(BookReason::CannotWrite, Reason(failure.code()));
  }
}

// Brings the book up to this version's schema, each step in a transaction of its own.
void Book::create() {
  db_->execute("PRAGMA journal_mode = WAL");
  inWalMode_ = true;
  for (int version = static_cast<int>(db_->pragma("user_version")); version < kVersion; ++version) {
    Transaction transaction(*db_);
    db_->execute(kMigrations[version].sql);
    if (kMigrations[version].rewrite) kMigrations[version].rewrite(*db_);
    db_->execute("PRAGMA application_id = " + std::to_string(kApplicationId));
    db_->execute("PRAGMA user_version = " + std::to_string(version + 1));
    transaction.commit();
  }
}

// Only the user reads the book: a folder made for it is theirs alone, and so is the file.
void Book::makeFolder(std::error_code& error) {
  fs::create_directories(folder_, error);
  if (!error) fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, error);
}

Database& Book::writable() {
  settle();
  if (state_ != BookState::Ready) throw BookError(problem_);
  if (db_) {
    // Every change in WAL mode, in a book put back from an exported copy too; nothing is written
    // by opening a book, or by reading it.
    if (!inWalMode_) db_->execute("PRAGMA journal_mode = WAL");
    inWalMode_ = true;
    return *db_;
  }
  std::error_code made;
  makeFolder(made);
  if (made) throw fs::filesystem_error("the book's folder cannot be made", folder_, made);
  if (linkAtItsName()) throw fs::filesystem_error("a link at the book's name", path(), {});
  // A -wal left with no book beside it would be read into the new book, or dropped by SQLite.
  std::error_code error;
  if (fs::exists(fs::symlink_status(path() + "-wal", error))) setWalAside();
  // Made by the program before SQLite opens it, so that it is never anyone else's to read, not
  // even for the moment before its mode is set; SQLite gives the files beside it the same mode.
  MakePrivateFile(path());
  db_ = std::make_unique<Database>(path(), Database::Mode::ReadWrite);
  fs::permissions(path(), fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace);
  db_->execute("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL");
  create();
  return *db_;
}

void Book::failed(const std::exception& error) const {
  const auto* database = dynamic_cast<const DatabaseError*>(&error);
  const std::string_view reason = database
                                      ? Reason(database->noRoom() ? SQLITE_FULL : database->code())
                                      : Reason(SQLITE_CANTOPEN);
  throw BookError("تعذّر الحفظ في سجل الزكاة " + Quoted(path()) + ": " + std::string(reason) +
                  ". لم يضِع شيء مما حُفظ فيه من قبل.");
}

template <class Change>
auto Book::change(Change&& apply) {
  try {
    Database& db = writable();
    Transaction transaction(db);
    auto result = apply(db);
    transaction.commit();
    return result;
  } catch (const BookError&) {
    throw;
  } catch (const DatabaseError& error) {
    failed(error);
  } catch (const fs::filesystem_error& error) {
    failed(error);
  }
}

// A book not made yet reads as empty.
template <class Query>
auto Book::read(Query&& query) const {
  using Result = decltype(query(std::declval<Database&>()));
  settle();
  if (!db_) return Result{};
  try {
    return query(*db_);
  } catch (const DatabaseError& error) {
    if (IsDamage(error.code())) {
      damagedWhileReading();
      throw BookError("تعذّرت قراءة شيء من سجل الزكاة " + Quoted(path()) +
                      ": الملف تالف في بعضه، فلا يُكتب فيه بعد الآن. ما يُقرأ منه يمكن طباعته "
                      "وتصديره.");
    }
    throw BookError("تعذّرت قراءة سجل الزكاة " + Quoted(path()) + ": " +
                    std::string(Reason(error.code())) + ".");
  }
}

void Book::damagedWhileReading() const {
  if (state_ == BookState::Unusable) return;
  state_ = BookState::ReadOnly;
  reason_ = BookReason::Damaged;
  problem_ = "سجل الزكاة " + Quoted(path()) +
             " تالف في بعضه، فهو يُفتح للقراءة فقط ولا يُكتب فيه. ما يُقرأ منه يمكن طباعته "
             "وتصديره، ويمكنك أن تبدأ سجلًا جديدًا ويبقى الملف محفوظًا باسم آخر.";
}

// Moves the book and the files SQLite keeps beside it to a name of their own, which it returns.
std::string Book::moveAside(std::string_view kind) {
  pending_.reset();
  db_.reset();
  const std::string kept = keptName(kind);
  std::error_code error;
  fs::rename(path(), kept, error);
  if (error) {
    open();
    throw BookError("تعذّر وضع سجل الزكاة " + Quoted(path()) + " جانبًا: " + error.message() +
                    ". لم يُغيَّر فيه شيء.");
  }
  for (std::string_view suffix : {"-wal", "-shm"}) {
    std::error_code error;
    fs::rename(path() + std::string(suffix), kept + std::string(suffix), error);
  }
  return kept;
}

std::string Book::setAsideAndStartNew() {
  if (!mayStartAgain()) throw BookError(problem_);
  const std::string kept = moveAside("unread");
  state_ = BookState::Ready;
  reason_ = BookReason::None;
  problem_.clear();
  return kept;
}

std::string Book::importBook(const std::string& file) {
  const std::string named = Quoted(file);
  settle();
  if (reason_ == BookReason::InUse) throw BookError(problem_);
  std::error_code error;
  if (fs::equivalent(file, path(), error)) {
    throw BookError("الملف " + named + " هو سجل الزكاة نفسه، فلا يُستورد.");
  }
  makeFolder(error);
  // The copy is made beside the book, read there, and only then put in the book's place.
  const std::string incoming = keptName("incoming");
  if (error || !MakePrivateFile(incoming)) {
    throw BookError("تعذّر استيراد " + named + ": لا يمكن الكتابة في مجلد سجل الزكاة " +
                    Quoted(folder_) + ". لم يُغيَّر في السجل شيء.");
  }
  const auto refuse = [&](std::string_view why) {
    fs::remove(incoming, error);
    throw BookError("لم يُستورد " + named + ": " + std::string(why) +
                    ". لم يُغيَّر في سجل الزكاة شيء.");
  };
  {
    std::ifstream in(file, std::ios::binary);
    if (!in) refuse("لا يمكن قراءته");
    std::ofstream out(incoming, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    out.flush();
    if (!out) refuse("لا يتسع له القرص أو لا يمكن الكتابة في مجلد السجل");
  }
  try {
    Database copy(incoming, Database::Mode::AsItStands);
    if (!Identify(copy).isBook()) refuse("ليس سجل زكاة من هذا البرنامج");
    if (!Whole(copy)) refuse("الملف تالف");
  } catch (const DatabaseError&) {
    refuse("ليس سجل زكاة يمكن قراءته");
  }
  std::string kept;
  if (fs::exists(fs::symlink_status(path(), error))) kept = moveAside("before-import");
  fs::rename(incoming, path(), error);
  if (error) {
    const std::string why = error.message();
    if (!kept.empty()) fs::rename(kept, path(), error);
    fs::remove(incoming, error);
    open();
    throw BookError("تعذّر وضع " + named + " مكان سجل الزكاة " + Quoted(path()) + ": " + why +
                    ". لم يُغيَّر في السجل شيء.");
  }
  notice_.clear();
  open();
  return kept;
}

std::vector<Member> Book::membersWithoutYear(int hijriYear) const {
  return read([hijriYear](Database& db) {
    // year_record's UNIQUE(member_id, hijri_year) is the index each member is looked up in.
    Statement query = db.prepare(
        "SELECT id, name, hawl_month, hawl_day FROM member WHERE hawl_month <> 0 AND NOT EXISTS "
        "(SELECT 1 FROM year_record WHERE member_id = member.id AND hijri_year = ?) ORDER BY id");
    query.bind(1, hijriYear);
    return ReadMembers(query);
  });
}

std::vector<Member> Book::members() const {
  settle();
  if (!db_) {
    if (state_ == BookState::Unusable) return {};
    return {Member{1, std::string(kFirstMemberName), {}}};
  }
  return read([](Database& db) {
    Statement query = db.prepare("SELECT id, name, hawl_month, hawl_day FROM member ORDER BY id");
    return ReadMembers(query);
  });
}

std::int64_t Book::addMember(std::string_view name) {
  return change([&](Database& db) {
    db.prepare("INSERT INTO member(name) VALUES(?)").bind(1, name).run();
    return db.lastInsertId();
  });
}

void Book::renameMember(std::int64_t member, std::string_view name) {
  change([&](Database& db) {
    db.prepare("UPDATE member SET name = ? WHERE id = ?").bind(1, name).bind(2, member).run();
    return 0;
  });
}

void Book::setHawl(std::int64_t member, HawlDay hawl) {
  change([&](Database& db) {
    db.prepare("UPDATE member SET hawl_month = ?, hawl_day = ? WHERE id = ?")
        .bind(1, hawl.month)
        .bind(2, hawl.day)
        .bind(3, member)
        .run();
    return 0;
  });
}

void Book::removeMember(std::int64_t member) {
  change([&](Database& db) {
    if (db.count("SELECT count(*) FROM member") <= 1) return 0;
    db.prepare("DELETE FROM member WHERE id = ?").bind(1, member).run();
    return 0;
  });
}

std::int64_t Book::saveRecord(const YearRecord& record) {
  return change([&](Database& db) {
    db.prepare("DELETE FROM year_record WHERE member_id = ? AND hijri_year = ?")
        .bind(1, record.member)
        .bind(2, record.hijriYear)
        .run();
    // A year worked out in full takes the place of one typed in from memory.
    db.prepare("DELETE FROM missed_year WHERE member_id = ? AND hijri_year = ?")
        .bind(1, record.member)
        .bind(2, record.hijriYear)
        .run();
    db.prepare(
          "INSERT INTO year_record(member_id, hijri_year, saved_gregorian, saved_hijri, due, "
          "report, due_view) VALUES(?, ?, ?, ?, ?, ?, ?)")
        .bind(1, record.member)
        .bind(2, record.hijriYear)
        .bind(3, DateNumbers(record.saved.gregorian))
        .bind(4, DateNumbers(record.saved.hijri))
        .bind(5, AmountText(record.due))
        .bind(6, EncodeReport(record.report))
        .bind(7, static_cast<std::int64_t>(record.dueView))
        .run();
    const std::int64_t id = db.lastInsertId();
    Statement insert = db.prepare(
        "INSERT INTO record_text(record_id, position, window, control, text) "
        "VALUES(?, ?, ?, ?, ?)");
    std::int64_t position = 0;
    for (const SavedText& entry : record.entries) {
      insert.bind(1, id).bind(2, position++).bind(3, entry.window).bind(4, entry.control);
      insert.bind(5, entry.text).run();
      insert.reset();
    }
    return id;
  });
}

std::vector<YearRecord> Book::recordHeads(std::int64_t member) const {
  return read([&](Database& db) {
    std::vector<YearRecord> records;
    Statement query = db.prepare(
        "SELECT id, hijri_year, saved_gregorian, saved_hijri, due, due_view FROM year_record "
        "WHERE member_id = ? ORDER BY hijri_year DESC");
    query.bind(1, member);
    while (query.step()) {
      YearRecord record;
      record.id = query.integer(0);
      record.member = member;
      record.hijriYear = static_cast<int>(query.integer(1));
      record.saved = {ReadDate(query.text(2)), ReadDate(query.text(3))};
      record.due = ReadAmount(query.text(4));
      record.dueView = ReadDueView(query.integer(5));
      records.push_back(std::move(record));
    }
    return records;
  });
}

std::optional<YearRecord> Book::record(std::int64_t id) const {
  return read([&](Database& db) -> std::optional<YearRecord> {
    Statement query = db.prepare(
        "SELECT member_id, hijri_year, saved_gregorian, saved_hijri, due, report, due_view "
        "FROM year_record WHERE id = ?");
    query.bind(1, id);
    if (!query.step()) return std::nullopt;
    YearRecord record;
    record.id = id;
    record.member = query.integer(0);
    record.hijriYear = static_cast<int>(query.integer(1));
    record.saved = {ReadDate(query.text(2)), ReadDate(query.text(3))};
    record.due = ReadAmount(query.text(4));
    const std::optional<Report> report = DecodeReport(query.text(5));
    if (!report) throw DatabaseError(SQLITE_CORRUPT, "a stored report that cannot be read");
    record.report = *report;
    record.dueView = ReadDueView(query.integer(6));
    Statement texts = db.prepare(
        "SELECT window, control, text FROM record_text WHERE record_id = ? ORDER BY position");
    texts.bind(1, id);
    while (texts.step()) record.entries.push_back({texts.text(0), texts.text(1), texts.text(2)});
    return record;
  });
}

void Book::removeRecord(std::int64_t id) {
  change([&](Database& db) {
    db.prepare("DELETE FROM year_record WHERE id = ?").bind(1, id).run();
    return 0;
  });
}

std::int64_t Book::addPayment(const Payment& payment) {
  return change([&](Database& db) {
    db.prepare(
          "INSERT INTO payment(member_id, hijri_year, paid_on, amount, recipient, note) "
          "VALUES(?, ?, ?, ?, ?, ?)")
        .bind(1, payment.member)
        .bind(2, payment.hijriYear)
        .bind(3, IsoText(payment.date))
        .bind(4, AmountText(payment.amount))
        .bind(5, static_cast<std::int64_t>(payment.recipient))
        .bind(6, payment.note)
        .run();
    return db.lastInsertId();
  });
}

void Book::removePayment(std::int64_t id) {
  change([&](Database& db) {
    db.prepare("DELETE FROM payment WHERE id = ?").bind(1, id).run();
    return 0;
  });
}

std::vector<Payment> Book::payments(std::int64_t member, int hijriYear) const {
  return read([&](Database& db) {
    std::vector<Payment> payments;
    Statement query = db.prepare(
        "SELECT id, paid_on, amount, recipient, note FROM payment "
        "WHERE member_id = ? AND hijri_year = ? ORDER BY paid_on, id");
    query.bind(1, member).bind(2, hijriYear);
    while (query.step()) {
      payments.push_back({query.integer(0), member, hijriYear, ReadDate(query.text(1)),
                          ReadAmount(query.text(2)),
                          static_cast<Recipient>(std::clamp<std::int64_t>(query.integer(3), 0, 7)),
                          query.text(4)});
    }
    return payments;
  });
}

std::int64_t Book::addMissedYear(std::int64_t member, const MissedYear& year) {
  return change([&](Database& db) {
    Statement saved =
        db.prepare("SELECT count(*) FROM year_record WHERE member_id = ? AND hijri_year = ?");
    saved.bind(1, member).bind(2, year.hijriYear);
    if (saved.step() && saved.integer(0) > 0) {
      throw BookError("العام " + std::to_string(year.hijriYear) +
                      " هـ محفوظ في السجل بحسابه كاملًا، فلا يُضاف عامًا فائتًا.");
    }
    db.prepare(
          "INSERT OR REPLACE INTO missed_year(member_id, hijri_year, wealth, gold_price, "
          "silver_price, standard) VALUES(?, ?, ?, ?, ?, ?)")
        .bind(1, member)
        .bind(2, year.hijriYear)
        .bind(3, AmountText(year.wealth))
        .bind(4, year.goldPrice.text(2, false))
        .bind(5, year.silverPrice.text(2, false))
        .bind(6, static_cast<std::int64_t>(year.standard))
        .run();
    return db.lastInsertId();
  });
}

void Book::removeMissedYear(std::int64_t member, int hijriYear) {
  change([&](Database& db) {
    db.prepare("DELETE FROM missed_year WHERE member_id = ? AND hijri_year = ?")
        .bind(1, member)
        .bind(2, hijriYear)
        .run();
    return 0;
  });
}

std::vector<MissedYear> Book::missedYears(std::int64_t member) const {
  return read([&](Database& db) {
    std::vector<MissedYear> years;
    Statement query = db.prepare(
        "SELECT hijri_year, wealth, gold_price, silver_price, standard FROM missed_year "
        "WHERE member_id = ? ORDER BY hijri_year");
    query.bind(1, member);
    while (query.step()) {
      years.push_back(
          {static_cast<int>(query.integer(0)), ReadAmount(query.text(1)), ReadAmount(query.text(2)),
           ReadAmount(query.text(3)),
           static_cast<NisabStandard>(std::clamp<std::int64_t>(query.integer(4), 0, 2))});
    }
    return years;
  });
}

std::vector<MissedYearFigures> Book::missedYearFigures(std::int64_t member) const {
  EarlierZakat earlier;
  for (const Member& each : members()) {
    if (each.id == member) earlier.zakatDay = each.hawl;
  }
  for (const YearRecord& record : recordHeads(member)) {
    earlier.saved.push_back({record.hijriYear, record.due});
  }
  read([&](Database& db) {
    Statement paid =
        db.prepare("SELECT hijri_year, paid_on, amount FROM payment WHERE member_id = ?");
    paid.bind(1, member);
    while (paid.step()) {
      earlier.paid.push_back(
          {static_cast<int>(paid.integer(0)), ReadDate(paid.text(1)), ReadAmount(paid.text(2))});
    }
    return 0;
  });
  return ReckonMissedYears(missedYears(member), earlier);
}

std::vector<YearAccount> Book::accounts(std::int64_t member) const {
  std::map<int, YearAccount> years;
  for (const YearRecord& record : recordHeads(member)) {
    years[record.hijriYear] = {record.hijriYear, YearSource::Saved, record.due, {}};
  }
  for (const MissedYearFigures& figures : missedYearFigures(member)) {
    years[figures.hijriYear] = {figures.hijriYear, YearSource::Missed, figures.due, {}};
  }
  read([&](Database& db) {
    Statement paid = db.prepare(
        "SELECT hijri_year, amount FROM payment WHERE member_id = ? ORDER BY hijri_year");
    paid.bind(1, member);
    while (paid.step()) {
      YearAccount& year = years[static_cast<int>(paid.integer(0))];
      year.hijriYear = static_cast<int>(paid.integer(0));
      year.paid = year.paid + ReadAmount(paid.text(1));
    }
    return 0;
  });
  std::vector<YearAccount> accounts;
  for (auto it = years.rbegin(); it != years.rend(); ++it) accounts.push_back(it->second);
  return accounts;
}

void Book::mayExport() const {
  settle();
  if (!db_) throw BookError("سجل الزكاة فارغ بعد، فلا شيء يُصدَّر.");
}

// SQLite writes the copy straight from the book, pages as they are committed; its size against
// the book's tells how far it has come.
bool Book::exportTo(const std::string& file, const Progress& progress) const {
  mayExport();
  const fs::path target = fs::absolute(fs::path(file));
  std::error_code error;
  if (fs::equivalent(target, path(), error)) {
    throw BookError("الملف " + Quoted(file) + " هو سجل الزكاة نفسه، فلا يُصدَّر إليه.");
  }
  std::random_device random;
  fs::path copy;
  for (int tries = 0; tries < 20 && copy.empty(); ++tries) {
    const fs::path named = target.parent_path() / ("." + target.filename().string() + "." +
                                                   std::to_string(random()) + ".part");
    if (MakePrivateFile(named.string())) copy = named;
  }
  const auto failed = [&](std::string_view why) {
    if (!copy.empty()) fs::remove(copy, error);
    throw BookError("تعذّر تصدير سجل الزكاة إلى " + Quoted(file) + ": " + std::string(why) +
                    ". لم يُغيَّر في السجل شيء.");
  };
  if (copy.empty()) failed("لا يمكن الكتابة في ذلك المجلد");
  bool stopped = false;
  try {
    if (progress) {
      const double bookBytes = static_cast<double>(
          std::max<std::int64_t>(1, db_->pragma("page_count") * db_->pragma("page_size")));
      db_->onProgress([&, bookBytes] {
        std::error_code unknown;
        const std::uintmax_t written = fs::file_size(copy, unknown);
        stopped = !progress(std::min(0.99, static_cast<double>(unknown ? 0 : written) / bookBytes));
        return !stopped;
      });
    }
    Statement vacuum = db_->prepare("VACUUM INTO ?");
    vacuum.bind(1, copy.string()).run();
    db_->onProgress({});
  } catch (const DatabaseError& failure) {
    db_->onProgress({});
    if (stopped) {
      fs::remove(copy, error);
      return false;
    }
    const int code = failure.noRoom() ? SQLITE_FULL : failure.code();
    failed(IsDamage(code)        ? "الملف تالف"
           : code == SQLITE_FULL ? "القرص ممتلئ"
                                 : "لا يمكن الكتابة في ذلك المجلد");
  }
  if (!SyncToDisk(copy.string())) failed("لا يمكن الكتابة في ذلك المجلد");
  fs::rename(copy, target, error);
  if (error) failed("لا يمكن وضع النسخة باسمها");
  if (progress) progress(1.0);
  return true;
}

// LEFT-TO-RIGHT ISOLATE and FIRST STRONG ISOLATE, each closed by POP DIRECTIONAL ISOLATE: the
// text inside takes its own direction and leaves the sentence's around it as it was.
std::string QuotedPath(std::string_view path) {
  return "«\u2066" + std::string(path) + "\u2069»";
}

std::string QuotedName(std::string_view name) {
  return "«\u2068" + std::string(name) + "\u2069»";
}

namespace {

// The spaces of Unicode (White_Space) and the marks that show nothing (format characters).
bool ShowsNothing(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0xAD ||
         c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x1680 || c == 0x180E ||
         (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
         (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0x3164 || c == 0xFEFF || c == 0xFFA0 ||
         (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
}

}  // namespace

bool IsBlankName(std::string_view name) {
  for (std::size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (i + length > name.size()) return false;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
    }
    if (!ShowsNothing(c)) return false;
    i += length;
  }
  return true;
}

namespace {

// A field of a CSV line, quoted when it holds a comma, a quote or a line break. A text a
// spreadsheet would run as a formula, one that begins with "=", "+", "-", "@", a tab or a carriage
// return, is written after an apostrophe, which the spreadsheet shows as text.
std::string CsvField(std::string_view text) {
  std::string plain;
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
    plain = "'";
  }
  plain.append(text);
  if (plain.find_first_of(",\"\r\n") == std::string::npos) return plain;
  std::string field = "\"";
  for (char c : plain) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

// Before the first line: the byte order mark, by which a spreadsheet knows the file for UTF-8 and
// shows its Arabic as Arabic.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

std::string PaymentsCsv(const std::vector<Payment>& payments) {
  std::string csv = std::string(kUtf8Mark) + "التاريخ,المبلغ,المصرف,ملاحظة\r\n";
  for (const Payment& payment : payments) {
    csv += IsoText(payment.date) + "," + AmountText(payment.amount) + "," +
           CsvField(kRecipientNames[static_cast<std::size_t>(payment.recipient)]) + "," +
           CsvField(payment.note) + "\r\n";
  }
  return csv;
}

}  // namespace mirvalen
