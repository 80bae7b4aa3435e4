#pragma once

#include <filesystem>

namespace greenmoot {

// A review picture of every plant type as the game draws it: each type grown by its own
// tree rule at several ages with a sample flower, with withered leaves, highlighted under
// the shears and dead, and every flower skin. Needs the game record; true when written.
bool drawPlantGallery(const std::filesystem::path& file, unsigned seed);

}  // namespace greenmoot
