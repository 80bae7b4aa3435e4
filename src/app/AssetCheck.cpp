/*
 * Counts the assets the game expects but cannot find on disk: each distinct picture file named by
 * the image bank, each named sound effect among ids 0 to 99, and the five music tracks. Each
 * absence is written both to the game log and to standard error, and the total is returned.
 */
#include "app/AssetCheck.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/Picture.h"
#include "media/SoundManager.h"
#include "platform/Paths.h"

namespace greenmoot {
namespace {

constexpr int kHighestEffectId = 99;
constexpr int kMusicTracks = 5;  // the menu's and four for the game

void reportMissing(const char* kind, std::string_view name) {
  Logger::instance().log("Missing %s: %.*s\n", kind, static_cast<int>(name.size()), name.data());
  std::fprintf(stderr, "greenmoot: missing %s %.*s\n", kind, static_cast<int>(name.size()),
               name.data());
}

bool soundExists(std::string_view name) {
  // The error_code overload keeps a filesystem failure from throwing; such a failure counts as
  // missing.
  std::error_code error;
  return std::filesystem::is_regular_file(Paths::soundPath(std::string(name)), error);
}

}  // namespace

int reportMissingAssets() {
  int missing = 0;
  const ImageBank& bank = ImageBank::instance();
  std::set<std::string> checked;  // the bank names some files twice
  for (int id = 1; id < ImageBank::kEntryCount; ++id) {
    const ImageBank::Entry* entry = bank.entry(id);
    // Bank id 0 is never looked at. insert(...).second is false for a file name already seen, so a
    // picture shared by several ids is checked and reported once.
    if (entry == nullptr || entry->fileName == nullptr || !checked.insert(entry->fileName).second) {
      continue;
    }
    if (!imageExists(entry->fileName)) {
      reportMissing("picture", entry->fileName);
      ++missing;
    }
  }
  for (int id = 0; id <= kHighestEffectId; ++id) {
    const std::string_view file = SoundManager::effectFile(id);
    // An empty name is an id with no effect and is not counted.
    if (!file.empty() && !soundExists(file)) {
      reportMissing("sound", file);
      ++missing;
    }
  }
  for (int track = 0; track < kMusicTracks; ++track) {
    const std::string_view file = SoundManager::trackFile(track);
    if (!file.empty() && !soundExists(file)) {
      reportMissing("music", file);
      ++missing;
    }
  }
  return missing;
}

}  // namespace greenmoot
