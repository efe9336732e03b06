/*
 * Drives the household zakat book's window, laying it out as a column of frames: a member, their
 * years, one year's account, that year's payments, a new payment, a missed year, and a row of
 * book-wide buttons. The window state is the member list with the index of the one shown, that
 * member's year accounts, the record of the year typed in "book.year" (if saved), and that year's
 * payments. Every view is redrawn from the book: chooseMember leads to refresh, which reloads
 * members and accounts and draws the member and years table, and then to showYear, which loads the
 * year's record, missed-year figures and payments. Each change goes through tryChange, and only
 * when the book accepted it does the handler call refresh and often showYear.
 */
#include "book/form5.h"

#include <algorithm>
#include <array>
#include <utility>

#include "book/hijri.h"
#include "fields/label_style.h"
#include "fields/number_text.h"
#include "reckoning/money_text.h"
#include "summary/save_messages.h"

namespace mirvalen {

namespace {

constexpr int kWidth = 9000;
constexpr int kMargin = 120;
// Frames span the width less a margin on each side: 9000 - 2 * 120 = 8760.
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kLine = 285;
constexpr int kButton = 345;
// Table rows step by 300 while a cell is 255 high, leaving 45 between rows.
constexpr int kRowPitch = 300;
constexpr int kCellHeight = 255;
constexpr int kGap = 90;
// The first two names are the tables' frames and the last two the tables inside them; showYear
// captions the payments frame by the literal "book.payments", so kPaymentsTable must keep that
// text.
constexpr std::string_view kYearsTable = "book.years";
constexpr std::string_view kPaymentsTable = "book.payments";
constexpr std::string_view kYearsTableName = "book.yearsTable";
constexpr std::string_view kPaymentsTableName = "book.paymentsTable";

// The frames from the top, each under the last.
constexpr int kMemberTop = 120;
constexpr int kMemberHeight = 1290;
// A table's frame holds its heads and four rows; more scroll.
constexpr int kTableRows = 4;
// A table's frame holds a caption row, four row pitches, one more cell and the bottom margin: 300
// + 4 * 300 + 255 + 120 = 1875.
constexpr int kGridHeight = kRowPitch + kTableRows * kRowPitch + kCellHeight + kMargin;
// Each frame's top is the last frame's top plus its height plus 90: the years frame starts at 120
// + 1290 + 90 = 1500 and the year frame at 1500 + 1875 + 90 = 3465.
constexpr int kYearsTop = kMemberTop + kMemberHeight + kGap;
constexpr int kYearTop = kYearsTop + kGridHeight + kGap;
constexpr int kYearHeight = 1965;
// The payments frame starts at 3465 + 1965 + 90 = 5520, the new payment frame at 5520 + 1875 + 90
// = 7485, and the missed year frame at 7485 + 1650 + 90 = 9225.
constexpr int kPaymentsTop = kYearTop + kYearHeight + kGap;
constexpr int kNewPaymentTop = kPaymentsTop + kGridHeight + kGap;
constexpr int kNewPaymentHeight = 1650;
constexpr int kMissedTop = kNewPaymentTop + kNewPaymentHeight + kGap;
constexpr int kMissedHeight = 720;
constexpr int kBottomTop = kMissedTop + kMissedHeight + kGap;
// The bottom buttons are 435 high, the height their rows give them, so the window is 10035 + 435 +
// 120 = 10590 high.
constexpr int kHeight = kBottomTop + 435 + kMargin;

// The tables' columns from the right, where reading starts.
constexpr std::array<ColumnSpec, 5> kYearColumns = {{
    {"العام", 1320},
    {"المستحق", 1560},
    {"المدفوع", 1560},
    {"الباقي", 1560},
    {"ملاحظة", 2520},
}};
// Both tables' widths add up to 8520 (1320 + 3 * 1560 + 2520 and 1560 + 1560 + 1800 + 3600), the
// frame's 8760 less a 120 margin on each side.
constexpr std::array<ColumnSpec, 4> kPaymentColumns = {{
    {"التاريخ", 1560},
    {"المبلغ", 1560},
    {"المصرف", 1800},
    {"ملاحظة", 3600},
}};
// The recipients' options, in the verse's order.
constexpr std::array<std::string_view, 8> kRecipientOptions = {
    "book.recipient.poor",         "book.recipient.needy",    "book.recipient.collectors",
    "book.recipient.hearts",       "book.recipient.captives", "book.recipient.debtors",
    "book.recipient.causeOfAllah", "book.recipient.wayfarer"};

// The window gets this as its tab order: member controls, the years table, the year and its
// buttons, the payments table, the new payment's fields and the eight recipient options in their
// order, then the missed year and the bottom row.
constexpr std::string_view kTabOrder[] = {
    "book.memberName",
    "book.previousMember",
    "book.nextMember",
    "book.addMember",
    "book.removeMember",
    "book.hawlDay",
    "book.hawlMonth",
    "book.yearsTable",
    "book.year",
    "book.transferYear",
    "book.printYear",
    "book.saveYearPdf",
    "book.copyYear",
    "book.removeYear",
    "book.yearAccount",
    "book.paymentsTable",
    "book.paymentDate",
    "book.paymentAmount",
    "book.paymentNote",
    "book.recipient.poor",
    "book.recipient.needy",
    "book.recipient.collectors",
    "book.recipient.hearts",
    "book.recipient.captives",
    "book.recipient.debtors",
    "book.recipient.causeOfAllah",
    "book.recipient.wayfarer",
    "book.addPayment",
    "book.removeLastPayment",
    "book.savePaymentsCsv",
    "book.missedYear",
    "book.missedWealth",
    "book.missedGoldPrice",
    "book.missedSilverPrice",
    "book.addMissedYear",
    "book.exportBook",
    "book.importBook",
    "book.lastAction",
    "book.close",
};

// The client height is the kHeight reckoned from the frame stack above; a ScrollingDialog style is
// given for when the window is shorter than its content.
constexpr WindowSpec kWindow = {
    .name = "Form5",
    .id = WindowId::Book,
    .caption = "Mirvalen - سجل الزكاة",
    .clientWidth = kWidth,
    .clientHeight = kHeight,
    .style = WindowStyle::ScrollingDialog,
    .hasIcon = true,
    .tabOrder = kTabOrder,
    .laidOut = true,
};

// bind in the constructor pairs each control name with the member function run for it; the member
// and hawl fields have no handler here, and Form_Leave saves them.
constexpr HandlerRow<Form5> kHandlers[] = {
    {"book.year", &Form5::onYearChange},
    {"book.previousMember", &Form5::onPreviousMember},
    {"book.nextMember", &Form5::onNextMember},
    {"book.addMember", &Form5::onAddMember},
    {"book.removeMember", &Form5::onRemoveMember},
    {"book.transferYear", &Form5::onTransferYear},
    {"book.printYear", &Form5::onPrintYear},
    {"book.saveYearPdf", &Form5::onSaveYearPdf},
    {"book.copyYear", &Form5::onCopyYear},
    {"book.removeYear", &Form5::onRemoveYear},
    {"book.addPayment", &Form5::onAddPayment},
    {"book.removeLastPayment", &Form5::onRemoveLastPayment},
    {"book.savePaymentsCsv", &Form5::onSavePaymentsCsv},
    {"book.addMissedYear", &Form5::onAddMissedYear},
    {"book.exportBook", &Form5::onExportBook},
    {"book.close", &Form5::onClose},
    {"book.importBook", &Form5::onImportBook},
};

// A table of the given columns that fills its frame below the frame's caption.
ControlSpec TableIn(std::string_view name, std::string_view frame,
                    std::span<const ColumnSpec> columns) {
  // The table sits 120 inside its frame with rows 300 apart and takes the frame's height less the
  // caption row and margin: 1875 - 300 - 120 = 1455.
  return HeadedTable(name, frame, columns, kMargin, kRowPitch, kGridHeight - kRowPitch - kMargin);
}

// These helpers take a row by value, set one flag and hand the copy back, so they wrap row
// builders in the layout list, as in Tip(Named(TextBoxRow(...))).
ControlSpec LastInSight(ControlSpec table) {
  table.lastInSight = true;
  return table;
}

ControlSpec Tip(ControlSpec row, std::string_view tooltip) {
  row.tooltip = tooltip;
  return row;
}

ControlSpec LongText(ControlSpec row) {
  row.longText = true;
  return row;
}

ControlSpec Selected(ControlSpec row) {
  row.selected = true;
  return row;
}

// 1446 gives "1446 هـ".
std::string YearText(int hijriYear) {
  return std::to_string(hijriYear) + " هـ";
}

// "بعد 66 يومًا", with the counted noun as Arabic counts it.
std::string DaysText(std::int64_t days) {
  // Arabic counts 1 and 2 with their own words, 3 to 10 with the plural "أيام", and from 11 on
  // with the singular "يومًا": 5 gives "بعد 5 أيام" and 66 gives "بعد 66 يومًا".
  if (days == 0) return "اليوم";
  if (days == 1) return "غدًا";
  if (days == 2) return "بعد يومين";
  const std::string number = std::to_string(days);
  return days <= 10 ? "بعد " + number + " أيام" : "بعد " + number + " يومًا";
}

// The years a payment's date may fall in. The book orders payments by their dates written with
// four-digit years, and a household's payments are made in its members' lifetimes: two
// centuries about today leave room for every real one and catch a year mistyped.
constexpr int kFirstPaymentYear = 1900;
// onAddPayment refuses a date whose Gregorian year falls outside 1900 to 2200, inclusive.
constexpr int kLastPaymentYear = 2200;

// The largest payment the book takes: eighteen digits before the point and two after, which it
// stores and reads back exactly, and which add up over a year's payments without overflow.
Exact LargestPayment() {
  // The literal is fixed, so the optional from Exact::Read is dereferenced unchecked; onAddPayment
  // compares amounts against it after rounding them to cents.
  return *Exact::Read("999999999999999999.99");
}

// Whose reckoning a saved year's due is: the majority's or a school's.
std::string_view DueViewName(SummaryView view) {
  // Comparison shows the majority's due; every other view picks the school one place before it, so
  // view 1 names kSchools[0], which holds only while the schools follow Majority in kSchools's
  // order.
  if (view == SummaryView::Majority || view == SummaryView::Comparison) return "الجمهور";
  return SchoolName(kSchools[static_cast<std::size_t>(view) - 1]);
}

// A whole number typed into a field, in any of the digits the fields read.
std::optional<int> WholeNumber(std::string_view text) {
  const std::optional<double> number = ParseStrict(text);
  // A number is whole when it equals itself truncated to int: "7" gives 7, while "12.5" truncates
  // to 12, which differs, so it gives nothing.
  if (!number || *number != static_cast<double>(static_cast<int>(*number))) return std::nullopt;
  return static_cast<int>(*number);
}

// Each button is on show while there is such a thing to do.
void ShowWhen(Form& form, std::string_view button, bool shown) {
  if (shown) {
    form.show(button);
  } else {
    form.hide(button);
  }
}

// Without a nisab only the year and the wealth are shown, with the reason no due can be reckoned;
// with one, the due on the pool left after earlier unpaid years' dues and the due on the whole
// wealth are both shown.
std::string MissedYearText(const MissedYearFigures& year, const MissedYear& typed) {
  std::string text = "عام فائت لم تُؤدَّ زكاته: " + YearText(year.hijriYear) + "\r\n";
  text += "المال في آخره: " + FormatMoney(typed.wealth) + "\r\n";
  if (!year.nisab) {
    text += "لا يُعرف النصاب بلا سعر للذهب أو للفضة في ذلك العام.";
    return text;
  }
  text += "النصاب: " + FormatMoney(year.nisab->value) + "\r\n";
  text += "الزكاة على ما بقي بعد ما لم يُؤدَّ عند آخره من زكاة الأعوام قبله (" +
          FormatMoney(year.pool) + "): " + FormatMoney(year.due) + "، وهو قول المذاهب الأربعة.\r\n";
  text += "وعلى المال كله كل عام، قول زفر وابن حزم: " + FormatMoney(year.dueOnWhole) + ".";
  return text;
}

}  // namespace

// Each row carries the number of its line and comes after its frame; children's rectangles are
// measured inside their frame, so a child at top 300 sits 300 below the frame's own top.
BookLayout::BookLayout() {
  // The next-hawl label is 1290 - 345 - 60 = 885 high, room for a long line to wrap.
  const int frameButtons = kMemberHeight - kButton - 60;
  layoutRows_ = {
      OnLine(0, FrameRow("book.memberFrame", {},
                         "الفرد :", {kMargin, kMemberTop, kInnerWidth, kMemberHeight})),
      OnLine(0, LabelRow("book.memberNameCaption", "book.memberFrame",
                         "الاسم :", {7800, 300, 840, kLine})),
      OnLine(0,
             Named(TextBoxRow("book.memberName", "book.memberFrame", {}, {5520, 300, 2220, kLine}),
                   "اسم الفرد")),
      OnLine(0, Named(ButtonRow("book.previousMember", "book.memberFrame", "السابق",
                                {4440, 270, 900, kButton}),
                      "الفرد السابق")),
      OnLine(0, LabelRow("book.memberPosition", "book.memberFrame", {}, {3720, 300, 660, kLine})),
      OnLine(0, Named(ButtonRow("book.nextMember", "book.memberFrame", "التالي",
                                {2760, 270, 900, kButton}),
                      "الفرد التالي")),
      OnLine(0, ButtonRow("book.addMember", "book.memberFrame", "فرد جديد",
                          {1440, 270, 1200, kButton})),
      OnLine(0, ButtonRow("book.removeMember", "book.memberFrame", "حذف الفرد",
                          {120, 270, 1200, kButton})),
      OnLine(1, LabelRow("book.hawlDayCaption", "book.memberFrame",
                         "يوم الزكاة :", {7560, 720, 1080, kLine})),
      OnLine(1, Tip(Named(TextBoxRow("book.hawlDay", "book.memberFrame", kZeroText,
                                     {6960, 720, 540, kLine}),
                          "يوم الزكاة: اليوم من الشهر الهجري"),
                    "اليوم من الشهر، من 1 إلى 30")),
      OnLine(1, LabelRow("book.hawlMonthCaption", "book.memberFrame", "من الشهر",
                         {6240, 720, 660, kLine})),
      OnLine(1, Tip(Named(TextBoxRow("book.hawlMonth", "book.memberFrame", kZeroText,
                                     {5640, 720, 540, kLine}),
                          "يوم الزكاة: رقم الشهر الهجري"),
                    "رقم الشهر الهجري، من 1 (محرم) إلى 12 (ذو الحجة)؛ رمضان 9")),
      FillingLine(
          1, LabelRow("book.nextHawl", "book.memberFrame", {}, {120, 660, 5400, frameButtons})),

      OnLine(1, FrameRow(kYearsTable, {},
                         "الأعوام :", {kMargin, kYearsTop, kInnerWidth, kGridHeight})),
      OnLine(0, TableIn(kYearsTableName, kYearsTable, kYearColumns)),

      OnLine(2, FrameRow("book.yearFrame", {},
                         "العام :", {kMargin, kYearTop, kInnerWidth, kYearHeight})),
      OnLine(0, LabelRow("book.yearCaption", "book.yearFrame",
                         "العام الهجري :", {7440, 300, 1200, kLine})),
      OnLine(0, Named(TextBoxRow("book.year", "book.yearFrame", {}, {6600, 300, 780, kLine}),
                      "العام الهجري")),
      OnLine(1, ButtonRow("book.transferYear", "book.yearFrame", "نقل إلى الحاسبة",
                          {6960, 690, 1680, kButton})),
      OnLine(1, ButtonRow("book.printYear", "book.yearFrame", "طباعة", {5880, 690, 1020, kButton})),
      OnLine(1, ButtonRow("book.saveYearPdf", "book.yearFrame", "حفظ PDF",
                          {4800, 690, 1020, kButton})),
      OnLine(1, ButtonRow("book.copyYear", "book.yearFrame", "نسخ", {3720, 690, 1020, kButton})),
      OnLine(1, ButtonRow("book.removeYear", "book.yearFrame", "حذف العام",
                          {2400, 690, 1260, kButton})),
      OnLine(2, LongText(Named(
                    LabelRow("book.yearAccount", "book.yearFrame", {}, {120, 1110, 8520, 735}),
                    "حساب العام"))),

      OnLine(3, FrameRow(kPaymentsTable, {},
                         "دفعات العام :", {kMargin, kPaymentsTop, kInnerWidth, kGridHeight})),
      OnLine(0, LastInSight(TableIn(kPaymentsTableName, kPaymentsTable, kPaymentColumns))),

      OnLine(4, FrameRow("book.newPaymentFrame", {}, "دفعة جديدة :",
                         {kMargin, kNewPaymentTop, kInnerWidth, kNewPaymentHeight})),
      OnLine(0, LabelRow("book.paymentDateCaption", "book.newPaymentFrame",
                         "التاريخ :", {7920, 300, 720, kLine})),
      OnLine(0, Tip(Named(TextBoxRow("book.paymentDate", "book.newPaymentFrame", {},
                                     {6600, 300, 1260, kLine}),
                          "تاريخ الدفعة"),
                    "بالتاريخ الميلادي: السنة-الشهر-اليوم، مثل 2026-12-13")),
      OnLine(0, LabelRow("book.paymentAmountCaption", "book.newPaymentFrame",
                         "المبلغ :", {5760, 300, 780, kLine})),
      OnLine(0, Named(TextBoxRow("book.paymentAmount", "book.newPaymentFrame", kZeroText,
                                 {4560, 300, 1140, kLine}),
                      "مبلغ الدفعة")),
      OnLine(0, LabelRow("book.paymentNoteCaption", "book.newPaymentFrame",
                         "ملاحظة :", {3720, 300, 780, kLine})),
      FillingLine(0, Tip(Named(TextBoxRow("book.paymentNote", "book.newPaymentFrame", {},
                                          {120, 300, 3540, kLine}),
                               "ملاحظة الدفعة"),
                         "اختياري: اسم من أُعطيها أو الجمعية")),
      OnLine(1, Selected(OptionRow("book.recipient.poor", "book.newPaymentFrame",
                                   kRecipientNames[0], {6600, 660, 2040, kLine}))),
      OnLine(1, OptionRow("book.recipient.needy", "book.newPaymentFrame", kRecipientNames[1],
                          {4440, 660, 2040, kLine})),
      OnLine(1, OptionRow("book.recipient.collectors", "book.newPaymentFrame", kRecipientNames[2],
                          {2280, 660, 2040, kLine})),
      OnLine(1, OptionRow("book.recipient.hearts", "book.newPaymentFrame", kRecipientNames[3],
                          {120, 660, 2040, kLine})),
      OnLine(2, OptionRow("book.recipient.captives", "book.newPaymentFrame", kRecipientNames[4],
                          {6600, 960, 2040, kLine})),
      OnLine(2, OptionRow("book.recipient.debtors", "book.newPaymentFrame", kRecipientNames[5],
                          {4440, 960, 2040, kLine})),
      OnLine(2, OptionRow("book.recipient.causeOfAllah", "book.newPaymentFrame", kRecipientNames[6],
                          {2280, 960, 2040, kLine})),
      OnLine(2, OptionRow("book.recipient.wayfarer", "book.newPaymentFrame", kRecipientNames[7],
                          {120, 960, 2040, kLine})),
      OnLine(3, ButtonRow("book.addPayment", "book.newPaymentFrame", "إضافة الدفعة",
                          {6960, 1230, 1680, kButton})),
      OnLine(3, ButtonRow("book.removeLastPayment", "book.newPaymentFrame", "حذف آخر دفعة",
                          {5160, 1230, 1680, kButton})),
      OnLine(3, ButtonRow("book.savePaymentsCsv", "book.newPaymentFrame", "حفظ الدفعات CSV",
                          {3360, 1230, 1680, kButton})),

      OnLine(5, FrameRow("book.missedYearFrame", {}, "عام فائت لم تُؤدَّ زكاته :",
                         {kMargin, kMissedTop, kInnerWidth, kMissedHeight})),
      OnLine(0, LabelRow("book.missedYearCaption", "book.missedYearFrame",
                         "العام :", {8040, 300, 600, kLine})),
      OnLine(0, Named(TextBoxRow("book.missedYear", "book.missedYearFrame", kZeroText,
                                 {7320, 300, 660, kLine}),
                      "العام الفائت، بالهجري")),
      OnLine(0, LabelRow("book.missedWealthCaption", "book.missedYearFrame",
                         "المال :", {6600, 300, 660, kLine})),
      OnLine(0, Tip(Named(TextBoxRow("book.missedWealth", "book.missedYearFrame", kZeroText,
                                     {5400, 300, 1140, kLine}),
                          "المال في آخر العام الفائت"),
                    "ما كان يملكه من نقود وذهب وفضة وعروض تجارة بقيمتها في آخر ذلك العام")),
      OnLine(0, LabelRow("book.missedGoldPriceCaption", "book.missedYearFrame",
                         "الذهب :", {4800, 300, 540, kLine})),
      OnLine(0, Tip(Named(TextBoxRow("book.missedGoldPrice", "book.missedYearFrame", kZeroText,
                                     {4080, 300, 660, kLine}),
                          "سعر جرام الذهب الخالص في ذلك العام"),
                    "سعر جرام الذهب الخالص في ذلك العام")),
      OnLine(0, LabelRow("book.missedSilverPriceCaption", "book.missedYearFrame",
                         "الفضة :", {3480, 300, 540, kLine})),
      OnLine(0, Tip(Named(TextBoxRow("book.missedSilverPrice", "book.missedYearFrame", kZeroText,
                                     {2760, 300, 660, kLine}),
                          "سعر جرام الفضة في ذلك العام"),
                    "سعر جرام الفضة في ذلك العام")),
      OnLine(0, ButtonRow("book.addMissedYear", "book.missedYearFrame", "إضافة العام",
                          {120, 270, 1500, kButton})),

      OnLine(6, ButtonRow("book.exportBook", {}, "تصدير السجل", {7200, kBottomTop, 1680, 435})),
      OnLine(6, ButtonRow("book.importBook", {}, "استيراد سجل", {5400, kBottomTop, 1680, 435})),
      FillingLine(6, Announced(Named(
                         LabelRow("book.lastAction", {}, {}, {1440, kBottomTop + 75, 3840, kLine}),
                         "ما جرى"))),
      OnLine(6, ButtonRow("book.close", {}, "إغلاق", {kMargin, kBottomTop, 1200, 435})),
  };
}

// today_ is read once here, so every date this window shows, fills in or checks against stays that
// day for as long as the window is open.
Form5::Form5(MessageSink& sink, Platform& platform, Book& book, ReportDevices& devices,
             BookHost& host)
    : Form(kWindow, {layoutRows_}, sink),
      platform_(platform),
      book_(book),
      devices_(devices),
      host_(host),
      today_(devices.today()) {
  bind<Form5>(*this, kHandlers);
  // Leaving the window runs Form_Leave, which keeps a member's typed name and zakat day.
  onLeave([this] { Form_Leave(); });
  Form_Load();
}

void Form5::Form_Load() {
  // Today's date is prefilled in the same ISO form ReadTypedDate reads back when a payment is
  // added.
  write("book.paymentDate", IsoText(today_.gregorian));
  // A notice the book has waiting is shown before any question about its state.
  if (const std::string notice = book_.takeNotice(); !notice.empty()) {
    ShowMessage(notice, MessageKind::Information, kBookTitle);
  }
  // A new book is offered only in place of a file that is damaged or not a book; a book the
  // system keeps from the program is named with what keeps it, and left where it is.
  if (book_.mayStartAgain()) {
    const std::string question =
        book_.problem() + "\r\n\r\nأتبدأ سجلًا جديدًا؟ يبقى الملف القديم محفوظًا باسم آخر.";
    if (ShowMessage(question, MessageKind::Question, kBookTitle) == Answer::Yes) {
      try {
        // setAsideAndStartNew gives the name the old file was kept under, which is shown; a
        // BookError here leaves the book as it was and is shown instead.
        const std::string kept = book_.setAsideAndStartNew();
        ShowMessage("بدأ سجل جديد، وبقي الملف القديم محفوظًا باسم " + QuotedPath(kept) + ".",
                    MessageKind::Information, kBookTitle);
      } catch (const BookError& error) {
        ShowMessage(error.what(), MessageKind::Error, kBookTitle);
      }
    }
  } else if (book_.state() != BookState::Ready) {
    ShowMessage(
        book_.problem(),
        book_.state() == BookState::Unusable ? MessageKind::Error : MessageKind::Information,
        kBookTitle);
  }
  // If reading members fails, members_ stays empty, and chooseMember(0) shows no member.
  try {
    members_ = book_.members();
  } catch (const BookError& error) {
    ShowMessage(error.what(), MessageKind::Error, kBookTitle);
  }
  // The window opens on the member the host has chosen, or on the first when that id is not in the
  // list.
  const auto chosen = std::find_if(members_.begin(), members_.end(),
                                   [this](const Member& m) { return m.id == host_.member(); });
  chooseMember(chosen == members_.end() ? 0 : static_cast<std::size_t>(chosen - members_.begin()));
}

// Gives null whenever the index is past the end, as it is with no members, so every handler checks
// for null first.
const Member* Form5::member() const {
  return memberIndex_ < members_.size() ? &members_[memberIndex_] : nullptr;
}

std::optional<int> Form5::selectedYear() const {
  const std::optional<int> year = WholeNumber(text("book.year"));
  // A year must be a whole number from 1 to 9999; anything else gives nothing, and showYear then
  // asks for one.
  if (!year || *year < 1 || *year > 9999) return std::nullopt;
  return year;
}

// Opens a member on the newest year of theirs, or this year when they have none.
void Form5::chooseMember(std::size_t index) {
  memberIndex_ = index;
  // The host is told the chosen member before the reload, so it follows the window's choice.
  if (const Member* chosen = member()) host_.chooseMember(chosen->id);
  refresh();
  const int year = accounts_.empty() ? today_.hijri.year : accounts_.front().hijriYear;
  write("book.year", std::to_string(year));
  showYear();
}

void Form5::refresh() {
  try {
    members_ = book_.members();
    // After a removal the index is held inside the shorter list: index 3 of three remaining
    // members becomes 2, and an empty list gives 0, where member() is null.
    memberIndex_ = std::min(memberIndex_, members_.empty() ? 0 : members_.size() - 1);
    // If the book throws, members and accounts keep what was loaded before and are drawn again as
    // they were.
    accounts_ = member() ? book_.accounts(member()->id) : std::vector<YearAccount>{};
  } catch (const BookError& error) {
    ShowMessage(error.what(), MessageKind::Error, kBookTitle);
  }
  showMember();
  showYears();
}

void Form5::showMember() {
  const Member* shown = member();
  write("book.memberName", shown ? shown->name : std::string());
  // The position counts from 1: index 0 of three members reads "1 من 3".
  setCaption("book.memberPosition",
             std::to_string(memberIndex_ + 1) + " من " + std::to_string(members_.size()));
  // With no member, a default HawlDay is shown, which takes the branch for an unset day.
  const HawlDay hawl = shown ? shown->hawl : HawlDay{};
  write("book.hawlDay", std::to_string(hawl.day));
  write("book.hawlMonth", std::to_string(hawl.month));
  if (!hawl.isSet()) {
    setCaption("book.nextHawl", "لم يُحدَّد يوم الزكاة: اكتب اليوم والشهر الهجري، 1 و9 لأول رمضان.");
    return;
  }
  const NextHawl next = NextHawlDay(hawl, today_.gregorian);
  std::string line = "يوم الزكاة القادم: " + HijriText(next.hijri) + "، الموافق " +
                     GregorianText(next.gregorian) + "، " + DaysText(next.daysLeft) + ".";
  // Only saved years count: a missed year or one with payments alone does not stop the note that
  // this year's hawl passed unsaved.
  std::vector<int> saved;
  for (const YearAccount& year : accounts_) {
    if (year.source == YearSource::Saved) saved.push_back(year.hijriYear);
  }
  if (HawlPassedUnsaved(hawl, today_.gregorian, saved)) {
    line += " حلّ يوم الزكاة هذا العام ولم يُحفظ حساب " + YearText(today_.hijri.year) + ".";
  }
  setCaption("book.nextHawl", line);
}

void Form5::showYears() {
  TableRows years;
  for (const YearAccount& year : accounts_) {
    const std::string_view note = year.source == YearSource::Saved    ? "محفوظ"
                                  : year.source == YearSource::Missed ? "عام فائت"
                                                                      : "دفعات فقط";
    years.push_back({YearText(year.hijriYear), FormatMoney(year.due), FormatMoney(year.paid),
                     FormatMoney(year.left()), std::string(note)});
  }
  setRows(kYearsTableName, std::move(years));
}

void Form5::onYearChange() {
  showYear();
}

void Form5::showYear() {
  // The record and payments are cleared first, so an invalid year or a failed read leaves no
  // earlier year's record behind and its buttons hide.
  record_.reset();
  payments_.clear();
  const std::optional<int> year = selectedYear();
  const Member* shown = member();
  std::string about;
  bool missed = false;
  try {
    if (!year || !shown) {
      about = "اكتب العام الهجري رقمًا، مثل " + std::to_string(today_.hijri.year) + ".";
    } else {
      for (const YearRecord& head : book_.recordHeads(shown->id)) {
        // Should two heads share the year, the one read last is kept.
        if (head.hijriYear == *year) record_ = book_.record(head.id);
      }
      // The typed missed years and their figures are paired by index, so the book must give them
      // in the same order; a missed year is looked for only when no saved record was found, and
      // the last match wins.
      const std::vector<MissedYear> typed = book_.missedYears(shown->id);
      const std::vector<MissedYearFigures> figures = book_.missedYearFigures(shown->id);
      for (std::size_t i = 0; i < figures.size() && !record_; ++i) {
        if (figures[i].hijriYear != *year) continue;
        missed = true;
        about = MissedYearText(figures[i], typed[i]);
      }
      if (record_) {
        about = "حُفظ في " + GregorianText(record_->saved.gregorian) + "، " +
                HijriText(record_->saved.hijri) + "، والمستحق على قول " +
                std::string(DueViewName(record_->dueView)) + ".\r\n\r\n" +
                ReportText(record_->report);
      } else if (!missed) {
        about =
            "لا حساب محفوظ لعام " + YearText(*year) + ". احفظه من ملخص الزكاة بزر «حفظ في السجل».";
      }
      // The year's payments are loaded whether the year has a saved record, a missed-year entry or
      // neither.
      payments_ = book_.payments(shown->id, *year);
    }
  } catch (const BookError& error) {
    ShowMessage(error.what(), MessageKind::Error, kBookTitle);
  }
  // An unusable book's problem replaces whatever was written about the year.
  if (book_.state() == BookState::Unusable) about = book_.problem();
  setCaption("book.yearAccount", about);
  // The payments' frames name the year they are of.
  setCaption("book.payments", year ? "دفعات عام " + YearText(*year) + " :" : "دفعات العام :");
  setCaption("book.newPaymentFrame",
             year ? "دفعة جديدة عن عام " + YearText(*year) + " :" : "دفعة جديدة :");
  // Transferring, printing, saving and copying need a saved record; removal also serves a missed
  // year.
  for (std::string_view action :
       {"book.transferYear", "book.printYear", "book.saveYearPdf", "book.copyYear"}) {
    ShowWhen(*this, action, record_.has_value());
  }
  ShowWhen(*this, "book.removeYear", record_ || missed);
  showPayments();
}

const std::string& Form5::yearsCell(std::size_t row, int column) const {
  return cell(kYearsTableName, row, column);
}

const std::string& Form5::paymentsCell(std::size_t row, int column) const {
  return cell(kPaymentsTableName, row, column);
}

void Form5::showPayments() {
  TableRows rows;
  // The recipient's enum value indexes kRecipientNames, so the two must keep the same order.
  for (const Payment& payment : payments_) {
    rows.push_back({GregorianText(payment.date), FormatMoney(payment.amount),
                    std::string(kRecipientNames[static_cast<std::size_t>(payment.recipient)]),
                    payment.note});
  }
  setRows(kPaymentsTableName, std::move(rows));
}

// Only BookError is caught and shown; anything else passes on to the caller. Callers redraw only
// when this returns true, so a refused change leaves the window as it was.
template <class Change>
bool Form5::tryChange(Change&& change) {
  try {
    change();
    return true;
  } catch (const BookError& error) {
    ShowMessage(error.what(), MessageKind::Error, kBookTitle);
    return false;
  }
}

// A file saved is named in the line under the tables with what it holds; one that could not be,
// in a box.
void Form5::tellSaved(const SaveOutcome& saved, std::string_view what) {
  // A cancelled save says nothing; a done one is named in the last-action line; a failure gets an
  // error box.
  if (saved.outcome == DeviceOutcome::Cancelled) return;
  if (saved.outcome == DeviceOutcome::Done) {
    setCaption("book.lastAction", SavedLine(what, saved.file));
    return;
  }
  ShowMessage(SaveFailedMessage(saved.failure), MessageKind::Error, kProgramTitle);
}

// Callers write "return fail(...)", which ends the handler once focus is back on the field to
// mend.
void Form5::fail(std::string_view control, std::string_view message) {
  ShowMessage(message, MessageKind::Error, kProgramTitle);
  requestFocus(control);
}

void Form5::onPreviousMember() {
  if (members_.empty()) return;
  // Adding the size before subtracting keeps the unsigned index from wrapping below zero: index 0
  // of three gives (0 + 3 - 1) % 3 = 2.
  chooseMember((memberIndex_ + members_.size() - 1) % members_.size());
}

void Form5::onNextMember() {
  if (members_.empty()) return;
  // The last member wraps to the first: index 2 of three gives 0.
  chooseMember((memberIndex_ + 1) % members_.size());
}

// A new member takes a name the user types over at once.
void Form5::onAddMember() {
  // The name counts from the present number of members: with two, the new one is "فرد 3".
  const std::string name = "فرد " + std::to_string(members_.size() + 1);
  std::int64_t id = 0;
  if (!tryChange([&] { id = book_.addMember(name); })) return;
  refresh();
  const auto added =
      std::find_if(members_.begin(), members_.end(), [id](const Member& m) { return m.id == id; });
  // The new member is found by the id the book gave, since the reload may place it anywhere in the
  // list.
  chooseMember(static_cast<std::size_t>(added - members_.begin()));
  setCaption("book.lastAction", "أُضيف " + QuotedName(name) + "؛ اكتب اسمه.");
  requestFocus("book.memberName");
}

void Form5::onRemoveMember() {
  const Member* shown = member();
  if (!shown) return;
  // The last member cannot be removed from here, so this window never empties the book.
  if (members_.size() == 1) {
    ShowMessage("لا يُحذف الفرد الوحيد في السجل.", MessageKind::Information, kBookTitle);
    return;
  }
  const std::string question = "أتحذف " + QuotedName(shown->name) +
                               " وكل ما حُفظ له من أعوام ودفعات؟ لا يمكن التراجع عن هذا.";
  if (ShowMessage(question, MessageKind::Question, kBookTitle) != Answer::Yes) return;
  // The name is copied because refresh replaces members_, which shown points into.
  const std::string name = shown->name;
  if (!tryChange([&] { book_.removeMember(shown->id); })) return;
  refresh();
  // After a removal the window always goes back to the first member.
  chooseMember(0);
  setCaption("book.lastAction", "حُذف " + QuotedName(name) + ".");
}

void Form5::onTransferYear() {
  if (!record_) return;
  const std::string question =
      "تُكتب مدخلات عام " + YearText(record_->hijriYear) + " في الحاسبة مكان ما فيها الآن. أتتابع؟";
  if (ShowMessage(question, MessageKind::Question, kBookTitle) != Answer::Yes) return;
  // The entries are copied into a local before unload, and the calculator gets them only after
  // this window is unloaded.
  const std::vector<SavedText> entries = record_->entries;
  platform_.unload(*this);
  host_.transfer(entries);
}

void Form5::onPrintYear() {
  if (!record_) return;
  // Only a failed print is told; a cancelled one says nothing.
  if (devices_.print(record_->report) == DeviceOutcome::Failed) {
    ShowMessage(kPrintFailedMessage, MessageKind::Error, kProgramTitle);
  }
}

void Form5::onSaveYearPdf() {
  if (!record_) return;
  // The PDF's file name comes from when the record was saved, and the line under the tables names
  // its year.
  tellSaved(devices_.savePdf(record_->report, ReportFileName(record_->saved)),
            "حُفظ تقرير عام " + YearText(record_->hijriYear));
}

void Form5::onCopyYear() {
  if (!record_) return;
  devices_.copy(ReportText(record_->report));
  setCaption("book.lastAction", "نُسخ حساب عام " + YearText(record_->hijriYear) + ".");
}

void Form5::onRemoveYear() {
  const Member* shown = member();
  const std::optional<int> year = selectedYear();
  if (!shown || !year) return;
  // The question names a saved account or a missed year by whether a record is shown; either way
  // the year's payments stay in the book.
  const std::string question = "أتحذف " + std::string(record_ ? "حساب" : "العام الفائت") + " " +
                               YearText(*year) + " من السجل؟ تبقى دفعاته.";
  if (ShowMessage(question, MessageKind::Question, kBookTitle) != Answer::Yes) return;
  // A saved record is removed by its own id; a missed year by member and year.
  const bool removed = record_ ? tryChange([&] { book_.removeRecord(record_->id); })
                               : tryChange([&] { book_.removeMissedYear(shown->id, *year); });
  if (!removed) return;
  // The years table is redrawn by refresh and the year's panel by showYear, which now finds no
  // record and hides the buttons that need one.
  refresh();
  showYear();
  setCaption("book.lastAction", "حُذف عام " + YearText(*year) + " من السجل.");
}

void Form5::onAddPayment() {
  const Member* shown = member();
  const std::optional<int> year = selectedYear();
  if (!shown) return;
  // The checks run in order and the first to fail names its field: the year, the date's form, its
  // range, whether the day exists, then the amount.
  if (!year) return fail("book.year", "اكتب العام الهجري الذي تُدفع عنه الزكاة.");
  const std::optional<CalendarDate> date = ReadTypedDate(text("book.paymentDate"));
  if (!date) {
    return fail("book.paymentDate",
                "اكتب تاريخ الدفعة بالميلادي هكذا: " + IsoText(today_.gregorian));
  }
  if (date->year < kFirstPaymentYear || date->year > kLastPaymentYear) {
    return fail("book.paymentDate", "اكتب تاريخ الدفعة بالميلادي في عام من " +
                                        std::to_string(kFirstPaymentYear) + " إلى " +
                                        std::to_string(kLastPaymentYear) + ".");
  }
  // A date of the right form can still name no day: 2026-02-30 is told as day 30 missing from
  // month 2.
  if (!IsGregorianDate(*date)) {
    return fail("book.paymentDate", "لا يوجد يوم " + std::to_string(date->day) + " في الشهر " +
                                        std::to_string(date->month) + " من عام " +
                                        std::to_string(date->year) + ": تحقق من اليوم والشهر.");
  }
  // IsNumericText has already accepted the text, so the zero fallback after Exact::Read is not
  // expected to be used.
  if (!IsNumericText(text("book.paymentAmount")))
    return fail("book.paymentAmount", kNotNumericMessage);
  // The book keeps the amount to the cent, so it is rounded before it is weighed.
  const Exact amount = Exact::Read(text("book.paymentAmount")).value_or(Exact()).cents();
  if (amount > LargestPayment()) {
    return fail("book.paymentAmount",
                "لا يحفظ السجل دفعة أكبر من " + FormatMoney(LargestPayment()) + ".");
  }
  if (amount.sign() <= 0) {
    return fail("book.paymentAmount",
                "اكتب مبلغ الدفعة رقمًا أكبر من الصفر بعد تقريبه إلى جزء من مئة: 0.01 "
                "فما فوق.");
  }
  // The recipient starts as the poor and is replaced by the selected option below.
  Payment payment{0, shown->id, *year, *date, amount, Recipient::Poor, text("book.paymentNote")};
  // An option's index is cast to Recipient, so kRecipientOptions must follow the enum's order;
  // with several selected the last wins, with none the poor stay.
  for (std::size_t i = 0; i < kRecipientOptions.size(); ++i) {
    if (isSelected(kRecipientOptions[i])) payment.recipient = static_cast<Recipient>(i);
  }
  if (!tryChange([&] { book_.addPayment(payment); })) return;
  // Amount and note are cleared while the date and recipient stay, ready for the next payment of
  // the same kind.
  write("book.paymentAmount", kZeroText);
  write("book.paymentNote", "");
  refresh();
  showYear();
  setCaption("book.lastAction",
             "أُضيفت دفعة " + FormatMoney(payment.amount) + " إلى " +
                 std::string(kRecipientNames[static_cast<std::size_t>(payment.recipient)]) +
                 " عن عام " + YearText(*year) + ".");
}

// The payment added last, the one a slip of the keyboard most likely made.
void Form5::onRemoveLastPayment() {
  if (payments_.empty()) return;
  // The highest id marks the payment added last, whatever its date; a payment added later with an
  // earlier date is still the one removed.
  const auto last =
      std::max_element(payments_.begin(), payments_.end(),
                       [](const Payment& a, const Payment& b) { return a.id < b.id; });
  // The description is built before the removal, because refresh and showYear replace payments_,
  // into which last points.
  const std::string what = FormatMoney(last->amount) + " إلى " +
                           std::string(kRecipientNames[static_cast<std::size_t>(last->recipient)]);
  if (ShowMessage("أتحذف دفعة " + what + " بتاريخ " + GregorianText(last->date) + "؟",
                  MessageKind::Question, kBookTitle) != Answer::Yes) {
    return;
  }
  if (!tryChange([&] { book_.removePayment(last->id); })) return;
  refresh();
  showYear();
  setCaption("book.lastAction", "حُذفت دفعة " + what + ".");
}

void Form5::onSavePaymentsCsv() {
  const std::optional<int> year = selectedYear();
  if (!year) return;
  // An empty year gives a note rather than a file holding only the header.
  if (payments_.empty()) {
    ShowMessage("لا دفعات لعام " + YearText(*year) + ".", MessageKind::Information, kBookTitle);
    return;
  }
  const std::string name = "دفعات الزكاة " + std::to_string(*year) + ".csv";
  tellSaved(devices_.saveFile(PaymentsCsv(payments_), name), "حُفظت دفعات عام " + YearText(*year));
}

void Form5::onAddMissedYear() {
  const Member* shown = member();
  if (!shown) return;
  const std::optional<int> year = WholeNumber(text("book.missedYear"));
  // The year must have passed: with today in 1447, only 1 to 1446 are taken.
  if (!year || *year < 1 || *year >= today_.hijri.year) {
    return fail("book.missedYear",
                "اكتب عامًا هجريًا مضى، مثل " + std::to_string(today_.hijri.year - 1) + ".");
  }
  std::array<Exact, 3> figures;
  constexpr std::array<std::string_view, 3> kFields = {"book.missedWealth", "book.missedGoldPrice",
                                                       "book.missedSilverPrice"};
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // Each figure is read the same way: not a number, negative or too large is refused with focus
    // on that field; zero is accepted.
    const std::optional<Exact> number = Exact::Read(text(kFields[i]));
    if (!number) return fail(kFields[i], kNotNumericMessage);
    if (number->sign() < 0 || number->tooLarge()) {
      return fail(kFields[i], "اكتب رقمًا من الصفر فما فوق.");
    }
    figures[i] = *number;
  }
  // A nisab needs a gold or a silver price, so at least one must be above zero.
  if (figures[1].sign() == 0 && figures[2].sign() == 0) {
    return fail("book.missedGoldPrice", "اكتب سعر جرام الذهب أو الفضة في ذلك العام ليُعرف النصاب.");
  }
  // A missed year always takes the lower nisab standard.
  const MissedYear missed{*year, figures[0], figures[1], figures[2], NisabStandard::Lower};
  if (!tryChange([&] { book_.addMissedYear(shown->id, missed); })) return;
  // The fields go back to zero and the year field is pointed at the year just added.
  for (std::string_view field : kFields) write(field, kZeroText);
  write("book.missedYear", kZeroText);
  refresh();
  write("book.year", std::to_string(*year));
  setCaption("book.lastAction",
             "أُضيف العام الفائت " + YearText(*year) + "، وهو المعروض الآن بدفعاته.");
}

