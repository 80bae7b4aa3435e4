// Text drawing of Graphics, kept beside the fonts it relies on.
#include <string_view>

#include "media/Font.h"
#include "media/Graphics.h"

namespace greenmoot {
namespace {

// Shared by drawText and drawText16, so `text` can be a view of 8-bit or 16-bit characters. The
// pen starts at x and moves right one glyph at a time.
template <typename Text>
void drawGlyphs(Graphics& graphics, Text text, int x, int y, const Colour& requested,
                const Font* font) {
  // A missing font, or one without its picture, draws nothing rather than failing.
  if (font == nullptr || !font->hasPicture()) {
    return;
  }
  // An alpha of 0 means no colour was given, so the default text colour is used at full strength.
  const Colour colour = requested.alpha == 0 ? kDefaultTextColour : requested;
  const Picture& glyphs = font->tinted(colour);
  const float opacity = colour.alpha == 255 ? 1.0f : static_cast<float>(colour.alpha) / 255.0f;
  int penX = x;
  // A newline returns the pen to the starting x and moves down by one line height. A glyph with
  // zero width draws nothing and does not advance the pen.
  for (const auto character : text) {
    if (character == '\n') {
      penX = x;
      y += font->lineHeight();
      continue;
    }
    const Rect glyph = font->glyphRect(static_cast<int>(character));
    if (glyph.width() > 0) {
      graphics.drawRegion(glyphs, penX, y, glyph, opacity);
      penX += glyph.width() + font->glyphGap();
    }
  }
}

}  // namespace

void Graphics::drawText(std::string_view text, int x, int y, const Colour& colour,
                        const Font* font) {
  drawGlyphs(*this, text, x, y, colour, font != nullptr ? font : defaultFont_);
}

void Graphics::drawText16(std::u16string_view text, int x, int y, const Colour& colour,
                          const Font* font) {
  drawGlyphs(*this, text, x, y, colour, font != nullptr ? font : defaultFont_);
}

void Graphics::drawTextCentred(std::string_view text, int centreX, int y, const Colour& colour,
                               const Font* font) {
  const Font* face = font != nullptr ? font : defaultFont_;
  if (face == nullptr) {
    return;
  }
  // Starts half the measured width left of centreX. For example, text 60 pixels wide centred at
  // 100 starts at 70.
  drawText(text, centreX - face->textWidth(text) / 2, y, colour, face);
}

}  // namespace greenmoot
