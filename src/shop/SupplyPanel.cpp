/*
 * Draws the left panel that several screens share, from the player record: seed tray slots, tools
 * at their tier frames, headings and cash, plus the bottom-row screen switch. Tools 1 to 4 map to
 * a picture strip and a tier getter, and the shears and net appear only when their tool flag is
 * set. ChemicalTrayTips owns four tooltips over the chemical tray. Each pointer move enables or
 * disables them by the hand's state and rewrites only the pointed slot's text from the tray's
 * catalogue number and dose count.
 */
#include "shop/SupplyPanel.h"

#include <cstdio>
#include <string>

#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/SoundManager.h"
#include "records/ToolTiers.h"
#include "shop/ChemicalTray.h"
#include "state/GameState.h"
#include "ui/CurrentScreen.h"
#include "ui/Screen.h"
#include "ui/TextService.h"
#include "ui/Tooltip.h"

namespace greenmoot {
namespace {

// Image bank pictures.
constexpr int kSeedGrid = 47;      // "seed_grid.png"
constexpr int kSoilBag = 49;       // "soilbag_grid.png", 2 x tier + in use
constexpr int kWateringCan = 155;  // "waterbucket_grid.png"
constexpr int kShears = 161;       // "scissors.png"
constexpr int kNet = 163;          // "net.png"

constexpr int kSeedsHeading = 376;
constexpr int kToolsHeading = 378;
constexpr int kCashCaption = 62;
constexpr int kChemicalNameBase = 391;  // + catalogue number: the short chemical names
constexpr int kRemainingUses = 427;
constexpr int kClickSound = 12;  // "rollover_1.ogg"

constexpr Colour kPanelInk{50, 8, 1, 255};  // captions on the cream tags
constexpr Colour kWhite{255, 255, 255, 255};

}  // namespace

namespace panel {

// Any number other than 1 to 3 falls to the net, as tool 4 does.
int toolPicture(int tool) {
  switch (tool) {
    case 1: return kSoilBag;
    case 2: return kWateringCan;
    case 3: return kShears;
    default: return kNet;
  }
}

int toolTier(const PlayerBlock& player, int tool) {
  switch (tool) {
    case 1: return soilTier(player);
    case 2: return waterTier(player);
    case 3: return shearsTier(player);
    default: return netTier(player);
  }
}

// The soil bag and watering can are always shown; tool 3 follows toolFlags[0] and tool 4 follows
// toolFlags[1].
bool toolShown(const PlayerBlock& player, int tool) {
  if (tool == 3) {
    return player.toolFlags[0] != 0;
  }
  if (tool == 4) {
    return player.toolFlags[1] != 0;
  }
  return true;
}

void drawSeed(ImageBank& images, int picture, int x, int y, float opacity) {
  if (picture >= 0) {
    images.drawFrameAt(kSeedGrid, picture, x, y, opacity);
  }
}

void drawToolAt(ImageBank& images, const PlayerBlock& player, int tool, int x, int y) {
  // The even frame, 2 × tier, is the tool at that tier when not in use; tier 2 draws frame 4.
  images.drawFrameAt(toolPicture(tool), 2 * toolTier(player, tool), x, y);
}

void drawTraySeeds(ImageBank& images, const PlayerBlock& player, std::array<int, 2> skip) {
  for (int slot = 0; slot < kTraySlots; ++slot) {
    const SeedRecord& seed = player.seeds[static_cast<std::size_t>(slot)];
    // Empty slots are skipped, and the default skip of -1 matches no slot.
    if (seed.occupied == 0 || slot == skip[0] || slot == skip[1]) {
      continue;
    }
    drawSeed(images, seed.picture, traySlotX(slot), traySlotY(slot));
  }
}

bool leaveFor(Screen& from, int screenId) {
  if (!CurrentScreen::isAvailable(screenId)) {
    Logger::instance().log("Screen %d is not part of this game yet", screenId);
    return false;
  }
  // Graphics may not exist, so the cursor is reset only when it does; the click sound and the
  // screen change happen either way.
  if (Graphics* graphics = Graphics::instance()) {
    graphics->setCursor(nullptr, 0, 0);
  }
  SoundManager::instance().play(kClickSound);
  GameState::instance().setScreen(screenId);
  from.setActive(false);
  return true;
}

void drawHeadings(Graphics& graphics, const TextService& texts) {
  graphics.drawTextCentred(texts.text(kSeedsHeading), 107, 7, kPanelInk);
  graphics.drawTextCentred(texts.text(kToolsHeading), 107, 105, kPanelInk);
}

void drawCash(Graphics& graphics, TextService& texts, int money) {
  graphics.drawText(texts.text(kCashCaption), 13, 543, kWhite);
  texts.drawMoney(money, 75, 545, false);
}

}  // namespace panel

// Tip k covers x from 20 + 45k to 47 + 45k and y from 173 to 253, so tip 2 spans x 110 to 137.
ChemicalTrayTips::ChemicalTrayTips(Screen* owner) {
  for (std::size_t slot = 0; slot < tips_.size(); ++slot) {
    const int left = 20 + 45 * static_cast<int>(slot);
    tips_[slot] = std::make_unique<Tooltip>(static_cast<int>(slot), owner);
    tips_[slot]->setArea(Rect{left, 173, left + 27, 253});
  }
}

ChemicalTrayTips::~ChemicalTrayTips() = default;

void ChemicalTrayTips::update(int x, int y, bool handEmpty) {
  for (const auto& tip : tips_) {
    tip->setEnabled(handEmpty);
  }
  const int slot = ChemicalTray::slotAt(x, y);
  // With an object in the hand, or the pointer off the tray, every text stays as it was; only the
  // enabled state has changed.
  if (!handEmpty || slot < 0) {
    return;
  }
  Tooltip& tip = *tips_[static_cast<std::size_t>(slot)];
  const ChemicalTray& tray = ChemicalTray::instance();
  const int number = tray.catalogueNumberAt(slot);
  // A negative catalogue number marks an empty slot, whose tip gets no text.
  if (number < 0) {
    tip.setText("");
    return;
  }
  const TextService& texts = TextService::instance();
  // snprintf cuts the text at 159 characters; the name's string id is kChemicalNameBase plus the
  // catalogue number, so number 2 reads string 393.
  char text[160];
  std::snprintf(text, sizeof text, "%s\n%s: %d",
                std::string(texts.text(kChemicalNameBase + number)).c_str(),
                std::string(texts.text(kRemainingUses)).c_str(), tray.dosesAt(slot));
  tip.setText(text);
}

void ChemicalTrayTips::setActive(bool active) {
  for (const auto& tip : tips_) {
    tip->setActive(active);
  }
}

void ChemicalTrayTips::draw() {
  for (const auto& tip : tips_) {
    tip->draw();
  }
}

}  // namespace greenmoot
