#include "ui/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "fields/form.h"

namespace mirvalen {

// How the user's session offers its runtime folder.
enum class RuntimeFolder { Private, OpenToOthers, WritableByAll, Unset };

// What a copy that crashed, a power cut or another hand left at the lock's name.
enum class Leftover {
  EmptyFile,
  Garbage,
  ReadOnlyFile,
  UnreadableFile,
  DanglingSymlink,
  SymlinkToAFile,
  EmptyDirectory,
  DirectoryWithContents,
  NamedPipe,
  Nothing
};

// Real copies of the program, each a process of its own, started the way a user starts them.
// Each test gets runtime, temporary, cache and home folders of its own, so that a copy the user
// has open does not count, and nothing is left behind.
class SingleInstanceTest : public QObject {
  Q_OBJECT

 private:
  // The program, with a hand that reports and closes its message boxes (see program_copy.cpp).
  QProcess& startCopy(const QStringList& arguments = {}) {
    auto& copy = copies.emplace_back(std::make_unique<QProcess>());
    copy->setProcessEnvironment(environment);
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start(QCoreApplication::applicationDirPath() + "/program_copy", arguments);
    return *copy;
  }

  // The first line a copy reports: "main window" once its window is up, or the box it opened.
  static QString firstLineOf(QProcess& copy) {
    while (!copy.canReadLine() && copy.waitForReadyRead(kGuardMs)) {
    }
    return QString::fromUtf8(copy.readLine());
  }

  // What a copy that ends by itself reported, once it has ended.
  static QString reportOf(QProcess& copy) {
    if (!copy.waitForFinished(kGuardMs)) copy.kill();
    return QString::fromUtf8(copy.readAllStandardOutput());
  }

  static QString refusal() {
    return "box error " + Text(kProgramTitle) + " " + Text(kSecondCopyMessage) + "\n";
  }

  // Every lock file under this test's folders: the program keeps its lock nowhere else.
  QStringList lockFiles() const {
    QStringList found;
    QDirIterator files(temporary->path(), {"mirvalen.lock"},
                       QDir::AllEntries | QDir::System | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) found << files.next();
    return found;
  }

  QString runtimeFolder() const { return temporary->filePath("runtime"); }
  QString lockPath() const { return runtimeFolder() + "/mirvalen.lock"; }

