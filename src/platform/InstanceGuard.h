#pragma once

#include <filesystem>
#include <string>

namespace greenmoot {

// Keeps a second copy of the game from running on the same saves. The first copy
// holds an exclusive lock on a file in the data folder (the system drops it if the
// process dies) and listens on a local socket; a later copy finds the lock taken,
// asks the running copy to raise its window, and leaves.
class InstanceGuard final {
 public:
  enum class Outcome { Acquired, AlreadyRunning, Unavailable };

  // `lockFile` is the lock; its folder is created when missing.
  explicit InstanceGuard(const std::filesystem::path& lockFile);
  ~InstanceGuard();
  InstanceGuard(const InstanceGuard&) = delete;
  InstanceGuard& operator=(const InstanceGuard&) = delete;

  Outcome acquire();
  // From a second copy: tells the running one to come to the front. True when delivered.
  bool signalRunningCopy() const;
  // In the running copy: true once for each raise request that arrived since the last call.
  bool takeRaiseRequest();

 private:
  std::filesystem::path lockPath_;
  std::string socketName_;  // abstract socket name, derived from the data folder
  int lockFd_ = -1;
  int listenFd_ = -1;
};

}  // namespace greenmoot
