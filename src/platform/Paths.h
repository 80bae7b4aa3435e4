#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace greenmoot {

// Where the game's files live. One place decides, so tests and players can redirect it.
class Paths final {
 public:
  // Per-user data (saves, log): --data-dir, else $XDG_DATA_HOME/VRK/Greenmoot,
  // else ~/.local/share/VRK/Greenmoot.
  static std::filesystem::path dataFolder();
  static void setDataFolderOverride(std::optional<std::filesystem::path> folder);
  // Creates the data folder (both levels) when missing; false when that fails.
  static bool ensureDataFolder();
  // The user's desktop as this desktop names it: XDG_DESKTOP_DIR from
  // $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs) with $HOME expanded,
  // else ~/Desktop. Snapshots go there. Not created here.
  static std::filesystem::path desktopFolder();
  static void setDesktopFolderOverride(std::optional<std::filesystem::path> folder);
  // The folder of the running executable.
  static std::filesystem::path executableFolder();

  // The diagnostic log, "vrkLog.txt" in the data folder.
  static std::filesystem::path logFile();
  // The single-instance lock, "greenmoot.lock" in the data folder: one running copy per folder.
  static std::filesystem::path instanceLockFile();

  // Save file of a slot: 0 settings, 1..5 players, 21..25 their backups. In the data folder,
  // which is not created here: writing creates it (ensureDataFolder).
  static std::filesystem::path savePath(int slot);

  // The optional configuration files, weakest first: "vrk.ini" beside the executable, then
  // $XDG_CONFIG_HOME/greenmoot/vrk.ini (else ~/.config/greenmoot/vrk.ini), which the user can
  // write even when the game is installed system-wide.
  static std::vector<std::filesystem::path> configFiles();
  static void setConfigFilesOverride(std::optional<std::vector<std::filesystem::path>> files);

  // Pictures and sounds: "images/NAME" and "sounds/NAME" under the first folder that has
  // them of: beside the executable, one level above it (the build tree), and the installed
  // data folder <prefix>/share/greenmoot. Names match regardless of letter case when the
  // exact name is missing. A file that does not exist yields the path it would have.
  static std::filesystem::path imagePath(const std::string& name);
  static std::filesystem::path soundPath(const std::string& name);
  // Looks for pictures and sounds under `folder` only (tests, tools).
  static void setAssetRootOverride(std::optional<std::filesystem::path> folder);
};

}  // namespace greenmoot
