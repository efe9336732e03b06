#pragma once

#include <QString>
#include <string>

namespace mirvalen {

// Held while this copy runs, so that a second copy can tell. The lock is a kernel lock on a file
// in the user's own runtime folder: it dies with the copy that holds it, however that copy ends,
// so only a running copy ever turns another away.
class SingleInstanceLock {
 public:
  // The lock in the user's runtime folder (on Windows, the program's local data folder).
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
#ifdef _WIN32
  // On Windows the lock is a mutex named after the folder, in the user's own session: the system
  // lets it go when the copy holding it ends, however it ends.
  std::wstring name_;
  void* mutex_ = nullptr;
#else
  enum class Attempt { Held, HeldElsewhere, Unlockable, Moved, Failed };
  Attempt tryLock();
  bool replaceWhatIsThere();
  bool lockFolder() const;

  int folder_ = -1;
  int file_ = -1;
#endif
};

}  // namespace mirvalen
