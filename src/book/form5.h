#pragma once

#include <cstdint>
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

// The controls of the book window.
class BookLayout {
 public:
  BookLayout();

 protected:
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
  void onTransferYear();
  void onPrintYear();
  void onSaveYearPdf();
  void onCopyYear();
  void onRemoveYear();
  void onAddPayment();
  void onRemoveLastPayment();
  void onSavePaymentsCsv();
  void onAddMissedYear();
  void onExportBook();
  void onClose();
  void onImportBook();
  // The name and the zakat day are kept when the user leaves their fields.
  void Form_Leave();

  // The text in a row and column of the years table (year, due, paid, left, note), newest
  // first, or of the payments table (date, amount, recipient, note), by date.
  const std::string& yearsCell(std::size_t row, int column) const;
  const std::string& paymentsCell(std::size_t row, int column) const;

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
  std::optional<YearRecord> record_;
  std::vector<Payment> payments_;
};

}  // namespace mirvalen
