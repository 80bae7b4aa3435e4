#pragma once

#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace greenmoot {

class GameState;
class Clock;

// The live game as JSON, for tests, bug reports and curious players.
nlohmann::json dumpLiveState(const GameState& state, const Clock& clock, std::uint64_t frame);
bool writeJsonFile(const std::filesystem::path& path, const nlohmann::json& value);

}  // namespace greenmoot
