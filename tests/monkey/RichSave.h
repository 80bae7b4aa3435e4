#pragma once

#include <filesystem>

namespace greenmoot::monkey {

// Writes player 1 of a game well under way into `dataFolder`: every pot planted and grown,
// flowering and some for sale, tools upgraded, nursery items and chemicals bought, seed
// boxes full, half the bugs collected, two magic plants found and every screen's welcome
// already seen.
void writeRichSave(const std::filesystem::path& dataFolder);

}  // namespace greenmoot::monkey
