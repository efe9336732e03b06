#include <gtest/gtest.h>

#include "book/book.h"
#include "book/temporary_folder.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>

namespace mirvalen {
namespace {

constexpr int kEntries = 60;

// A year whose every part says which year it is, so that a part of another year, or a part
// missing, shows.
YearRecord YearOf(int year, std::size_t reportBytes = 2000) {
  YearRecord record;
  record.member = 1;
  record.hijriYear = year;
  record.saved = {{2026, 12, 13}, {1448, 6, 24}};
  for (int i = 0; i < kEntries; ++i) {
    record.entries.push_back({"main", "Text" + std::to_string(i), std::to_string(year * 100 + i)});
  }
  record.due = Exact::Whole(year);
  record.report.title = "year " + std::to_string(year);
  record.report.verdict = std::string(reportBytes, 'v');
  return record;
}

void ExpectWhole(const Book& book, const YearRecord& head) {
  const std::optional<YearRecord> record = book.record(head.id);
  ASSERT_TRUE(record);
  const int year = record->hijriYear;
  EXPECT_EQ(record->due, Exact::Whole(year));
  EXPECT_EQ(record->report.title, "year " + std::to_string(year));
  ASSERT_EQ(record->entries.size(), static_cast<std::size_t>(kEntries)) << year;
  for (int i = 0; i < kEntries; ++i) {
    EXPECT_EQ(record->entries[static_cast<std::size_t>(i)].text, std::to_string(year * 100 + i));
  }
}

class BookFaultsTest : public ::testing::Test {
 protected:
  std::string folder() const { return (folder_.path() / "mirvalen").string(); }
  TemporaryFolder folder_;
};

// A child saves year after year, telling the parent of each year once its save returned; it is
// killed at a moment the test does not choose. Every year it told of is there, whole, and so is
// every other year the book lists.
TEST_F(BookFaultsTest, AKillAtAnyMomentLeavesEverySavedYearWhole) {
  std::mt19937 random(20261213);
  int year = 1;
  std::set<int> told;
  for (int round = 0; round < 40; ++round) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(channel[0]);
      Book book(folder());
      for (int y = year;; ++y) {
        book.saveRecord(YearOf(y));
        if (write(channel[1], &y, sizeof y) != sizeof y) _exit(1);
      }
    }
    close(channel[1]);
    // Once the child is saving, at a moment the test does not choose.
    int saved = 0;
    ASSERT_EQ(read(channel[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
    told.insert(saved);
    year = std::max(year, saved + 1);
    usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(channel[0], &saved, sizeof saved) == sizeof saved) {
      told.insert(saved);
      year = std::max(year, saved + 1);
    }
    close(channel[0]);
    year += 1;  // a year the child may have been saving when killed is not saved again

    Book book(folder());
    ASSERT_EQ(book.state(), BookState::Ready) << book.problem();
    std::set<int> listed;
    for (const YearRecord& head : book.recordHeads(1)) {
      listed.insert(head.hijriYear);
      ExpectWhole(book, head);
    }
    for (int y : told) ASSERT_TRUE(listed.count(y)) << "year " << y << " lost in round " << round;
  }
  EXPECT_GE(told.size(), 40u);
}

// A write the file system refuses halfway (a file grown past what it may hold) gets the
// message, and the years saved before are all there.
TEST_F(BookFaultsTest, AWriteThatCannotFinishLosesNothingSavedBefore) {
  {
    Book book(folder());
    for (int y = 1; y <= 3; ++y) book.saveRecord(YearOf(y));
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    Book book(folder());
    const rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      book.saveRecord(YearOf(4, 512 * 1024));
    } catch (const BookError& error) {
      _exit(std::string(error.what()).find("لم يضِع شيء") != std::string::npos ? 0 : 2);
    }
    _exit(3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  Book book(folder());
  ASSERT_EQ(book.recordHeads(1).size(), 3u);
  for (const YearRecord& head : book.recordHeads(1)) ExpectWhole(book, head);
}

}  // namespace
}  // namespace mirvalen
#endif
