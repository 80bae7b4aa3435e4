#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace greenmoot {

// Replaces `path` with `bytes` so that the file on disk is always either the complete old
// or the complete new content, even when the program dies or the disk fills up midway:
// the bytes go to "<path>.tmp" in the same folder, are flushed to the disk, and the
// temporary file is then renamed over the old one. False when anything failed; the old
// file is then untouched and the temporary file removed.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace greenmoot
