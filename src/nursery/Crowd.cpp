/*
 * Keeps the single nursery crowd: a fixed array of visitor records, a depth-sorted draw order and
 * the clerk. spawn fills the first free record, starts it fading in and queues its arrival script.
 * update runs once per frame: it finishes fades, steps each visitor's script, lets a visitor with
 * no plans stand briefly, and then chooses its next activity. count_ counts visitors that are not
 * yet walking out. It drops when walkOut starts a fade-out, while the record stays present until
 * the fade ends.
 */
#include "nursery/Crowd.h"

#include <numeric>
#include <utility>

#include "bugs/BugKinds.h"
#include "nursery/CrowdPictures.h"
#include "nursery/CrowdRules.h"
#include "nursery/VisitorScripts.h"
#include "plants/PlantManager.h"
#include "records/Saturating.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

// A function-local static, so the crowd is created on the first instance() call. After release(),
// the next instance() builds a fresh crowd.
std::unique_ptr<Crowd>& current() {
  static std::unique_ptr<Crowd> crowd;
  return crowd;
}

constexpr int kSortEveryFrames = 11;
constexpr float kFadeStep = 0.03f;
constexpr float kFullOpacity = 0.9f;
constexpr float kGoneOpacity = 0.2f;
constexpr std::uint32_t kIdleMs = 500;
constexpr int kSpawnedHeadStyles = 17;
constexpr int kBodyStyles = 10;

}  // namespace

Crowd& Crowd::instance() {
  if (!current()) {
    current().reset(new Crowd());
  }
  return *current();
}

bool Crowd::exists() { return current() != nullptr; }

void Crowd::release() { current().reset(); }

Crowd::Crowd() : state_(GameState::instance()) {
  // Every record is allocated before clear() and the rest of the code dereference them, so no slot
  // is ever null.
  for (auto& visitor : visitors_) {
    visitor = std::make_unique<Visitor>();
  }
  clear();
  grid_.buildNursery();
  resetClerk();
}

Crowd::~Crowd() = default;

