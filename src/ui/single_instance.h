#pragma once

#include <QString>

namespace mirvalen {

// Held while this copy runs, so that a second copy can tell. The lock is a kernel lock on a file
// in the user's own runtime folder: it dies with the copy that holds it, however that copy ends,
// so only a running copy ever turns another away.
class SingleInstanceLock {
 public:
  // The lock in the user's runtime folder.
  SingleInstanceLock();
  // The lock in the given folder, used only when the folder is the user's own and closed to
  // others.
  explicit SingleInstanceLock(const QString& folder);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False when another running copy holds the lock; true when this copy now holds it, or when
  // no lock can be made where it should be.
  bool acquire();

 private:
  enum class Attempt { Held, HeldElsewhere, Unlockable, Moved, Failed };
  Attempt tryLock();
  bool replaceWhatIsThere();
  bool lockFolder() const;

  int folder_ = -1;
  int file_ = -1;
};

}  // namespace mirvalen
