#include <cstdint>
#include <cstdio>
#include <vector>

#include <SDL.h>

#include "platform/ImageCodecs.h"

namespace greenmoot {
namespace codec {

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

}  // namespace codec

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
