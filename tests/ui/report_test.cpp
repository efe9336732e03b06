#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/form1.h"
#include "reckoning/kind_entries.h"
#include "summary/form4.h"
#include "summary/kind_reading.h"
#include "support/recording_platform.h"
#include "support/recording_sink.h"
#include "ui/look.h"
#include "ui/report_desk.h"

namespace mirvalen {

namespace {

// Gold, silver and cash as a user fills in three panels; crops, investment and rikaz empty.
std::vector<KindEntry> ThreePanels() {
  return {Kind("الذهب", NisabRule::Money, "10000", 0.025, "250"),
          Kind("الفضة", NisabRule::Money, "1190", 0.025, "29.75"),
          Kind("النقود", NisabRule::Money, "12345.5", 0.025, "308.6375"),
          {.name = "الزروع والثمار",
           .rule = NisabRule::Crops,
           .amount = X("0"),
           .rates = {0.1, 0.05, 0.075},
           .zakat = X("0")},
          Kind("الاستثمار", NisabRule::Money, "0", 0.025, "0"),
          Kind("الركاز والمعدن", NisabRule::None, "0", 0.2, "0")};
}

// The kinds as the main window reads them once the user has typed into it.
std::vector<KindEntry> Typed(const std::vector<std::pair<const char*, const char*>>& typing) {
  RecordingSink sink;
  RecordingPlatform platform;
  Form1 main(sink, platform);
  for (const auto& [field, text] : typing) main.edit(field, text);
  return ReadKinds(main, main.catalogue());
}

// Every figure of every panel filled in, livestock with a herd of each animal and the price of
// each class due: more figures than the first page has room for after the report.
std::vector<KindEntry> EveryFigureTyped() {
  return Typed({{"Text1", "10"},
                {"Text2", "300"},
                {"Text5", "97.15"},
                {"Text6", "250"},
                {"Text9", "4"},
                {"Text10", "200"},
                {"Text15", "600"},
                {"Text16", "2"},
                {"Text29", "1000"},
                {"Text21", "2000"},
                {"Text23", "3000"},
                {"Text25", "4000"},
                {"Text27", "500"},
                {"Text34", "600"},
                {"Text32", "700"},
                {"Text37", "9000"},
                {"Text41", "800"},
                {"Text43", "300"},
                {"Text44", "200"},
                {"Text38", "150"},
                {"livestock.camels.count", "130"},
                {"livestock.camels.duePrice", "900"},
                {"livestock.camels.otherDuePrice", "700"},
                {"livestock.cattle.count", "75"},
                {"livestock.cattle.duePrice", "400"},
                {"livestock.cattle.otherDuePrice", "600"},
                {"livestock.sheep.count", "450"},
                {"livestock.sheep.duePrice", "100"}});
}

// What pdftotext gives for a PDF that Qt wrote, comparable with the program's own texts: Arabic
// in its plain letters rather than presentation forms, without bidi marks.
QString Comparable(QString text) {
  text = text.normalized(QString::NormalizationForm_KC);
  static const QRegularExpression kBidiMarks("[\u200E\u200F\u202A-\u202E\u2066-\u2069]");
  return text.remove(kBidiMarks);
}

// pdftotext moves the spaces and the colon around a number in a right-to-left line
// ("سعر الجرام  -الفضة2 :"): without them, a figure's line reads back as its name and value.
QString Squeezed(QString text) {
  static const QRegularExpression kSpacesAndColons("[\\s:]");
  return text.remove(kSpacesAndColons);
}

QStringList Squeezed(const QStringList& parts) {
  QStringList squeezed;
  for (const QString& part : parts) squeezed << Squeezed(part);
  return squeezed;
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Sets a folder immutable, which refuses new files even to the superuser, for whom a folder
// without write permission is still writable.
bool SetImmutable(const QString& folder, bool immutable) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

// Files beyond a size fail to grow, as on a full disk, until the test ends.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  sighandler_t previous_;
};

// The user's home for the rest of a test, with no desktop settings naming the documents
// folder; the real one is never touched.
class HomeFolder {
 public:
  explicit HomeFolder(const QString& home)
      : home_(qgetenv("HOME")), configHome_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
  }
  ~HomeFolder() {
    qputenv("HOME", home_);
    qputenv("XDG_CONFIG_HOME", configHome_);
  }

