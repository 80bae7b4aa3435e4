/*
 * Runs the supplies shop: 48 cells over four counters (seed offers, tool upgrades, chemical jars,
 * nursery items), their tooltips and their click areas, plus the shared left-hand panel. kCounters
 * maps each cell number to its counter, its row and column and its catalogue number; cellClickArea
 * turns that into pixels, and cellTipArea, cellClickedAt and the draw code build on it. Tooltip
 * texts are rebuilt from prices and ownership whenever the screen is activated or deactivated. A
 * press on a clickable cell opens a PurchaseDialog for that catalogue number; while the player
 * holds anything, the screen ignores the mouse. Navigation goes through panel::leaveFor.
 */
#include "shop/ShopScreen.h"

#include <cstddef>
#include <string>
#include <utility>

#include "dialogs/Tutorial.h"
#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/SoundManager.h"
#include "shop/ChemicalTray.h"
#include "shop/ItemCatalogue.h"
#include "shop/PurchaseDialog.h"
#include "shop/SeedOffers.h"
#include "state/GameState.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/KeyTable.h"
#include "ui/TextService.h"
#include "ui/Tooltip.h"

namespace greenmoot {
namespace {

// Image bank pictures.
constexpr int kBackground = 28;       // "Store_BG.jpg"
constexpr int kLitButton = 35;        // "lit_button.png"
constexpr int kCheckmark = 37;        // "CHECKMARK.png"
constexpr int kNavigationPlate = 18;  // "MenuButtonMain.png"
constexpr int kSeedGrid = 47;         // "seed_grid.png"
constexpr int kShadow = 176;          // "peep_shadow1.png"
constexpr int kOrnaments = 177;       // "Ornaments_Grid.png"
constexpr int kTools = 178;           // "Tools_Grid.png"
constexpr int kChemicals = 179;       // "Chemicals_Grid.png"

constexpr Colour kNavigationCaption{186, 185, 215, 255};
constexpr Colour kLitCaption{255, 255, 255, 255};
constexpr Colour kHeadingInk{255, 255, 255, 255};  // on the dark wooden tags

constexpr int kShopCaption = 383;  // "Supplies", on the lit button
constexpr int kPriceText = 64;     // "Price: $"
constexpr int kTutorialShop = 178;

struct ButtonSpec {
  int id;
  int caption;
  int x;
};
constexpr ButtonSpec kButtons[] = {
    {ShopScreen::kMenuCommand, 399, 236},
    {ShopScreen::kSeedStorageCommand, 376, 349},
    {ShopScreen::kCollectionCommand, 379, 575},
    {ShopScreen::kNurseryCommand, 382, 688},
};
constexpr int kButtonRowY = 540;

struct Heading {
  int textId;
  int x;
  int y;
};
constexpr Heading kHeadings[] = {
    {402, 540, 7}, {403, 466, 37}, {404, 683, 37}, {382, 466, 273}, {405, 683, 273},
};

// The four counters, in the order their cells are numbered.
enum class Counter { kSeedOffers, kToolUpgrades, kChemicalJars, kNurseryItems };

struct CounterLayout {
  Counter counter;
  int firstCell;
  int rows;
  int columns;
  int firstNumber;  // catalogue number of the first cell
};
// Each counter starts where the one before ends: 0 + 3×3 = 9, 9 + 3×5 = 24, 24 + 3×3 = 33, 33 +
// 3×5 = 48, which is kCellCount. Seed offers number from 0, so a seed cell's number is also its
// index in seedOffers.
constexpr CounterLayout kCounters[] = {
    {Counter::kSeedOffers, 0, 3, 3, 0},
    {Counter::kToolUpgrades, 9, 3, 5, kFirstToolNumber},
    {Counter::kChemicalJars, 24, 3, 3, kFirstChemicalNumber},
    {Counter::kNurseryItems, 33, 3, 5, kFirstNurseryNumber},
};

// This scans from the last counter down and takes the first whose firstCell is not above the cell,
// which relies on firstCell rising. Cell 30 fails at 33 and matches 24, giving the chemical jars;
// any cell below 9, negatives included, gives the seed offers.
const CounterLayout& counterOf(int cell) {
  for (int index = 3; index > 0; --index) {
    if (cell >= kCounters[index].firstCell) {
      return kCounters[index];
    }
  }
  return kCounters[0];
}

Rect box(int left, int top, int width, int height) {
  return Rect{left, top, left + width, top + height};
}

// The click area of a cell; the tooltip's is the same except for the tool upgrades'.
Rect cellClickArea(int cell) {
  const CounterLayout& layout = counterOf(cell);
  const int index = cell - layout.firstCell;
  // Cells fill a counter row by row: tool cell 12 is index 3, so r 0 and c 3, giving box(414, 52,
  // 57, 61), which is Rect{414, 52, 471, 113}.
  const int r = index / layout.columns;
  const int c = index % layout.columns;
  switch (layout.counter) {
    case Counter::kSeedOffers: return box(598 + 60 * c, 290 + 74 * r, 50, 65);
    case Counter::kToolUpgrades: return box(243 + 57 * c, 52 + 70 * r, 57, 61);
    case Counter::kChemicalJars: return box(610 + 56 * c, 63 + 63 * r, 45, 52);
    case Counter::kNurseryItems: return box(253 + 59 * c, 287 + 71 * r, 51, 61);
  }
  return Rect{};
}

// Clicks are tried counter by counter in this order.
constexpr Counter kClickOrder[] = {Counter::kSeedOffers, Counter::kToolUpgrades,
                                   Counter::kNurseryItems, Counter::kChemicalJars};

}  // namespace

ShopScreen::ShopScreen()
    : state_(GameState::instance()),
      images_(ImageBank::instance()),
      sound_(SoundManager::instance()),
      texts_(TextService::instance()),
      chemicals_(ChemicalTray::instance()),
      chemicalTips_(this) {
  setArea(0, 0, 799, 599);
  for (const ButtonSpec& spec : kButtons) {
    auto button = std::make_unique<Button>(spec.id, images_.strip(kNavigationPlate), spec.x,
                                           kButtonRowY, this);
    button->setCaption(texts_.text(spec.caption), kNavigationCaption, kLitCaption, kLitCaption);
    addChild(std::move(button));
  }
  for (int cell = 0; cell < kCellCount; ++cell) {
    // Tooltip ids are 100 plus the cell number, from 100 to 147.
    auto tip = std::make_unique<Tooltip>(100 + cell, this);
    tip->setArea(cellTipArea(cell));
    cellTips_[static_cast<std::size_t>(cell)] = std::move(tip);
  }
}

ShopScreen::~ShopScreen() {
  deleteChildren();
  if (ImageBank::exists()) {
    // Only these five images are released, and only while the image bank still exists.
    for (int id : {kBackground, kLitButton, kCheckmark, kNavigationPlate, kShadow}) {
      images_.release(id, false);
    }
  }
}

int ShopScreen::catalogueNumberOfCell(int cell) {
  if (cell < 0 || cell >= kCellCount) {
    return -1;
  }
  const CounterLayout& layout = counterOf(cell);
  // Cell 30 gives kFirstChemicalNumber + 6; seed cells 0 to 8 give numbers 0 to 8.
  return layout.firstNumber + cell - layout.firstCell;
}

Rect ShopScreen::cellTipArea(int cell) {
  const Rect click = cellClickArea(cell);
  if (counterOf(cell).counter == Counter::kToolUpgrades) {
    // Tool tooltips watch a 51 by 60 box from the same corner, narrower and shorter than the 57 by
    // 61 click box.
    return Rect{click.left, click.top, click.left + 51, click.top + 60};
  }
  return click;
}

int ShopScreen::cellClickedAt(int x, int y) const {
  for (const Counter counter : kClickOrder) {
    const CounterLayout& layout = kCounters[static_cast<int>(counter)];
    // The first cell whose area contains the point wins, tried in kClickOrder.
    for (int index = 0; index < layout.rows * layout.columns; ++index) {
      const int cell = layout.firstCell + index;
      if (!cellClickArea(cell).contains(x, y)) {
        continue;
      }
      // index is the cell's position within the seed counter, which is also its offer's index.
      if (counter == Counter::kSeedOffers &&
          state_.player.seedOffers[static_cast<std::size_t>(index)].occupied == 0) {
        // Skipping a sold offer keeps the search going, so a later counter's cell at the same
        // point could still be returned.
        continue;  // sold until the next refresh
      }
      return cell;
    }
  }
  return kNoCell;
}

void ShopScreen::onActivate(bool active) {
  // Tooltip texts are rebuilt on deactivation as well as activation.
  rebuildTips();
  for (const auto& tip : cellTips_) {
    tip->setActive(active);
  }
  chemicalTips_.setActive(active);
  if (!active) {
    return;
  }
  hovered_ = kNoCell;
  // In this screen 0 means nothing held; onMouse ignores every event while heldObject is not 0.
  state_.player.heldObject = 0;
  if (state_.player.tutorialPending[kTutorialShop] != 0) {
    // The pending flag is cleared before posting, so the shop tutorial notice is posted once per
    // flag.
    state_.player.tutorialPending[kTutorialShop] = 0;
    state_.postNotice(kTutorialShop, SCREEN_SHOP);
  }
}

// The tooltips tell the prices as they are on entering; a purchase does not change them
// until the shop is entered again.
void ShopScreen::rebuildTips() {
  const PlayerBlock& player = state_.player;
  const std::string price(texts_.text(kPriceText));
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int number = catalogueNumberOfCell(cell);
    std::string text;
    if (isSeedOfferNumber(number)) {
      // A sold seed offer gets an empty tooltip text.
      if (player.seedOffers[static_cast<std::size_t>(number)].occupied != 0) {
        const OfferRow& row = offerRow(number);
        // The price text is followed by a space and then the number.
        text = std::string(texts_.text(row.nameId)) + price + " " + std::to_string(row.price);
      }
    } else {
      text = texts_.text(itemNameId(player, number));
      // Chemicals always show a price; other items show one only while not owned.
      if (isChemicalNumber(number) || !itemOwned(player, number)) {
        text += price + " " + std::to_string(itemPrice(player, number));
      }
    }
    cellTips_[static_cast<std::size_t>(cell)]->setText(text);
  }
}

