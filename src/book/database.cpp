/*
 * Wraps the SQLite C library for the book. Database opens a file in one of three modes and runs
 * plain SQL. Statement prepares, binds, steps and reads one query on a Database's handle.
 * Transaction brackets changes with BEGIN IMMEDIATE and rolls them back unless committed. Each
 * failing SQLite code becomes a DatabaseError carrying the primary code, the message and the
 * system errno.
 */
#include "book/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace mirvalen {

namespace {

// code & 0xff keeps the primary result code of an extended one: SQLITE_IOERR_WRITE (778) gives
// SQLITE_IOERR (10). With no handle, the message comes from the code alone and errno is 0.
[[noreturn]] void Fail(sqlite3* db, int code) {
  throw DatabaseError(code & 0xff, db ? sqlite3_errmsg(db) : sqlite3_errstr(code),
                      db ? sqlite3_system_errno(db) : 0);
}

void Check(sqlite3* db, int code) {
  if (code != SQLITE_OK) Fail(db, code);
}

}  // namespace

// Counts as no room when SQLite or the system says the disk is full, or, where the platform
// defines EDQUOT, when a quota is exceeded.
bool DatabaseError::noRoom() const {
#ifdef EDQUOT
  if (systemError_ == EDQUOT) return true;
#endif
  return code_ == SQLITE_FULL || systemError_ == ENOSPC;
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  Check(db_,
        sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr));
}

Statement::~Statement() {
  sqlite3_finalize(statement_);
}

Statement& Statement::bind(int index, std::int64_t value) {
  Check(db_, sqlite3_bind_int64(statement_, index, value));
  return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
Statement& Statement::bind(int index, std::string_view text) {
  Check(db_, sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                               SQLITE_TRANSIENT));
  return *this;
}

// Any code but a row or done throws, so callers simply loop while this is true.
bool Statement::step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  Fail(db_, code);
}

void Statement::run() {
  while (step()) {
  }
}

void Statement::reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t Statement::integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

// A NULL column gives an empty string; the length is taken from the column, so zero bytes inside
// the text are kept.
std::string Statement::text(int column) const {
  const auto* bytes = sqlite3_column_text(statement_, column);
  if (bytes == nullptr) return {};
  return {reinterpret_cast<const char*>(bytes),
          static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

namespace {

// The file's name as an SQLite URI, every byte but the plainest written as %XX.
std::string Uri(const std::string& path, std::string_view query) {
  // Windows example: C:\a b becomes file:/C:/a%20b?immutable=1, since backslashes turn to slashes,
  // a drive gets a leading slash and the space is escaped.
  std::string uri = "file:";
  std::string name = path;
#ifdef _WIN32
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (name.size() > 1 && name[1] == ':') uri += '/';
#endif
  constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= '0' && byte <= '9') || byte == '/' || byte == '-' || byte == '_' || byte == '.' ||
        byte == ':') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xf];
    }
  }
  return uri.append("?").append(query);
}

}  // namespace

Database::Database(const std::string& path, Mode mode) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  std::string name = path;
  if (mode == Mode::ReadOnly) flags = SQLITE_OPEN_READONLY;
  if (mode == Mode::AsItStands) {
    // "immutable": no lock taken and no -wal looked for, as of a file on a read-only disc.
    flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    name = Uri(path, "immutable=1");
  }
  const int code = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  // The open may fail yet still give a handle, so the error is built from it before closing.
  if (code != SQLITE_OK) {
    const DatabaseError error(code & 0xff, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code),
                              db_ ? sqlite3_system_errno(db_) : 0);
    sqlite3_close(db_);
    throw error;
  }
  // Another copy writing at this moment is waited for a little, not failed at once.
  sqlite3_busy_timeout(db_, 2000);
  // A reader never writes the -wal into the file, even were SQLite to allow it on closing.
  if (mode != Mode::ReadWrite) {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
}

Database::~Database() {
  sqlite3_close(db_);
}

void Database::execute(std::string_view sql) {
  Check(db_, sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr));
}

std::int64_t Database::lastInsertId() const {
  return sqlite3_last_insert_rowid(db_);
}

std::int64_t Database::pragma(std::string_view name) {
  std::string sql = "PRAGMA ";
  sql.append(name);
  return count(sql);
}

// First column of the first row, or 0 when the query yields no row.
std::int64_t Database::count(std::string_view sql) {
  Statement statement(db_, sql);
  return statement.step() ? statement.integer(0) : 0;
}

std::string Database::line(std::string_view sql) {
  Statement statement(db_, sql);
  return statement.step() ? statement.text(0) : std::string();
}

bool Database::readOnly() const {
  return sqlite3_db_readonly(db_, "main") == 1;
}

void Database::interrupt() {
  sqlite3_interrupt(db_);
}

// A false answer makes the handler return nonzero, so SQLite stops the running statement with
// SQLITE_INTERRUPT, which Fail throws.
void Database::onProgress(std::function<bool()> keepGoing) {
  keepGoing_ = std::move(keepGoing);
  if (!keepGoing_) return sqlite3_progress_handler(db_, 0, nullptr, nullptr);
  // Every thousand steps of SQLite's machine: a few thousand times a second.
  sqlite3_progress_handler(
      db_, 1000,
      [](void* database) { return static_cast<Database*>(database)->keepGoing_() ? 0 : 1; }, this);
}

// IMMEDIATE takes the write lock at once, so a busy file fails here, after the busy timeout,
// rather than midway through a change.
Transaction::Transaction(Database& db) : db_(db) {
  db_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (done_) return;
  try {
    db_.execute("ROLLBACK");
  } catch (const DatabaseError&) {
    // A failed statement may already have ended the transaction.
  }
}

// If COMMIT throws, done_ stays false and the destructor rolls back.
void Transaction::commit() {
  db_.execute("COMMIT");
  done_ = true;
}

}  // namespace mirvalen
