#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace greenmoot {

inline constexpr std::size_t kSaveHeaderSize = 12;  // "vrkg", reference time, data size

// The header that starts every save file.
struct SaveHeader {
  std::int64_t referenceTime = 0;  // the game clock's reference, calendar seconds
  std::uint32_t dataSize = 0;      // bytes of the block that follows
};

struct SaveFileContents {
  SaveHeader header;
  std::vector<std::uint8_t> data;
};

enum class SaveFileError { Missing, Short, WrongMagic, WrongSize };

// The complete file for a block: header, then the block byte for byte. The reference time
// is stored as an unsigned 32-bit number, which carries calendar seconds up to 2106.
std::vector<std::uint8_t> encodeSaveFile(std::int64_t referenceTime,
                                         std::span<const std::uint8_t> block);

// Reads a save file whose block is one of `acceptedSizes` bytes long.
std::variant<SaveFileContents, SaveFileError> readSaveFile(
    const std::filesystem::path& path, std::span<const std::size_t> acceptedSizes);

std::string describe(SaveFileError error);

}  // namespace greenmoot
