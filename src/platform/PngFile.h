#pragma once

#include <cstdint>
#include <filesystem>

namespace greenmoot {

// Writes 0xAARRGGBB pixels as an 8-bit RGB PNG (opacity dropped). False on any failure;
// a partly written file is removed.
bool writePngRgb(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
                 int height);

}  // namespace greenmoot