 private:
  QByteArray home_;
  QByteArray configHome_;
};

}  // namespace

// The report on paper and on disk: saved as a PDF, printed, copied; a failed save says so and
// leaves nothing behind.
class ReportTest : public QObject {
  Q_OBJECT

 private:
  // The summary window with devices that save to savePath_ and print to printPath_.
  void open(std::vector<KindEntry> kinds = ThreePanels()) {
    devices = std::make_unique<ReportDesk>(
        [this](QWidget*, const QString& offered) {
          offeredPath = offered;
          return savePath;
        },
        [this](const PrintJob& job) {
          return Print(job, [this](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printPath);
            return true;
          });
        });
    form = std::make_unique<Form4>(sink, platform, *devices, prices, std::move(kinds));
    form->edit("summary.goldPrice", "100");
  }

  QString pdfText(const QString& path) {
    return Comparable(Run("pdftotext", {"-enc", "UTF-8", path, "-"}));
  }

  void verifyInReadingOrder(const QString& text, const QStringList& parts) {
    qsizetype from = 0;
    for (const QString& part : parts) {
      const qsizetype at = text.indexOf(part, from);
      QVERIFY2(at >= 0, qPrintable("missing in order: " + part + "\n" + text));
      from = at + part.size();
    }
  }

  // One part of each block and table row, top to bottom; pdftotext gives a row's cells in the
  // order they stand on the page, from the left, so no row is asked for two of its cells.
  QStringList expectedInOrder() const {
    return {"ملخص الزكاة",
            "التاريخ",
            "بيوم أو يومين",
            "سعر جرام الذهب الخالص",
            "النصاب بالأقل من نصابي الذهب والفضة",
            "10,000.00",
            "1,190.00",
            "12,345.50",
            "الركاز والمعدن",
            "مجموع الذهب والفضة والنقود والاستثمار",
            "23,535.50",
            "فتجب فيه الزكاة",
            "إجمالي الزكاة المستحقة",
            "588.39",
            "Mirvalen 1.00"};
  }

  QTemporaryDir folder;
  QString savePath;
  QString printPath;
  QString offeredPath;
  RecordingSink sink;
  RecordingPlatform platform;
  KeptPrices prices;
  std::unique_ptr<ReportDesk> devices;
  std::unique_ptr<Form4> form;

 private slots:
  void initTestCase() {
    SetUpApplication(*qobject_cast<QApplication*>(qApp));
    QVERIFY(!QStandardPaths::findExecutable("pdftotext").isEmpty());
  }

  void init() {
    QVERIFY(folder.isValid());
    savePath = folder.filePath("ملخص.pdf");
    printPath = folder.filePath("printed.pdf");
    sink.clear();
    prices = {};
    open();
  }

  void cleanup() {
    SetImmutable(folder.path(), false);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
  }

  void savedPdfReadsBackAsTheArabicReportInReadingOrder() {
    form->click("summary.savePdf");
    QVERIFY(sink.messages().empty());
    QVERIFY(offeredPath.endsWith("/ملخص الزكاة 2026-12-13.pdf") ||
            offeredPath.endsWith(
                QString("/ملخص الزكاة %1.pdf").arg(QDate::currentDate().toString(Qt::ISODate))));
    verifyInReadingOrder(pdfText(savePath), expectedInOrder());
    QCOMPARE(form->caption("summary.savedLine"), SavedLine(savePath.toStdString()));
  }

  void savedPdfIsOneA4PageWithItsFontsEmbedded() {
    form->click("summary.savePdf");
    const QString info = Run("pdfinfo", {savePath});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains("(A4)"), qPrintable(info));
    const QStringList fonts = Run("pdffonts", {savePath}).split('\n', Qt::SkipEmptyParts);
    QVERIFY(fonts.size() > 2);  // two lines of heads, then one line per font
    for (const QString& font : fonts.mid(2)) {
      QVERIFY2(font.contains(QRegularExpression("\\byes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$")),
               qPrintable(font));
    }
  }

  void printedReportIsTheSameReport() {
    form->click("summary.print");
    QVERIFY(sink.messages().empty());
    verifyInReadingOrder(pdfText(printPath), expectedInOrder());
  }

  // The program itself prints through its printing module, which it loads from beside itself
  // when first asked: the platform's print dialog opens, and closing it prints nothing.
  // A few figures fit under the grand total, on the one page, before the footer.
  void figuresBehindTheReportFollowItOnItsPage() {
    open(Typed({{"Text5", "97.15"},
                {"Text6", "250"},
                {"Text29", "1000"},
                {"livestock.cattle.count", "60"}}));
    form->click("summary.savePdf");
    QVERIFY(sink.messages().empty());
    QVERIFY(Run("pdfinfo", {savePath}).contains(QRegularExpression("Pages:\\s+1\\n")));
    verifyInReadingOrder(
        Squeezed(pdfText(savePath)),
        Squeezed({"إجمالي الزكاة المستحقة", "ما حُسب منه", "الذهب",
                  "الوزن بالجرام - عيار 21 قيراط: 97.15", "سعر الجرام - عيار 21 قيراط: 250",
                  "النقود", "المبالغ - النقد في اليد: 1000", "الأنعام", "العدد - البقر: 60",
                  "Mirvalen 1.00"}));
  }

  // The comparison prints on a page of its own after the summary: the four schools' heads,
  // each kind's row, the total, and the questions behind them with their sources.
  void comparisonHasAPageOfItsOwn() {
    form->edit("summary.debts", "20000");  // debts under which only the Shafi'is still take zakat
    form->click("summary.view.comparison");
    form->click("summary.savePdf");
    QVERIFY(sink.messages().empty());
    QVERIFY(Run("pdfinfo", {savePath}).contains(QRegularExpression("Pages:\\s+2\\n")));
    const QStringList pages = pdfText(savePath).split('\f');
    QVERIFY(pages.size() >= 2);
    QVERIFY2(!pages[0].contains("مقارنة المذاهب\n"), qPrintable(pages[0]));
    // pdftotext gives a row's cells from the left, the kind last, and breaks the total's name.
    verifyInReadingOrder(pages[1], {"مقارنة المذاهب", "الحنفية", "النوع", "◆ 250.00", "الذهب",
                                    "الركاز والمعدن", "◆ 588.39", "إجمالي الزكاة", "◆ رقم يخالف",
                                    "الدين الحال على صاحب المال", "منهاج الطالبين"});
    for (const char* school : {"الحنفية", "المالكية", "الشافعية", "الحنابلة"}) {
      QVERIFY2(pages[1].contains(school), school);
    }
  }

  // Too many figures for the rest of the first page: they start the second, whole, after the
  // report they stand behind, which keeps its first page as it was.
  void figuresThatDoNotFitStartTheSecondPage() {
    open(EveryFigureTyped());
    form->click("summary.savePdf");
    QVERIFY(sink.messages().empty());
    QVERIFY(Run("pdfinfo", {savePath}).contains(QRegularExpression("Pages:\\s+2\\n")));
    const QStringList pages = pdfText(savePath).split('\f');
    QVERIFY(pages.size() >= 2);
    verifyInReadingOrder(pages[0], {"ملخص الزكاة", "النصاب", "الأنعام", "إجمالي الزكاة المستحقة"});
    QVERIFY2(!pages[0].contains("ما حُسب منه"), qPrintable(pages[0]));
    QVERIFY2(!pages[0].contains("الوزن بالجرام"), qPrintable(pages[0]));
    verifyInReadingOrder(
        Squeezed(pages[1]),
        Squeezed({"ما حُسب منه", "الذهب", "الوزن بالجرام - عيار 24 قيراط: 10",
                  "سعر الجرام - عيار 18 قيراط: 200", "الفضة", "سعر الجرام - الفضة: 2", "النقود",
                  "المبالغ - الودائع الثابتة: 4000", "الزروع والثمار",
                  "القيمة السوقية - منتجات سقيت بشكل مشترك: 700", "الاستثمار",
                  "ديون مشكوك في تحصيلها - تطرح من الاستثمار: 200", "الركاز والمعدن",
                  "القيمة الحالية: 150", "الأنعام", "العدد - الإبل: 130",
                  "سعر رأس الواجب الآخر - الإبل: 700", "سعر رأس الواجب - الغنم: 100",
                  "Mirvalen 1.00"}));
  }

  void copiedReportHoldsTheFiguresBehindIt() {
    open(EveryFigureTyped());
    form->click("summary.copy");
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, QString::fromStdString(ReportText(form->report())));
    verifyInReadingOrder(copied, {"إجمالي الزكاة المستحقة", "ما حُسب منه",
                                  "الذهب:", "الوزن بالجرام - عيار 21 قيراط: 97.15",
                                  "الأنعام:", "سعر رأس الواجب - الغنم: 100", "Mirvalen 1.00"});
  }

  void printingModuleOpensThePrintDialog() {
    const PrintEntry print = PrintingModuleEntry();
    QVERIFY(print);
    QString title;
    QTimer::singleShot(0, [&title] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        title = dialog->windowTitle();
        dialog->close();
      }
    });
    bool painted = false;
    const DeviceOutcome outcome = print({"report", nullptr, [&painted](QPagedPaintDevice&) {
                                           painted = true;
                                           return true;
                                         }});
    QCOMPARE(title, QString("طباعة ملخص الزكاة"));
    QCOMPARE(outcome, DeviceOutcome::Cancelled);
    QVERIFY(!painted);
  }

  void copiedReportIsItsPlainText() {
    form->click("summary.copy");
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, QString::fromStdString(ReportText(form->report())));
    verifyInReadingOrder(copied, expectedInOrder());
  }

  void saveIntoAReadOnlyFolderSaysSoAndLeavesNoFile() {
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    if (::geteuid() == 0 && !SetImmutable(folder.path(), true)) {
      QSKIP("the superuser writes into any folder, and this file system has no immutable flag");
    }
    form->click("summary.savePdf");
    QCOMPARE(sink.messages(), (std::vector<Message>{{std::string(kFolderRefusedMessage),
                                                     MessageKind::Error, "Mirvalen"}}));
    QVERIFY(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QCOMPARE(form->caption("summary.savedLine"), "");
  }

  // A folder taken away while the save dialog was up.
  void saveIntoAFolderThatIsGoneSaysSo() {
    savePath = folder.filePath("gone/ملخص.pdf");
    form->click("summary.savePdf");
    QCOMPARE(sink.messages(), (std::vector<Message>{{std::string(kFolderMissingMessage),
                                                     MessageKind::Error, "Mirvalen"}}));
    QVERIFY(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  }

  // A new account: a home folder with nothing in it yet. The documents folder is made for the
  // first save, and the summary names the file written there.
  void firstSaveOnANewAccountGoesIntoItsNewDocumentsFolder() {
    const QString home = folder.filePath("home");
    QVERIFY(QDir().mkdir(home));
    const HomeFolder newAccount(home);
    form->click("summary.savePdf");
    const QString documents = home + "/Documents";
    QCOMPARE(QFileInfo(offeredPath).dir().absolutePath(), QDir(documents).absolutePath());
    QVERIFY(QFileInfo(documents).isDir());
    QVERIFY(sink.messages().empty());
    QCOMPARE(form->caption("summary.savedLine"), SavedLine(savePath.toStdString()));
  }

  // A home folder nothing can be made in: the save dialog opens on the home folder itself.
  void homeFolderThatTakesNoNewFolderIsOfferedItself() {
    const QString home = folder.filePath("home");
    QVERIFY(QDir().mkdir(home));
    QVERIFY(QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner));
    if (::geteuid() == 0 && !SetImmutable(home, true)) {
      QSKIP("the superuser writes into any folder, and this file system has no immutable flag");
    }
    const HomeFolder newAccount(home);
    form->click("summary.savePdf");
    SetImmutable(home, false);
    QCOMPARE(QFileInfo(offeredPath).dir().absolutePath(), QDir(home).absolutePath());
    QVERIFY(!QFileInfo::exists(home + "/Documents"));
  }

  // A copy of the zakat book is the user's alone from the moment it is written, whatever the
  // mask the program was started with; a report is written as any other file.
  void anExportedBookIsTheUsersAloneAndAReportAsAnyFile() {
    const mode_t was = ::umask(022);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;
    savePath = folder.filePath("سجل الزكاة 2026-12-13.sqlite");
    const SaveOutcome book = devices->saveFile("SQLite format 3", "سجل الزكاة 2026-12-13.sqlite");
    QCOMPARE(book.outcome, DeviceOutcome::Done);
    QCOMPARE(QFileInfo(savePath).permissions() & others, QFileDevice::Permissions{});
    savePath = folder.filePath("دفعات.csv");
    QCOMPARE(devices->saveFile("a,b", "دفعات.csv").outcome, DeviceOutcome::Done);
    ::umask(was);
    QVERIFY(QFileInfo(savePath).permissions() & QFileDevice::ReadOther);
  }

  // A file the program writes itself, as it does a copy of the book, is written at the path the
  // user chose; writing that takes more than a moment shows how far it has come, and the user's
  // stop there stops it, which is a cancel.
  void aFileWrittenInPlaceGoesWhereTheUserChoseAndStopsWhenTheUserSays() {
    savePath = folder.filePath("سجل الزكاة 2026-12-13.sqlite");
    std::string writtenAt;
    const auto writeAtOnce = [&writtenAt](const std::string& file, const auto& progress) {
      writtenAt = file;
      return progress(0.5) && progress(1.0);
    };
    const SaveOutcome done = devices->saveWritten("سجل الزكاة 2026-12-13.sqlite", writeAtOnce);
    QCOMPARE(done.outcome, DeviceOutcome::Done);
    QCOMPARE(QString::fromStdString(done.file), savePath);
    QCOMPARE(QString::fromStdString(writtenAt), savePath);

    // The user presses the progress dialog's stop once it shows.
    bool stoppedByTheUser = false;
    const auto writeUntilStopped = [&](const std::string&, const auto& progress) {
      const QDeadlineTimer deadline(20'000);
      for (double done = 0; !deadline.hasExpired(); done = std::min(0.99, done + 1e-7)) {
        if (!progress(done)) return false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
          auto* dialog = qobject_cast<QProgressDialog*>(window);
          if (!dialog || !dialog->isVisible()) continue;
          QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
          stoppedByTheUser = true;
        }
      }
      return true;
    };
    const SaveOutcome stopped =
        devices->saveWritten("سجل الزكاة 2026-12-13.sqlite", writeUntilStopped);
    QVERIFY(stoppedByTheUser);
    QCOMPARE(stopped.outcome, DeviceOutcome::Cancelled);

    savePath.clear();  // the save dialog cancelled: nothing is written
    writtenAt.clear();
    QCOMPARE(devices->saveWritten("سجل الزكاة 2026-12-13.sqlite", writeAtOnce).outcome,
             DeviceOutcome::Cancelled);
    QVERIFY(writtenAt.empty());
  }

  void saveThatRunsOutOfSpaceLeavesTheEarlierFileAsItWas() {
    {
      QFile earlier(savePath);
      QVERIFY(earlier.open(QIODevice::WriteOnly));
      earlier.write("an earlier report");
    }
    {
      const FileSizeLimit full(1024);
      form->click("summary.savePdf");
    }
    QCOMPARE(sink.messages(),
             (std::vector<Message>{{std::string(kNoRoomMessage), MessageKind::Error, "Mirvalen"}}));
    QFile earlier(savePath);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("an earlier report"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"ملخص.pdf"});
  }
};

}  // namespace mirvalen

QTEST_MAIN(mirvalen::ReportTest)
#include "report_test.moc"
