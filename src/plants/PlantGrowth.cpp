// How a plant lives: age from the clock, the hourly step, first flowering and withering.
#include <algorithm>
#include <bitset>
#include <cmath>
#include <vector>

#include "media/Logger.h"
#include "plants/FlowerSkins.h"
#include "plants/MagicPlants.h"
#include "plants/Plant.h"
#include "plants/Species.h"
#include "plants/SpeciesTables.h"
#include "records/GameSpeed.h"
#include "records/ToolTiers.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

// Notice ids passed to GameState::postOneTimeNotice.
constexpr int kNoticeFirstMature = 174;
constexpr int kNoticePlantDied = 196;

// Foliage kinds whose hourly water use in hourlyStep is difficulty + 3 - tier instead of
// difficulty + 6 - tier.
bool usesHalfWater(int foliageKind) {
  return foliageKind == 15 || foliageKind == 16 || foliageKind == 17 || foliageKind == 22;
}

// Row index into the kChange and kThreshold tables, relying on the enum's order Common,
// Endangered, Extinct, Exotic.
int groupRow(KindClass group) { return static_cast<int>(group); }  // Common..Exotic

bool fruitOfLifeFound(const PlayerBlock& player) {
  return player.magicPlantRestored[kFruitOfLife] != 0;
}

}  // namespace

// Clock seconds turn into plant hours at gameSpeed * 60 seconds per hour: at speed 5, 700 pending
// seconds add 2.33 hours. The fractional hours go into age, so pendingSeconds keeps only rounding
// leftovers.
void Plant::update(std::uint32_t now) {
  GameState& state = GameState::instance();
  PlantRecord& r = record_;
  // A dead plant is always taken off sale, even when it is no longer simulated.
  if (r.health <= 0) {
    r.forSale = 0;
  }
  // At clock 0 nothing has passed yet, and storing 0 would stop the plant for good (0 marks
  // a plant that is not simulated).
  if (r.lastUpdate == 0 || r.health <= 0 || now == 0) {
    return;
  }
  // A clock that has gone backwards counts as 30 seconds having passed.
  if (r.lastUpdate > now) {
    r.lastUpdate = now - 30;
  }
  r.pendingSeconds += now - r.lastUpdate;
  r.lastUpdate = now;
  const int speed = state.player.gameSpeed;
  // A speed of 0 or less (never set) would divide by zero: no time passes, as when stopped.
  if (isTimeStopped(speed) || speed <= 0) {
    r.pendingSeconds = 0;
  }
  if (speed > 0) {
    const auto hours = static_cast<float>(static_cast<double>(r.pendingSeconds) / 60.0 / speed);
    r.age += hours;
    r.pendingSeconds -= static_cast<std::uint32_t>(hours * 60.0f * static_cast<float>(speed));
  }

  if (r.crossSeed.occupied != 0) {
    // Seeds ripen one per hour from two hours after pollination, at most 5 in all, less those
    // taken: pollinated at hour 30, age 34.5 and one taken gives min(2, 5) - 1 = 1 ripe. A
    // negative result leaves ripeSeeds as it was.
    const int d = std::min(static_cast<int>(r.age) - 2 - r.pollinatedAtHour, 5) - r.seedsTaken;
    if (d >= 0) {
      r.ripeSeeds = d;
    }
  }

  // One hourlyStep per whole hour crossed since the last update: from 20.8 to 23.1 the steps run
  // for hours 20, 21 and 22. Stepping stops once the plant dies.
  if (r.steppedAge < r.age && r.health > 0) {
    const int last = static_cast<int>(r.age);
    for (int h = static_cast<int>(r.steppedAge); h < last; ++h) {
      hourlyStep();
      if (r.health <= 0) {
        break;
      }
    }
  }

  if (state.player.tutorialPending[kNoticeFirstMature] != 0 && r.age >= kMatureAge &&
      state.currentScreen() != SCREEN_INTRO_2) {
    state.postOneTimeNotice(kNoticeFirstMature, SCREEN_GREENHOUSE);
  }
  // Checked on every update while mature and alive.
  if (r.age >= kMatureAge && r.health > 0) {
    checkMagic(state, r.foliageKind, r.flowerKind);
  }
  // Recording the stepped age keeps the next call from replaying these hours.
  r.steppedAge = r.age;
  if (r.pendingSeconds > 1000) {
    r.pendingSeconds = 0;
  }
  r.health = std::clamp(r.health, 0, 100);
  r.water = std::clamp(r.water, 0, 1000);

  if (blossomCount() == 0 && r.age >= kFloweringAge) {
    if (!isKind(r.flowerKind)) {
      return;  // a plant without a flower kind never flowers, nor withers
    }
    firstFlowering();
  }
  // Withering runs once per plant, at the first update at or after age 7; the flag is stored in
  // the record.
  if (r.age >= kWitherAge && r.witheringDone == 0) {
    wither();
    r.witheringDone = 1;
  }
}

