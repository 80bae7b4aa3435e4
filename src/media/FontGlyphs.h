#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace greenmoot {

// Where one character's glyph lies in the font picture. A table of them ends with a
// record whose code is 0; codes above 127 are written as the signed value of their
// ISO 8859-1 byte (-60 for 0xC4).
struct GlyphRecord {
  std::int32_t code;
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;   // exclusive: width = right - left
  std::int32_t bottom;  // exclusive: height = bottom - top

  friend bool operator==(const GlyphRecord&, const GlyphRecord&) = default;
};
static_assert(sizeof(GlyphRecord) == 20);

inline constexpr int kMaxGlyphRecords = 256;

// The game's only face: "GMfontsmall.png" in the images folder, white glyphs on
// transparent laid along one 1035-pixel strip, 21 pixels high, no extra spacing. The
// picture generator paints it from this same table.
inline constexpr std::string_view kSmallFontName = "GMfontsmall";
inline constexpr int kSmallFontSpacing = 0;
inline constexpr int kSmallFontHeight = 21;

// A character of a face laid out along a strip, and the width of its glyph.
struct GlyphWidth {
  std::int32_t code;  // ISO 8859-1
  std::int32_t width;
};

// The small face's characters in strip order, with their widths.
// clang-format off
inline constexpr GlyphWidth kSmallFontWidths[] = {
    {'A', 14}, {'B', 11}, {'C', 12}, {'D', 12}, {'E', 9},  {'F', 9},  {'G', 13}, {'H', 12},
    {'I', 4},  {'J', 4},  {'K', 12}, {'L', 9},  {'M', 16}, {'N', 13}, {'O', 14}, {'P', 11},
    {'Q', 14}, {'R', 12}, {'S', 10}, {'T', 10}, {'U', 12}, {'V', 14}, {'W', 19}, {'X', 12},
    {'Y', 12}, {'Z', 11}, {'a', 10}, {'b', 11}, {'c', 9},  {'d', 11}, {'e', 10}, {'f', 8},
    {'g', 11}, {'h', 10}, {'i', 4},  {'j', 3},  {'k', 10}, {'l', 4},  {'m', 15}, {'n', 10},
    {'o', 10}, {'p', 11}, {'q', 11}, {'r', 7},  {'s', 8},  {'t', 7},  {'u', 10}, {'v', 10},
    {'w', 15}, {'x', 10}, {'y', 10}, {'z', 9},  {' ', 6},  {'0', 11}, {'1', 7},  {'2', 10},
    {'3', 10}, {'4', 11}, {'5', 10}, {'6', 10}, {'7', 10}, {'8', 10}, {'9', 10}, {'$', 9},
    {'!', 5},  {'"', 8},  {',', 5},  {'.', 5},  {'?', 8},  {'/', 11}, {'`', 6},  {':', 5},
    {'-', 8},
    {0xC4, 14},  // A diaeresis
    {0xE4, 10},  // a diaeresis
    {0xD6, 14},  // O diaeresis
    {0xF6, 10},  // o diaeresis
    {0xDC, 12},  // U diaeresis
    {0xFC, 10},  // u diaeresis
    {0xDF, 11},  // sharp s
    {'\'', 4},
    {0xC9, 9},   // E acute
    {0xE9, 10},  // e acute
    {0xCD, 4},   // I acute
    {0xED, 4},   // i acute
    {0xD3, 14},  // O acute
    {0xF3, 10},  // o acute
    {0xFA, 10},  // u acute
    {0xF1, 10},  // n tilde
    {0xBF, 8},   // inverted question mark
    {0xA1, 5},   // inverted exclamation mark
    {0xE0, 10},  // a grave
    {0xC0, 14},  // A grave
    {0xE2, 10},  // a circumflex
    {0xC2, 14},  // A circumflex
    {0xE8, 10},  // e grave
    {0xEA, 10},  // e circumflex
    {0xCA, 9},   // E circumflex
    {0xEE, 4},   // i circumflex
    {0xCE, 4},   // I circumflex
    {0xF4, 10},  // o circumflex
    {0xFB, 10},  // u circumflex
    {0xF9, 10},  // u grave
    {0xE7, 9},   // c cedilla
    {0xAB, 11},  // left guillemet
    {0xBB, 11},  // right guillemet
};
// clang-format on
inline constexpr std::size_t kSmallFontGlyphCount = std::size(kSmallFontWidths);
static_assert(kSmallFontGlyphCount == 106);

// The glyphs laid end to end from x 0, then the closing zero record.
constexpr std::array<GlyphRecord, kSmallFontGlyphCount + 1> makeSmallFontTable() {
  std::array<GlyphRecord, kSmallFontGlyphCount + 1> table{};
  std::int32_t x = 0;
  for (std::size_t i = 0; i < kSmallFontGlyphCount; ++i) {
    const GlyphWidth& glyph = kSmallFontWidths[i];
    const std::int32_t code = glyph.code > 127 ? glyph.code - 256 : glyph.code;  // signed byte
    table[i] = GlyphRecord{code, x, 0, x + glyph.width, kSmallFontHeight};
    x += glyph.width;
  }
  table[kSmallFontGlyphCount] = GlyphRecord{0, 0, 0, 0, 0};
  return table;
}

inline constexpr auto kSmallFontTable = makeSmallFontTable();
static_assert(kSmallFontTable[kSmallFontGlyphCount - 1].right == 1035);

// The small face's glyph table as compiled into the game, closing record included.
constexpr std::span<const GlyphRecord> smallFontGlyphs() { return kSmallFontTable; }

// A table as the loader keeps it: records up to the closing one (at most 256), the strip
// cut at glyph boundaries into rows that fit `pictureWidth`, each row starting at x 0 and
// lineHeight + 1 below the one before, and codes turned into bytes 0..255.
inline std::vector<GlyphRecord> foldGlyphStrip(std::span<const GlyphRecord> table,
                                               int pictureWidth) {
  std::vector<GlyphRecord> glyphs;
  const std::int32_t lineHeight = table.empty() ? 0 : table.front().bottom - table.front().top;
  const std::int32_t rowStep = lineHeight + 1;
  std::int32_t shiftX = 0;
  std::int32_t shiftY = 0;
  for (const GlyphRecord& source : table) {
    if (source.code == 0 || glyphs.size() == kMaxGlyphRecords) {
      break;
    }
    GlyphRecord glyph = source;
    glyph.left -= shiftX;
    glyph.right -= shiftX;
    glyph.top += shiftY;
    glyph.bottom += shiftY;
    if (glyph.right > pictureWidth) {
      shiftX += glyph.left;
      shiftY += rowStep;
      glyph.right -= glyph.left;
      glyph.left = 0;
      glyph.top += rowStep;
      glyph.bottom += rowStep;
    }
    if (glyph.code < 0) {
      glyph.code &= 0xFF;
    }
    glyphs.push_back(glyph);
  }
  return glyphs;
}

}  // namespace greenmoot
