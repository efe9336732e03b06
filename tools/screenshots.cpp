// Renders the main window in each of its panel states, the other windows, each kind of message
// box and the first page of a sample summary report to PNG files, with no display needed
// (QT_QPA_PLATFORM=offscreen).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <string>

#include "app/form1.h"
#include "app/session.h"
#include "book/form5.h"
#include "book/year_keeping.h"
#include "concepts/form2.h"
#include "concepts/topic_texts.h"
#include "nisab/form3.h"
#include "panels/catalogue.h"
#include "summary/form4.h"
#include "summary/kind_reading.h"
#include "support/recording_platform.h"
#include "support/recording_report_devices.h"
#include "support/recording_sink.h"
#include "ui/desktop.h"
#include "ui/form_window.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/report_document.h"

namespace {

// The summary and the book as the program shows them, with a book that keeps nothing of theirs.
struct PictureBook : mirvalen::YearKeeper, mirvalen::BookHost {
  void keepYear(mirvalen::Form4&) override {}
  std::string reminder() const override { return {}; }
  std::int64_t member() const override { return 1; }
  void chooseMember(std::int64_t) override {}
  void transfer(const std::vector<mirvalen::SavedText>&) override {}
};

bool Save(QWidget* widget, const QDir& folder, const QString& name) {
  QApplication::processEvents();
  const QString path = folder.filePath(name + ".png");
  if (!widget->grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// The report's first page as pdftoppm (poppler-utils) renders the PDF the program writes.
bool SaveReportPage(const mirvalen::Report& report, const QDir& folder, const QString& name) {
  const QTemporaryDir scratch;
  const QString pdf = scratch.filePath("report.pdf");
  const QString resolution = QString::number(qRound(60 * qApp->devicePixelRatio()));
  if (!scratch.isValid() ||
      mirvalen::WriteReportPdf(report, pdf).outcome != mirvalen::DeviceOutcome::Done ||
      QProcess::execute("pdftoppm", {"-png", "-r", resolution, "-f", "1", "-l", "1", "-singlefile",
                                     pdf, folder.filePath(name)}) != 0) {
    std::fprintf(stderr, "cannot render %s (is pdftoppm installed?)\n", qPrintable(name));
    return false;
  }
  std::printf("%s\n", qPrintable(folder.filePath(name + ".png")));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  mirvalen::SetUpApplication(app);
  const QDir folder(argc > 1 ? argv[1] : "docs/screenshots");
  if (!QDir().mkpath(folder.path())) return 1;

  mirvalen::RecordingSink sink;
  mirvalen::Desktop desktop(sink, false);
  // A book of the pictures' own, in a folder that goes with them.
  QTemporaryDir bookFolder;
  mirvalen::Book book(bookFolder.filePath("mirvalen").toStdString());
  desktop.session().setBook(book);
  desktop.session().start();
  mirvalen::Form1& main = *desktop.session().main();
  QWidget* window = desktop.mainWidget();

  bool ok = Save(window, folder, "main-window");
  for (const mirvalen::PanelDescription* kind : mirvalen::KindsOfWealth().kinds) {
    main.click(kind->option.name);
    for (const mirvalen::Entry& entry : kind->example) main.edit(entry.control, entry.text);
    ok = Save(window, folder, "panel-" + QString::fromUtf8(kind->name)) && ok;
  }

  // The other windows, each driven alone; the summary of three filled panels, on a fixed day.
  mirvalen::RecordingPlatform platform;
  for (const auto& [field, text] : {std::pair{"Text1", "10"},
                                    {"Text2", "300"},
                                    {"Text5", "20"},
                                    {"Text6", "262.5"},
                                    {"Text15", "500"},
                                    {"Text16", "3.5"},
                                    {"Text21", "12000"},
                                    {"Text23", "8500.5"}}) {
    main.edit(field, text);
  }
  mirvalen::RecordingReportDevices devices;
  mirvalen::KeptPrices prices;
  PictureBook keeper;
  mirvalen::Form4 summary(sink, platform, devices, prices,
                          mirvalen::ReadKinds(main, main.catalogue()), &keeper);
  summary.edit("summary.goldPrice", "300");
  summary.edit("summary.silverPrice", "3.5");
  mirvalen::FormWindow summaryWindow(summary, nullptr, [] {});
  summaryWindow.widget()->show();
  ok = Save(summaryWindow.widget(), folder, "summary-window") && ok;
  ok = SaveReportPage(summary.report(), folder, "summary-report") && ok;
  // The book: this year saved and partly paid, a zakat day, and two years missed before it.
  book.saveRecord(mirvalen::MakeYearRecord(1, main, main.catalogue(), prices, summary));
  book.setHawl(1, {9, 1});
  book.addPayment({0,
                   1,
                   1448,
                   {2026, 12, 13},
                   *mirvalen::Exact::Read("500"),
                   mirvalen::Recipient::Poor,
                   "جمعية البر"});
  book.addPayment({0,
                   1,
                   1448,
                   {2026, 12, 20},
                   *mirvalen::Exact::Read("250"),
                   mirvalen::Recipient::Debtors,
                   "جار مدين"});
  for (int year : {1446, 1447}) {
    book.addMissedYear(1, {year, *mirvalen::Exact::Read("20000"), *mirvalen::Exact::Read("0"),
                           *mirvalen::Exact::Read("3")});
  }
  book.addMember("زوجتي");
  mirvalen::Form5 bookForm(sink, platform, book, devices, keeper);
  bookForm.write("book.year", "1448");
  mirvalen::FormWindow bookWindow(bookForm, nullptr, [] {});
  bookWindow.widget()->show();
  ok = Save(bookWindow.widget(), folder, "book-window") && ok;
  // The four schools side by side, ten grams of the gold worn as jewellery.
  summary.edit("summary.wornJewellery", "10");
  summary.click("summary.view.comparison");
  ok = Save(summaryWindow.widget(), folder, "summary-comparison") && ok;

  mirvalen::Form3 nisab(sink, platform);
  mirvalen::FormWindow nisabWindow(nisab, nullptr, [] {});
  nisabWindow.widget()->show();
  ok = Save(nisabWindow.widget(), folder, "nisab-window") && ok;
  mirvalen::Form2 concepts(sink, platform);
  mirvalen::FormWindow conceptsWindow(concepts, nullptr, [] {});
  conceptsWindow.widget()->show();
  ok = Save(conceptsWindow.widget(), folder, "concepts-window") && ok;
  // Topics are picked with their real buttons, so that the picked one shows pressed.
  const auto pick = [&conceptsWindow](int topic) {
    auto* button =
        qobject_cast<QAbstractButton*>(conceptsWindow.control("Command" + std::to_string(topic)));
    if (button) button->click();
  };
  const int longest = mirvalen::LongestTopic();
  pick(longest);
  ok = Save(conceptsWindow.widget(), folder, "concepts-longest-topic") && ok;
  pick(mirvalen::LongestTopic(longest));
  ok = Save(conceptsWindow.widget(), folder, "concepts-second-longest-topic") && ok;
  pick(mirvalen::kTopicCount);
  ok = Save(conceptsWindow.widget(), folder, "concepts-source") && ok;

  const mirvalen::Message boxes[] = {
      {std::string(mirvalen::kNotNumericMessage), mirvalen::MessageKind::Information, "Mirvalen"},
      {std::string(mirvalen::kSecondCopyMessage), mirvalen::MessageKind::Error, "Mirvalen"},
      {std::string(mirvalen::kExitQuestion), mirvalen::MessageKind::Question, " "},
      {mirvalen::Form1::AboutText(), mirvalen::MessageKind::Information,
       std::string(mirvalen::kAboutTitle)},
  };
  const char* names[] = {"box-information", "box-error", "box-question", "box-about"};
  for (int i = 0; i < 4; ++i) {
    auto box = mirvalen::MakeMessageBox(boxes[i], window);
    box->show();
    ok = Save(box.get(), folder, names[i]) && ok;
  }
  return ok ? 0 : 1;
}
