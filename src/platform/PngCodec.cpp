#include <cstdint>
#include <vector>

#include <png.h>

#include "platform/ImageCodecs.h"

namespace greenmoot {
namespace codec {
namespace {

// Deflate packs at most 1032 bytes into one and a 1-bit picture holds 8 pixels a byte: a
// header declaring more pixels than that from its file is damaged, and is refused before
// the whole picture's memory is taken for it.
constexpr std::uint64_t kMaxPixelsPerByte = 8 * 1032;

}  // namespace

ImageFile decodePng(const std::uint8_t* data, std::size_t size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, data, size) == 0) {
    return invalid();
  }
  if (!sensibleSize(image.width, image.height) ||
      std::uint64_t{image.width} * image.height > kMaxPixelsPerByte * std::uint64_t{size}) {
    png_image_free(&image);
    return invalid();
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return invalid();
  }
  ImageFile file;
  start(file, image.width, image.height);
  for (std::size_t i = 0; i < file.pixels.size(); ++i) {
    const std::uint8_t* p = &bytes[i * 4];
    file.pixels[i] = packPixel(p[0], p[1], p[2], p[3]);
  }
  return file;
}

}  // namespace codec

namespace {

// Encodes 0xAARRGGBB pixels as 8-bit RGBA (with opacity) or RGB and writes the file.
bool writePng(const std::filesystem::path& path, const std::uint32_t* pixels, int width, int height,
              bool withAlpha) {
  if (pixels == nullptr || width <= 0 || height <= 0) {
    return false;
  }
  const std::size_t channels = withAlpha ? 4 : 3;
  const std::size_t count = static_cast<std::size_t>(width) * height;
  std::vector<std::uint8_t> bytes(count * channels);
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t* out = &bytes[i * channels];
    out[0] = static_cast<std::uint8_t>(pixels[i] >> 16);
    out[1] = static_cast<std::uint8_t>(pixels[i] >> 8);
    out[2] = static_cast<std::uint8_t>(pixels[i]);
    if (withAlpha) {
      out[3] = static_cast<std::uint8_t>(pixels[i] >> 24);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (png_image_write_get_memory_size(image, size, 0, bytes.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return false;
  }
  std::vector<std::uint8_t> encoded(size);
  if (png_image_write_to_memory(&image, encoded.data(), &size, 0, bytes.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return false;
  }
  return codec::writeBytes(path, encoded.data(), size);
}

}  // namespace

bool writePngRgba(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
                  int height) {
  return writePng(path, pixels, width, height, true);
}

bool writePngRgb(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
                 int height) {
  return writePng(path, pixels, width, height, false);
}

}  // namespace greenmoot
