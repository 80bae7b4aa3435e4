/*
 * Blends 32-bit pixels from a source span onto a destination span, using each source pixel's own
 * opacity, one global opacity, or both, and always writing the result as opaque. gatherSpan fills
 * a span from a column index table. blendSpan splits the work into AVX2 blocks of eight pixels
 * when the processor has AVX2, then SSE2 blocks of four, then single pixels. Every path does the
 * same rounded division by 255.
 */
#include "media/Blend.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace greenmoot {
namespace {

#if defined(__SSE2__)
// Eight 16-bit values x / 255, rounded (x up to 255 x 255): with t = x + 128,
// (t x 257) >> 16 equals the (t + (t >> 8)) >> 8 of blendPixel.
inline __m128i divideBy255(__m128i x) {
  // Needs x + 128 to fit in 16 bits; the largest input, 255 × 255 = 65025, gives 65153 × 257 >> 16
  // = 255.
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Two pixels as 16-bit channels: source over dest with per-channel opacity `alpha`.
inline __m128i mix(__m128i source, __m128i dest, __m128i alpha) {
  const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  // source × alpha + dest × (255 − alpha) is at most 255 × 255, so it fits in a 16-bit lane before
  // the division.
  return divideBy255(_mm_add_epi16(_mm_mullo_epi16(source, alpha), _mm_mullo_epi16(dest, inverse)));
}

// Each pixel's opacity channel copied into its four channels.
inline __m128i spreadAlpha(__m128i pixels) {
  // Selector 0xFF picks word 3 of each pixel, which is the top byte of each unpacked pixel.
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xFF), 0xFF);
}

// The same eight pixels at a time where the processor has AVX2; each 128-bit half works
// exactly like the code above.
#define GREENMOOT_AVX2 __attribute__((target("avx2")))

GREENMOOT_AVX2 inline __m256i divideBy255Wide(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

GREENMOOT_AVX2 inline __m256i mixWide(__m256i source, __m256i dest, __m256i alpha) {
  const __m256i inverse = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
  return divideBy255Wide(
      _mm256_add_epi16(_mm256_mullo_epi16(source, alpha), _mm256_mullo_epi16(dest, inverse)));
}

GREENMOOT_AVX2 inline __m256i spreadAlphaWide(__m256i pixels) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, 0xFF), 0xFF);
}

// Blends whole blocks of eight and returns how many pixels it did.
GREENMOOT_AVX2 int blendBlocksWide(std::uint32_t* dest, const std::uint32_t* source, int count,
                                   bool ownAlpha, std::uint32_t opacity) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i global = _mm256_set1_epi16(static_cast<short>(opacity));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
    __m256i* target = reinterpret_cast<__m256i*>(dest + i);
    if (ownAlpha) {
      const __m256i alphas = _mm256_srli_epi32(s, 24);
      // movemask is -1 only when all 32 bytes match, so a block with any visible pixel falls
      // through to the blend.
      if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, zero)) == -1) {
        continue;
      }
      // A fully opaque block is copied as is only without a global fade; below 255 even opaque
      // pixels must be blended.
      if (opacity >= 255 &&
          _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, _mm256_set1_epi32(255))) == -1) {
        _mm256_storeu_si256(target, s);
        continue;
      }
    }
    const __m256i d = _mm256_loadu_si256(target);
    // Unpacking works inside each 128-bit lane, which is why each half matches the four-pixel
    // path.
    const __m256i sLow = _mm256_unpacklo_epi8(s, zero);
    const __m256i sHigh = _mm256_unpackhi_epi8(s, zero);
    __m256i aLow = global;
    __m256i aHigh = global;
    if (ownAlpha) {
      aLow = spreadAlphaWide(sLow);
      aHigh = spreadAlphaWide(sHigh);
      if (opacity < 255) {
        // The two opacities are combined as (pixel alpha × global) / 255.
        aLow = divideBy255Wide(_mm256_mullo_epi16(aLow, global));
        aHigh = divideBy255Wide(_mm256_mullo_epi16(aHigh, global));
      }
    }
    const __m256i low = mixWide(sLow, _mm256_unpacklo_epi8(d, zero), aLow);
    const __m256i high = mixWide(sHigh, _mm256_unpackhi_epi8(d, zero), aHigh);
    // The alpha byte is forced to 255 whatever the blend gave.
    _mm256_storeu_si256(target, _mm256_or_si256(_mm256_packus_epi16(low, high), opaque));
  }
  return i;
}

