#pragma once

#include <nlohmann/json.hpp>

namespace greenmoot {

struct PlayerBlock;
struct SettingsBlock;

// The saved blocks as JSON objects keyed by field name, expanded from the records' field
// lists; reserved bytes are left out.
nlohmann::json settingsToJson(const SettingsBlock& settings);
nlohmann::json playerToJson(const PlayerBlock& player);

}  // namespace greenmoot
