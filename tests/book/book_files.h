#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "book/book.h"

namespace mirvalen {

inline Exact Money(const char* text) {
  return *Exact::Read(text);
}

inline std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void Write(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The first number a query gives, read the way another program would.
inline std::int64_t Number(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_stmt* query = nullptr;
  std::int64_t number = -1;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK &&
      sqlite3_step(query) == SQLITE_ROW) {
    number = sqlite3_column_int64(query, 0);
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return number;
}

// Runs statements on a file the way another program would, not through the book.
inline void Sql(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// What another program's open connection holds until it is let go.
using Holder = std::shared_ptr<void>;

// A connection of another program that has run the statements, closed when the holder goes.
inline Holder Connection(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  return Holder(db, [](void* db) { sqlite3_close(static_cast<sqlite3*>(db)); });
}

// The -wal of another WAL-mode database, made at the path given, as a connection still open on
// it has it.
inline std::string ForeignWal(const std::string& database) {
  const Holder open = Connection(database,
                                 "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                 "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('x');");
  return Bytes(database + "-wal");
}

inline YearRecord ARecord(std::int64_t member, int year, const char* due) {
  YearRecord record;
  record.member = member;
  record.hijriYear = year;
  record.saved = {{2026, 12, 13}, {1448, 6, 24}};
  record.entries = {{"main", "Text2", "97.15"},
                    {"main", "Text3", "١٢٬٥٠٠٫٧٥"},
                    {"summary", "summary.goldPrice", "95.5"},
                    {"summary", "summary.standard.silver", "1"}};
  record.due = Money(due);
  record.report.title = "ملخص الزكاة";
  record.report.rows = {{"الذهب", "13,700.00", "2.5٪", "342.50", "تجب"}};
  record.report.inputs = {{"الذهب", {"الوزن بالجرام - عيار 21 قيراط: 97.15"}}};
  record.report.grandTotal = due;
  return record;
}

}  // namespace mirvalen