bool hasAvx2() {
  // The CPU is asked once, and the answer is kept for all later calls.
  static const bool available = __builtin_cpu_supports("avx2") != 0;
  return available;
}
#endif

}  // namespace

// Each column index must be a valid index into source; the loop copies four pixels at a time and
// then the rest one by one.
void gatherSpan(std::uint32_t* dest, const std::uint32_t* source, const int* columns, int count) {
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    dest[i] = source[columns[i]];
    dest[i + 1] = source[columns[i + 1]];
    dest[i + 2] = source[columns[i + 2]];
    dest[i + 3] = source[columns[i + 3]];
  }
  for (; i < count; ++i) {
    dest[i] = source[columns[i]];
  }
}

void blendSpan(std::uint32_t* dest, const std::uint32_t* source, int count, bool ownAlpha,
               std::uint32_t opacity) {
  if (opacity == 0) {
    return;
  }
  int i = 0;
  // With no per-pixel opacity and full global opacity the blend is just a copy with alpha set
  // opaque.
  if (!ownAlpha && opacity >= 255) {
    for (; i < count; ++i) {
      dest[i] = source[i] | 0xFF000000u;
    }
    return;
  }
#if defined(__SSE2__)
  if (hasAvx2()) {
    // The SSE2 loop and the per-pixel loop pick up at i, where the wide path stopped; with AVX2
    // and 13 pixels, 8 go wide, 4 go through SSE2 and 1 through the per-pixel loop.
    i = blendBlocksWide(dest, source, count, ownAlpha, opacity);
  }
  // Four pixels at a time; blocks that are wholly transparent or wholly opaque are
  // skipped or copied.
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  // Only used while opacity is below 255: full opacity with ownAlpha skips the multiply, and full
  // opacity without it returned above.
  const __m128i global = _mm_set1_epi16(static_cast<short>(opacity));
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    __m128i* target = reinterpret_cast<__m128i*>(dest + i);
    if (ownAlpha) {
      const __m128i alphas = _mm_srli_epi32(s, 24);
      // A wholly transparent block leaves the destination untouched, its alpha included.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) {
        continue;
      }
      if (opacity >= 255 &&
          _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(255))) == 0xFFFF) {
        _mm_storeu_si128(target, s);
        continue;
      }
    }
    const __m128i d = _mm_loadu_si128(target);
    const __m128i sLow = _mm_unpacklo_epi8(s, zero);
    const __m128i sHigh = _mm_unpackhi_epi8(s, zero);
    __m128i aLow = global;
    __m128i aHigh = global;
    if (ownAlpha) {
      aLow = spreadAlpha(sLow);
      aHigh = spreadAlpha(sHigh);
      if (opacity < 255) {
        aLow = divideBy255(_mm_mullo_epi16(aLow, global));
        aHigh = divideBy255(_mm_mullo_epi16(aHigh, global));
      }
    }
    const __m128i low = mix(sLow, _mm_unpacklo_epi8(d, zero), aLow);
    const __m128i high = mix(sHigh, _mm_unpackhi_epi8(d, zero), aHigh);
    _mm_storeu_si128(target, _mm_or_si128(_mm_packus_epi16(low, high), opaque));
  }
#endif
  for (; i < count; ++i) {
    // Pixels whose combined opacity comes to zero are skipped and left as they were.
    const std::uint32_t alpha = ownAlpha ? scaleByte(source[i] >> 24, opacity) : opacity;
    if (alpha != 0) {
      dest[i] = blendPixel(dest[i], source[i], alpha);
    }
  }
}

}  // namespace greenmoot
