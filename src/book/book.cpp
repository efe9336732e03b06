#include "book/book.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "book/database.h"
#include "book/entry_names.h"
#include "book/hijri.h"
#include "book/report_record.h"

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
  return "«" + path + "»";
}

std::string AmountText(const Exact& amount) {
  return amount.text(2, false);
}

Exact ReadAmount(const std::string& text) {
  return Exact::Read(text).value_or(Exact());
}

SummaryView ReadDueView(std::int64_t view) {
  return view >= 0 && view < static_cast<std::int64_t>(SummaryView::Comparison)
             ? static_cast<SummaryView>(view)
             : SummaryView::Majority;
}

CalendarDate ReadDate(const std::string& text) {
  return ReadDateNumbers(text).value_or(CalendarDate{});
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

}  // namespace

Book::Book(std::string folder) : folder_(std::move(folder)) {
  open();
}

Book::~Book() = default;

std::string Book::path() const {
  return (fs::path(folder_) / kBookFileName).string();
}

// A link at the book's own name is never followed, wherever it leads; its folders may be links,
// as a home folder moved or kept in sync often is.
bool Book::linkAtItsName() const {
  std::error_code error;
  return fs::is_symlink(fs::symlink_status(path(), error));
}

void Book::open() {
  std::error_code error;
  if (linkAtItsName()) {
    state_ = BookState::Unusable;
    problem_ = "في مكان سجل الزكاة " + Quoted(path()) +
               " رابط إلى ملف آخر، فلا يُقرأ ولا يُكتب فيه. لم يُغيَّر فيه شيء، ويمكنك أن تبدأ "
               "سجلًا جديدًا ويبقى الرابط محفوظًا باسم آخر.";
    return;
  }
  if (!fs::exists(path(), error)) return;  // made on the first save
  try {
    db_ = std::make_unique<Database>(path(), Database::Mode::ReadWrite);
    const std::int64_t id = db_->pragma("application_id");
    const std::int64_t version = db_->pragma("user_version");
    // A file with no tables is a book whose making was cut short, or an empty file.
    const bool empty = db_->count("SELECT count(*) FROM sqlite_schema") == 0;
    if (id != kApplicationId && !(id == 0 && empty)) {
      db_.reset();
      state_ = BookState::Unusable;
      problem_ = "الملف " + Quoted(path()) +
                 " ليس سجل زكاة من هذا البرنامج. لم يُغيَّر فيه شيء، ويمكنك أن تبدأ سجلًا جديدًا "
                 "ويبقى الملف محفوظًا باسم آخر.";
      return;
    }
    if (version > kVersion) {
      db_ = std::make_unique<Database>(path(), Database::Mode::ReadOnly);
      state_ = BookState::ReadOnly;
      problem_ = "سجل الزكاة " + Quoted(path()) +
                 " كتبه إصدار أحدث من البرنامج، فهو يُفتح للقراءة فقط ولا يُكتب فيه.";
      return;
    }
    db_->execute("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL");
    if (version < kVersion) create();
  } catch (const DatabaseError&) {
    db_.reset();
    state_ = BookState::Unusable;
    problem_ = "سجل الزكاة " + Quoted(path()) +
               " تالف فلا يمكن قراءته. لم يُغيَّر فيه شيء، ويمكنك أن تبدأ سجلًا جديدًا ويبقى "
               "الملف محفوظًا باسم آخر.";
  }
}

// Brings the book up to this version's schema, each step in a transaction of its own.
void Book::create() {
  db_->execute("PRAGMA journal_mode = WAL");
  for (int version = static_cast<int>(db_->pragma("user_version")); version < kVersion; ++version) {
    Transaction transaction(*db_);
    db_->execute(kMigrations[version].sql);
    if (kMigrations[version].rewrite) kMigrations[version].rewrite(*db_);
    db_->execute("PRAGMA application_id = " + std::to_string(kApplicationId));
    db_->execute("PRAGMA user_version = " + std::to_string(version + 1));
    transaction.commit();
  }
}

Database& Book::writable() {
  if (state_ != BookState::Ready) throw BookError(problem_);
  if (db_) return *db_;
  // Only the user reads the book: its folder is theirs alone, and so is the file.
  fs::create_directories(folder_);
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace);
  if (linkAtItsName()) throw fs::filesystem_error("a link at the book's name", path(), {});
  db_ = std::make_unique<Database>(path(), Database::Mode::ReadWrite);
  fs::permissions(path(), fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace);
  db_->execute("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL");
  create();
  return *db_;
}

void Book::failed(const std::exception& error) const {
  const auto* database = dynamic_cast<const DatabaseError*>(&error);
  const std::string_view reason = database ? Reason(database->code()) : Reason(SQLITE_CANTOPEN);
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
  if (!db_) return Result{};
  try {
    return query(*db_);
  } catch (const DatabaseError& error) {
    throw BookError("تعذّرت قراءة سجل الزكاة " + Quoted(path()) + ": " +
                    std::string(Reason(error.code())) + ".");
  }
}

std::string Book::setAsideAndStartNew() {
  db_.reset();
  std::string kept;
  for (int n = 1;; ++n) {
    kept = (fs::path(folder_) / ("zakat-book.unread-" + std::to_string(n) + ".sqlite")).string();
    std::error_code error;
    if (!fs::exists(kept, error)) break;
  }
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
  state_ = BookState::Ready;
  problem_.clear();
  return kept;
}

std::vector<Member> Book::members() const {
  if (!db_) {
    if (state_ == BookState::Unusable) return {};
    return {Member{1, std::string(kFirstMemberName), {}}};
  }
  return read([](Database& db) {
    std::vector<Member> members;
    Statement query = db.prepare("SELECT id, name, hawl_month, hawl_day FROM member ORDER BY id");
    while (query.step()) {
      members.push_back({query.integer(0),
                         query.text(1),
                         {static_cast<int>(query.integer(2)), static_cast<int>(query.integer(3))}});
    }
    return members;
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
    record.report = DecodeReport(query.text(5)).value_or(Report{});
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

std::string Book::snapshot() const {
  if (!db_) throw BookError("سجل الزكاة فارغ بعد، فلا شيء يُصدَّر.");
  // Written beside the book and read back: a copy of the committed book, whole.
  const fs::path copy = fs::path(folder_) / "zakat-book.export.sqlite";
  std::error_code error;
  fs::remove(copy, error);
  try {
    Statement vacuum = db_->prepare("VACUUM INTO ?");
    vacuum.bind(1, copy.string()).run();
  } catch (const DatabaseError& failure) {
    fs::remove(copy, error);
    throw BookError("تعذّر تصدير سجل الزكاة " + Quoted(path()) + ": " +
                    std::string(Reason(failure.code())) + ".");
  }
  std::ifstream in(copy, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  fs::remove(copy, error);
  return bytes;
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
