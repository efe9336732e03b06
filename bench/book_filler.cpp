/*
 * Builds benchmark books quickly: FillBook lets Book create the file and one year record from
 * AYear, then opens that file directly with SQLite and copies that record's rows into more
 * members, years, text entries and payments inside one transaction. Execute ends the process on
 * the first failing statement, before COMMIT is reached.
 */
#include "bench/book_filler.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace mirvalen::bench {

namespace {

// Any failure prints SQLite's message for this connection and exits the whole process.
void Execute(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "book filler: %s\n", sqlite3_errmsg(db));
    std::exit(EXIT_FAILURE);
  }
}

// 0 to count - 1, as a table n(i).
std::string Numbers(int count) {
  // Numbers(3) yields i = 0, 1, 2: the anchor row 0, then increments while i < 2.
  return "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(count - 1) + ") ";
}

}  // namespace

YearRecord AYear(std::int64_t member, int year) {
  YearRecord record;
  record.member = member;
  record.hijriYear = year;
  // Fixed dates, so every copied year carries the same saved stamps.
  record.saved = {{2026, 12, 13}, {1448, 6, 24}};
  for (int i = 0; i < 40; ++i) {
    record.entries.push_back({"main", "Text" + std::to_string(i), std::to_string(1000 + i)});
  }
  record.due = Exact::Whole(342);
  record.report.title = "ملخص الزكاة";
  record.report.rows.assign(9, {"الذهب", "13,700.00", "2.5٪", "342.50", "تجب"});
  record.report.verdict = std::string(600, 'v');
  return record;
}

void FillBook(const std::string& folder, int members, int years, int payments) {
  {
    // The block ends the Book before the file is opened directly; the record it saves becomes
    // year_record id 1, the source of every copy below.
    Book book(folder);
    book.saveRecord(AYear(1, 1400));
  }
  sqlite3* db = nullptr;
  sqlite3_open((std::filesystem::path(folder) / kBookFileName).string().c_str(), &db);
  // Years per member as text for the year insert below: with 30, i runs over members * 30 rows,
  // member_id is 1 + i / 30 and year 1400 + i % 30, plus one while i < 30, so member 1 gets 1401
  // to 1429 (i = 29 is skipped) beside the book's 1400, and member 2 starts at i = 30 with 1400.
  const std::string perMember = std::to_string(years);
  Execute(db, "BEGIN");
  // Runs before the inserts, so it reaches the member the book made; the new ones get 9 and 1
  // explicitly.
  Execute(db, "UPDATE member SET hawl_month = 9, hawl_day = 1");
  // The year insert relies on these members taking ids 2 to members in order.
  for (int member = 2; member <= members; ++member) {
    Execute(db, "INSERT INTO member(name, hawl_month, hawl_day) VALUES('فرد " +
                    std::to_string(member) + "', 9, 1)");
  }
  // The first member's years follow the one the book made; every other member's start with it.
  Execute(db, Numbers(members * years) +
                  "INSERT INTO year_record(member_id, hijri_year, saved_gregorian, saved_hijri, "
                  "due, report, due_view) SELECT 1 + i / " +
                  perMember + ", 1400 + i % " + perMember + " + (i < " + perMember +
                  "), saved_gregorian, saved_hijri, due, report, due_view FROM n, year_record "
                  "WHERE year_record.id = 1 AND i <> " +
                  std::to_string(years - 1));
  // Every record but the source gets a copy of the source's text rows; excluding id 1 keeps the
  // source from doubling.
  Execute(db,
          "INSERT INTO record_text(record_id, position, window, control, text) "
          "SELECT r.id, t.position, t.window, t.control, t.text FROM year_record r, record_text t "
          "WHERE r.id <> 1 AND t.record_id = 1");
  // Every year record crossed with n gives that many payments each: 50 members × 30 years × 50
  // payments is 75,000 rows, recipients cycling 0 to 7.
  Execute(db, Numbers(payments) +
                  "INSERT INTO payment(member_id, hijri_year, paid_on, amount, recipient, note) "
                  "SELECT r.member_id, r.hijri_year, '2026-12-13', '6.85', i % 8, 'جمعية' "
                  "FROM year_record r, n");
  Execute(db, "COMMIT");
  sqlite3_close(db);
}

}  // namespace mirvalen::bench
