/*
 * Loads a bitmap face and answers glyph and size questions about it. load folds the glyph table
 * into rows that fit the picture and fills a 256-entry index from character byte to record, and
 * glyphRect and measure find glyphs through that index. Characters missing from the table map to
 * index 0, so they take the first record's rectangle. Tinted copies are made on demand into the
 * mutable list tints_ and kept until the next load, which clears them along with the index.
 */
#include "media/Font.h"

#include <algorithm>
#include <string>
#include <utility>

namespace greenmoot {
namespace {

constexpr int byteOf(int character) { return character & 0xFF; }

std::uint32_t colourBits(const Colour& colour) {
  return (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
}

}  // namespace

bool Font::load(Picture picture, std::span<const GlyphRecord> glyphTable, int spacing) {
  spacing_ = spacing;
  picture_ = std::move(picture);
  pictureWidth_ = picture_.width();
  pictureHeight_ = picture_.height();
  tints_.clear();
  // Every byte starts at record 0, so characters the table lacks fall back to the first glyph.
  glyphIndex_.fill(0);
  // The first record's height serves for every line; for the small face 21 - 0 = 21.
  lineHeight_ = glyphTable.empty() ? 0 : glyphTable.front().bottom - glyphTable.front().top;

  // The table describes one long strip; the picture holds it cut into rows.
  glyphs_ = foldGlyphStrip(glyphTable, pictureWidth_);

  // Walking backwards leaves each code with its first record.
  for (std::size_t i = glyphs_.size(); i-- > 0;) {
    const std::int32_t code = glyphs_[i].code;
    // Folding has already turned negative codes into bytes; the range test keeps any larger code
    // out of the array.
    if (code >= 0 && code < 256) {
      glyphIndex_[static_cast<std::size_t>(code)] = static_cast<int>(i);
    }
  }
  // The result reflects only the picture's size, not whether the table had records.
  return hasPicture();
}

bool Font::load(std::string_view name, std::span<const GlyphRecord> glyphTable, int spacing) {
  std::string fileName(name);
  // "GMfontsmall" becomes "GMfontsmall.png"; a name with any '.' is used unchanged.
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
    // A signed char such as -60 becomes 196, the byte folding stored for 0xC4.
    character = byteOf(character);
  }
  // Wide characters past 255 get record 0.
  return character < 256 ? glyphIndex_[static_cast<std::size_t>(character)] : 0;
}

Rect Font::glyphRect(int character) const {
  // With no records, index 0 would be out of range.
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
      // Each glyph adds its width plus the gap; the trailing gap is taken off below.
      line += glyphRect(static_cast<int>(character)).width() + spacing_;
    }
  }
  widest = std::max(widest, line);
  // Widths 14 and 11 with spacing 2 give 16 + 13 = 29, minus 2 = 27.
  return widest != 0 ? widest - spacing_ : 0;
}

int Font::textWidth(std::string_view text) const { return measure(text); }
int Font::textWidth(std::u16string_view text) const { return measure(text); }

int Font::textHeight(std::string_view text) const {
  const auto breaks = std::count(text.begin(), text.end(), '\n');
  // "a\nb" on the small face gives 21 x 2 = 42.
  return lineHeight_ * (static_cast<int>(breaks) + 1);
}

const Picture& Font::tinted(const Colour& colour) const {
  if (colour.red == 255 && colour.green == 255 && colour.blue == 255) {
    return picture_;
  }
  // Linear search over every tint made so far, newest first.
  for (const Tint& tint : tints_) {
    if (tint.red == colour.red && tint.green == colour.green && tint.blue == colour.blue) {
      return tint.picture;
    }
  }
  // Each pixel keeps its opacity and takes the requested colour.
  const Surface& source = picture_.surface();
  Surface copy(source.width, source.height, source.hasAlpha);
  const std::uint32_t rgb = colourBits(colour);
  // Pixel 0x80FFFFFF tinted red (255, 0, 0) becomes 0x80FF0000.
  std::transform(source.pixels.begin(), source.pixels.end(), copy.pixels.begin(),
                 [rgb](std::uint32_t pixel) { return (pixel & 0xFF000000u) | rgb; });
  tints_.push_front(Tint{colour.red, colour.green, colour.blue, Picture(std::move(copy))});
  return tints_.front().picture;
}

std::size_t Font::tintCount() const {
  // forward_list has no size(), so the nodes are counted.
  return static_cast<std::size_t>(std::distance(tints_.begin(), tints_.end()));
}

}  // namespace greenmoot
