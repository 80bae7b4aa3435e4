/*
 * Implements writeFileAtomically with POSIX calls. It writes a sibling temporary file in full,
 * syncs and closes it, renames it over the target, then syncs the folder.
 */
#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace greenmoot {
namespace {

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // write may store fewer bytes than asked, so the loop resumes after the written part. It also
    // retries calls that a signal interrupted.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// The rename itself only lasts once the folder entry has reached the disk.
void syncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, so the current folder is synced instead.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    return false;
  }
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close comes first in the condition, so the descriptor is closed even when writing or syncing
  // failed.
  ok = ::close(fd) == 0 && ok;
  if (ok) {
    ok = ::rename(temporary.c_str(), path.c_str()) == 0;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // A failed folder sync does not change the result.
  syncFolder(path.parent_path());
  return true;
}

}  // namespace greenmoot
