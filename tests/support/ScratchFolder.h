#pragma once

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace greenmoot::test {

// A fresh folder under /tmp, removed with the object.
class ScratchFolder final {
 public:
  ScratchFolder() {
    char pattern[] = "/tmp/greenmoot-scratch-XXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made != nullptr ? made : "";
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) {
      std::filesystem::remove_all(path_, ignored);
    }
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace greenmoot::test
