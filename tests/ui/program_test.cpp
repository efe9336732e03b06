#include "ui/program.h"

#include <signal.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string_view>

#include "fields/form.h"
#include "summary/save_messages.h"

namespace mirvalen {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The program as a user starts it on a new account, saving the summary's report: a process of
// its own with runtime, temporary, cache and home folders of its own, the home folder as a new
// account has it, with no documents folder yet.
class ProgramTest : public QObject {
  Q_OBJECT

 private:
  // Starts the program with a hand that saves the summary where the save dialog offers (see
  // program_copy.cpp) and returns what it reported once it has ended.
  QString saveTheSummary(rlim_t fileSizeLimit = RLIM_INFINITY) {
    QProcess copy;
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The limit and the signal's default are the child's own, as a shell's ulimit -f gives them.
    copy.setChildProcessModifier([fileSizeLimit] {
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = fileSizeLimit;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, SIG_DFL);
    });
    copy.start(QCoreApplication::applicationDirPath() + "/program_copy", {"--save-summary"});
    if (!copy.waitForFinished(kGuardMs)) copy.kill();
    exitStatus = copy.exitStatus();
    exitCode = copy.exitCode();
    return QString::fromUtf8(copy.readAllStandardOutput());
  }

  QString home() const { return temporary->filePath("home"); }
  QString documents() const { return home() + "/Documents"; }

  // Generous: only a copy that never got there runs into it.
  static constexpr int kGuardMs = 60'000;

  std::unique_ptr<QTemporaryDir> temporary;
  QProcessEnvironment environment;
  QProcess::ExitStatus exitStatus = QProcess::CrashExit;
  int exitCode = -1;

 private slots:
  void init() {
    temporary = std::make_unique<QTemporaryDir>();
    QVERIFY(temporary->isValid());
    for (const char* folder : {"runtime", "tmp", "cache", "home"}) {
      QVERIFY(QDir(temporary->path()).mkdir(folder));
    }
    QVERIFY(QFile::setPermissions(temporary->filePath("runtime"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("QT_QPA_PLATFORMTHEME");
    environment.insert("XDG_RUNTIME_DIR", temporary->filePath("runtime"));
    environment.insert("TMPDIR", temporary->filePath("tmp"));
    environment.insert("XDG_CACHE_HOME", temporary->filePath("cache"));
    environment.insert("HOME", home());
    // Where a desktop names the documents folder; a new account has none of it yet.
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("XDG_DATA_HOME");
    environment.remove("XDG_DOCUMENTS_DIR");
  }

  void cleanup() { temporary.reset(); }

  // The book's folder from XDG_DATA_HOME when it is a whole path; a relative one, which the XDG
  // rules say to ignore, never makes a folder under wherever the program was started from.
  void theBooksFolderIsNeverTakenRelativeToWhereTheProgramStarted() {
    const QByteArray homeWas = qgetenv("HOME");
    const QByteArray dataWas = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", home().toUtf8());
    qputenv("XDG_DATA_HOME", "relative/data");
    const std::string relative = BookFolder();
    const QString absolute = temporary->filePath("data");
    qputenv("XDG_DATA_HOME", absolute.toUtf8());
    const std::string whole = BookFolder();
    qputenv("HOME", homeWas);
    if (dataWas.isNull()) {
      qunsetenv("XDG_DATA_HOME");
    } else {
      qputenv("XDG_DATA_HOME", dataWas);
    }
    QCOMPARE(QString::fromStdString(relative), home() + "/.local/share/mirvalen");
    QCOMPARE(QString::fromStdString(whole), absolute + "/mirvalen");
  }

  void firstSaveOnANewAccountMakesTheDocumentsFolderAndNamesTheFile() {
    QVERIFY(!QFileInfo::exists(documents()));
    const QStringList lines = saveTheSummary().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(exitStatus, QProcess::NormalExit);
    QCOMPARE(exitCode, EXIT_SUCCESS);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], "main window");
    static const QRegularExpression kOffered(
        "^save dialog (.*/ملخص الزكاة \\d{4}-\\d{2}-\\d{2}\\.pdf)$");
    const QRegularExpressionMatch offered = kOffered.match(lines[1]);
    QVERIFY2(offered.hasMatch(), qPrintable(lines[1]));
    const QString file = offered.captured(1);
    QCOMPARE(QFileInfo(file).dir().absolutePath(), QDir(documents()).absolutePath());
    QCOMPARE(lines[2], "line " + Text(SavedLine(file.toStdString())));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.read(5) == "%PDF-");
  }

  // Under a limit smaller than the report, the write fails, the user hears why, and the program
  // runs on to close as the user closes it.
  void saveBeyondTheFileSizeLimitFailsWithItsCauseAndTheProgramLivesOn() {
    const QString reported = saveTheSummary(4096);
    QCOMPARE(exitStatus, QProcess::NormalExit);
    QCOMPARE(exitCode, EXIT_SUCCESS);
    const QStringList lines = reported.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[1].startsWith("save dialog "), qPrintable(lines[1]));
    QCOMPARE(lines[2], "box error " + Text(kProgramTitle) + " " + Text(kNoRoomMessage));
    QCOMPARE(lines[3], "line ");
    QCOMPARE(QDir(documents()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             QStringList{});
  }
};

}  // namespace mirvalen

QTEST_GUILESS_MAIN(mirvalen::ProgramTest)
#include "program_test.moc"
