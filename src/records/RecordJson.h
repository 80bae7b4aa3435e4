#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace greenmoot {

struct PlayerBlock;
struct SeedRecord;
struct SettingsBlock;

// The saved blocks as JSON objects keyed by field name, expanded from the records' field
// lists; reserved bytes are left out.
nlohmann::json settingsToJson(const SettingsBlock& settings);
nlohmann::json playerToJson(const PlayerBlock& player);
nlohmann::json seedToJson(const SeedRecord& seed);

// The game's texts are 8-bit Latin-1; JSON wants UTF-8.
std::string utf8FromLatin1(std::string_view text);

}  // namespace greenmoot
