#include "platform/Paths.h"

#include <cstdlib>

namespace greenmoot {
namespace {

std::optional<std::filesystem::path>& dataOverride() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::filesystem::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path Paths::dataFolder() {
  if (dataOverride()) {
    return *dataOverride();
  }
  std::filesystem::path base = fromEnvironment("XDG_DATA_HOME");
  if (base.empty()) {
    std::filesystem::path home = fromEnvironment("HOME");
    base = (home.empty() ? std::filesystem::temp_directory_path() : home) / ".local" / "share";
  }
  return base / "VRK" / "Greenmoot";
}

void Paths::setDataFolderOverride(std::optional<std::filesystem::path> folder) {
  dataOverride() = std::move(folder);
}

bool Paths::ensureDataFolder() {
  std::error_code error;
  std::filesystem::create_directories(dataFolder(), error);
  return std::filesystem::is_directory(dataFolder(), error);
}

std::filesystem::path Paths::executableFolder() {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace greenmoot
