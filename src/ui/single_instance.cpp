#include "ui/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace mirvalen {

namespace {

QString DefaultPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return QDir(folder).filePath("mirvalen.lock");
}

}  // namespace

SingleInstanceLock::SingleInstanceLock() : SingleInstanceLock(DefaultPath()) {}

SingleInstanceLock::SingleInstanceLock(const QString& path)
    : lock_(std::make_unique<QLockFile>(path)) {
  // A lock whose holder is no longer running is stale at once.
  lock_->setStaleLockTime(0);
}

bool SingleInstanceLock::acquire() {
  return lock_->tryLock(0);
}

}  // namespace mirvalen
