#pragma once

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/Paths.h"

namespace greenmoot::test {

// Points saves, the log and the configuration files at a fresh temporary folder for
// the lifetime of the object, so no test reads or writes a developer's own files.
class IsolatedFiles {
 public:
  IsolatedFiles() {
    char pattern[] = "/tmp/greenmoot-files-XXXXXX";
    folder_ = mkdtemp(pattern);
    Paths::setDataFolderOverride(folder_);
    Paths::setConfigFilesOverride(std::vector<std::filesystem::path>{});
  }
  ~IsolatedFiles() {
    Paths::setDataFolderOverride(std::nullopt);
    Paths::setConfigFilesOverride(std::nullopt);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  IsolatedFiles(const IsolatedFiles&) = delete;
  IsolatedFiles& operator=(const IsolatedFiles&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace greenmoot::test
