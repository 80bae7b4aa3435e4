/*
 * Writes a pixel buffer to a PNG file through libpng's row-by-row writer, dropping opacity. libpng
 * reports errors by long-jumping back into the function. Any failure closes the file and deletes
 * it.
 */
#include "platform/PngFile.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <png.h>

namespace greenmoot {

bool writePngRgb(const std::filesystem::path& path, const std::uint32_t* pixels, int width,
                 int height) {
  if (pixels == nullptr || width <= 0 || height <= 0) {
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  bool ok = png != nullptr && info != nullptr;
  // libpng errors jump back here with a nonzero result, so ok turns false and the cleanup below
  // still runs.
  if (ok && setjmp(png_jmpbuf(png)) != 0) {
    ok = false;
  } else if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      const std::uint32_t* source = pixels + static_cast<std::size_t>(y) * width;
      for (int x = 0; x < width; ++x) {
        // For a 0xAARRGGBB pixel, bits 16..23 are red, 8..15 green and 0..7 blue; the alpha byte
        // is never written.
        row[x * 3 + 0] = static_cast<png_byte>(source[x] >> 16);
        row[x * 3 + 1] = static_cast<png_byte>(source[x] >> 8);
        row[x * 3 + 2] = static_cast<png_byte>(source[x]);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(png != nullptr ? &png : nullptr, info != nullptr ? &info : nullptr);
  // A failed close also counts as failure, since buffered bytes may not have reached the file.
  ok = (std::fclose(file) == 0) && ok;
  if (!ok) {
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace greenmoot
