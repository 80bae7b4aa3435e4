/*
 * Decodes BMP data through SDL into ImageFile form, and writes ARGB pixels out as 24-bit BMP
 * files. Decoding vets the header first, then lets SDL load the picture, converts it to ARGB8888
 * and copies it row by row.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <SDL.h>

#include "platform/ImageCodecs.h"

namespace greenmoot {
namespace codec {
namespace {

// Reads `count` bytes as little-endian: the bytes 0x34, 0x12 with count 2 give 0x1234.
std::uint32_t readLe(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = value << 8 | bytes[i];
  }
  return value;
}

// The loader allocates the whole picture from the header before it reads a pixel, so a
// few bytes could ask for gigabytes: the header's size must be sensible and the file must
// hold the pixels it declares (an RLE picture at most 128 pixels a byte, its best packing).
bool plausibleHeader(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kFileHeader = 14;
  // 14 bytes of file header plus the 12-byte oldest info header are the least any BMP can have.
  if (size < kFileHeader + 12) {
    return false;
  }
  const std::uint8_t* info = data + kFileHeader;
  const std::uint32_t infoSize = readLe(info, 4);
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = 0;
  if (infoSize == 12) {  // the oldest header: 16-bit sizes
    width = readLe(info + 4, 2);
    height = readLe(info + 6, 2);
    bits = readLe(info + 10, 2);
  } else if (infoSize >= 40 && size >= kFileHeader + 40) {
    width = static_cast<std::int32_t>(readLe(info + 4, 4));
    height = static_cast<std::int32_t>(readLe(info + 8, 4));  // negative: rows top down
    bits = readLe(info + 14, 2);
    compression = readLe(info + 16, 4);
  } else {
    return false;
  }
  // The values are 64 bits wide, so negating -2^31 cannot overflow, and the INT32_MAX test then
  // refuses the result.
  width = width < 0 ? -width : width;
  height = height < 0 ? -height : height;
  if (width > INT32_MAX || height > INT32_MAX ||
      !sensibleSize(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height))) {
    return false;
  }
  const auto pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  const bool packed = compression == 1 || compression == 2;  // RLE8, RLE4
  if (packed) {
    // At 128 pixels a byte, a 1000-byte file may declare at most 128000 pixels.
    return pixels <= std::uint64_t{128} * size;
  }
  // Rows are padded to whole 4-byte words: 3 pixels at 24 bits give (72 + 31) / 32 * 4 = 12 bytes.
  // A depth of 0 is counted as 1, so a row never needs zero bytes.
  const std::uint64_t stride =
      (static_cast<std::uint64_t>(width) * std::max(bits, 1u) + 31) / 32 * 4;
  return stride * static_cast<std::uint64_t>(height) <= size;
}

}  // namespace

ImageFile decodeBmp(const std::uint8_t* data, std::size_t size) {
  // SDL's memory stream takes an int length, which is why larger data is refused.
  if (size > static_cast<std::size_t>(INT32_MAX) || !plausibleHeader(data, size)) {
    return invalid();
  }
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 makes SDL close the stream itself.
  SDL_Surface* loaded = stream != nullptr ? SDL_LoadBMP_RW(stream, 1) : nullptr;
  if (loaded == nullptr) {
    return invalid();
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (argb == nullptr) {
    return invalid();
  }
  ImageFile file;
  const auto width = static_cast<std::uint32_t>(argb->w);
  const auto height = static_cast<std::uint32_t>(argb->h);
  // The size of the converted surface is checked again, and its pixels are locked before they are
  // read.
  if (sensibleSize(width, height) && SDL_LockSurface(argb) == 0) {
    start(file, width, height);
    const auto* bytes = static_cast<const std::uint8_t*>(argb->pixels);
    for (std::uint32_t y = 0; y < height; ++y) {
      // Rows are stepped by pitch, which may be more than width * 4.
      const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + y * argb->pitch);
      std::uint32_t* target = file.pixels.data() + static_cast<std::size_t>(y) * width;
      for (std::uint32_t x = 0; x < width; ++x) {
        // Whatever opacity the BMP holds is discarded, so every pixel comes out fully opaque.
        target[x] = row[x] | 0xFF000000u;
      }
    }
    SDL_UnlockSurface(argb);
  } else {
    file = invalid();
  }
  SDL_FreeSurface(argb);
  return file;
}

}  // namespace codec

bool writeBmp(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
              int height) {
  if (pixels == nullptr || width <= 0 || height <= 0) {
    return false;
  }
  // The caller's const pixels are copied because SDL wraps a surface around writable memory. The
  // copy outlives the argb surface.
  std::vector<std::uint32_t> copy(pixels, pixels + static_cast<std::size_t>(width) * height);
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* rgb =
      argb != nullptr ? SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
  SDL_FreeSurface(argb);
  const bool ok = rgb != nullptr && SDL_SaveBMP(rgb, path.c_str()) == 0;
  SDL_FreeSurface(rgb);
  if (!ok) {
    // A failed save may leave a partial file behind, so that file is removed.
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace greenmoot
