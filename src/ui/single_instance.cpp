#include "ui/single_instance.h"

#ifndef _WIN32

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <chrono>
#include <thread>

namespace mirvalen {

namespace {

constexpr char kLockName[] = "mirvalen.lock";

// Qt answers no runtime folder when the one it finds is not the user's own with owner-only
// permissions; the user's cache folder in the home folder is the user's own too.
QString DefaultFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(folder);
  }
  return folder;
}

// A folder others may write into is never used: they could put anything at the lock's name.
int OpenOwnFolder(const QString& path) {
  const int folder =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat status {};
  if (folder >= 0 && ::fstat(folder, &status) == 0 && status.st_uid == ::geteuid() &&
      (status.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
    return folder;
  }
  if (folder >= 0) ::close(folder);
  return -1;
}

// Never follows a symlink, and never blocks on a pipe left at the lock's name; read access is
// all a kernel lock needs, so a lock file the user cannot write still serves.
int OpenLockFile(int folder) {
  return ::openat(folder, kLockName,
                  O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the lock's name still names the open file: a copy that ends removes it.
bool StillNamed(int folder, int file) {
  struct stat held {};
  struct stat named {};
  return ::fstat(file, &held) == 0 &&
         ::fstatat(folder, kLockName, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named);
}

bool Lockable(int file) {
  struct stat status {};
  return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

SingleInstanceLock::SingleInstanceLock() : SingleInstanceLock(DefaultFolder()) {}

SingleInstanceLock::SingleInstanceLock(const QString& folder) : folder_(OpenOwnFolder(folder)) {}

// The file goes while it is still locked, so no copy starting now can lock a file that is gone.
SingleInstanceLock::~SingleInstanceLock() {
  if (file_ >= 0) {
    if (StillNamed(folder_, file_)) ::unlinkat(folder_, kLockName, 0);
    ::close(file_);
  }
  if (folder_ >= 0) ::close(folder_);
}

// Only a lock held by a running copy refuses this one: a lock that cannot be made says nothing
// about other copies, and refusing then would turn the user away for nothing.
bool SingleInstanceLock::acquire() {
  if (folder_ < 0) return true;
  constexpr int kAttempts = 8;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    switch (tryLock()) {
      case Attempt::Held:
      case Attempt::Failed:
        return true;
      case Attempt::HeldElsewhere:
        return false;
      case Attempt::Unlockable:
        if (!replaceWhatIsThere()) return true;
        break;
      case Attempt::Moved:
        break;
    }
  }
  return true;
}

SingleInstanceLock::Attempt SingleInstanceLock::tryLock() {
  const int file = OpenLockFile(folder_);
  if (file < 0) {
    const int error = errno;
    const bool unlockable =
        error == ELOOP || error == EISDIR || error == EACCES || error == ENXIO || error == EPERM;
    return unlockable ? Attempt::Unlockable : Attempt::Failed;
  }
  if (!Lockable(file)) {
    ::close(file);
    return Attempt::Unlockable;
  }
  if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(file);
    return error == EWOULDBLOCK ? Attempt::HeldElsewhere : Attempt::Failed;
  }
  if (!StillNamed(folder_, file)) {
    ::close(file);
    return Attempt::Moved;
  }
  file_ = file;
  return Attempt::Held;
}

// Removes what stands at the lock's name and cannot be locked (a symlink, a directory, a file the
// user cannot read). Copies starting together take turns through a lock on the folder, and each
// looks again in its turn, so none removes a lock file another has just made. False when it
// cannot be removed.
bool SingleInstanceLock::replaceWhatIsThere() {
  if (!lockFolder()) return false;
  bool replaced = true;
  const int file = OpenLockFile(folder_);
  if (file >= 0 && Lockable(file)) {
    ::close(file);
  } else {
    if (file >= 0) ::close(file);
    // With nothing there, the folder itself refuses a new file, and there is nothing to replace.
    struct stat there {};
    replaced = ::fstatat(folder_, kLockName, &there, AT_SYMLINK_NOFOLLOW) == 0 &&
               ::unlinkat(folder_, kLockName, S_ISDIR(there.st_mode) ? AT_REMOVEDIR : 0) == 0;
  }
  ::flock(folder_, LOCK_UN);
  return replaced;
}

// Waits a little for the folder's lock, never for long: whatever holds it must not keep the
// program from starting.
bool SingleInstanceLock::lockFolder() const {
  constexpr int kTries = 200;
  for (int tries = 0; tries < kTries; ++tries) {
    if (::flock(folder_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace mirvalen

#endif  // !_WIN32
