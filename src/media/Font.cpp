#include "media/Font.h"

#include <algorithm>
#include <string>
#include <utility>

namespace greenmoot {
namespace {

// How the table writes an ISO 8859-1 character above 127: the signed value of its byte.
constexpr std::int32_t latin1(int code) { return code - 256; }

struct GlyphWidth {
  std::int32_t code;
  std::int32_t width;
};

// The small face's characters in strip order, with their widths.
// clang-format off
constexpr GlyphWidth kSmallFontWidths[] = {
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
    {latin1(0xC4), 14},  // A diaeresis
    {latin1(0xE4), 10},  // a diaeresis
    {latin1(0xD6), 14},  // O diaeresis
    {latin1(0xF6), 10},  // o diaeresis
    {latin1(0xDC), 12},  // U diaeresis
    {latin1(0xFC), 10},  // u diaeresis
    {latin1(0xDF), 11},  // sharp s
    {'\'', 4},
    {latin1(0xC9), 9},   // E acute
    {latin1(0xE9), 10},  // e acute
    {latin1(0xCD), 4},   // I acute
    {latin1(0xED), 4},   // i acute
    {latin1(0xD3), 14},  // O acute
    {latin1(0xF3), 10},  // o acute
    {latin1(0xFA), 10},  // u acute
    {latin1(0xF1), 10},  // n tilde
    {latin1(0xBF), 8},   // inverted question mark
    {latin1(0xA1), 5},   // inverted exclamation mark
    {latin1(0xE0), 10},  // a grave
    {latin1(0xC0), 14},  // A grave
    {latin1(0xE2), 10},  // a circumflex
    {latin1(0xC2), 14},  // A circumflex
    {latin1(0xE8), 10},  // e grave
    {latin1(0xEA), 10},  // e circumflex
    {latin1(0xCA), 9},   // E circumflex
    {latin1(0xEE), 4},   // i circumflex
    {latin1(0xCE), 4},   // I circumflex
    {latin1(0xF4), 10},  // o circumflex
    {latin1(0xFB), 10},  // u circumflex
    {latin1(0xF9), 10},  // u grave
    {latin1(0xE7), 9},   // c cedilla
    {latin1(0xAB), 11},  // left guillemet
    {latin1(0xBB), 11},  // right guillemet
};
// clang-format on
constexpr std::size_t kSmallFontGlyphCount = std::size(kSmallFontWidths);
static_assert(kSmallFontGlyphCount == 106);

constexpr int kSmallFontHeight = 21;

// The glyphs laid end to end from x 0, then the closing zero record.
constexpr std::array<GlyphRecord, kSmallFontGlyphCount + 1> makeSmallFontTable() {
  std::array<GlyphRecord, kSmallFontGlyphCount + 1> table{};
  std::int32_t x = 0;
  for (std::size_t i = 0; i < kSmallFontGlyphCount; ++i) {
    table[i] = GlyphRecord{kSmallFontWidths[i].code, x, 0, x + kSmallFontWidths[i].width,
                           kSmallFontHeight};
    x += kSmallFontWidths[i].width;
  }
  table[kSmallFontGlyphCount] = GlyphRecord{0, 0, 0, 0, 0};
  return table;
}

constexpr auto kSmallFontTable = makeSmallFontTable();
static_assert(kSmallFontTable[kSmallFontGlyphCount - 1].right == 1035);

constexpr int byteOf(int character) { return character & 0xFF; }

std::uint32_t colourBits(const Colour& colour) {
  return (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
}

}  // namespace

std::span<const GlyphRecord> smallFontGlyphs() { return kSmallFontTable; }

bool Font::load(Picture picture, std::span<const GlyphRecord> glyphTable, int spacing) {
  spacing_ = spacing;
  picture_ = std::move(picture);
  pictureWidth_ = picture_.width();
  pictureHeight_ = picture_.height();
  tints_.clear();
  glyphs_.clear();
  glyphIndex_.fill(0);
  lineHeight_ = glyphTable.empty() ? 0 : glyphTable.front().bottom - glyphTable.front().top;

  // The table describes one long strip; the picture holds it cut at glyph boundaries into
  // rows lineHeight + 1 apart, each starting at x 0.
  std::int32_t shiftX = 0;
  std::int32_t shiftY = 0;
  const std::int32_t rowStep = lineHeight_ + 1;
  for (const GlyphRecord& source : glyphTable) {
    if (source.code == 0 || glyphs_.size() == kMaxGlyphRecords) {
      break;
    }
    GlyphRecord glyph = source;
    glyph.left -= shiftX;
    glyph.right -= shiftX;
    glyph.top += shiftY;
    glyph.bottom += shiftY;
    if (glyph.right > pictureWidth_) {
      shiftX += glyph.left;
      shiftY += rowStep;
      glyph.right -= glyph.left;
      glyph.left = 0;
      glyph.top += rowStep;
      glyph.bottom += rowStep;
    }
    if (glyph.code < 0) {
      glyph.code = byteOf(glyph.code);
    }
    glyphs_.push_back(glyph);
  }

  // Walking backwards leaves each code with its first record.
  for (std::size_t i = glyphs_.size(); i-- > 0;) {
    const std::int32_t code = glyphs_[i].code;
    if (code >= 0 && code < 256) {
      glyphIndex_[static_cast<std::size_t>(code)] = static_cast<int>(i);
    }
  }
  return hasPicture();
}

bool Font::load(std::string_view name, std::span<const GlyphRecord> glyphTable, int spacing) {
  std::string fileName(name);
  if (fileName.find('.') == std::string::npos) {
    fileName += ".png";
  }
  return load(Picture(fileName), glyphTable, spacing);
}

std::unique_ptr<Font> loadSmallFont() {
  auto font = std::make_unique<Font>();
  font->load(kSmallFontName, smallFontGlyphs(), kSmallFontSpacing);
  return font;
}

int Font::glyphIndex(int character) const {
  if (character < 0) {
    character = byteOf(character);
  }
  return character < 256 ? glyphIndex_[static_cast<std::size_t>(character)] : 0;
}

Rect Font::glyphRect(int character) const {
  if (glyphs_.empty()) {
    return Rect{};
  }
  const GlyphRecord& glyph = glyphs_[static_cast<std::size_t>(glyphIndex(character))];
  return Rect{glyph.left, glyph.top, glyph.right, glyph.bottom};
}

template <typename Text>
int Font::measure(Text text) const {
  if (!hasPicture()) {
    return 0;
  }
  int widest = 0;
  int line = 0;
  for (const auto character : text) {
    if (character == '\n') {
      widest = std::max(widest, line);
      line = 0;
    } else {
      line += glyphRect(static_cast<int>(character)).width() + spacing_;
    }
  }
  widest = std::max(widest, line);
  return widest != 0 ? widest - spacing_ : 0;
}

int Font::textWidth(std::string_view text) const { return measure(text); }
int Font::textWidth(std::u16string_view text) const { return measure(text); }

int Font::textHeight(std::string_view text) const {
  const auto breaks = std::count(text.begin(), text.end(), '\n');
  return lineHeight_ * (static_cast<int>(breaks) + 1);
}

const Picture& Font::tinted(const Colour& colour) const {
  if (colour.red == 255 && colour.green == 255 && colour.blue == 255) {
    return picture_;
  }
  for (const Tint& tint : tints_) {
    if (tint.red == colour.red && tint.green == colour.green && tint.blue == colour.blue) {
      return tint.picture;
    }
  }
  // Each pixel keeps its opacity and takes the requested colour.
  const Surface& source = picture_.surface();
  Surface copy(source.width, source.height, source.hasAlpha);
  const std::uint32_t rgb = colourBits(colour);
  std::transform(source.pixels.begin(), source.pixels.end(), copy.pixels.begin(),
                 [rgb](std::uint32_t pixel) { return (pixel & 0xFF000000u) | rgb; });
  tints_.push_front(Tint{colour.red, colour.green, colour.blue, Picture(std::move(copy))});
  return tints_.front().picture;
}

std::size_t Font::tintCount() const {
  return static_cast<std::size_t>(std::distance(tints_.begin(), tints_.end()));
}

}  // namespace greenmoot
