#include "bugs/Bug.h"

#include <array>
#include <cstddef>
#include <memory>

#include "bugs/BugBox.h"
#include "bugs/BugKinds.h"
#include "bugs/BugSounds.h"
#include "bugs/EffectPool.h"
#include "dialogs/StatusLine.h"
#include "media/SoundManager.h"
#include "plants/PlantManager.h"
#include "records/GameSpeed.h"
#include "records/PlayerBlock.h"
#include "records/ToolTiers.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

constexpr int kPlantChance = 76;    // in 100: the plants are consulted first
constexpr int kAbandonChance = 40;  // in 100: a collected kind does not come after all
constexpr int kVisitSeconds = 22;   // a flying bug leaves after this long

// Pot points, counted column by column: x by point / 3, y by point % 3.
constexpr std::array<int, 5> kPotPointX{309, 402, 491, 587, 682};
constexpr std::array<int, 3> kWalkStartY{110, 246, 392};
constexpr std::array<int, 3> kFlyFallbackY{105, 241, 387};
// A flying bug settles this far up and left of a plant's anchor.
constexpr int kLandingOffsetX = 15;
constexpr int kLandingOffsetY = 18;

constexpr BugPoint kCashDisplay{50, 529};
constexpr BugPoint kCollectButton{614, 539};
constexpr int kGrant = 5000;  // for the complete collection, once

constexpr int kNoticeFirstBug = 188;
constexpr int kNoticeCollectionComplete = 199;
constexpr int kNewKindMessage = 142;  // "Bug added to collection!"
constexpr int kGreenhouse = 1;

std::unique_ptr<Bug>& current() {
  static std::unique_ptr<Bug> bug;
  return bug;
}

int randomOpacity() { return 70 + randomBelow(30); }

bool takePending(PlayerBlock& player, int messageId) {
  auto& pending = player.tutorialPending[static_cast<std::size_t>(messageId)];
  if (pending == 0) {
    return false;
  }
  pending = 0;
  return true;
}

}  // namespace

Bug& Bug::instance() {
  if (!current()) {
    current().reset(new Bug(GameState::instance()));
  }
  return *current();
}

bool Bug::exists() { return current() != nullptr; }

void Bug::release() { current().reset(); }

Bug::Bug(GameState& game) : game_(game) {}

int Bug::collectedCount() const { return collectedBugCount(game_.player); }

void Bug::remove() {
  present_ = false;
  timer_ = 0;
}

void Bug::spawnCheck() {
  if (present_ || isTimeStopped(game_.player.gameSpeed)) {
    return;
  }
  if (randomBelow(100) >= bugSpawnChance(game_.player)) {
    return;
  }
  spawn(chooseKind());
}

// The plants first; a pot that draws nothing leaves the choice to chance.
int Bug::chooseKind() {
  if (randomBelow(100) < kPlantChance) {
    const PlantRecord& pot = game_.player.pots[static_cast<std::size_t>(randomBelow(kPotCount))];
    if (potAttractsBugs(pot)) {
      const bool flowerFirst = randomBelow(2) == 0;
      const int kind = plantAttraction(pot, flowerFirst);
      if (kind >= 0) {
        return kind;
      }
    }
  }
  const int roll = randomBelow(100);
  const auto group = static_cast<BugGroup>(randomBelow(4));
  const BugRarity rarity = roll > 24   ? BugRarity::kCommon
                           : roll >= 8 ? BugRarity::kUncommon
                                       : BugRarity::kRare;
  const std::span<const int> kinds = randomBugKinds(group, rarity);
  return kinds[static_cast<std::size_t>(randomBelow(static_cast<int>(kinds.size())))];
}

void Bug::forceSpawn(int butterflyPosition) {
  remove();
  if (butterflyPosition < 1 || butterflyPosition > kBugKindsPerGroup) {
    return;  // not a butterfly
  }
  spawn(butterflyPosition - 1);
}

void Bug::spawn(int kind) {
  if (!isBugKind(kind)) {
    return;
  }
  if (game_.player.bugCollected[static_cast<std::size_t>(kind)] != 0 &&
      randomBelow(100) < kAbandonChance) {
    return;
  }
  kind_ = kind;
  // Velocity starts at rest for every bug; walkers that use it set it below.
  dx_ = 0;
  dy_ = 0;
  if (fliesWhenWalking(kind)) {
    spawnFlying();
  } else {
    spawnWalking();
  }
  wingFrame_ = 0;
  stepCounter_ = 0;
  walked_ = 0;
  caught_ = false;
  present_ = true;
}

