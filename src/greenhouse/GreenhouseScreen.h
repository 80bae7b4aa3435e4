#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "greenhouse/Flight.h"
#include "greenhouse/LightBeam.h"
#include "platform/PlatformEvent.h"
#include "shop/SoldSeedNotices.h"
#include "shop/SupplyPanel.h"
#include "ui/Screen.h"

namespace greenmoot {

class Bug;
class Button;
class ChemicalTray;
class EffectPool;
class GameState;
class ImageBank;
class PlantManager;
class SoundManager;
class StatusLine;
class TextService;
class Tooltip;
struct PlantRecord;
struct SeedRecord;

// The main play screen: three shelves of five pots, the seed, tool and chemical trays, the
// selected plant's status, the bottom buttons and the cash. The player picks things up with
// the mouse (a tool, a chemical, a seed, pollen, a pot) and drops or applies them.
class GreenhouseScreen final : public Screen {
 public:
  // Button ids, which are also the commands they give.
  static constexpr int kSeedStorageCommand = 1;
  static constexpr int kShopCommand = 2;
  static constexpr int kNurseryCommand = 3;
  static constexpr int kMenuCommand = 4;
  static constexpr int kCollectionCommand = 5;
  static constexpr int kSellCommand = 6;
  static constexpr int kPriceCommand = 7;
  static constexpr int kReplayCommand = 8;
  static constexpr int kSellAllCommand = 9;
  static constexpr int kSnapshotCommand = 10;

  GreenhouseScreen();
  ~GreenhouseScreen() override;

  bool onMouse(int type, int x, int y) override;
  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;

  // Selects pot `pot` of `shelf` (0-based) and moves the focus marker there.
  void selectPot(int shelf, int pot);
  // The held thing flies back home and the hand is emptied.
  void putBack();

  // What a tester or the headless dump sees.
  PixelPoint heldPosition() const { return heldPosition_; }
  bool replayButtonShown() const;
  const Tooltip& chemicalTip(int slot) const { return chemicalTips_.tip(slot); }
  const SoldSeedNotices& seedSalePopup() const { return popup_; }
  const LightBeam& lightBeam() const { return beam_; }
  bool isFlying() const {
    return toolFlight_.active() || seedFlight_.active() || potFlight_.active();
  }

 protected:
  void onDraw() override;
  void onDrawOverlay() override;
  void onUpdate() override;
  void onActivate(bool active) override;

 private:
  // Input (the press, move and release handling, keys and commands).
  void onMove(int x, int y);
  void onPress(int x, int y);
  void onRelease(int x, int y);
  void handlePress(int x, int y);
  bool pressOnPot(int x, int y);
  void pressOutsidePots(int x, int y);
  void command(int id);
  void switchScreen(int screenId);
  void toggleStoppedTime();
  void toggleSell();
  void sellAll();
  void openPriceDialog();
  void showSelling(bool selling);

  // Tools and chemicals.
  void addSoil(int x, int y);
  void water(int x, int y);
  bool swingNet(int x, int y);
  void applyChemical(int slot, int shelf, int pot);
  void applyChemicalEffect(int number, int shelf, int pot, int x, int y);

  // Seeds, pollen and pots.
  void harvest();
  void takePollen();
  void releaseHeld(int x, int y);
  bool releaseDraggedPot(int x, int y);
  bool releaseOnTray(int x, int y);
  bool releaseSeedOnPot(int shelf, int pot);
  bool releasePollenOnPot(int shelf, int pot);
  bool trash(int x, int y);
  void dropOnSeedsButton();
  // The seed in the hand: a tray seed, or the cross seed of the plant it was taken from.
  const SeedRecord* heldSeed();
  PlantRecord* seedSourceRecord();
  void emptyHeldTraySlot();

  // The two-second tick, the notice queue and its hooks.
  void tick();
  void takeQueuedNotice();
  void runNoticeHooks(int id);

  // A flight arrived home: a seed taken from a plant goes back onto it.
  void land(const Flight& flight);

  // Drawing.
  void drawTrays();
  void drawStatusPanel();
  void drawPotEffects();
  void drawHeld();
  void drawFlight(const Flight& flight);
  void drawCash();
  void updateGlow();
  void setHandCursor(bool closed);

  // Where things are.
  static std::optional<std::pair<int, int>> potAt(int x, int y);
  static int traySlotAt(int x, int y);
  static int toolAt(int x, int y);
  PlantRecord* selectedRecord();
  // The record of the pot at (shelf, place), as potAt reports it.
  PlantRecord& potRecord(std::pair<int, int> pot);
  int heldCode() const;
  void setHeld(int code);

  GameState& state_;
  ImageBank& images_;
  SoundManager& sound_;
  TextService& texts_;
  EffectPool& effects_;
  PlantManager& plants_;
  ChemicalTray& chemicals_;
  StatusLine& status_;
  Bug& bug_;
  ChemicalTrayTips chemicalTips_;

  Button* sellButton_ = nullptr;
  Button* replayButton_ = nullptr;
  std::unique_ptr<Button> replayButtonStore_;  // kept while not shown

  int seedSource_ = -1;        // pot the held plant seed was taken from
  int pollenSource_ = -1;      // pot the held pollen was taken from
  PixelPoint heldPosition_{};  // where a held tool, chemical or pollen is drawn
  PixelPoint seedDrag_{};      // where a held seed is drawn
  PixelPoint potDrag_{};       // where a dragged pot is drawn
  PixelPoint pointer_{};
  PixelPoint downAt_{};
  bool pressed_ = false;
  std::uint32_t lastRelease_ = 0;  // UI milliseconds; 0 = no recent release
  bool focusShown_ = false;
  PixelPoint focus_{};
  std::int64_t tickDue_ = 0;  // wall-clock second of the next two-second tick
  Flight toolFlight_;         // tools, chemicals, pollen and the plant's seed
  Flight seedFlight_;         // tray seeds
  Flight potFlight_;          // a dragged pot settling into its place
  LightBeam beam_;
  SoldSeedNotices popup_;
};

}  // namespace greenmoot