void Crowd::clear() {
  count_ = 0;
  for (auto& visitor : visitors_) {
    visitor->present = false;
  }
  // Resets the draw order to the identity 0..127, so every record index appears exactly once.
  std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

std::vector<int> Crowd::placesForSale() {
  std::vector<int> places;
  PlantManager& plants = PlantManager::instance();
  for (int place = 0; place < 15; ++place) {
    // Places are numbered shelf by shelf, five pots to a shelf. For example, place 7 is shelf 1,
    // pot 2.
    if (plants.isReadyForSale(place / 5, place % 5)) {
      places.push_back(place);
    }
  }
  return places;
}

namespace {

// A snapshot of what the nursery offers right now, shared by the target-count and enter-chance
// rules.
CrowdDraw currentDraw(const GameState& state) {
  CrowdDraw draw;
  draw.attractions = attractionsOf(state.player);
  draw.plantsForSale = static_cast<int>(Crowd::placesForSale().size());
  draw.allBugsCollected = collectedBugCount(state.player) >= kBugKindCount;
  return draw;
}

}  // namespace

int Crowd::targetCount() const { return visitorTarget(currentDraw(state_)); }

int Crowd::spawn() {
  int index = 0;
  // Stops before kMaxVisitors, so the last record is never handed out here.
  while (index < kMaxVisitors && visitors_[static_cast<std::size_t>(index)]->present) {
    ++index;
  }
  if (index >= kMaxVisitors) {
    return -1;
  }
  ++count_;
  Visitor& visitor = *visitors_[static_cast<std::size_t>(index)];
  visitor.present = true;
  visitor.age = 800;
  visitor.gender = 1 + randomBelow(2);
  visitor.headStyle = randomBelow(kSpawnedHeadStyles);
  visitor.bodyStyle = randomBelow(kBodyStyles);
  visitor.x = 760 + randomBelow(30);
  visitor.y = 34 + randomBelow(5);
  visitor.vx = visitor.vy = 0;  // set when its first walk starts
  visitor.accX = visitor.accY = 0;
  visitor.facing = 1;
  visitor.headFrame = 1;
  visitor.pose = kPoseStand;
  // Staggers the walk cycle by record index, so neighbours do not step in unison.
  visitor.walkFrame = index % 8;
  visitor.stepCounter = 0;
  visitor.hopHeight = 0;
  visitor.hopDirection = 1;
  visitor.opacity = 0.0f;
  visitor.fadingIn = true;
  visitor.fadingOut = false;
  visitor.thought = 46;
  visitor.thoughtUntil = 0;
  visitor.idleUntil = 0;
  visitor.activity = 0;
  clearActions(visitor);
  // Rebuilt from the identity and re-sorted, so the new record is placed by depth at once instead
  // of waiting for the periodic sort.
  std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
  sortDrawOrder();
  const int chance = enterChance(currentDraw(state_));
  // The visitor count in the player record rises only when queueArrival reports true. The record
  // stays present either way.
  if (queueArrival(visitor, chance, UiClock::now())) {
    state_.player.nurseryVisitors = saturatingAdd(state_.player.nurseryVisitors, 1);
  }
  return index;
}

int Crowd::presentCount() const {
  int present = 0;
  for (const auto& visitor : visitors_) {
    present += visitor->present ? 1 : 0;
  }
  return present;
}

int Crowd::shopperCount() const {
  int shoppers = 0;
  for (const auto& visitor : visitors_) {
    if (visitor->present && visitor->activity != kActivityEntering &&
        visitor->activity != kActivityLeaving) {
      ++shoppers;
    }
  }
  return shoppers;
}

// Free records first, then the present ones from the back of the ground to the front; a
// bubble sort, so figures at the same depth keep their order.
void Crowd::sortDrawOrder() {
  const auto depth = [&](int index) {
    const Visitor& visitor = *visitors_[static_cast<std::size_t>(index)];
    // Free records get a depth far below any y, so they sort to the front of the order and are
    // drawn, or tested, first or last as needed.
    return visitor.present ? static_cast<long long>(visitor.y) : -(1LL << 40);
  };
  // Stops early after a pass with no swap. Between the periodic sorts, figures move only a little,
  // so one or two passes usually suffice.
  for (std::size_t pass = 0; pass + 1 < drawOrder_.size(); ++pass) {
    bool swapped = false;
    for (std::size_t i = 0; i + 1 < drawOrder_.size() - pass; ++i) {
      if (depth(drawOrder_[i]) > depth(drawOrder_[i + 1])) {
        std::swap(drawOrder_[i], drawOrder_[i + 1]);
        swapped = true;
      }
    }
    if (!swapped) {
      break;
    }
  }
}

void Crowd::walkOut(Visitor& visitor) {
  // The guard makes count_ drop only once per visitor, however often its script reports walking
  // out.
  if (visitor.fadingOut) {
    return;
  }
  --count_;
  visitor.fadingIn = false;
  visitor.fadingOut = true;
}

void Crowd::update() {
  const std::uint32_t now = UiClock::now();
  // Re-sorts on every 11th frame (frame_ 11, 22, …) rather than every frame.
  if (++frame_ % kSortEveryFrames == 0) {
    sortDrawOrder();
  }
  for (int index = 0; index < kRecords; ++index) {
    Visitor& visitor = *visitors_[static_cast<std::size_t>(index)];
    if (!visitor.present) {
      continue;
    }
    // Fading in from 0 by 0.03 per frame reaches 0.9 in about 30 frames. Scripts do not run during
    // the fade.
    if (visitor.fadingIn) {
      visitor.opacity += kFadeStep;
      if (visitor.opacity >= kFullOpacity) {
        visitor.opacity = kFullOpacity;
        visitor.fadingIn = false;
      }
      continue;
    }
    if (visitor.fadingOut) {
      visitor.opacity -= kFadeStep;
      // Fading from 0.9 down to 0.2 takes about 24 frames. The record is then freed while still
      // faintly visible, rather than at zero opacity.
      if (visitor.opacity <= kGoneOpacity) {
        visitor.present = false;
      }
      continue;
    }
    switch (stepVisitor(visitor, index, grid_, now)) {
      case StepOutcome::kNoPlans: idle(visitor, now); break;
      case StepOutcome::kWalkedOut: walkOut(visitor); break;
      case StepOutcome::kActed: break;
    }
  }
  updateClerk(now);
}

void Crowd::idle(Visitor& visitor, std::uint32_t now) {
  // The first call with no plans stamps a 500 ms deadline and shows the standing frame. Later
  // calls wait for that deadline.
  if (visitor.idleUntil == 0) {
    visitor.walkFrame = 2;  // standing
    visitor.idleUntil = now + kIdleMs;
    if (visitor.idleUntil == 0) {
      visitor.idleUntil = 1;  // 0 means not waiting
    }
    return;
  }
  // The signed difference keeps the comparison right across a wrap of the 32-bit millisecond
  // clock.
  if (static_cast<std::int32_t>(now - visitor.idleUntil) <= 0) {
    return;
  }
  visitor.idleUntil = 0;
  clearActions(visitor);
  chooseActivity(visitor, now);
}

void Crowd::chooseActivity(Visitor& visitor, std::uint32_t now) {
  // About 20% leave. Of the rest, 60% view a plant when any is for sale. The remaining visitors
  // are marked as choosing an attraction even when none is queued. That mark is then replaced by
  // strolling, which leads to the bug case (when all bugs are collected) or to a wander.
  if (randomBelow(100) < 20) {
    queueLeaving(visitor, now);
    return;
  }
  const std::vector<int> places = placesForSale();
  if (!places.empty() && randomBelow(100) < 60) {
    visitor.activity = kActivityChosePlant;
    const int pick = randomBelow(static_cast<int>(places.size()));
    queuePlantViewing(visitor, places[static_cast<std::size_t>(pick)], now);
    return;
  }
  visitor.activity = kActivityChoseAttraction;
  const std::vector<int> attractions = attractionsOf(state_.player);
  if (!attractions.empty() && randomBelow(100) < 50) {
    const int pick = randomBelow(static_cast<int>(attractions.size()));
    queueAttraction(visitor, attractions[static_cast<std::size_t>(pick)], now);
    return;
  }
  visitor.activity = kActivityStrolling;
  if (collectedBugCount(state_.player) >= kBugKindCount && randomBelow(100) < 80) {
    queueBugCaseVisit(visitor, now);
    return;
  }
  queueWander(visitor, randomBelow(4), now);
}

void Crowd::stepHeadStyle() {
  Visitor& first = *visitors_[0];
  // Wraps, so style 28 steps back to 0.
  first.headStyle = (first.headStyle + 1) % 29;
}

void Crowd::stepBodyStyle() {
  Visitor& first = *visitors_[0];
  first.bodyStyle = (first.bodyStyle + 1) % 9;
}

}  // namespace greenmoot
