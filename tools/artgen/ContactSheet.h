#pragma once

#include <filesystem>
#include <vector>

#include "Registry.h"

namespace greenmoot::artgen {

// Draws every painted picture (read back from `folder`, so what is checked is what was
// written) into review sheets with frame borders and names: FILE, FILE-2, ...
bool drawContactSheets(const std::vector<Painter>& all, const std::filesystem::path& folder,
                       const std::filesystem::path& file);

}  // namespace greenmoot::artgen
