/*
 * Writes and reads the save file format: a 12-byte header of four magic bytes, then the reference
 * time and the block size as little-endian 32-bit words, followed by the raw block. encodeSaveFile
 * builds the whole file in memory. readSaveFile checks the file's parts in order and returns the
 * first failure as a SaveFileError, which describe turns into text.
 */
#include "state/SaveFile.h"

#include <algorithm>
#include <fstream>

namespace greenmoot {
namespace {

constexpr char kMagic[4] = {'v', 'r', 'k', 'g'};

void putUint32(std::uint8_t* out, std::uint32_t value) {
  // Byte i holds bits 8i..8i+7, so 0x12345678 is stored as 78 56 34 12 whatever the host byte
  // order.
  for (int i = 0; i < 4; ++i) {
    out[i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

std::uint32_t getUint32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

std::vector<std::uint8_t> encodeSaveFile(std::int64_t referenceTime,
                                         std::span<const std::uint8_t> block) {
  std::vector<std::uint8_t> bytes(kSaveHeaderSize + block.size());
  std::copy(std::begin(kMagic), std::end(kMagic), bytes.begin());
  // Only the low 32 bits of the 64-bit reference time are kept.
  putUint32(&bytes[4], static_cast<std::uint32_t>(referenceTime));
  putUint32(&bytes[8], static_cast<std::uint32_t>(block.size()));
  std::copy(block.begin(), block.end(), bytes.begin() + kSaveHeaderSize);
  return bytes;
}

std::variant<SaveFileContents, SaveFileError> readSaveFile(
    const std::filesystem::path& path, std::span<const std::size_t> acceptedSizes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return SaveFileError::Missing;
  }
  std::uint8_t header[kSaveHeaderSize];
  if (!file.read(reinterpret_cast<char*>(header), kSaveHeaderSize)) {
    return SaveFileError::Short;
  }
  if (!std::equal(std::begin(kMagic), std::end(kMagic), header)) {
    return SaveFileError::WrongMagic;
  }
  SaveFileContents contents;
  // The unsigned value widens into the 64-bit field, so it never reads back as negative.
  contents.header.referenceTime = getUint32(header + 4);
  contents.header.dataSize = getUint32(header + 8);
  // The size is checked against the accepted list before the resize, so a header can only cause a
  // buffer of one of those lengths to be allocated.
  if (std::find(acceptedSizes.begin(), acceptedSizes.end(), contents.header.dataSize) ==
      acceptedSizes.end()) {
    return SaveFileError::WrongSize;
  }
  contents.data.resize(contents.header.dataSize);
  // A file shorter than its header claims fails here as Short; bytes after the block are not read.
  if (!file.read(reinterpret_cast<char*>(contents.data.data()),
                 static_cast<std::streamsize>(contents.data.size()))) {
    return SaveFileError::Short;
  }
  return contents;
}

std::string describe(SaveFileError error) {
  switch (error) {
    case SaveFileError::Missing: return "the file cannot be opened";
    case SaveFileError::Short: return "the file ends early";
    case SaveFileError::WrongMagic: return "the file does not begin with \"vrkg\"";
    case SaveFileError::WrongSize:
      return "the data size in the header is not that of a settings or player block";
  }
  return "unknown error";
}

}  // namespace greenmoot
