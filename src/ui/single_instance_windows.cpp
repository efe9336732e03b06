#include "ui/single_instance.h"

#ifdef _WIN32

#include <windows.h>

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace mirvalen {

namespace {

QString DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// One name for one folder however it is spelt: Windows' paths know no case.
std::wstring MutexName(const QString& folder) {
  const QByteArray path = QDir::cleanPath(QDir(folder).absolutePath()).toLower().toUtf8();
  const QString hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex();
  return (QStringLiteral("Local\\mirvalen-") + hash).toStdWString();
}

}  // namespace

SingleInstanceLock::SingleInstanceLock() : SingleInstanceLock(DefaultFolder()) {}

SingleInstanceLock::SingleInstanceLock(const QString& folder) : name_(MutexName(folder)) {}

SingleInstanceLock::~SingleInstanceLock() {
  if (mutex_) ::CloseHandle(mutex_);
}

// As on other systems, only a running copy turns this one away: a mutex the system cannot make
// says nothing about other copies.
bool SingleInstanceLock::acquire() {
  if (mutex_) return true;
  HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name_.c_str());
  // Denied: a copy running with other rights holds it.
  if (!mutex) return ::GetLastError() != ERROR_ACCESS_DENIED;
  if (::GetLastError() == ERROR_ALREADY_EXISTS) {
    ::CloseHandle(mutex);
    return false;
  }
  mutex_ = mutex;
  return true;
}

}  // namespace mirvalen

#endif  // _WIN32
