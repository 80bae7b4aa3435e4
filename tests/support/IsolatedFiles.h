#pragma once

#include <filesystem>
#include <vector>

#include "platform/Paths.h"
#include "support/ScratchFolder.h"

namespace greenmoot::test {

// Points saves, the log and the configuration files at a fresh temporary folder for
// the lifetime of the object, so no test reads or writes a developer's own files.
class IsolatedFiles {
 public:
  IsolatedFiles() {
    Paths::setDataFolderOverride(folder_.path());
    Paths::setConfigFilesOverride(std::vector<std::filesystem::path>{});
  }
  ~IsolatedFiles() {
    Paths::setDataFolderOverride(std::nullopt);
    Paths::setConfigFilesOverride(std::nullopt);
  }
  IsolatedFiles(const IsolatedFiles&) = delete;
  IsolatedFiles& operator=(const IsolatedFiles&) = delete;

  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  ScratchFolder folder_;  // removed after the overrides are gone
};

}  // namespace greenmoot::test
