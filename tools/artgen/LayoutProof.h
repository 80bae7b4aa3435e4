#pragma once

#include <filesystem>
#include <vector>

#include "Registry.h"

namespace greenmoot::artgen {

// Draws every full-screen background found in `folder` with what the game puts on it
// (buttons, trays, slots, pots, hit areas, texts in the game font), so a misplaced tray or
// a text on a busy spot shows at a glance: one PNG per background into `proofFolder`.
// Pictures are read back from `folder`; missing ones are listed under the proof.
bool drawLayoutProofs(const std::vector<Painter>& all, const std::filesystem::path& folder,
                      const std::filesystem::path& proofFolder);

}  // namespace greenmoot::artgen