// The copy is written by the book straight into the file the user chooses.
void Form5::onExportBook() {
  // The book says whether it can be exported before the save dialog opens, so a refusal comes
  // before the user chooses a file.
  if (!tryChange([&] { book_.mayExport(); })) return;
  SaveOutcome saved;
  // The book writes the chosen file itself, given the file and a progress to report on.
  const auto exportTo = [this](const std::string& file, const Progress& progress) {
    return book_.exportTo(file, progress);
  };
  // A BookError thrown from the export inside saveWritten reaches tryChange, which shows it.
  if (!tryChange([&] {
        saved =
            devices_.saveWritten("سجل الزكاة " + IsoText(today_.gregorian) + ".sqlite", exportTo);
      })) {
    return;
  }
  tellSaved(saved, "حُفظت نسخة من سجل الزكاة كله");
}

void Form5::onClose() {
  platform_.unload(*this);
}

// A book exported before, put back in the book's place once it reads whole; the book it replaces
// is kept under another name.
void Form5::onImportBook() {
  // An empty path means no file was chosen.
  const std::string file = devices_.chooseFile(".sqlite");
  if (file.empty()) return;
  const std::string question = "يحلّ السجل الذي في " + QuotedPath(file) +
                               " محلّ سجل الزكاة، ويبقى السجل الحالي محفوظًا باسم آخر. أتتابع؟";
  if (ShowMessage(question, MessageKind::Question, kBookTitle) != Answer::Yes) return;
  std::string kept;
  if (!tryChange([&] { kept = book_.importBook(file); })) return;
  std::string told = "استُورد سجل الزكاة من " + QuotedPath(file) + ".";
  // A name under which the previous book was kept is told only when the book gave one.
  if (!kept.empty()) told += " بقي السجل السابق محفوظًا باسم " + QuotedPath(kept) + ".";
  // An imported book that opened in any other state than Ready has its problem appended to the
  // message.
  if (book_.state() != BookState::Ready) told += "\r\n\r\n" + book_.problem();
  ShowMessage(told, MessageKind::Information, kBookTitle);
  // Clearing the list first means chooseMember finds no member, so the host is not told an id from
  // the replaced book before refresh reads the new one.
  members_.clear();
  chooseMember(0);
}

