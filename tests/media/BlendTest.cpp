#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "media/Blend.h"

namespace greenmoot {
namespace {

std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

// Every opacity against every source and a spread of destinations, each channel with its
// own values, must come within one step of the exact mix; the ends must be exact.
TEST(BlendTest, StaysWithinOneOfTheExactMix) {
  int failures = 0;
  for (std::uint32_t alpha = 0; alpha <= 255; ++alpha) {
    for (std::uint32_t source = 0; source <= 255; ++source) {
      for (std::uint32_t dest = 0; dest <= 255; dest += 3) {
        // Red mixes (source, dest), green (dest, source), blue (255 - source, dest).
        const std::uint32_t src[3] = {source, dest, 255 - source};
        const std::uint32_t dst[3] = {dest, source, dest};
        const std::uint32_t result = blendPixel((dst[0] << 16) | (dst[1] << 8) | dst[2],
                                                (src[0] << 16) | (src[1] << 8) | src[2], alpha);
        bool ok = (result >> 24) == 0xFFu;
        for (int c = 0; c < 3; ++c) {
          const double exact = (src[c] * alpha + dst[c] * (255.0 - alpha)) / 255.0;
          const double got = channel(result, 16 - 8 * c);
          ok = ok && std::abs(got - exact) <= 1.0;
          if (alpha == 0) {
            ok = ok && got == dst[c];
          } else if (alpha == 255) {
            ok = ok && got == src[c];
          }
        }
        if (!ok && ++failures <= 5) {
          ADD_FAILURE() << "alpha " << alpha << " source " << source << " dest " << dest << " gave "
                        << std::hex << result;
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace greenmoot
