#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/PlatformEvent.h"
#include "ui/Glide.h"
#include "shop/SoldSeedNotices.h"
#include "ui/Screen.h"

namespace greenmoot {

class ChemicalTray;
class GameState;
class ImageBank;
class PlantManager;
class SoundManager;
class TextService;
class Tooltip;
struct SeedRecord;

// Screen 10: the seed tray beside up to three boxes of forty seed slots. The player drags
// seeds between slots (a seed dropped on a full slot trades places with it), throws them in
// the trash for their value, and points at a seed to see its two parents.
class SeedStorageScreen final : public Screen {
 public:
  // Button ids, which are also the commands they give.
  static constexpr int kMainCommand = 1;
  static constexpr int kShopCommand = 4;
  static constexpr int kNurseryCommand = 5;
  static constexpr int kCollectionCommand = 6;
  // The tooltips over the places of boxes 2 and 3 while they are not bought.
  static constexpr int kSecondBoxTip = 2;
  static constexpr int kThirdBoxTip = 3;

  SeedStorageScreen();
  ~SeedStorageScreen() override;

  bool onMouse(int type, int x, int y) override;
  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;

  // What a tester or the headless dump sees.
  int hoveredCode() const { return hovered_; }
  PixelPoint dragPosition() const { return drag_; }
  bool isGliding() const { return glide_.active(); }
  int glideKey() const { return glide_.key(); }
  PixelPoint glidePosition() const { return glide_.position(); }
  std::optional<int> soldNotice() const { return sold_.current(); }
  const Tooltip& boxTip(int id) const;

 protected:
  void onDraw() override;
  void onDrawOverlay() override;
  void onUpdate() override;
  void onActivate(bool active) override;

 private:
  // Input.
  void onMove(int x, int y);
  void onPress(int x, int y);
  void onRelease(int x, int y);
  void pickUp(int place, int x, int y);
  void drop(int target);
  void returnHeld();
  void sellHeld();
  void command(int id);
  void switchScreen(int screenId);
  // The place whose seed the hand holds, or -1.
  int heldPlace() const;
  void setHandCursor(bool closed);

  // Drawing.
  void drawSeeds();
  void drawSeedInfo(const SeedRecord& seed);
  void drawSoldNotice();

  GameState& state_;
  ImageBank& images_;
  SoundManager& sound_;
  TextService& texts_;
  PlantManager& plants_;
  ChemicalTray& chemicals_;
  std::array<std::unique_ptr<Tooltip>, 2> boxTips_;  // boxes 2 and 3

  int hovered_;
  PixelPoint drag_{};  // where the held seed follows the pointer
  PixelPoint pointer_{};
  bool pressing_ = false;
  Glide glide_;
  SoldSeedNotices sold_;
};

}  // namespace greenmoot
