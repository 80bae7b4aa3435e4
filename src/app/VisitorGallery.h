#pragma once

#include <filesystem>

namespace greenmoot {

// Draws every visitor body in each facing through its walk cycle, every pose and the hop,
// and every head style in each turn, for men and women, into one PNG for review. False when
// the file cannot be written.
bool drawVisitorGallery(const std::filesystem::path& file);

}  // namespace greenmoot
