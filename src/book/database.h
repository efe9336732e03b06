#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace mirvalen {

// What SQLite refused, with its own words and the kind of refusal.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& what, int systemError = 0)
      : std::runtime_error(what), code_(code), systemError_(systemError) {}
  // SQLite's primary result code: SQLITE_BUSY, SQLITE_FULL, SQLITE_NOTADB...
  int code() const { return code_; }
  // The system's errno behind it, when the system refused: ENOSPC, EACCES...; 0 when not.
  int systemError() const { return systemError_; }
  // The disk, or the user's share of it, has no room left.
  bool noRoom() const;

 private:
  int code_;
  int systemError_;
};

// One prepared statement; parameters are bound from 1, columns read from 0.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, std::string_view text);
  // The next row: true while there is one.
  bool step();
  // Runs a statement that returns no rows.
  void run();
  // Makes the statement ready to run again with new parameters.
  void reset();

  std::int64_t integer(int column) const;
  std::string text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// An open SQLite database, closed with its owner.
class Database {
 public:
  enum class Mode {
    ReadWrite,  // created when not there yet
    ReadOnly,   // read with its -wal, never written, never checkpointed into
    AsItStands  // the file alone: its -wal, if any, is not read
  };
  // Opens the file; throws DatabaseError.
  Database(const std::string& path, Mode mode);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void execute(std::string_view sql);
  Statement prepare(std::string_view sql) { return Statement(db_, sql); }
  std::int64_t lastInsertId() const;
  // The value of an integer pragma: "user_version", "application_id".
  std::int64_t pragma(std::string_view name);
  // The one number a query gives: "SELECT count(*) FROM ...".
  std::int64_t count(std::string_view sql);
  // The first line a query gives: "PRAGMA integrity_check".
  std::string line(std::string_view sql);
  // True when SQLite opened the file for reading alone, as it does a file it may not write.
  bool readOnly() const;
  // Asked every so often while a statement runs whether to go on: false stops the statement,
  // which fails with SQLITE_INTERRUPT. An empty one is no longer asked.
  void onProgress(std::function<bool()> keepGoing);
  // Stops the statement running now, from any thread: it fails with SQLITE_INTERRUPT.
  void interrupt();

 private:
  sqlite3* db_ = nullptr;
  std::function<bool()> keepGoing_;
};

// A change made whole or not at all: rolled back unless committed.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Database& db_;
  bool done_ = false;
};

}  // namespace mirvalen
