#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace greenmoot {

// Why a picture file did or did not load.
enum class ImageFileStatus {
  kLoaded,
  kNotFound,    // no such file
  kInvalid,     // the file is there but is no PNG, JPEG or BMP we can decode
  kUnreadable,  // the file is there but cannot be read (see errorCode)
};

// A decoded picture: 0xAARRGGBB pixels, row by row. PNG keeps its opacity; JPEG and BMP
// come out opaque (opacity byte 0xFF).
struct ImageFile {
  ImageFileStatus status = ImageFileStatus::kNotFound;
  int errorCode = 0;  // the system's error number when unreadable
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Reads and decodes a PNG, JPEG or BMP file; the format is told by the file's first bytes,
// not by its name.
ImageFile loadImageFile(const std::filesystem::path& path);
ImageFile decodeImage(const std::uint8_t* data, std::size_t size);

// Encoders for 0xAARRGGBB pixels (pictures the game or its tools write). False on any
// failure; a partly written file is removed.
bool writePngRgba(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
                  int height);
// The same without opacity (8-bit RGB), for screenshots and snapshots of the display.
bool writePngRgb(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
                 int height);
bool writeJpeg(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
               int height, int quality);
bool writeBmp(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
              int height);

}  // namespace greenmoot
