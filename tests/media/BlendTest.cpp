#include <cstdint>
#include <cstdlib>
#include <vector>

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

TEST(BlendTest, ScaleByteRoundsTheProduct) {
  for (std::uint32_t a = 0; a <= 255; ++a) {
    for (std::uint32_t b = 0; b <= 255; ++b) {
      ASSERT_EQ(scaleByte(a, b), (a * b + 127) / 255) << a << " x " << b;
    }
  }
}

// The span blend (four or eight pixels at a time where the processor allows) gives the
// same pixels as blending one by one, for every opacity and run length.
TEST(BlendTest, SpansMatchSinglePixels) {
  constexpr int kLength = 45;  // blocks of eight and four and a remainder
  std::vector<std::uint32_t> source(kLength);
  std::vector<std::uint32_t> start(kLength);
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  for (int i = 0; i < kLength; ++i) {
    const std::uint32_t alpha = i < 8 ? 0u : i < 16 ? 255u : next() & 0xFF;  // whole blocks too
    source[static_cast<std::size_t>(i)] = (alpha << 24) | (next() & 0xFFFFFF);
    start[static_cast<std::size_t>(i)] = 0xFF000000u | (next() & 0xFFFFFF);
  }
  int failures = 0;
  for (const bool ownAlpha : {false, true}) {
    for (std::uint32_t opacity = 0; opacity <= 255; ++opacity) {
      for (int length : {0, 1, 3, 4, 7, 8, 9, 17, kLength}) {
        std::vector<std::uint32_t> dest = start;
        blendSpan(dest.data(), source.data(), length, ownAlpha, opacity);
        for (int i = 0; i < kLength; ++i) {
          const auto at = static_cast<std::size_t>(i);
          std::uint32_t expected = start[at];
          const std::uint32_t alpha = ownAlpha ? scaleByte(source[at] >> 24, opacity) : opacity;
          if (i < length && alpha != 0) {
            expected = blendPixel(start[at], source[at], alpha);
          }
          if (dest[at] != expected && ++failures <= 5) {
            ADD_FAILURE() << "own alpha " << ownAlpha << " opacity " << opacity << " length "
                          << length << " pixel " << i << std::hex << " got " << dest[at]
                          << " expected " << expected;
          }
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(BlendTest, GatherPicksTheMappedPixels) {
  std::vector<std::uint32_t> source(40);
  for (std::size_t i = 0; i < source.size(); ++i) {
    source[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 3);
  }
  for (const int length : {0, 5, 8, 19}) {
    std::vector<int> columns(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
      columns[static_cast<std::size_t>(i)] = (i * 7) % 40;
    }
    std::vector<std::uint32_t> picked(static_cast<std::size_t>(length) + 1, 0u);
    gatherSpan(picked.data(), source.data(), columns.data(), length);
    for (int i = 0; i < length; ++i) {
      EXPECT_EQ(picked[static_cast<std::size_t>(i)],
                source[static_cast<std::size_t>((i * 7) % 40)]);
    }
    EXPECT_EQ(picked.back(), 0u);  // nothing past the end
  }
}

}  // namespace
}  // namespace greenmoot
