#pragma once

// The decoders and encoders behind ImageFile, one file per format, and what they share.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "platform/ImageFile.h"

namespace greenmoot::codec {

// Larger pictures are refused as broken rather than allocated.
bool sensibleSize(std::uint32_t width, std::uint32_t height);
inline std::uint32_t packPixel(std::uint32_t r, std::uint32_t g, std::uint32_t b,
                               std::uint32_t a) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}
ImageFile invalid();
// Marks `file` loaded with room for width x height pixels.
void start(ImageFile& file, std::uint32_t width, std::uint32_t height);
// Writes `size` bytes to `path`, removing the file when anything fails.
bool writeBytes(const std::filesystem::path& path, const void* data, std::size_t size);

ImageFile decodePng(const std::uint8_t* data, std::size_t size);
ImageFile decodeJpeg(const std::uint8_t* data, std::size_t size);
ImageFile decodeBmp(const std::uint8_t* data, std::size_t size);

}  // namespace greenmoot::codec
