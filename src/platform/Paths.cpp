/*
 * Works out where the game's data, saves, config, desktop and asset files live, following the XDG
 * environment variables and the home folder. Each location can be replaced by an override held in
 * a function-local static, which later calls return as is. Data and desktop folders are recomputed
 * on every call, while the asset root is searched once and cached. imagePath and soundPath look
 * names up in that root without regard to letter case.
 */
#include "platform/Paths.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/TextCase.h"

namespace greenmoot {
namespace {

std::optional<std::filesystem::path>& dataOverride() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::optional<std::vector<std::filesystem::path>>& configOverride() {
  static std::optional<std::vector<std::filesystem::path>> files;
  return files;
}

std::optional<std::filesystem::path>& desktopOverride() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

constexpr const char* kFilePrefix = "Greenmoot";  // names the save files
constexpr const char* kConfigName = "vrk.ini";

struct AssetState {
  std::optional<std::filesystem::path> rootOverride;
  std::optional<std::filesystem::path> root;  // decided on first use
};

AssetState& assets() {
  static AssetState state;
  return state;
}

const std::filesystem::path& assetRoot() {
  AssetState& state = assets();
  if (state.rootOverride) {
    return *state.rootOverride;
  }
  // The search runs once; an override set later still wins, because it is checked first on every
  // call.
  if (!state.root) {
    const std::filesystem::path self = Paths::executableFolder();
    // The first hit wins among the executable's folder, its parent and parent/share/greenmoot,
    // judged by an images or sounds subfolder; with no hit the executable's folder is kept.
    const std::filesystem::path candidates[] = {self, self.parent_path(),
                                                self.parent_path() / "share" / "greenmoot"};
    std::error_code error;
    state.root = self;
    for (const auto& candidate : candidates) {
      if (std::filesystem::is_directory(candidate / "images", error) ||
          std::filesystem::is_directory(candidate / "sounds", error)) {
        state.root = candidate;
        break;
      }
    }
  }
  return *state.root;
}

// The pictures were named on a file system that ignored letter case, and the game
// spells some of them in several ways.
std::filesystem::path findIgnoringCase(const std::filesystem::path& folder,
                                       const std::string& name) {
  std::filesystem::path exact = folder / name;
  std::error_code error;
  if (std::filesystem::exists(exact, error)) {
    return exact;
  }
  // A missing folder leaves the iterator at its end through the error code, so the loop does not
  // run.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (equalsIgnoringCase(entry.path().filename().string(), name)) {
      return entry.path();
    }
  }
  // With no match the exact path is returned, so the caller's open fails as for any missing file.
  return exact;
}

std::filesystem::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // Only absolute values count; unset, empty or relative ones give an empty path, which callers
  // treat as unset.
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
    // With HOME=/h and no XDG_DATA_HOME, this gives /h/.local/share/VRK/Greenmoot.
    base = (home.empty() ? std::filesystem::temp_directory_path() : home) / ".local" / "share";
  }
  return base / "VRK" / "Greenmoot";
}

void Paths::setDataFolderOverride(std::optional<std::filesystem::path> folder) {
  dataOverride() = std::move(folder);
}

std::filesystem::path Paths::desktopFolder() {
  if (desktopOverride()) {
    return *desktopOverride();
  }
  std::filesystem::path home = fromEnvironment("HOME");
  if (home.empty()) {
    home = std::filesystem::temp_directory_path();
  }
  std::filesystem::path config = fromEnvironment("XDG_CONFIG_HOME");
  if (config.empty()) {
    config = home / ".config";
  }
  // Lines look like: XDG_DESKTOP_DIR="$HOME/Desktop" (the format xdg-user-dirs writes).
  std::ifstream dirs(config / "user-dirs.dirs");
  std::string line;
  constexpr std::string_view kKey = "XDG_DESKTOP_DIR=";
  while (std::getline(dirs, line)) {
    const std::size_t start = line.find_first_not_of(" \t");
    // Leading blanks are skipped, and the first line with this key whose value comes out absolute
    // wins.
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) {
      continue;
    }
    std::string value = line.substr(start + kKey.size());
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) {
      value.pop_back();
    }
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    constexpr std::string_view kHome = "$HOME";
    if (value.compare(0, kHome.size(), kHome) == 0) {
      // A value of "$HOME/Bureau" with home /h becomes /h/Bureau.
      value = home.string() + value.substr(kHome.size());
    }
    if (!value.empty() && value.front() == '/') {
      return std::filesystem::path(value);
    }
  }
  // Also reached when the file is absent, since the failed stream ends the loop at once.
  return home / "Desktop";
}

void Paths::setDesktopFolderOverride(std::optional<std::filesystem::path> folder) {
  desktopOverride() = std::move(folder);
}

bool Paths::ensureDataFolder() {
  std::error_code error;
  // Creation errors are ignored; success means the folder exists afterwards, so an existing folder
  // also counts.
  std::filesystem::create_directories(dataFolder(), error);
  return std::filesystem::is_directory(dataFolder(), error);
}

std::filesystem::path Paths::logFile() { return dataFolder() / "vrkLog.txt"; }

std::filesystem::path Paths::instanceLockFile() { return dataFolder() / "greenmoot.lock"; }

std::filesystem::path Paths::savePath(int slot) {
  // Slot 3 gives Greenmoot3.vrk.
  return dataFolder() / (std::string(kFilePrefix) + std::to_string(slot) + ".vrk");
}

std::vector<std::filesystem::path> Paths::configFiles() {
  if (configOverride()) {
    return *configOverride();
  }
  std::filesystem::path userBase = fromEnvironment("XDG_CONFIG_HOME");
  if (userBase.empty()) {
    const std::filesystem::path home = fromEnvironment("HOME");
    if (!home.empty()) {
      userBase = home / ".config";
    }
  }
  // The file beside the executable always comes first; the user's file follows only when
  // XDG_CONFIG_HOME or HOME is absolute.
  std::vector<std::filesystem::path> files{executableFolder() / kConfigName};
  if (!userBase.empty()) {
    files.push_back(userBase / "greenmoot" / kConfigName);
  }
  return files;
}

void Paths::setConfigFilesOverride(std::optional<std::vector<std::filesystem::path>> files) {
  configOverride() = std::move(files);
}

std::filesystem::path Paths::imagePath(const std::string& name) {
  return findIgnoringCase(assetRoot() / "images", name);
}

std::filesystem::path Paths::soundPath(const std::string& name) {
  return findIgnoringCase(assetRoot() / "sounds", name);
}

void Paths::setAssetRootOverride(std::optional<std::filesystem::path> folder) {
  assets().rootOverride = std::move(folder);
}

std::filesystem::path Paths::executableFolder() {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  // /proc/self/exe names the running program; when it cannot be read, the current folder is used
  // instead.
  return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace greenmoot
