#include "platform/ImageFile.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <jpeglib.h>
#include <png.h>

namespace greenmoot {
namespace {

// Larger pictures are refused as broken rather than allocated.
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

bool sensibleSize(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         std::uint64_t{width} * height <= kMaxPixels;
}

std::uint32_t packPixel(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return (a << 24) | (r << 16) | (g << 8) | b;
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

// --- PNG ------------------------------------------------------------------------------

ImageFile decodePng(const std::uint8_t* data, std::size_t size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, data, size) == 0) {
    return invalid();
  }
  if (!sensibleSize(image.width, image.height)) {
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

// --- JPEG -----------------------------------------------------------------------------

// libjpeg reports fatal errors through a callback that must not return; it jumps back
// to the decoder, which then cleans up.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void jpegFail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr) {}

// Everything that owns memory lives outside the function that calls setjmp, so the jump
// leaves no C++ object in an undefined state.
struct JpegDecodeJob {
  const std::uint8_t* data;
  std::size_t size;
  std::vector<std::uint8_t>* row;
  ImageFile* file;
};

bool runJpegDecode(JpegDecodeJob& job) {
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.output_message = jpegQuiet;
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, job.data, static_cast<unsigned long>(job.size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      !sensibleSize(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  start(*job.file, info.output_width, info.output_height);
  job.row->resize(static_cast<std::size_t>(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    const std::size_t y = info.output_scanline;
    JSAMPROW rows[1] = {job.row->data()};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) {
      break;
    }
    std::uint32_t* target = job.file->pixels.data() + y * info.output_width;
    for (std::size_t x = 0; x < info.output_width; ++x) {
      const std::uint8_t* p = job.row->data() + x * 3;
      target[x] = packPixel(p[0], p[1], p[2], 0xFF);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

ImageFile decodeJpeg(const std::uint8_t* data, std::size_t size) {
  ImageFile file;
  std::vector<std::uint8_t> row;
  JpegDecodeJob job{data, size, &row, &file};
  if (!runJpegDecode(job)) {
    return invalid();
  }
  return file;
}

struct JpegEncodeJob {
  const std::uint32_t* pixels;
  int width;
  int height;
  int quality;
  std::vector<std::uint8_t>* row;
  unsigned char** output;
  unsigned long* outputSize;
};

bool runJpegEncode(JpegEncodeJob& job) {
  jpeg_compress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.output_message = jpegQuiet;
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, job.output, job.outputSize);
  info.image_width = static_cast<JDIMENSION>(job.width);
  info.image_height = static_cast<JDIMENSION>(job.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, job.quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  job.row->resize(static_cast<std::size_t>(job.width) * 3);
  while (info.next_scanline < info.image_height) {
    const std::uint32_t* source =
        job.pixels + static_cast<std::size_t>(info.next_scanline) * job.width;
    for (int x = 0; x < job.width; ++x) {
      std::uint8_t* p = job.row->data() + static_cast<std::size_t>(x) * 3;
      p[0] = static_cast<std::uint8_t>(source[x] >> 16);
      p[1] = static_cast<std::uint8_t>(source[x] >> 8);
      p[2] = static_cast<std::uint8_t>(source[x]);
    }
    JSAMPROW rows[1] = {job.row->data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// --- BMP ------------------------------------------------------------------------------

ImageFile decodeBmp(const std::uint8_t* data, std::size_t size) {
  if (size > static_cast<std::size_t>(INT32_MAX)) {
    return invalid();
  }
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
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
  if (sensibleSize(width, height) && SDL_LockSurface(argb) == 0) {
    start(file, width, height);
    const auto* bytes = static_cast<const std::uint8_t*>(argb->pixels);
    for (std::uint32_t y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + y * argb->pitch);
      std::uint32_t* target = file.pixels.data() + static_cast<std::size_t>(y) * width;
      for (std::uint32_t x = 0; x < width; ++x) {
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

bool startsWith(const std::uint8_t* data, std::size_t size, const char* magic, std::size_t length) {
  return size >= length && std::memcmp(data, magic, length) == 0;
}

// Writes `size` bytes to `path`, removing the file when anything fails.
bool writeBytes(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    return false;
  }
  bool ok = std::fwrite(data, 1, size, out) == size;
  ok = (std::fclose(out) == 0) && ok;
  if (!ok) {
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace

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
  return decodeImage(bytes.data(), bytes.size());
}

bool writePngRgba(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
                  int height) {
  if (pixels == nullptr || width <= 0 || height <= 0) {
    return false;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < bytes.size() / 4; ++i) {
    bytes[i * 4 + 0] = static_cast<std::uint8_t>(pixels[i] >> 16);
    bytes[i * 4 + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
    bytes[i * 4 + 2] = static_cast<std::uint8_t>(pixels[i]);
    bytes[i * 4 + 3] = static_cast<std::uint8_t>(pixels[i] >> 24);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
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
  return writeBytes(path, encoded.data(), size);
}

bool writeJpeg(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
               int height, int quality) {
  if (pixels == nullptr || width <= 0 || height <= 0) {
    return false;
  }
  std::vector<std::uint8_t> row;
  unsigned char* output = nullptr;
  unsigned long outputSize = 0;
  JpegEncodeJob job{pixels, width, height, quality, &row, &output, &outputSize};
  const bool encoded = runJpegEncode(job);
  const bool ok = encoded && output != nullptr && writeBytes(path, output, outputSize);
  std::free(output);
  return ok;
}

bool writeBmp(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
              int height) {
  if (pixels == nullptr || width <= 0 || height <= 0) {
    return false;
  }
  std::vector<std::uint32_t> copy(pixels, pixels + static_cast<std::size_t>(width) * height);
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* rgb =
      argb != nullptr ? SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
  SDL_FreeSurface(argb);
  const bool ok = rgb != nullptr && SDL_SaveBMP(rgb, path.c_str()) == 0;
  SDL_FreeSurface(rgb);
  if (!ok) {
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace greenmoot
