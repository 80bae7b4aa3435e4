/*
 * Keeps one copy running per lock file with a non-blocking exclusive flock, plus an
 * abstract-namespace datagram socket through which later copies ask the holder to come forward.
 * The constructor derives the socket name from the lock file's folder. acquire takes the lock,
 * then binds the socket; signalRunningCopy sends one byte from a fresh socket, and
 * takeRaiseRequest drains what arrived. The destructor closes both descriptors, and closing the
 * lock descriptor drops the lock.
 */
#include "platform/InstanceGuard.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace greenmoot {
namespace {

constexpr char kRaiseMessage = 'R';

// The socket lives in the abstract namespace (no file to go stale); its name carries a
// hash of the data folder so copies on different folders do not meet.
std::string socketNameFor(const std::filesystem::path& folder) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : folder.string()) {
    hash = (hash ^ c) * 1099511628211ull;
  }
  char name[64];
  std::snprintf(name, sizeof name, "greenmoot-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

socklen_t fillAddress(const std::string& name, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // sun_path[0] stays NUL: abstract namespace.
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  // The length covers the leading NUL and the name with no terminator; abstract names match byte
  // for byte over this length, so sender and listener build it the same way here.
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

std::filesystem::path absoluteOf(const std::filesystem::path& folder) {
  std::error_code error;
  auto canonical = std::filesystem::weakly_canonical(folder, error);
  // weakly_canonical lets copies started through different relative paths agree on one name; on
  // error the path is hashed as given.
  return error ? folder : canonical;
}

}  // namespace

InstanceGuard::InstanceGuard(const std::filesystem::path& lockFile)
    : lockPath_(lockFile), socketName_(socketNameFor(absoluteOf(lockFile.parent_path()))) {}

InstanceGuard::~InstanceGuard() {
  if (listenFd_ >= 0) {
    close(listenFd_);
  }
  if (lockFd_ >= 0) {
    close(lockFd_);  // releases the lock
  }
}

InstanceGuard::Outcome InstanceGuard::acquire() {
  std::error_code error;
  std::filesystem::create_directories(lockPath_.parent_path(), error);
  lockFd_ = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) {
    return Outcome::Unavailable;
  }
  if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    // EWOULDBLOCK means another process holds the lock; any other flock failure is reported as
    // Unavailable.
    const bool held = errno == EWOULDBLOCK;
    close(lockFd_);
    lockFd_ = -1;
    return held ? Outcome::AlreadyRunning : Outcome::Unavailable;
  }
  listenFd_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listenFd_ >= 0) {
    sockaddr_un address;
    const socklen_t length = fillAddress(socketName_, address);
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&address), length) != 0) {
      // Still the only copy; it just cannot be raised from outside.
      close(listenFd_);
      listenFd_ = -1;
    }
  }
  return Outcome::Acquired;
}

bool InstanceGuard::signalRunningCopy() const {
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    return false;
  }
  sockaddr_un address;
  const socklen_t length = fillAddress(socketName_, address);
  const bool sent =
      sendto(fd, &kRaiseMessage, 1, 0, reinterpret_cast<sockaddr*>(&address), length) == 1;
  close(fd);
  return sent;
}

bool InstanceGuard::takeRaiseRequest() {
  if (listenFd_ < 0) {
    return false;
  }
  bool raised = false;
  char message = 0;
  // The socket is non-blocking, so this drains every queued datagram and stops when none is left;
  // several requests yield a single true.
  while (recv(listenFd_, &message, 1, 0) == 1) {
    raised = raised || message == kRaiseMessage;
  }
  return raised;
}

}  // namespace greenmoot
