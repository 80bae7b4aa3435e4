#pragma once

#include "media/Rect.h"
#include "shop/SupplyPanel.h"

namespace greenmoot {

// What the hand holds in the greenhouse (the saved `heldObject`).
namespace held {
inline constexpr int kNothing = 0;
inline constexpr int kSoilBag = 1;
inline constexpr int kWateringCan = 2;
inline constexpr int kShears = 3;
inline constexpr int kNet = 4;
inline constexpr int kFirstChemical = 5;  // 5..8: the chemical of tray slot code - 5
inline constexpr int kPollen = 9;
inline constexpr int kFirstTraySeed = 10;  // 10..17: the seed of tray slot code - 10
inline constexpr int kPlantSeed = 20;      // a ripe seed taken from the selected plant
inline constexpr int kFirstPot = 1000;     // 1000..1014: pot code - 1000 being dragged

constexpr bool isTool(int code) { return code >= kSoilBag && code <= kNet; }
constexpr bool isChemical(int code) { return code >= kFirstChemical && code < kPollen; }
constexpr bool isTraySeed(int code) { return code >= kFirstTraySeed && code < kFirstTraySeed + 8; }
constexpr bool isSeed(int code) { return isTraySeed(code) || code == kPlantSeed; }
constexpr bool isPot(int code) { return code >= kFirstPot && code < kFirstPot + 15; }
}  // namespace held

// Where things are on the greenhouse screen, in display pixels.
namespace greenhouse {
inline constexpr int kNoPot = 99;  // `selectedPot` with no selection

inline constexpr int kShelves = 3;
inline constexpr int kPotsPerShelf = 5;
inline constexpr int kPotCount = kShelves * kPotsPerShelf;

// Pot p of shelf s covers (270 + 92 p, 43 + 144 s), 92 x 144.
constexpr Rect potArea(int shelf, int pot) {
  return Rect{270 + 92 * pot, 43 + 144 * shelf, 270 + 92 * pot + 91, 43 + 144 * shelf + 143};
}
inline constexpr Rect kPotField{271, 43, 729, 474};  // where a press may start a pot drag
constexpr int focusX(int pot) { return 281 + 93 * pot; }
constexpr int focusY(int shelf) { return 127 + 144 * shelf; }

// Seed tray slot k (0..7), 43 x 34, where the shared panel draws it.
inline constexpr int kTraySlots = panel::kTraySlots;
using panel::traySlotX;
using panel::traySlotY;
constexpr Rect traySlotArea(int slot) {
  return Rect{traySlotX(slot), traySlotY(slot), traySlotX(slot) + 42, traySlotY(slot) + 33};
}

// Tool t (1..4) at (45 t - 27, 136), 45 x 45; it flies home to (45 t - 4, 158).
constexpr Rect toolArea(int tool) { return Rect{45 * tool - 27, 136, 45 * tool + 17, 180}; }
using panel::greenhouseToolX;

inline constexpr Rect kSeedArea{47, 293, 93, 329};
inline constexpr Rect kPollenArea{130, 287, 186, 323};
inline constexpr Rect kPollenSparkles{155, 321, 197, 350};
inline constexpr Rect kTrashHit{174, 525, 229, 599};
inline constexpr Rect kFaucet{754, 430, 803, 504};
inline constexpr Rect kSeedsButtonDrop{350, 541, 462, 599};
inline constexpr int kLeftPanelRight = 208;  // presses left of this send the held thing home

// Texts and pictures of the panel.
inline constexpr int kTrashX = 143;
inline constexpr int kTrashY = 515;
inline constexpr int kHealthMeterX = 200;
inline constexpr int kWaterMeterX = 13;
inline constexpr int kMeterY = 292;
}  // namespace greenhouse

}  // namespace greenmoot
