/*
 * Reads picture files, tells their format from the leading bytes, and holds helpers the PNG, JPEG
 * and BMP codecs share. loadImageFile reads the whole file and hands the bytes to decodeImage,
 * which picks a decoder. Decoders check sizes with sensibleSize, size the pixel buffer with start
 * and fail through invalid(); encoders write through writeBytes.
 */
#include "platform/ImageFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/ImageCodecs.h"

namespace greenmoot {
namespace codec {

constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

bool sensibleSize(std::uint32_t width, std::uint32_t height) {
  // The product is taken in 64 bits: 16384 x 16384 passes both side checks, but its 2^28 pixels
  // exceed the 2^26 limit.
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         std::uint64_t{width} * height <= kMaxPixels;
}

ImageFile invalid() {
  ImageFile file;
  file.status = ImageFileStatus::kInvalid;
  return file;
}

void start(ImageFile& file, std::uint32_t width, std::uint32_t height) {
  file.status = ImageFileStatus::kLoaded;
  file.width = static_cast<int>(width);
  file.height = static_cast<int>(height);
  file.pixels.resize(static_cast<std::size_t>(width) * height);
}

bool writeBytes(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    return false;
  }
  bool ok = std::fwrite(data, 1, size, out) == size;
  // fclose runs even after a short write, and a failed close also counts as failure.
  ok = (std::fclose(out) == 0) && ok;
  if (!ok) {
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace codec

namespace {

bool startsWith(const std::uint8_t* data, std::size_t size, const char* magic, std::size_t length) {
  return size >= length && std::memcmp(data, magic, length) == 0;
}

}  // namespace

using codec::decodeBmp;
using codec::decodeJpeg;
using codec::decodePng;
using codec::invalid;

ImageFile decodeImage(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr) {
    return invalid();
  }
  if (startsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) {
    return decodePng(data, size);
  }
  if (startsWith(data, size, "\xFF\xD8\xFF", 3)) {
    return decodeJpeg(data, size);
  }
  if (startsWith(data, size, "BM", 2)) {
    return decodeBmp(data, size);
  }
  return invalid();
}

ImageFile loadImageFile(const std::filesystem::path& path) {
  ImageFile result;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) {
    // errno is copied at once because later calls may change it; a missing file or a non-folder in
    // the path gives kNotFound, anything else kUnreadable.
    const int error = errno;
    result.status = (error == ENOENT || error == ENOTDIR) ? ImageFileStatus::kNotFound
                                                          : ImageFileStatus::kUnreadable;
    result.errorCode = error;
    return result;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  std::size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
    bytes.insert(bytes.end(), chunk, chunk + count);
  }
  const bool failed = std::ferror(in) != 0;
  const int error = errno;
  std::fclose(in);
  if (failed) {
    result.status = ImageFileStatus::kUnreadable;
    result.errorCode = error;
    return result;
  }
  // An empty file matches no signature and comes back invalid.
  return decodeImage(bytes.data(), bytes.size());
}

}  // namespace greenmoot
