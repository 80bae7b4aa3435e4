#pragma once

#include <array>
#include <memory>

#include "media/Rect.h"
#include "shop/SupplyPanel.h"
#include "ui/Screen.h"

namespace greenmoot {

class ChemicalTray;
class GameState;
class ImageBank;
class SoundManager;
class TextService;
class Tooltip;

// The supplies shop: four counters of goods (tool upgrades, chemicals, nursery items and
// the day's imported seeds), each good with its tooltip; clicking one opens the purchase
// dialog. The left-hand panel is the greenhouse's.
class ShopScreen final : public Screen {
 public:
  // Button ids, which are also the commands they give.
  static constexpr int kSeedStorageCommand = 1;
  static constexpr int kShopCommand = 2;
  static constexpr int kNurseryCommand = 3;
  static constexpr int kMenuCommand = 4;
  static constexpr int kCollectionCommand = 5;

  // Cells are numbered seeds 0..8, tool upgrades 9..23, chemicals 24..32, nursery items
  // 33..47; kNoCell when the pointer is over none.
  static constexpr int kCellCount = 48;
  static constexpr int kNoCell = 99;

  ShopScreen();
  ~ShopScreen() override;

  bool onMouse(int type, int x, int y) override;
  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;

  // The catalogue number of a cell, and the cell a click at (x, y) buys from (kNoCell for
  // none; a sold offer cannot be clicked).
  static int catalogueNumberOfCell(int cell);
  int cellClickedAt(int x, int y) const;
  // The area the cell's tooltip watches, in display pixels.
  static Rect cellTipArea(int cell);

  // What a tester or the headless dump sees.
  int hoveredCell() const { return hovered_; }
  const Tooltip& cellTip(int cell) const { return *cellTips_[static_cast<std::size_t>(cell)]; }
  const Tooltip& chemicalTip(int slot) const { return chemicalTips_.tip(slot); }

 protected:
  void onDraw() override;
  void onDrawOverlay() override;
  void onUpdate() override;
  void onActivate(bool active) override;

 private:
  void rebuildTips();
  void command(int id);
  void openPurchase(int catalogueNumber);
  void drawCounters();
  void drawPanel();

  GameState& state_;
  ImageBank& images_;
  SoundManager& sound_;
  TextService& texts_;
  ChemicalTray& chemicals_;
  std::array<std::unique_ptr<Tooltip>, kCellCount> cellTips_;
  ChemicalTrayTips chemicalTips_;
  int hovered_ = kNoCell;
};

}  // namespace greenmoot
