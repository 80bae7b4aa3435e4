/*
 * Provides one lazily created TextService that looks up game texts by id and draws texts, numbers
 * and money. instance creates the service on first use, exists checks without creating, and
 * shutdown deletes it. Every draw helper goes through the private draw, which optionally maps grid
 * coordinates to pixels and draws with the Graphics default font. Status texts are centred at a
 * fixed point.
 */
#include "ui/TextService.h"

#include <cstdio>

#include "media/Font.h"
#include "media/Graphics.h"

namespace greenmoot {
namespace {

constexpr Colour kBlack{0, 0, 0, 255};
constexpr Colour kWhite{255, 255, 255, 255};
constexpr int kStatusCentreX = 509;
constexpr int kStatusTop = 512;

// The pointer lives in a function-local static that instance, exists and shutdown share; after
// shutdown sets it to null, a later instance call builds a fresh service.
TextService*& current() {
  static TextService* service = nullptr;
  return service;
}

}  // namespace

TextService& TextService::instance() {
  if (current() == nullptr) {
    current() = new TextService();
  }
  return *current();
}

bool TextService::exists() { return current() != nullptr; }

void TextService::shutdown() {
  delete current();
  current() = nullptr;
}

TextService::~TextService() = default;

void TextService::createFont() { font_ = loadSmallFont(); }

std::string TextService::formatNumber(int value) { return std::to_string(value); }

std::string TextService::formatMoney(int value) {
  char text[16];
  // 16 bytes hold the longest result, "$-2147483648", with its terminating zero.
  std::snprintf(text, sizeof text, "$%d", value);
  return text;
}

PixelPoint TextService::scalePosition(int x, int y) {
  // Example: (120, 160) gives x = 400 and y = 120 * 600 / 240 = 300, then 310. Values outside the
  // ranges are kept except for the 10-pixel shift, and division truncates.
  if (x < 240) {
    x = x * 800 / 240;
  }
  if (y >= 40 && y < 280) {
    y = (y - 40) * 600 / 240;
  }
  return PixelPoint{x, y + 10};
}

Colour TextService::statusColour(int colourCode) {
  switch (colourCode) {
    case 1: return Colour{0, 255, 0, 255};
    case 2: return Colour{255, 255, 0, 255};
    case 3: return kWhite;
    case 4: return Colour{255, 0, 0, 255};
    // Codes other than 1 to 4, including 0, give black.
    default: return kBlack;
  }
}

void TextService::draw(std::string_view text, int x, int y, bool scaled, const Colour& colour) {
  Graphics* graphics = Graphics::instance();
  // Without Graphics nothing is drawn; no font is passed, so the Graphics default font is used.
  if (graphics == nullptr) {
    return;
  }
  if (scaled) {
    const PixelPoint at = scalePosition(x, y);
    x = at.x;
    y = at.y;
  }
  graphics->drawText(text, x, y, colour);
}

void TextService::drawString(int id, int x, int y, bool scaled) {
  draw(text(id), x, y, scaled, kBlack);
}

void TextService::drawStringIn(int id, int x, int y, bool scaled, const Colour& colour) {
  draw(text(id), x, y, scaled, colour);
}

void TextService::drawNumber(int value, int x, int y, bool scaled) {
  draw(formatNumber(value), x, y, scaled, kBlack);
}

// The white variants always take unscaled pixel positions.
void TextService::drawNumberWhite(int value, int x, int y) {
  draw(formatNumber(value), x, y, false, kWhite);
}

void TextService::drawMoney(int value, int x, int y, bool scaled) {
  draw(formatMoney(value), x, y, scaled, kBlack);
}

void TextService::drawMoneyWhite(int value, int x, int y) {
  draw(formatMoney(value), x, y, false, kWhite);
}

void TextService::drawStatus(int id, int colourCode) {
  if (Graphics* graphics = Graphics::instance()) {
    graphics->drawTextCentred(text(id), kStatusCentreX, kStatusTop, statusColour(colourCode));
  }
}

}  // namespace greenmoot
