/*
 * Runs the nursery screen's life cycle. Activation resets the crowd, timers and input state and
 * starts the fountain; deactivation empties sold pots and drops any carried plant. Each update
 * steps the glide and the crowd, and once per clock second secondTick may let a visitor think, add
 * visitors, run the sale step, show a tip, play ambient sounds and show a pending notice. A sale
 * marks the pot sold, adds the price to money and the counters, sends a buyer, and pushes the pot
 * into an eight-slot ring that the draw code announces one entry at a time. Leaving clears the
 * effects and the fountain loop and switches to the greenhouse.
 */
#include "nursery/NurseryScreen.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "bugs/EffectPool.h"
#include "dialogs/StatusLine.h"
#include "dialogs/Tutorial.h"
#include "media/Colour.h"
#include "media/ImageBank.h"
#include "media/SoundManager.h"
#include "nursery/Crowd.h"
#include "nursery/NurseryItems.h"
#include "nursery/NurseryPlaces.h"
#include "nursery/SaleRules.h"
#include "plants/MagicPlants.h"
#include "plants/PlantManager.h"
#include "records/Saturating.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "state/ScreenId.h"
#include "ui/Button.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr int kMainPlate = 201;  // "purpleGMButton.png"
constexpr Colour kCaption{186, 185, 215, 255};
constexpr Colour kWhite{255, 255, 255, 255};
constexpr int kMainCaption = 399;  // "Main"

constexpr int kWelcomeNotice = 194;
constexpr int kFirstSaleNotice = 198;
constexpr int kTipText = 123;
constexpr int kTipEvery = 15;

constexpr int kClickSound = 12;
constexpr int kNoticeSound = 13;
constexpr int kSaleSound = 29;
constexpr int kFountainLoop = 49;
constexpr float kFountainVolume = 0.7f;

struct Jet {
  int type;
  int x;
  int y;
};
// The fountain's water: the cascade, two falling jets and foam rings round the basin.
constexpr Jet kFountainWater[] = {
    {kEffectWaterfall, 378, 187}, {kEffectFallingWater, 398, 220}, {kEffectFallingWater, 398, 187},
    {kEffectFoam, 390, 220},      {kEffectFoam, 362, 220},         {kEffectFoam, 375, 160},
    {kEffectFoam, 343, 253},      {kEffectFoam, 320, 265},         {kEffectFoam, 340, 273},
    {kEffectFoam, 358, 277},      {kEffectFoam, 382, 277},         {kEffectFoam, 400, 275},
    {kEffectFoam, 430, 265},      {kEffectFoam, 410, 255},
};

}  // namespace

NurseryScreen::NurseryScreen()
    : state_(GameState::instance()),
      images_(ImageBank::instance()),
      sound_(SoundManager::instance()),
      texts_(TextService::instance()),
      plants_(PlantManager::instance()),
      crowd_(Crowd::instance()),
      effects_(EffectPool::instance()) {
  setArea(0, 0, 799, 599);
  auto main = std::make_unique<Button>(kMainCommand, images_.strip(kMainPlate), 227, 540, this);
  main->setCaption(texts_.text(kMainCaption), kCaption, kWhite, kWhite);
  addChild(std::move(main));
}

NurseryScreen::~NurseryScreen() {
  deleteChildren();
  // The image bank may already be gone when the screen is destroyed, so the plate is released only
  // while it exists.
  if (ImageBank::exists()) {
    images_.release(kMainPlate, false);
  }
}

void NurseryScreen::onActivate(bool active) {
  if (!active) {
    // Sold plants leave with their buyers once the player walks back in.
    for (int place = 0; place < kPlaces; ++place) {
      const PlantRecord& record = potRecord(state_.player, place);
      if (record.planted != 0 && record.sold != 0) {
        plants_.emptyPot(place / 5, place % 5);
      }
    }
    // The indices are made equal rather than erasing entries, which empties the ring.
    ringRead_ = ringWrite_;  // those pots are empty now: nothing left to announce
    saleMessageUntil_ = 0;
    // A plant carried out of the nursery is put back, or the greenhouse would take it for
    // one of its own pots in the hand.
    if (state_.player.heldObject >= kHeldBase && state_.player.heldObject < kHeldBase + kPlaces) {
      state_.player.heldObject = 0;
    }
    pressActive_ = false;
    return;
  }
  crowd_.clear();
  crowd_.resetClerk();
  state_.postOneTimeNotice(kWelcomeNotice, SCREEN_NURSERY);
  // With nextTick_ at 0, the first update at any clock value of zero or more runs a second tick at
  // once.
  nextTick_ = 0;
  tipCounter_ = 0;
  fountainRunning_ = false;
  visitorTarget_ = crowd_.targetCount();
  shoppers_ = 0;
  crowd_.spawn();
  crowd_.rebuildGrid();
  // The looping sound and the water effects start only when the fountain is owned; leave stops the
  // sound under the same test.
  if (ownsItem(state_.player, kItemFountain)) {
    sound_.play(kFountainLoop, true, kFountainVolume);
    if (!fountainRunning_) {
      startFountain();
    }
  }
  shownPrice_ = -1;
  infoUntil_ = 0;
  showAskingPrice_ = false;
  showHours_ = false;
  state_.player.heldObject = 0;
  pressActive_ = false;
  glide_ = Glide{};
}

void NurseryScreen::startFountain() {
  for (const Jet& jet : kFountainWater) {
    effects_.start(jet.type, jet.x, jet.y, 3, true, EffectMotion::kNone);
  }
  fountainRunning_ = true;
}

