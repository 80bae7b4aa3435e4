#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace greenmoot {

class GameState;
struct PlayerBlock;
struct SettingsBlock;

// The saved blocks as JSON objects keyed by field name; reserved bytes are left out.
nlohmann::json settingsToJson(const SettingsBlock& settings);
nlohmann::json playerToJson(const PlayerBlock& player);

// A save file as {"header": {magic, referenceTime, dataSize}, "settings" or "player": ...},
// or the reason it is not a save file.
struct SaveFileDump {
  bool ok = false;
  nlohmann::json json;
  std::string error;
};
SaveFileDump dumpSaveFile(const std::filesystem::path& path);

// The running game: {"screenId", "clockSeconds", "settings", "player"}.
nlohmann::json liveStateToJson(const GameState& state);

}  // namespace greenmoot
