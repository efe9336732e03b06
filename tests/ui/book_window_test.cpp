#include <QAccessible>
#include <QApplication>
#include <QCalendar>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/form1.h"
#include "app/session.h"
#include "book/form5.h"
#include "book/hijri.h"
#include "program_on_screen.h"
#include "ui/desktop.h"
#include "ui/look.h"

namespace mirvalen {

// The zakat book's window on real widgets, opened from the main window's command bar.
class BookWindowTest : public QObject, private ProgramOnScreen {
  Q_OBJECT

 private:
  QWidget* bookWindow() { return desktop->windowOf(*session->book())->widget(); }

  static QString Cell(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
  }

  static void type(QWidget* window, const char* field, const char* text) {
    auto* box = find<QLineEdit>(window, field);
    box->setFocus();
    box->selectAll();
    // Key by key, as a keyboard gives them, Arabic letters too.
    for (const QChar letter : QString(text)) {
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
    QTest::keyClick(box, Qt::Key_Tab);
  }

  // Opens the book with the real button, runs the check inside its modal loop, closes it.
  void withBook(const std::function<void(QWidget*)>& check) {
    bool ran = false;
    QTimer::singleShot(0, this, [&] {
      QWidget* book = bookWindow();
      check(book);
      ran = true;
      QTest::mouseClick(find<QPushButton>(book, "book.close"), Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>(mainWindow(), "Command14"), Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY(session->book() == nullptr);
  }

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(qApp)); }

  void init() { QVERIFY(start()); }

  void cleanup() { stop(); }

  void opensModalAboveTheMainWindowWithItsTablesRightToLeft() {
    withBook([&](QWidget* book) {
      QVERIFY(book->isModal() || book->windowModality() != Qt::NonModal);
      QCOMPARE(book->windowTitle(), QString("Mirvalen - سجل الزكاة"));
      QCOMPARE(find<QLineEdit>(book, "book.memberName")->text(), QString("أنا"));
      auto* years = find<QTableView>(book, "book.yearsTable");
      QCOMPARE(years->model()->columnCount(), 5);
      QCOMPARE(years->model()->headerData(0, Qt::Horizontal).toString(), QString("العام"));
      QCOMPARE(years->layoutDirection(), Qt::RightToLeft);
      QVERIFY(book->frameGeometry().bottom() <= book->screen()->availableGeometry().bottom());
    });
  }

  // The book is laid out by Qt: made wider, its tables and the note take the room, while a field
  // of a few digits keeps its width and every control stays inside its frame.
  void aWiderBookWidensItsTablesAndNotTheAmountField() {
    withBook([&](QWidget* book) {
      auto* payments = find<QTableView>(book, "book.paymentsTable");
      auto* amount = find<QLineEdit>(book, "book.paymentAmount");
      // The page the frames stand on widens with the window, less a scroll bar if one comes.
      QWidget* page = book->findChild<QScrollArea*>("page")->widget();
      const int table = payments->width();
      const int field = amount->width();
      const int width = page->width();
      book->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      book->resize(book->width() + 200, book->height());
      QTRY_VERIFY(page->width() > width + 100);
      QTRY_COMPARE(payments->width(), table + page->width() - width);
      QCOMPARE(amount->width(), field);
      for (auto* control : book->findChildren<QWidget*>()) {
        QWidget* frame = control->parentWidget();
        if (!control->isVisible() || !qobject_cast<QGroupBox*>(frame)) continue;
        QVERIFY2(frame->rect().contains(control->geometry()), qPrintable(control->objectName()));
      }
    });
  }

  void aPaymentTypedAndAddedFillsBothTables() {
    withBook([&](QWidget* book) {
      type(book, "book.paymentAmount", "120.5");
      QTest::mouseClick(find<QRadioButton>(book, "book.recipient.captives"), Qt::LeftButton);
      type(book, "book.paymentNote", "عتق");
      QTest::mouseClick(find<QPushButton>(book, "book.addPayment"), Qt::LeftButton);
      auto* payments = find<QTableView>(book, "book.paymentsTable");
      QCOMPARE(Cell(payments, 0, 1), QString("120.50"));
      QCOMPARE(Cell(payments, 0, 2), QString("في الرقاب"));
      QCOMPARE(Cell(payments, 0, 3), QString("عتق"));
      auto* years = find<QTableView>(book, "book.yearsTable");
      QCOMPARE(Cell(years, 0, 2), QString("120.50"));
      QCOMPARE(Cell(years, 0, 3), QString("-120.50"));
      QCOMPARE(find<QLabel>(book, "book.lastAction")->text(),
               QString("أُضيفت دفعة 120.50 إلى في الرقاب عن عام 1448 هـ."));
      QVERIFY(sink->messages().empty());
    });
    QCOMPARE(this->book->payments(1, 1448).size(), std::size_t{1});
  }

  // Tab from the note comes into the recipients on the one selected, and back from the button
  // after them likewise.
  void theFirstTabIntoTheRecipientsLandsOnTheOneSelected() {
    withBook([&](QWidget* book) {
      QApplication::setActiveWindow(book);
      QVERIFY(QTest::qWaitForWindowActive(book));
      for (const char* selected : {"book.recipient.poor", "book.recipient.captives"}) {
        auto* recipient = find<QRadioButton>(book, selected);
        if (!recipient->isChecked()) QTest::mouseClick(recipient, Qt::LeftButton);
        type(book, "book.paymentNote", "ملاحظة");
        QCOMPARE(QApplication::focusWidget(), recipient);
        auto* add = find<QPushButton>(book, "book.addPayment");
        add->setFocus(Qt::TabFocusReason);
        QTest::keyClick(add, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), recipient);
      }
    });
  }

  // "استيراد سجل" with its real button: the book exported before takes the book's place, its
  // tables show what it holds, and the book it replaced is kept.
  void aBookExportedBeforeIsImportedWithItsButton() {
    withBook([&](QWidget* book) {
      type(book, "book.paymentAmount", "120.5");
      QTest::mouseClick(find<QPushButton>(book, "book.addPayment"), Qt::LeftButton);
    });
    const QString exported = bookFolder->filePath("exported.sqlite");
    this->book->exportTo(exported.toStdString());
    withBook([&](QWidget* book) {
      type(book, "book.paymentAmount", "75");
      QTest::mouseClick(find<QPushButton>(book, "book.addPayment"), Qt::LeftButton);
      QCOMPARE(Cell(find<QTableView>(book, "book.paymentsTable"), 1, 1), QString("75.00"));
      devices.choose(exported.toStdString());
      QTest::mouseClick(find<QPushButton>(book, "book.importBook"), Qt::LeftButton);
      auto* payments = find<QTableView>(book, "book.paymentsTable");
      QCOMPARE(Cell(payments, 0, 1), QString("120.50"));
      QCOMPARE(payments->model()->rowCount(), 1);
      QCOMPARE(Cell(find<QTableView>(book, "book.yearsTable"), 0, 2), QString("120.50"));
    });
    QVERIFY(QFileInfo::exists(bookFolder->filePath("mirvalen/zakat-book.before-import-1.sqlite")));
    QCOMPARE(this->book->payments(1, 1448).size(), std::size_t{1});
  }

  // A saved year typed back puts its first kind on show and opens the summary with its figures,
  // once the book has closed.
  void aSavedYearTypedBackOpensTheSummaryOnItsFirstKind() {
    QTest::mouseClick(find<QRadioButton>(mainWindow(), "Option3"), Qt::LeftButton);
    type(mainWindow(), "Text21", "10000");
    QTimer::singleShot(0, this, [&] {
      QWidget* summary = desktop->windowOf(*session->summary())->widget();
      type(summary, "summary.silverPrice", "1");
      QTest::mouseClick(find<QPushButton>(summary, "summary.saveInBook"), Qt::LeftButton);
      QTest::mouseClick(find<QPushButton>(summary, "summary.close"), Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>(mainWindow(), "Command12"), Qt::LeftButton);
    type(mainWindow(), "Text21", "5");
    QTest::mouseClick(find<QRadioButton>(mainWindow(), "Option1"), Qt::LeftButton);

    QString summaryTotal;
    bool cashOnShow = false;
    QTimer::singleShot(0, this, [&] {
      QTest::mouseClick(find<QPushButton>(bookWindow(), "book.transferYear"), Qt::LeftButton);
    });
    // The summary's own modal run starts once the book's has returned.
    QTimer summaryUp;
    summaryUp.setInterval(10);
    connect(&summaryUp, &QTimer::timeout, this, [&] {
      if (session->book() || !session->summary() || !session->isShown(WindowId::Summary)) return;
      summaryUp.stop();
      QWidget* summary = desktop->windowOf(*session->summary())->widget();
      summaryTotal = find<QLabel>(summary, "summary.grandTotal")->text();
      cashOnShow = find<QRadioButton>(mainWindow(), "Option3")->isChecked() &&
                   find<QWidget>(mainWindow(), "Frame3")->isVisible() &&
                   !find<QWidget>(mainWindow(), "Frame1")->isVisible();
      QTest::mouseClick(find<QPushButton>(summary, "summary.close"), Qt::LeftButton);
    });
    summaryUp.start();
    QTest::mouseClick(find<QPushButton>(mainWindow(), "Command14"), Qt::LeftButton);
    QCOMPARE(summaryTotal, QString("250.00"));
    QVERIFY(cashOnShow);
    QCOMPARE(find<QLineEdit>(mainWindow(), "Text21")->text(), QString("10000"));
    QVERIFY(session->book() == nullptr && session->summary() == nullptr);
  }

  // What a screen reader says for the fields, and for a payment's cell: its column's head and
  // its text.
  void aScreenReaderHearsEachFieldByNameAndEachCellUnderItsHead() {
    withBook([&](QWidget* book) {
      for (const auto& [field, name] :
           {std::pair{"book.memberName", "اسم الفرد"},
            {"book.hawlDay", "يوم الزكاة: اليوم من الشهر الهجري"},
            {"book.hawlMonth", "يوم الزكاة: رقم الشهر الهجري"},
            {"book.year", "العام الهجري"},
            {"book.paymentAmount", "مبلغ الدفعة"},
            {"book.missedSilverPrice", "سعر جرام الفضة في ذلك العام"}}) {
        QAccessibleInterface* read =
            QAccessible::queryAccessibleInterface(find<QWidget>(book, field));
        QCOMPARE(read->text(QAccessible::Name), QString(name));
      }
      type(book, "book.paymentAmount", "75");
      QTest::mouseClick(find<QPushButton>(book, "book.addPayment"), Qt::LeftButton);
      QAccessibleTableInterface* table =
          QAccessible::queryAccessibleInterface(find<QTableView>(book, "book.paymentsTable"))
              ->tableInterface();
      QAccessibleTableCellInterface* cell = table->cellAt(0, 1)->tableCellInterface();
      QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QString("75.00"));
      const QList<QAccessibleInterface*> heads = cell->columnHeaderCells();
      QVERIFY(!heads.isEmpty());
      QCOMPARE(heads.front()->text(QAccessible::Name), QString("المبلغ"));
      for (QAccessibleInterface* head : heads) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(head));
      }
    });
  }