void ShopScreen::onUpdate() {
  sound_.updateMusic(false, false);
  showQueuedNotice(SCREEN_SHOP, *this);
}

bool ShopScreen::onMouse(int type, int x, int y) {
  if (state_.player.heldObject != 0) {
    return false;
  }
  if (type == MOUSE_MOVE) {
    // Chemical tooltips follow every move, whatever cell the pointer is over.
    chemicalTips_.update(x, y, true);
    hovered_ = kNoCell;
    for (int cell = 0; cell < kCellCount; ++cell) {
      // Hover uses the tooltip areas, so on tool cells it covers a smaller box than a click does.
      if (cellTipArea(cell).contains(x, y)) {
        hovered_ = cell;
        break;
      }
    }
    return false;
  }
  if (type == MOUSE_PRESS) {
    const int cell = cellClickedAt(x, y);
    if (cell != kNoCell) {
      // Only a press that opens a purchase is consumed; every other event returns false and stays
      // available to the buttons.
      openPurchase(catalogueNumberOfCell(cell));
      return true;
    }
  }
  return false;
}

void ShopScreen::openPurchase(int catalogueNumber) {
  PurchaseDialog dialog(catalogueNumber);
  dialog.run(this, false);
}

bool ShopScreen::onKey(int type, int code, int character) {
  if (type == KEY_CHAR) {
    switch (character) {
      case '1':
      case 'm': command(kMenuCommand); return true;
      case '2':
      case 's': command(kSeedStorageCommand); return true;
      case '4':
      case 'c': command(kCollectionCommand); return true;
      case '5':
      case 'n': command(kNurseryCommand); return true;
      // Any other character is left unhandled.
      default: return false;  // "3" and "p" lead here, where the game already is
    }
  }
  if (type == KEY_DOWN && code == kKeyEscape) {
    panel::leaveFor(*this, SCREEN_GREENHOUSE);
    return true;
  }
  return false;
}