// A name is kept once it is not empty; a zakat day once both its day and month are given.
void Form5::Form_Leave() {
  const Member* shown = member();
  if (!shown) return;
  const std::string name = text("book.memberName");
  // A blank name puts the stored name back and asks again; nothing else is saved on that leave.
  if (IsBlankName(name)) {
    write("book.memberName", shown->name);
    return fail("book.memberName", "اكتب اسم الفرد.");
  }
  if (name != shown->name) {
    const std::int64_t id = shown->id;
    if (!tryChange([&] { book_.renameMember(id, name); })) return;
    refresh();
    // shown is fetched again because refresh replaced the list it pointed into.
    shown = member();
  }
  const std::optional<int> day = WholeNumber(text("book.hawlDay"));
  const std::optional<int> month = WholeNumber(text("book.hawlMonth"));
  // If either half is not a whole number, both fields go back to the stored day and focus goes to
  // the bad one, the day when both are bad.
  if (!day || !month) {
    const std::string_view field = day ? "book.hawlMonth" : "book.hawlDay";
    write("book.hawlDay", std::to_string(shown->hawl.day));
    write("book.hawlMonth", std::to_string(shown->hawl.month));
    return fail(field, kNotNumericMessage);
  }
  // HawlDay takes the month first, then the day.
  const HawlDay typed{*month, *day};
  if (typed == shown->hawl) return;
  // 0 and 0 clears the zakat day.
  if (*day == 0 && *month == 0) {
    const std::int64_t id = shown->id;
    if (tryChange([&] { book_.setHawl(id, {}); })) refresh();
    return;
  }
  // Day and month are checked against 0 to 30 and 0 to 12 here, zero still allowed for a half not
  // yet given.
  if (*day < 0 || *day > 30 || *month < 0 || *month > 12) {
    write("book.hawlDay", std::to_string(shown->hawl.day));
    write("book.hawlMonth", std::to_string(shown->hawl.month));
    return fail("book.hawlDay", "اكتب يوم الزكاة: يومًا من 1 إلى 30 وشهرًا من 1 إلى 12.");
  }
  // A day with no month, such as 15 and 0, stays in the fields unsaved until the other half is
  // typed.
  if (*day == 0 || *month == 0) return;  // the other half is still to come
  const std::int64_t id = shown->id;
  if (tryChange([&] { book_.setHawl(id, typed); })) refresh();
}

}  // namespace mirvalen
