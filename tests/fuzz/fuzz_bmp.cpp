// The BMP decoder, directly and through the picture loader that tells formats apart.
#include <cstddef>
#include <cstdint>

#include "platform/ImageCodecs.h"
#include "platform/ImageFile.h"

using namespace greenmoot;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ImageFile image = codec::decodeBmp(data, size);
  if (image.status == ImageFileStatus::kLoaded &&
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    __builtin_trap();  // a picture must hold exactly its pixels
  }
  decodeImage(data, size);
  return 0;
}