bool ShopScreen::onNotify(int code, int argument) {
  if (code != MSG_CLICKED) {
    return false;
  }
  command(argument);
  return true;
}

void ShopScreen::command(int id) {
  switch (id) {
    case kSeedStorageCommand: panel::leaveFor(*this, SCREEN_SEED_STORAGE); break;
    // No button in kButtons carries kShopCommand; of the inputs shown, only a notification with
    // that argument reaches this case.
    case kShopCommand: panel::leaveFor(*this, SCREEN_SHOP); break;
    case kNurseryCommand: panel::leaveFor(*this, SCREEN_NURSERY); break;
    case kMenuCommand: panel::leaveFor(*this, SCREEN_GREENHOUSE); break;
    case kCollectionCommand: panel::leaveFor(*this, SCREEN_BUG_COLLECTION); break;
    default: break;
  }
}

void ShopScreen::onDraw() {
  images_.drawAt(kBackground, 0, 0);
  Graphics& graphics = display();
  images_.drawAt(kLitButton, 462, 540);
  graphics.drawText(texts_.text(kShopCaption), 484, 560, kLitCaption);
  for (const Heading& heading : kHeadings) {
    graphics.drawTextCentred(texts_.text(heading.textId), heading.x, heading.y, kHeadingInk);
  }
  drawCounters();
  drawPanel();
}