void NurseryScreen::onUpdate() {
  glide_.step();
  crowd_.update();
  const std::int64_t now = state_.clockSeconds();
  // At clock 100 a tick runs and the next is due at 101. If updates stall for several seconds,
  // only one tick runs when they resume.
  if (now >= nextTick_) {
    nextTick_ = now + 1;
    secondTick();
  }
}

void NurseryScreen::secondTick() {
  const int r = randomBelow(75);
  // A slot is drawn at random, and only a visitor actually present there gets a thought.
  if (crowd_.visitor(r).present) {
    crowd_.think(r);
  }
  // Visitors are added only while the crowd is below the target set on activation, and then only
  // on some ticks.
  if (crowd_.count() < visitorTarget_ && randomBelow(100) < 55) {
    for (int n = 3 - randomBelow(3); n > 0; --n) {
      crowd_.spawn();
    }
  }
  shoppers_ = crowd_.shopperCount();
  runSales(shoppers_);
  // The counter is incremented before the test and reset to 0, so it counts 1 to 16 and the tip
  // shows every 16th tick.
  if (++tipCounter_ > kTipEvery) {
    tipCounter_ = 0;
    StatusLine::instance().show(kTipText, 1);
  }
  playAmbience();
  sound_.updateMusic(false, false);
  // Notices wait while the tutorial is busy; ids 162 to 209 also play the notice sound.
  if (!state_.tutorialBusy) {
    const int id = takeNotice(state_, SCREEN_NURSERY);
    if (id != 0) {
      if (id >= 162 && id <= 209) {
        sound_.play(kNoticeSound);
      }
      showNotice(id, *this);
    }
  }
}

void NurseryScreen::playAmbience() {
  // Murmur and footsteps need more than six shoppers; the outdoor sounds play whatever the crowd.
  if (randomBelow(220) < 25 && shoppers_ > 6) {
    sound_.play(37, 0.4f);  // murmur
  }
  if (randomBelow(220) < 25 && shoppers_ > 6) {
    sound_.play(40, 0.5f);  // footsteps on the gravel
  }
  if (randomBelow(220) <= 15) {
    constexpr int kOutdoors[] = {26, 27, 28, 41, 53, 52};
    const int pick = randomBelow(6);
    // The last outdoor sound plays slightly louder than the rest.
    sound_.play(kOutdoors[pick], pick == 5 ? 0.6f : 0.5f);
  }
}

int NurseryScreen::perceivedPriceAt(int place) {
  const Plant* plant = plants_.plantAt(place / 5, place % 5);
  // An empty pot has a perceived price of 0.
  if (plant == nullptr) {
    return 0;
  }
  const bool berries = state_.player.magicPlantRestored[kGoldenBerriesOfWealth] != 0;
  return perceivedPrice(askingPrice(state_.player, place), looksOf(*plant), berries);
}

void NurseryScreen::runSales(int shoppers) {
  // Shoppers are not used up by a sale, so one tick can sell several plants. The loop stops at
  // once when there are none.
  for (int place = 0; place < kPlaces && shoppers > 0; ++place) {
    if (!plants_.isReadyForSale(place / 5, place % 5)) {
      continue;
    }
    const int perceived = perceivedPriceAt(place);
    // firstSale holds while the first-sale notice is still pending, and is passed into the
    // threshold.
    const bool firstSale = state_.player.tutorialPending[kFirstSaleNotice] != 0;
    const bool infested = potRecord(state_.player, place).infested != 0;
    const std::optional<int> threshold =
        saleThreshold(perceived, speciesWorth(state_.player, place), infested, firstSale, shoppers);
    // Without a threshold the plant cannot sell this tick; otherwise a draw from randomBelow(1300)
    // at or below the threshold sells it.
    if (threshold && randomBelow(1300) <= *threshold) {
      sell(place / 5, place % 5);
    }
  }
}

void NurseryScreen::sell(int shelf, int pot) {
  const int place = 5 * shelf + pot;
  PlantRecord& record = potRecord(state_.player, place);
  record.forSale = 0;
  // The pot stays planted and sold, so it is drawn with the sign until the player leaves and
  // onActivate(false) empties it.
  record.sold = 1;
  state_.postOneTimeNotice(kFirstSaleNotice, SCREEN_NURSERY);
  PlayerBlock& player = state_.player;
  const int price = askingPrice(player, place);
  // The totals go through saturatingAdd rather than plain addition.
  player.plantsSold = saturatingAdd(player.plantsSold, 1);
  player.plantSalesMoney = saturatingAdd(player.plantSalesMoney, price);
  player.money = saturatingAdd(player.money, price);
  // A buyer is sent only while at least one shopper is about.
  if (crowd_.shopperCount() > 0) {
    crowd_.sendBuyer(place);
  }
  // The sale is written at the write slot, which then advances modulo eight (7 wraps to 0);
  // drawSaleAnnouncement reads from the other end.
  saleRing_[static_cast<std::size_t>(ringWrite_)] = SoldPlant{shelf, pot};
  ringWrite_ = (ringWrite_ + 1) % static_cast<int>(saleRing_.size());
  sound_.play(kSaleSound);
}

void NurseryScreen::leave(bool click) {
  if (click) {
    sound_.play(kClickSound);
  }
  // Leaving stops the fountain flag and all effects before switching to the greenhouse.
  fountainRunning_ = false;
  effects_.clearAll();
  if (ownsItem(state_.player, kItemFountain)) {
    sound_.stop(kFountainLoop);
  }
  state_.setScreen(SCREEN_GREENHOUSE);
  setActive(false);
}

}  // namespace greenmoot
