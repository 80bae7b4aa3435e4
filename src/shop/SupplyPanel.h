#pragma once

#include <array>
#include <memory>

#include "records/PlayerBlock.h"

namespace greenmoot {

class Graphics;
class ImageBank;
class Screen;
class TextService;
class Tooltip;

// The left-hand panel that the greenhouse, the shop and seed storage share: the seed tray,
// the tool tray, the chemical tray with its tooltips, the panel's headings and the cash.
namespace panel {

// Seed tray slot k (0..7) at (21 + 43 (k mod 4), 30 + 34 (k div 4)).
inline constexpr int kTraySlots = 8;
constexpr int traySlotX(int slot) { return 21 + 43 * (slot % 4); }
constexpr int traySlotY(int slot) { return 30 + 34 * (slot / 4); }

// Tools are numbered 1 soil bag, 2 watering can, 3 shears, 4 net, as the hand holds them.
inline constexpr int kFirstTool = 1;
inline constexpr int kLastTool = 4;
inline constexpr int kToolTrayY = 136;
// Where the greenhouse and seed storage draw tool t, and where the shop does.
constexpr int greenhouseToolX(int tool) { return 45 * tool - 27; }
inline constexpr std::array<int, 4> kShopToolX{19, 64, 109, 153};

// The picture strip of a tool, its tier, and whether the tray shows it at all (the shears
// and the net hang on the two tool flags of the record).
int toolPicture(int tool);
int toolTier(const PlayerBlock& player, int tool);
bool toolShown(const PlayerBlock& player, int tool);

// A seed picture from the seed strip; nothing for a seed without one (a damaged save's -1).
void drawSeed(ImageBank& images, int picture, int x, int y, float opacity = 1.0f);

// Every shown tool at its tier, tool t at xOf(t) - skipping the tools numbered in `skip`.
template <typename XOf>
void drawToolTray(ImageBank& images, const PlayerBlock& player, XOf xOf,
                  std::array<int, 2> skip = {0, 0});
void drawToolAt(ImageBank& images, const PlayerBlock& player, int tool, int x, int y);

// Every occupied tray seed at its slot, except the slots numbered in `skip` (-1 skips none).
void drawTraySeeds(ImageBank& images, const PlayerBlock& player,
                   std::array<int, 2> skip = {-1, -1});

// A button of the bottom row: the game goes to `screenId` with the click sound and `from`
// steps down. A screen this game does not have yet is logged and the player stays.
bool leaveFor(Screen& from, int screenId);

// "Seeds" and "Tools" over the two trays, in the panel's dark brown.
void drawHeadings(Graphics& graphics, const TextService& texts);
// "CASH" and the amount at the bottom left.
void drawCash(Graphics& graphics, TextService& texts, int money);

template <typename XOf>
void drawToolTray(ImageBank& images, const PlayerBlock& player, XOf xOf, std::array<int, 2> skip) {
  for (int tool = kFirstTool; tool <= kLastTool; ++tool) {
    if (tool != skip[0] && tool != skip[1] && toolShown(player, tool)) {
      drawToolAt(images, player, tool, xOf(tool), kToolTrayY);
    }
  }
}

}  // namespace panel

// The four chemical-tray tooltips: pointing at a slot while the hand is empty shows the
// chemical's short name and the doses left; an empty slot shows none.
class ChemicalTrayTips final {
 public:
  explicit ChemicalTrayTips(Screen* owner);
  ~ChemicalTrayTips();
  ChemicalTrayTips(const ChemicalTrayTips&) = delete;
  ChemicalTrayTips& operator=(const ChemicalTrayTips&) = delete;

  // The pointer moved to (x, y); with something in the hand the tips stay quiet.
  void update(int x, int y, bool handEmpty);
  void setActive(bool active);
  void draw();
  const Tooltip& tip(int slot) const { return *tips_[static_cast<std::size_t>(slot)]; }

 private:
  std::array<std::unique_ptr<Tooltip>, 4> tips_;
};

}  // namespace greenmoot