// One plant hour. Age tests read the plant's current age, not the hour being replayed.
void Plant::hourlyStep() {
  // Per hour, infestation either costs health (1 to 3 with difficulty, plus a half chance of
  // weakening) or is rolled for. Then the Fruit of Life heals and cures, hardiness changes health,
  // and water drains. Low water costs health, and old age can kill.
  GameState& state = GameState::instance();
  const PlayerBlock& player = state.player;
  PlantRecord& r = record_;
  // Loading clamps it too; the sums below must not overflow whatever the block holds.
  const int difficulty = std::clamp(player.difficulty, 0, 2);
  if (r.infested != 0) {
    if (randomBelow(100) < 50) {
      weaken(1);
    }
    r.health -= difficulty + 1;
  } else {
    rollInfestation();
  }
  if (fruitOfLifeFound(player) && r.health > 0) {
    r.health += 2;
    r.infested = 0;
  }
  applyHourlyHealth();
  const int tier = waterTier(player);
  // At difficulty 1 and water tier 0 a normal plant loses 7 water per hour and a half-water plant
  // 4.
  r.water -= usesHalfWater(r.foliageKind) ? difficulty + 3 - tier : difficulty + 6 - tier;
  if (r.water < 100) {
    r.health -= 1;
    if (r.age < kFloweringAge && randomBelow(100) < 50) {
      weaken(1);
    }
  }
  // Past 1720 hours, a randomBelow(1000) draw of 9 or less kills the plant outright.
  if (r.age > kOldAge && randomBelow(1000) <= 9) {
    r.health = 0;
  }
  if (r.health <= 0) {
    state.postOneTimeNotice(kNoticePlantDied, SCREEN_GREENHOUSE);
    r.health = 0;
    // Keeps taken plus ripe seeds at 5; update stops simulating the dead plant, so seeds stop
    // ripening.
    r.seedsTaken = 5 - r.ripeSeeds;
  } else if (r.age >= kMatureAge) {
    markDiscovered(state.player, r.foliageKind, r.flowerKind);
  }
}

// The change per hour comes from the hardiness group and the soil tier. Gains apply only while the
// plant is free of pests and has at least 100 water, while losses always apply: an Extinct plant
// on tier 0 loses 5 health every hour.
void Plant::applyHourlyHealth() {
  static constexpr int kChange[4][3] = {
      {1, 3, 5},     // Common
      {-1, 1, 3},    // Endangered
      {-5, -3, 1},   // Extinct
      {-10, -5, 1},  // Exotic
  };
  const PlayerBlock& player = GameState::instance().player;
  PlantRecord& r = record_;
  const int group = groupRow(hardinessGroup(r.foliageKind, r.flowerKind));
  const int b = kChange[group][soilTier(player)];
  if (b <= 0 || (r.infested == 0 && r.water >= 100)) {
    r.health += b;
  }
}

// The threshold is out of 10000 per hour: Common with water tier 0 gives 10, a 0.1% chance.
// Difficulty 0 lowers it by a twentieth and difficulty 2 raises it, water above 900 triples it,
// and the Fruit of Life divides it by 3. Exotic, tier 0, difficulty 2 and water 950 give (200 +
// 10) * 3 = 630.
void Plant::rollInfestation() {
  static constexpr int kThreshold[4][3] = {
      {10, 5, 1},      // Common
      {20, 10, 5},     // Endangered
      {100, 20, 10},   // Extinct
      {200, 100, 50},  // Exotic
  };
  const PlayerBlock& player = GameState::instance().player;
  PlantRecord& r = record_;
  const int draw = randomBelow(10000);
  const int group = groupRow(hardinessGroup(r.foliageKind, r.flowerKind));
  int t = kThreshold[group][waterTier(player)];
  if (player.difficulty == 0) {
    t -= t / 20;
  } else if (player.difficulty == 2) {
    t += t / 20;
  }
  if (r.water > 900) {
    t *= 3;
  }
  if (fruitOfLifeFound(player)) {
    t /= 3;
  }
  if (draw < t) {
    r.infested = 1;
  }
}

