#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace mirvalen {

// Held while this copy runs, so that a second copy can tell. The lock lives in the user's own
// runtime folder; a lock left by a copy that crashed or was killed is taken over.
class SingleInstanceLock {
 public:
  // The lock in the user's runtime folder.
  SingleInstanceLock();
  explicit SingleInstanceLock(const QString& path);

  // False when another running copy holds the lock; true when this copy now holds it, or when
  // no lock can be made where it should be.
  bool acquire();

 private:
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace mirvalen
