#pragma once

namespace greenmoot {

struct PlantRecord;
struct PlayerBlock;
struct SettingsBlock;

// A save file is read byte for byte, so a damaged or hand-edited one may hold any value.
// These bring every field the game computes with back into the range the game itself
// writes, so nothing after the load has to trust the file: out-of-range numbers are
// clamped, unknown states and kinds fall back to harmless ones, and a pot's sections are
// made a proper tree again (each section reached from the root at most once).
void repairSettings(SettingsBlock& settings);
void repairPlayer(PlayerBlock& player);
void repairPot(PlantRecord& pot);

}  // namespace greenmoot