// Blossom counts start at one proper and one extra, rise with high vigor, small flowers or the
// Fruit of Life, and fall with poor health. A count that drops to 0 or below still gets one
// blossom by chance: vigor 80 and health 60 give 0 and 0, then proper is 1 when randomBelow(100)
// is above 9 and extra is 1 when it is 50 or more.
void Plant::firstFlowering() {
  const PlayerBlock& player = GameState::instance().player;
  const PlantRecord& r = record_;
  int proper = 1;
  int extra = 1;
  if (r.vigor > 90) {
    proper = randomBelow(2) + 2;
    extra = randomBelow(2) + 1;
  }
  if (usesSmallFlowers(r.flowerKind)) {
    proper += randomBelow(2) + 1;
    extra += randomBelow(2);
  }
  if (fruitOfLifeFound(player)) {
    proper += 2;
  }
  if (r.health < 50) {
    proper -= 2;
    extra = 0;
  } else if (r.health < 80) {
    proper -= 1;
    extra -= 1;
  }
  if (proper <= 0) {
    proper = randomBelow(100) > 9 ? 1 : 0;
  }
  if (extra <= 0) {
    extra = randomBelow(100) >= 50 ? 1 : 0;
  }
  addBlossoms(proper, extra);
}

// Blossoms are added one at a time until the count is reached or no section has room; only those
// within `proper` count as proper. blossomSize is set only once: 70 when extras were asked for,
// else 100, and it caps blossom growth in drawBlossom.
void Plant::addBlossoms(int proper, int extra) {
  if (partTable_ == nullptr) {
    return;
  }
  int added = 0;
  while (added < proper + extra && addOneBlossom()) {
    ++added;
  }
  record_.properBlossoms += std::min(added, proper);
  if (record_.blossomSize == 0) {
    record_.blossomSize = extra != 0 ? 70 : 100;
  }
}

// The scan stops at the first Empty section, so sections are expected to be stored without gaps; a
// section whose part is missing aborts the whole addition.
bool Plant::addOneBlossom() {
  struct Candidate {
    int section;
    int level;
  };
  std::vector<Candidate> candidates;
  int highest = 0;
  for (int i = 0; i < kMaxSections; ++i) {
    const PlantSection& section = record_.sections[static_cast<std::size_t>(i)];
    if (hasState(section, SectionState::Empty)) {
      break;
    }
    if (!hasState(section, SectionState::Alive)) {
      continue;
    }
    const PartTemplate* part = partTable_->find(section.partId);
    if (part == nullptr) {
      Logger::instance().log("AddFlowers (baseSkin %d) (section %d) part %d not found!",
                             record_.foliageKind, i, section.partId);
      return false;
    }
    if (section.blossomCount >= 0 &&
        section.blossomCount < std::min(part->flowerCount, kMaxBlossoms)) {
      // Sections with fewer children and blossoms get a lower level and are tried first, spreading
      // blossoms over the plant.
      const int level = section.childCount + section.blossomCount + 1;
      candidates.push_back({i, level});
      highest = std::max(highest, level);
    }
  }
  for (int level = 1; level <= highest; ++level) {
    std::vector<int> atLevel;
    for (const Candidate& candidate : candidates) {
      if (candidate.level == level) {
        atLevel.push_back(candidate.section);
      }
    }
    // Sections of one level are tried in random order; one without a free flower point is dropped
    // and another is tried.
    while (!atLevel.empty()) {
      const int pick = randomBelow(static_cast<int>(atLevel.size()));
      PlantSection& section = record_.sections[static_cast<std::size_t>(atLevel[pick])];
      const int point = chooseFlowerPoint(section);
      if (point >= 0) {
        // This slot is free: only sections with blossomCount below kMaxBlossoms became candidates.
        Blossom& blossom = section.blossoms[static_cast<std::size_t>(section.blossomCount)];
        blossom = Blossom{};
        blossom.flowerPoint = point;
        blossom.variant = randomBelow(3);
        blossom.scale = 1.0f;
        setState(blossom, BlossomState::Shown);
        section.blossomCount += 1;
        return true;
      }
      atLevel.erase(atLevel.begin() + pick);
    }
  }
  return false;
}