  void theZakatDayTypedIsKeptWhenTheFieldIsLeft() {
    withBook([&](QWidget* book) {
      // A field is left as the focus moves on, which needs the window active.
      QApplication::setActiveWindow(book);
      QVERIFY(QTest::qWaitForWindowActive(book));
      type(book, "book.hawlDay", "1");
      type(book, "book.hawlMonth", "9");
      QVERIFY(find<QLabel>(book, "book.nextHawl")->text().contains("1 رمضان 1448 هـ"));
    });
    QVERIFY(this->book->members().front().hawl == (HawlDay{9, 1}));
  }

  // The book reckons Hijri days itself; they are the days of Qt's civil Islamic calendar, which
  // dates the summary.
  void theBooksHijriDaysAreThoseOfTheSummarysCalendar() {
    const QCalendar civil(QCalendar::System::IslamicCivil);
    for (QDate day(2000, 1, 1); day <= QDate(2060, 12, 31); day = day.addDays(1)) {
      const QCalendar::YearMonthDay parts = civil.partsFromDate(day);
      const CalendarDate hijri = HijriOfDayNumber(day.toJulianDay());
      if (hijri.year != parts.year || hijri.month != parts.month || hijri.day != parts.day) {
        QFAIL(qPrintable(day.toString(Qt::ISODate)));
      }
    }
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::BookWindowTest)
#include "book_window_test.moc"
