#pragma once

#include <array>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "media/Colour.h"
#include "media/FontGlyphs.h"
#include "media/Picture.h"
#include "media/Rect.h"

namespace greenmoot {

// Text drawn with a colour whose opacity is 0 comes out in this colour.
inline constexpr Colour kDefaultTextColour{255, 255, 255, 255};

// A bitmap face: a picture of glyphs, the table that finds each character in it, and
// the coloured copies of the picture made for coloured text.
class Font final {
 public:
  Font() = default;
  Font(Font&&) = default;
  Font& operator=(Font&&) = default;

  // Takes the glyph picture and a copy of the table, folding the table's strip into rows
  // that fit the picture. True when the picture has pixels.
  bool load(Picture picture, std::span<const GlyphRecord> glyphTable, int spacing);
  // The same with the picture images/`name`, ".png" added to a name without a '.'.
  bool load(std::string_view name, std::span<const GlyphRecord> glyphTable, int spacing);

  int glyphGap() const { return spacing_; }
  int lineHeight() const { return lineHeight_; }
  int pictureWidth() const { return pictureWidth_; }
  int pictureHeight() const { return pictureHeight_; }
  bool hasPicture() const { return pictureWidth_ != 0 && pictureHeight_ != 0; }
  const Picture& picture() const { return picture_; }
  // The table as loaded: folded into rows, codes as 0..255.
  std::span<const GlyphRecord> glyphs() const { return glyphs_; }
  // Index into glyphs() for a character; characters the face lacks give 0.
  int glyphIndex(int character) const;

  // Width in pixels of the widest line; 0 without a picture.
  int textWidth(std::string_view text) const;
  int textWidth(std::u16string_view text) const;
  // lineHeight x (line breaks + 1).
  int textHeight(std::string_view text) const;
  // The glyph's rectangle in the picture; a negative character counts as its low byte.
  Rect glyphRect(int character) const;

  // The picture to draw text of this colour with (opacity ignored); white is the picture
  // itself, other colours a copy made on first use and kept as long as the font.
  const Picture& tinted(const Colour& colour) const;
  std::size_t tintCount() const;

 private:
  struct Tint {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    Picture picture;
  };

  template <typename Text>
  int measure(Text text) const;

  Picture picture_;
  int spacing_ = 0;
  int lineHeight_ = 0;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  std::vector<GlyphRecord> glyphs_;
  std::array<int, 256> glyphIndex_{};
  mutable std::forward_list<Tint> tints_;  // newest first
};

// The small face, loaded from its picture. A missing picture still gives a font; it
// measures every text as 0 wide and draws nothing.
std::unique_ptr<Font> loadSmallFont();

}  // namespace greenmoot