void Bug::spawnFlying() {
  state_ = kFlyingIn;
  x_ = 200 + randomBelow(400);
  y_ = -50;
  timer_ = static_cast<std::uint32_t>(game_.clockSeconds() + kVisitSeconds);
  opacity_ = randomOpacity();
  // The plant is looked up shelf by shelf, the fallback point column by column, so the two
  // need not be the same pot.
  const int point = randomBelow(kPotCount);
  const PlantRecord& pot = game_.player.pots[static_cast<std::size_t>(point)];
  if (pot.foliageKind > 0) {
    const int shelf = point / PlantManager::kPotsPerShelf;
    const int column = point % PlantManager::kPotsPerShelf;
    destX_ = PlantManager::potAnchorX(column) - kLandingOffsetX;
    destY_ = PlantManager::potAnchorY(shelf) - kLandingOffsetY;
  } else {
    destX_ = kPotPointX[static_cast<std::size_t>(point / 3)];
    destY_ = kFlyFallbackY[static_cast<std::size_t>(point % 3)];
  }
  playFlightSound(kind_);
}

void Bug::spawnWalking() {
  const bool spider = bugGroup(kind_) == BugGroup::kSpider;
  state_ = kWalking;
  facingLeft_ = randomBelow(2) == 0;
  if (spider) {
    dx_ = facingLeft_ ? -2 : 2;
  }
  opacity_ = randomOpacity();
  timer_ = 0;
  SoundManager::instance().play(kSoundBugMove, spider ? 0.3f : 0.1f);
  // A bug walking left never starts in the leftmost column, one walking right never in the
  // rightmost.
  const int point = randomBelow(12) + (facingLeft_ ? 3 : 0);
  x_ = kPotPointX[static_cast<std::size_t>(point / 3)];
  y_ = kWalkStartY[static_cast<std::size_t>(point % 3)] + randomBelow(10);
}

bool Bug::tryCatch(int px, int py) {
  if (!present_ || caught_) {
    return false;
  }
  // The better nets also reach further down and to the right.
  const bool hit =
      insideBox(px - 10, py + 10, x_, y_, x_ + 40, y_ + 25) ||
      (netTier(game_.player) >= 1 && insideBox(px - 20, py - 10, x_, y_, x_ + 60, y_ + 40));
  if (!hit) {
    return false;
  }
  caught_ = true;
  PlayerBlock& player = game_.player;
  if (takePending(player, kNoticeFirstBug)) {
    game_.postNotice(kNoticeFirstBug, kGreenhouse);
  }
  if (player.bugCollected[static_cast<std::size_t>(kind_)] != 0) {
    sell();
  } else {
    addToCollection();
  }
  if (player.tutorialPending[kNoticeCollectionComplete] != 0 && collectedCount() == kBugKindCount) {
    player.tutorialPending[kNoticeCollectionComplete] = 0;
    game_.postNotice(kNoticeCollectionComplete, kGreenhouse);
    player.money += kGrant;
    player.otherMoneyEarned += kGrant;
  }
  sparkleBurst();
  return true;
}

void Bug::sell() {
  const BugRarity rarity = bugRarity(kind_);
  SoundManager::instance().play(kSoundCoin);
  game_.player.money += duplicatePrice(rarity);
  game_.player.otherMoneyEarned += duplicatePrice(rarity);
  StatusLine::instance().show(duplicateMessage(rarity), StatusLine::kGreen);
  flyTo_ = kCashDisplay;
}

void Bug::addToCollection() {
  game_.player.bugCollected[static_cast<std::size_t>(kind_)] = 1;
  SoundManager::instance().play(kSoundNewKind);
  StatusLine::instance().show(kNewKindMessage, StatusLine::kGreen);
  flyTo_ = kCollectButton;
}

void Bug::sparkleBurst() {
  static constexpr std::array<int, 6> kTypes{kEffectSharpSparkle,  kEffectBlurrySparkle,
                                             kEffectSparkleStrip,  kEffectSharpSparkle,
                                             kEffectBlurrySparkle, kEffectSparkleStrip};
  EffectPool& pool = EffectPool::instance();
  for (const int type : kTypes) {
    const int sx = x_ + randomBelow(20) - 5;
    const int sy = y_ + randomBelow(20) - 5;
    pool.start(type, sx, sy, 3, false, EffectMotion::kBurst);
  }
}

}  // namespace greenmoot
