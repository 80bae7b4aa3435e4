#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "media/Colour.h"
#include "platform/PlatformEvent.h"
#include "ui/StringTable.h"

namespace greenmoot {

class Font;

// Looks up the game's texts by number and draws texts, numbers and amounts of money
// with the default font of Graphics; it also keeps a small font of its own.
class TextService final {
 public:
  static TextService& instance();
  static bool exists();
  static void shutdown();

  TextService(const TextService&) = delete;
  TextService& operator=(const TextService&) = delete;
  ~TextService();

  // Loads the small face into the service (once, at start-up).
  void createFont();
  const Font* font() const { return font_.get(); }
  const StringTable& strings() const { return strings_; }

  std::string_view text(int id) const { return strings_.text(id); }

  // `scaled` places (x, y) in a 240 x 240 grid over the display (see scalePosition).
  void drawString(int id, int x, int y, bool scaled);
  void drawStringIn(int id, int x, int y, bool scaled, const Colour& colour);
  void drawNumber(int value, int x, int y, bool scaled);
  void drawNumberWhite(int value, int x, int y);
  void drawMoney(int value, int x, int y, bool scaled);
  void drawMoneyWhite(int value, int x, int y);
  // The status-line text, centred under the greenhouse; colourCode 1 green, 2 yellow,
  // 3 white, 4 red, anything else black.
  void drawStatus(int id, int colourCode);

  static std::string formatNumber(int value);  // "%d"
  static std::string formatMoney(int value);   // "$%d": -5 gives "$-5"
  // Grid position to display pixels: x < 240 becomes x * 800 / 240; 40 <= y < 280
  // becomes (y - 40) * 600 / 240; then y moves down 10.
  static PixelPoint scalePosition(int x, int y);
  static Colour statusColour(int colourCode);

 private:
  TextService() = default;
  void draw(std::string_view text, int x, int y, bool scaled, const Colour& colour);

  std::unique_ptr<Font> font_;
  StringTable strings_;
};

}  // namespace greenmoot