// Returns a random flower point that no blossom on the section uses, or -1 when none is left.
int Plant::chooseFlowerPoint(const PlantSection& section) {
  const PartTemplate* part = partTable_->find(section.partId);
  if (part == nullptr) {
    Logger::instance().log("AddFlowers (baseSkin %d) part %d not found!", record_.foliageKind,
                           section.partId);
    return -1;
  }
  std::vector<int> allowed;
  const int blossoms = std::clamp(section.blossomCount, 0, kMaxBlossoms);
  const int children = std::clamp(section.childCount, 0, kMaxConnections);
  for (int point = 0; point < std::min(part->flowerCount, kMaxFlowerPoints); ++point) {
    bool used = false;
    for (int b = 0; b < blossoms; ++b) {
      used = used || section.blossoms[static_cast<std::size_t>(b)].flowerPoint == point;
    }
    if (used) {
      continue;
    }
    const PartPoint& flower = part->flowers[static_cast<std::size_t>(point)];
    bool blocked = false;
    // A point flagged to sit on a connection is blocked while a living child grows from a
    // connection at the same coordinates.
    if ((flower.flags & kFlowerOnConnection) != 0) {
      for (int c = 0; c < std::min(part->connectionCount, kMaxConnections); ++c) {
        const PartPoint& connection = part->connections[static_cast<std::size_t>(c)];
        if (connection.x != flower.x || connection.y != flower.y) {
          continue;
        }
        for (int k = 0; k < children; ++k) {
          const SectionChild& child = section.children[static_cast<std::size_t>(k)];
          if (child.connection == c && child.section >= 0 && child.section < kMaxSections &&
              hasState(record_.sections[static_cast<std::size_t>(child.section)],
                       SectionState::Alive)) {
            blocked = true;
          }
        }
      }
    }
    if (!blocked) {
      allowed.push_back(point);
    }
  }
  if (allowed.empty()) {
    return -1;
  }
  return allowed[static_cast<std::size_t>(randomBelow(static_cast<int>(allowed.size())))];
}

// Every living section whose part can wither gets a 10% chance, from randomBelow(100) below 10, to
// wither together with its subtree.
void Plant::wither() {
  std::vector<int> leafy;
  for (int i = 0; i < kMaxSections; ++i) {
    const PlantSection& section = record_.sections[static_cast<std::size_t>(i)];
    if (hasState(section, SectionState::Empty)) {
      break;
    }
    const PartTemplate* part = partTable_ != nullptr ? partTable_->find(section.partId) : nullptr;
    if (hasState(section, SectionState::Alive) && part != nullptr && part->witherable != 0) {
      leafy.push_back(i);
    }
  }
  for (const int index : leafy) {
    if (randomBelow(100) < 10) {
      witherSection(record_.sections[static_cast<std::size_t>(index)]);
    }
  }
}

// A withering section takes its children along, whatever state they were in; living
// children first pass it on to their own children. Each section is reached once, even in
// a damaged save whose children lead back up the tree.
void Plant::witherSection(PlantSection& section) {
  setState(section, SectionState::Withered);
  section.blossomCount = 0;
  std::bitset<kMaxSections> reached;
  // The section's index comes from its address, so `section` must be an element of
  // record_.sections.
  reached.set(static_cast<std::size_t>(&section - record_.sections.data()));
  witherChildren(section, reached);
}

void Plant::witherChildren(PlantSection& section, std::bitset<kMaxSections>& reached) {
  const int children = std::clamp(section.childCount, 0, kMaxConnections);
  for (int k = 0; k < children; ++k) {
    const int index = section.children[static_cast<std::size_t>(k)].section;
    if (index < 0 || index >= kMaxSections || reached.test(static_cast<std::size_t>(index))) {
      continue;
    }
    reached.set(static_cast<std::size_t>(index));
    PlantSection& child = record_.sections[static_cast<std::size_t>(index)];
    // Only living children are descended into; a child in another state is withered itself but its
    // own children are left as they were.
    if (hasState(child, SectionState::Alive)) {
      witherChildren(child, reached);
    }
    setState(child, SectionState::Withered);
    child.blossomCount = 0;
  }
}

}  // namespace greenmoot
