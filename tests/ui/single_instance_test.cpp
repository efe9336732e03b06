#include "ui/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/form1.h"
#include "fields/form.h"

namespace mirvalen {

// How the user's session offers its runtime folder.
enum class RuntimeFolder { Private, OpenToOthers, Unset };

// Real copies of the program, each a process of its own, started the way a user starts them.
class SingleInstanceTest : public QObject {
  Q_OBJECT

 private:
  // The program, with a hand that reports and closes its message boxes (see program_copy.cpp).
  std::unique_ptr<QProcess> startCopy(const QStringList& arguments = {}) {
    auto copy = std::make_unique<QProcess>();
    copy->setProcessEnvironment(environment);
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start(QCoreApplication::applicationDirPath() + "/program_copy", arguments);
    return copy;
  }

  // What a copy that ends by itself reported, once it has ended.
  static QString reportOf(QProcess& copy) {
    if (!copy.waitForFinished(kGuardMs)) copy.kill();
    return QString::fromUtf8(copy.readAllStandardOutput());
  }

  // Where the program keeps its lock, by the same rules the program follows.
  QString lockFolder() const {
    const bool ownSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray own = qgetenv("XDG_RUNTIME_DIR");
    SetRuntimeFolder(environment.contains("XDG_RUNTIME_DIR"),
                     environment.value("XDG_RUNTIME_DIR").toLocal8Bit());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    SetRuntimeFolder(ownSet, own);
    return folder;
  }

  static void SetRuntimeFolder(bool set, const QByteArray& folder) {
    if (set) {
      qputenv("XDG_RUNTIME_DIR", folder);
    } else {
      qunsetenv("XDG_RUNTIME_DIR");
    }
  }

  static QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }

  // Generous: only a copy that never got there runs into it.
  static constexpr int kGuardMs = 60'000;

  QTemporaryDir temporary;
  QProcessEnvironment environment;

 private slots:
  void init() {
    environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
  }

  void aLockThatCannotBeWrittenDoesNotTurnTheUserAway() {
    SingleInstanceLock lock("/proc/mirvalen-no-such-folder/mirvalen.lock");
    QVERIFY(lock.acquire());
  }

  void aSecondCopyIsRefusedUntilTheFirstIsKilled_data() {
    QTest::addColumn<RuntimeFolder>("runtime");
    QTest::newRow("private runtime folder") << RuntimeFolder::Private;
    QTest::newRow("runtime folder open to others") << RuntimeFolder::OpenToOthers;
    QTest::newRow("no runtime folder given") << RuntimeFolder::Unset;
  }

  void aSecondCopyIsRefusedUntilTheFirstIsKilled() {
    QFETCH(RuntimeFolder, runtime);
    const QString given = temporary.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(given));
    QVERIFY(::chmod(given.toLocal8Bit().constData(),
                    runtime == RuntimeFolder::Private ? 0700 : 0755) == 0);
    if (runtime == RuntimeFolder::Unset) {
      environment.remove("XDG_RUNTIME_DIR");
    } else {
      environment.insert("XDG_RUNTIME_DIR", given);
    }

    const std::unique_ptr<QProcess> first = startCopy({"--stay"});
    QVERIFY(first->waitForReadyRead(kGuardMs));
    QCOMPARE(QString::fromUtf8(first->readLine()), "main window\n");

    // The lock lies in a folder that only the user may enter, never in one open to others.
    const QString folder = lockFolder();
    QVERIFY(QFileInfo::exists(folder + "/mirvalen.lock"));
    struct stat status {};
    QCOMPARE(::stat(folder.toLocal8Bit().constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0700u);
    QCOMPARE(status.st_uid, ::getuid());
    if (runtime == RuntimeFolder::Private) QCOMPARE(folder, given);
    if (runtime == RuntimeFolder::OpenToOthers) QVERIFY(folder != given);
    QVERIFY(!SingleInstanceLock(folder + "/mirvalen.lock").acquire());

    const std::unique_ptr<QProcess> second = startCopy();
    const QString refusal =
        "box error " + Text(kProgramTitle) + " " + Text(kSecondCopyMessage) + "\n";
    QCOMPARE(reportOf(*second), refusal);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), EXIT_FAILURE);

    first->kill();  // SIGKILL: the lock file stays behind
    QVERIFY(first->waitForFinished(kGuardMs));
    QVERIFY(QFileInfo::exists(folder + "/mirvalen.lock"));

    const std::unique_ptr<QProcess> third = startCopy();
    QCOMPARE(reportOf(*third), "main window\n");
    QCOMPARE(third->exitCode(), EXIT_SUCCESS);
    QVERIFY(SingleInstanceLock(folder + "/mirvalen.lock").acquire());
  }
};

}  // namespace mirvalen

QTEST_GUILESS_MAIN(mirvalen::SingleInstanceTest)
#include "single_instance_test.moc"
