#include "ui/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace mirvalen {

namespace {

// Qt answers no runtime folder when the one it finds is not the user's own with owner-only
// permissions; the user's cache folder in the home folder is the user's own too.
QString DefaultPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(folder);
  }
  return QDir(folder).filePath("mirvalen.lock");
}

}  // namespace

SingleInstanceLock::SingleInstanceLock() : SingleInstanceLock(DefaultPath()) {}

SingleInstanceLock::SingleInstanceLock(const QString& path)
    : lock_(std::make_unique<QLockFile>(path)) {
  // A lock whose holder is no longer running is stale at once.
  lock_->setStaleLockTime(0);
}

// Only a lock held by a running copy refuses this one: a lock that cannot be written at all
// says nothing about other copies, and refusing then would turn the user away for nothing.
bool SingleInstanceLock::acquire() {
  return lock_->tryLock(0) || lock_->error() != QLockFile::LockFailedError;
}

}  // namespace mirvalen