  static QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }

  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
  }

  void leave(Leftover leftover) {
    const QString lock = lockPath();
    const QByteArray name = QFile::encodeName(lock);
    switch (leftover) {
      case Leftover::EmptyFile:
        Write(lock, {});
        break;
      case Leftover::Garbage:
        Write(lock, "\x7f\x00garbage\n12345 not a process\n");
        break;
      case Leftover::ReadOnlyFile:
        Write(lock, "4242\n");
        QCOMPARE(::chmod(name.constData(), 0400), 0);
        break;
      case Leftover::UnreadableFile:
        Write(lock, "4242\n");
        QCOMPARE(::chmod(name.constData(), 0000), 0);
        break;
      case Leftover::DanglingSymlink:
        QVERIFY(QFile::link(temporary->filePath("nowhere"), lock));
        break;
      case Leftover::SymlinkToAFile:
        Write(temporary->filePath("elsewhere"), "the user's own\n");
        QVERIFY(QFile::link(temporary->filePath("elsewhere"), lock));
        break;
      case Leftover::EmptyDirectory:
        QVERIFY(QDir().mkdir(lock));
        break;
      case Leftover::DirectoryWithContents:
        QVERIFY(QDir().mkdir(lock));
        Write(lock + "/kept", "kept\n");
        break;
      case Leftover::NamedPipe:
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        break;
      case Leftover::Nothing:
        break;
    }
  }

  // Generous: only a copy that never got there runs into it.
  static constexpr int kGuardMs = 60'000;

  std::unique_ptr<QTemporaryDir> temporary;
  QProcessEnvironment environment;
  std::vector<std::unique_ptr<QProcess>> copies;

 private slots:
  void init() {
    temporary = std::make_unique<QTemporaryDir>();
    QVERIFY(temporary->isValid());
    for (const char* folder : {"runtime", "tmp", "cache", "home"}) {
      QVERIFY(QDir(temporary->path()).mkdir(folder));
    }
    QCOMPARE(::chmod(QFile::encodeName(runtimeFolder()).constData(), 0700), 0);
    environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder());
    // Qt's runtime folder, when none is given, is made in the temporary folder.
    environment.insert("TMPDIR", temporary->filePath("tmp"));
    environment.insert("XDG_CACHE_HOME", temporary->filePath("cache"));
    environment.insert("HOME", temporary->filePath("home"));
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("XDG_DATA_HOME");
  }

  void cleanup() {
    for (const auto& copy : copies) {
      copy->kill();
      copy->waitForFinished(kGuardMs);
    }
    copies.clear();
    temporary.reset();
  }

  void aLockThatCannotBeMadeDoesNotTurnTheUserAway() {
    SingleInstanceLock lock("/proc/mirvalen-no-such-folder");
    QVERIFY(lock.acquire());
  }

  void aFolderOthersCanWriteIsNeverUsed_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("writable by all") << 0777;
    QTest::newRow("writable by its group") << 0770;
  }

  void aFolderOthersCanWriteIsNeverUsed() {
    QFETCH(int, mode);
    const QString folder = temporary->filePath("open");
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(mode)), 0);
    SingleInstanceLock first(folder);
    SingleInstanceLock second(folder);
    QVERIFY(first.acquire());
    QVERIFY(second.acquire());
    QVERIFY(!QFileInfo::exists(folder + "/mirvalen.lock"));
  }

  void aSecondCopyIsRefusedUntilTheFirstIsKilled_data() {
    QTest::addColumn<RuntimeFolder>("runtime");
    QTest::newRow("private runtime folder") << RuntimeFolder::Private;
    QTest::newRow("runtime folder open to others") << RuntimeFolder::OpenToOthers;
    QTest::newRow("runtime folder writable by all") << RuntimeFolder::WritableByAll;
    QTest::newRow("no runtime folder given") << RuntimeFolder::Unset;
  }

  void aSecondCopyIsRefusedUntilTheFirstIsKilled() {
    QFETCH(RuntimeFolder, runtime);
    const QString given = runtimeFolder();
    const mode_t mode = runtime == RuntimeFolder::OpenToOthers    ? 0755
                        : runtime == RuntimeFolder::WritableByAll ? 0777
                                                                  : 0700;
    QCOMPARE(::chmod(QFile::encodeName(given).constData(), mode), 0);
    if (runtime == RuntimeFolder::Unset) environment.remove("XDG_RUNTIME_DIR");

    QProcess& first = startCopy({"--stay"});
    QCOMPARE(firstLineOf(first), "main window\n");

    // The lock lies in a folder that only the user may enter, never in one open to others.
    const QStringList locks = lockFiles();
    QCOMPARE(locks.size(), 1);
    const QString folder = QFileInfo(locks.front()).path();
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0700u);
    QCOMPARE(status.st_uid, ::getuid());
    QCOMPARE(folder == given, runtime == RuntimeFolder::Private);
    QVERIFY(!SingleInstanceLock(folder).acquire());

    QProcess& second = startCopy();
    QCOMPARE(reportOf(second), refusal());
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), EXIT_FAILURE);

    first.kill();  // SIGKILL: the lock file stays behind, and its kernel lock goes
    QVERIFY(first.waitForFinished(kGuardMs));
    QVERIFY(QFileInfo::exists(folder + "/mirvalen.lock"));

    QProcess& third = startCopy();
    QCOMPARE(reportOf(third), "main window\n");
    QCOMPARE(third.exitCode(), EXIT_SUCCESS);
    // A copy that ends by itself takes its lock file with it.
    QVERIFY(lockFiles().isEmpty());
    QVERIFY(SingleInstanceLock(folder).acquire());
  }

  void whatIsLeftAtTheLockNeverStopsAStart_data() {
    QTest::addColumn<Leftover>("leftover");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("empty lock file") << Leftover::EmptyFile << true;
    QTest::newRow("lock file of garbage") << Leftover::Garbage << true;
    QTest::newRow("lock file the user may read only") << Leftover::ReadOnlyFile << true;
    QTest::newRow("lock file the user may not read") << Leftover::UnreadableFile << true;
    QTest::newRow("dangling symlink") << Leftover::DanglingSymlink << true;
    QTest::newRow("symlink to another file") << Leftover::SymlinkToAFile << true;
    QTest::newRow("empty directory") << Leftover::EmptyDirectory << true;
    QTest::newRow("named pipe") << Leftover::NamedPipe << true;
    // Nothing the user keeps is removed to make room: the program runs without a lock.
    QTest::newRow("directory with contents") << Leftover::DirectoryWithContents << false;
  }

  void whatIsLeftAtTheLockNeverStopsAStart() {
    QFETCH(Leftover, leftover);
    QFETCH(bool, replaced);
    leave(leftover);

    QProcess& first = startCopy({"--stay"});
    QCOMPARE(firstLineOf(first), "main window\n");
    const QFileInfo lock(lockPath());
    QCOMPARE(lock.isFile() && !lock.isSymLink(), replaced);

    // With a lock in place one copy still wins; without one, no copy says anything.
    QProcess& second = startCopy();
    QCOMPARE(reportOf(second), replaced ? refusal() : QString("main window\n"));

    // Followed nowhere: a symlink's target is neither made nor touched.
    QVERIFY(!QFileInfo::exists(temporary->filePath("nowhere")));
    if (leftover == Leftover::SymlinkToAFile) {
      QFile elsewhere(temporary->filePath("elsewhere"));
      QVERIFY(elsewhere.open(QIODevice::ReadOnly));
      QCOMPARE(elsewhere.readAll(), QByteArray("the user's own\n"));
    }
    if (leftover == Leftover::DirectoryWithContents) {
      QVERIFY(QFileInfo::exists(lockPath() + "/kept"));
    }
  }

  void oneCopyWinsARaceOfSimultaneousStarts_data() {
    QTest::addColumn<Leftover>("leftover");
    QTest::newRow("nothing left") << Leftover::Nothing;
    QTest::newRow("empty lock file left") << Leftover::EmptyFile;
    QTest::newRow("dangling symlink left") << Leftover::DanglingSymlink;
    QTest::newRow("empty directory left") << Leftover::EmptyDirectory;
  }

  void oneCopyWinsARaceOfSimultaneousStarts() {
    QFETCH(Leftover, leftover);
    leave(leftover);
    constexpr int kCopies = 6;
    for (int i = 0; i < kCopies; ++i) startCopy({"--stay"});
    int running = 0;
    int refused = 0;
    for (const auto& copy : copies) {
      const QString said = firstLineOf(*copy);
      running += said == "main window\n" ? 1 : 0;
      refused += said == refusal() ? 1 : 0;
    }
    QCOMPARE(running, 1);
    QCOMPARE(refused, kCopies - 1);
  }
};

}  // namespace mirvalen

QTEST_GUILESS_MAIN(mirvalen::SingleInstanceTest)
#include "single_instance_test.moc"
