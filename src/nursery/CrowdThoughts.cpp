/*
 * Chooses and shows what visitors think, and lets the player click them. think picks a thought
 * number from the visitor's activity and random rolls, sometimes judging a random pot through
 * plantThought. It then keeps the thought for five seconds. visitorAt hit-tests figures front to
 * back and makes the one clicked think. sendBuyer hands a sold plant's purchase script to a random
 * shopper.
 */
#include <vector>

#include "nursery/Crowd.h"
#include "nursery/NurseryItems.h"
#include "nursery/NurseryPlaces.h"
#include "nursery/SaleRules.h"
#include "nursery/VisitorScripts.h"
#include "plants/PlantManager.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

constexpr std::uint32_t kThoughtMs = 5000;
constexpr int kThoughtBuying = 7;
constexpr int kThoughtNothingThere = 6;
constexpr int kThoughtLikesOrnament = 29;
constexpr int kThoughtWishesOrnament = 28;

// The thought each reason about a plant gives.
constexpr int kThoughtOfReason[] = {0, 3, 4, 9, 5, 8, 2, 2, 1};

int musing() { return 30 + randomBelow(10); }

}  // namespace

// What a visitor makes of a random pot: one of the reasons that apply, or the thought it
// had when none does.
int Crowd::plantThought(std::int32_t current) {
  // Picks any of the 15 places, so an empty or unready pot gives the nothing-there thought.
  const int shelf = randomBelow(3);
  const int pot = randomBelow(5);
  PlantManager& plants = PlantManager::instance();
  if (!plants.isReadyForSale(shelf, pot)) {
    return kThoughtNothingThere;
  }
  const Plant* plant = plants.plantAt(shelf, pot);
  const int place = 5 * shelf + pot;
  const long long p = askingPrice(state_.player, place);
  const long long v = speciesWorth(state_.player, place);
  const PlantLooks looks = looksOf(*plant);
  std::vector<int> reasons;
  if (looks.liveBlossoms == 0) {
    reasons.push_back(6);
  }
  if (looks.heavilyPruned) {
    reasons.push_back(0);
  } else if (looks.pruned) {
    reasons.push_back(5);
  }
  // Price bands: below worth, above one and a half times worth, or in between. A price of exactly
  // worth + worth / 2 gets no price reason. For example, with v = 10, p = 15 falls in none of the
  // bands.
  if (p < v) {
    reasons.push_back(1);
  }
  if (p > v + v / 2) {
    reasons.push_back(2);
  }
  if (looks.health < 25) {
    reasons.push_back(4);
  }
  if (looks.withered) {
    reasons.push_back(7);
  }
  if (looks.infested) {
    reasons.push_back(3);
  }
  if (v <= p && p < v + v / 2) {
    reasons.push_back(8);
  }
  if (reasons.empty()) {
    return current;
  }
  // Each reason that applies is equally likely to be the one used.
  const int reason =
      reasons[static_cast<std::size_t>(randomBelow(static_cast<int>(reasons.size())))];
  return kThoughtOfReason[reason];
}

void Crowd::think(int index) {
  if (index < 0 || index >= kMaxVisitors) {
    return;
  }
  Visitor& visitor = *visitors_[static_cast<std::size_t>(index)];
  const int r = randomBelow(100);
  // Leaving and buying visitors always get their fixed thoughts. The others split: r under 20
  // gives mostly a musing, 20–49 an ornament wish, and 50 or more a plant thought.
  if (visitor.activity == kActivityLeaving) {
    visitor.thought = 40 + randomBelow(5);
  } else if (visitor.activity == kActivityBuying) {
    visitor.thought = kThoughtBuying;
  } else if (r < 20) {
    const int d = randomBelow(100);
    visitor.thought = d > 84 ? 40 + randomBelow(5) : musing();
  } else if (r >= 50) {
    visitor.thought = plantThought(visitor.thought);
  } else {
    const int shelf = randomBelow(3);
    const int pot = randomBelow(5);
    // Looks at one of 15 ornament entries from the stone turtle on, chosen like a display place.
    visitor.thought = ownsItem(state_.player, kItemStoneTurtle + 5 * shelf + pot)
                          ? kThoughtLikesOrnament
                          : kThoughtWishesOrnament;
  }
  // Any number above 44 becomes a musing. For example, the spawn thought 46 kept by plantThought
  // when no reason applies is replaced here.
  if (visitor.thought > 44) {
    visitor.thought = musing();
  }
  // A time of 0 would read as no thought, so it becomes 1.
  visitor.thoughtUntil = UiClock::now() + kThoughtMs;
  if (visitor.thoughtUntil == 0) {
    visitor.thoughtUntil = 1;  // 0 means no thought
  }
}

int Crowd::visitorAt(int x, int y) {
  // From the front-most figure back; free records sort to the front of the order.
  for (int position = kRecords - 1; position >= 0; --position) {
    const int index = drawOrder_[static_cast<std::size_t>(position)];
    const Visitor& visitor = *visitors_[static_cast<std::size_t>(index)];
    if (!visitor.present || visitor.thoughtUntil != 0) {
      continue;
    }
    // The hit box is 40 × 65 pixels, with edges included, measured from the visitor's corner.
    // Visitors already showing a thought are skipped, so clicks reach figures behind them.
    if (x >= visitor.x && x <= visitor.x + 40 && y >= visitor.y && y <= visitor.y + 65) {
      think(index);
      return index;
    }
  }
  return -1;
}

void Crowd::sendBuyer(int place) {
  std::vector<int> candidates;
  for (int index = 0; index < kRecords; ++index) {
    const Visitor& visitor = *visitors_[static_cast<std::size_t>(index)];
    // Uses the same shopper test as shopperCount. With no shopper the sale gets no buyer and
    // nothing happens.
    if (visitor.present && visitor.activity != kActivityEntering &&
        visitor.activity != kActivityLeaving) {
      candidates.push_back(index);
    }
  }
  if (candidates.empty()) {
    return;
  }
  const int pick =
      candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))];
  queueBuying(*visitors_[static_cast<std::size_t>(pick)], place, UiClock::now());
}

}  // namespace greenmoot