void ShopScreen::drawCounters() {
  const PlayerBlock& player = state_.player;
  // Each of the three rows draws five tool cells and five nursery cells in the inner loop, then
  // three chemical cells and three seed offers.
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 5; ++c) {
      const int tool = kFirstToolNumber + 5 * r + c;
      images_.drawAt(kShadow, 258 + 57 * c, 80 + 61 * r);
      images_.drawFrameAt(kTools, 5 * r + c, 233 + 57 * c, 50 + 61 * r);
      // Owned tools and nursery items get a checkmark over their picture.
      if (itemOwned(player, tool)) {
        images_.drawAt(kCheckmark, 252 + 57 * c, 72 + 61 * r);
      }
      const int item = kFirstNurseryNumber + 5 * r + c;
      images_.drawAt(kShadow, 258 + 57 * c, 307 + 64 * r);
      images_.drawFrameAt(kOrnaments, 5 * r + c, 253 + 57 * c, 297 + 64 * r);
      if (itemOwned(player, item)) {
        images_.drawAt(kCheckmark, 252 + 57 * c, 299 + 64 * r);
      }
    }
    for (int c = 0; c < 3; ++c) {
      images_.drawAt(kShadow, 623 + 57 * c, 85 + 66 * r);
      // Chemical jar n uses frame 2n of the grid, so only even frames are drawn here.
      images_.drawFrameAt(kChemicals, 2 * (3 * r + c), 598 + 57 * c, 55 + 66 * r);
      const SeedRecord& offer = player.seedOffers[static_cast<std::size_t>(3 * r + c)];
      // Sold offers leave their cell empty, shadow included.
      if (offer.occupied != 0) {
        images_.drawAt(kShadow, 607 + 57 * c, 320 + 66 * r);
        panel::drawSeed(images_, offer.picture, 602 + 57 * c, 315 + 66 * r);
      }
    }
  }
}

void ShopScreen::drawPanel() {
  const PlayerBlock& player = state_.player;
  Graphics& graphics = display();
  panel::drawHeadings(graphics, texts_);
  panel::drawToolTray(images_, player, [](int tool) {
    // The tray's x for each tool is looked up by its offset from kFirstTool.
    return panel::kShopToolX[static_cast<std::size_t>(tool - panel::kFirstTool)];
  });
  chemicals_.draw(-1);
  panel::drawTraySeeds(images_, player);
  panel::drawCash(graphics, texts_, player.money);
}

void ShopScreen::onDrawOverlay() {
  // Tooltips are drawn in the overlay pass so they lie over the counters and panel.
  for (const auto& tip : cellTips_) {
    tip->draw();
  }
  chemicalTips_.draw();
}

}  // namespace greenmoot
