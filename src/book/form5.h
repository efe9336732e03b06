#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "book/book.h"
#include "fields/form.h"
#include "fields/platform.h"
#include "summary/report_devices.h"

namespace mirvalen {

// What the book window asks of the program around it.
class BookHost {
 public:
  virtual ~BookHost() = default;
  // The member the summary saves the year for; 0 before one is chosen.
  virtual std::int64_t member() const = 0;
  virtual void chooseMember(std::int64_t member) = 0;
  // Types a saved year's entries back into the calculator.
  virtual void transfer(const std::vector<SavedText>& entries) = 0;
};

// The controls of the book window: fixed tables of years and payments, a page of each at a time.
class BookLayout {
 public:
  BookLayout();

  static constexpr int kYearRows = 4;
  static constexpr int kPaymentRows = 4;
  // The label in a row and column of the years table (year, due, paid, left, note) or of the
  // payments table (date, amount, recipient, note); row 0 holds the heads.
  static std::string YearCell(int row, int column);
  static std::string PaymentCell(int row, int column);

 protected:
  std::deque<std::string> layoutTexts_;  // a deque keeps the names put
  std::vector<ControlSpec> layoutRows_;
};

// "سجل الزكاة": the household's members, each one's zakat day and years, what each year owed,
// what was paid and to whom, and past years missed.
class Form5 : private BookLayout, public Form {
 public:
  Form5(MessageSink& sink, Platform& platform, Book& book, ReportDevices& devices, BookHost& host);

  void Form_Load();
  void onYearChange();
  void onPreviousMember();
  void onNextMember();
  void onAddMember();
  void onRemoveMember();
  void onNewerYears();
  void onOlderYears();
  void onTransferYear();
  void onPrintYear();
  void onSaveYearPdf();
  void onCopyYear();
  void onRemoveYear();
  void onAddPayment();
  void onRemoveLastPayment();
  void onSavePaymentsCsv();
  void onEarlierPayments();
  void onLaterPayments();
  void onAddMissedYear();
  void onExportBook();
  void onClose();
  void onImportBook();
  // The name and the zakat day are kept when the user leaves their fields.
  void Form_Leave();

  using BookLayout::kPaymentRows;
  using BookLayout::kYearRows;
  using BookLayout::PaymentCell;
  using BookLayout::YearCell;

 private:
  const Member* member() const;
  std::optional<int> selectedYear() const;
  void chooseMember(std::size_t index);
  void refresh();
  void showMember();
  void showYears();
  void showYear();
  void showPayments();
  // Runs a change to the book; false when the book refused it, which a box has said.
  template <class Change>
  bool tryChange(Change&& change);
  void fail(std::string_view control, std::string_view message);
  void tellSaved(const SaveOutcome& saved, std::string_view what);

  Platform& platform_;
  Book& book_;
  ReportDevices& devices_;
  BookHost& host_;
  SummaryDate today_;
  std::vector<Member> members_;
  std::size_t memberIndex_ = 0;
  std::vector<YearAccount> accounts_;
  std::size_t yearsPage_ = 0;     // the first year shown, newest first
  std::size_t paymentsPage_ = 0;  // the first payment shown, by date
  std::optional<YearRecord> record_;
  std::vector<Payment> payments_;
};

}  // namespace mirvalen
