/*
 * Pulls the fields of loaded settings and player blocks into the ranges the game writes.
 * repairPlayer goes through the names, volumes, flags, seeds, pots and chemical slots. repairPot
 * either resets a pot whose plant kinds are unknown or clamps its fields, then calls repairTree on
 * its section list. The helpers flag, within and endText carry the repeated patterns: 0/1
 * booleans, clamping finite floats with a fallback, and terminated text.
 */
#include "state/SaveRepair.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>

#include "records/GameSpeed.h"
#include "records/PlayerBlock.h"
#include "records/SettingsBlock.h"

namespace greenmoot {
namespace {

constexpr int kKinds = 23;              // foliage and flower kinds are 1..23
constexpr int kGoldenPot = 6;           // the last pot picture
constexpr float kMaxAgeHours = 1.0e6f;  // far past any age a plant lives to
constexpr int kFirstChemical = 27;      // catalogue numbers of the chemicals
constexpr int kLastChemical = 35;
constexpr int kMaxSeedsMade = 5;

template <std::size_t N>
void endText(std::array<char, N>& text) {
  // Puts a terminator in the last byte, so a name read from the file ends inside its array even
  // when the file held none.
  text[N - 1] = '\0';
}

std::uint8_t flag(std::uint8_t value) { return value != 0 ? 1 : 0; }

// A finite number within [low, high]; anything else (NaN included) becomes `fallback`.
float within(float value, float low, float high, float fallback) {
  // The finiteness test comes first because std::clamp hands NaN back unchanged. So within(NaN, 0,
  // 4, 1) gives 1, and within(9, 0, 4, 1) gives 4.
  return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

bool isKindOrNone(std::int32_t kind) { return kind >= 0 && kind <= kKinds; }

void repairSeed(SeedRecord& seed) {
  seed.occupied = flag(seed.occupied);
  for (std::int32_t* kind : {&seed.parentAFoliage, &seed.parentAFlower, &seed.parentBFoliage,
                             &seed.parentBFlower, &seed.foliageKind, &seed.flowerKind}) {
    // Seed kinds allow -1 as well as 0..23; for example, 40 or -5 becomes -1.
    if (*kind < -1 || *kind > kKinds) {
      *kind = -1;
    }
  }
  // The top picture index is 4 * 23 - 1 = 91.
  seed.picture = std::clamp(seed.picture, -1, 4 * kKinds - 1);
  seed.value = std::clamp(seed.value, 0, 10);
}

bool knownSpeed(std::int32_t speed) {
  // A stopped speed is stored with kTimeStoppedOffset added, so the offset is removed before the
  // speed is compared with the three running speeds.
  const std::int32_t running = isTimeStopped(speed) ? speed - kTimeStoppedOffset : speed;
  return running == kNormalSpeed || running == kSlowSpeed || running == kFastSpeed;
}

// Keeps only the child entries that lead to a later, not yet reached section of the list,
// so every walk from the root ends and meets each section once. The game only ever adds
// children after their parent, so its own trees pass unchanged.
void repairTree(PlantRecord& pot) {
  // Only the sections before the first Empty one count; sections after it are neither clamped nor
  // reachable as children.
  int count = 0;
  while (count < kMaxSections &&
         !hasState(pot.sections[static_cast<std::size_t>(count)], SectionState::Empty)) {
    ++count;
  }
  std::bitset<kMaxSections> reached;
  // The root is marked as reached from the start, so no entry can name section 0 as a child.
  reached.set(0);
  for (int i = 0; i < count; ++i) {
    PlantSection& section = pot.sections[static_cast<std::size_t>(i)];
    section.state = std::clamp(section.state, static_cast<std::int32_t>(SectionState::Alive),
                               static_cast<std::int32_t>(SectionState::PrunedWithered));
    section.birthAge = within(section.birthAge, -kMaxAgeHours, kMaxAgeHours, 0.0f);
    section.drawnScale = within(section.drawnScale, 0.0f, 4.0f, 0.0f);
    // A clamped childCount keeps the loop within the children array even when the file's count is
    // huge or negative.
    const int children = std::clamp(section.childCount, 0, kMaxChildren);
    int kept = 0;
    for (int k = 0; k < children; ++k) {
      const SectionChild child = section.children[static_cast<std::size_t>(k)];
      // For example, section 2 naming child 1 is dropped because it points backwards, and when
      // sections 1 and 2 both name child 4, only section 1's entry is kept.
      if (child.section <= i || child.section >= count ||
          reached.test(static_cast<std::size_t>(child.section)) || child.connection < 0 ||
          child.connection >= kMaxChildren) {
        continue;
      }
      reached.set(static_cast<std::size_t>(child.section));
      section.children[static_cast<std::size_t>(kept++)] = child;
    }
    // The dropped entries are zeroed, so nothing stale is left past the new childCount.
    for (int k = kept; k < kMaxChildren; ++k) {
      section.children[static_cast<std::size_t>(k)] = SectionChild{};
    }
    section.childCount = kept;
    section.blossomCount = std::clamp(section.blossomCount, 0, kMaxBlossoms);
    // Every blossom entry is clamped, not only the first blossomCount of them.
    for (Blossom& blossom : section.blossoms) {
      blossom.variant = std::clamp(blossom.variant, 0, 2);
      blossom.scale = within(blossom.scale, 0.0f, 4.0f, 1.0f);
      blossom.drawnScale = within(blossom.drawnScale, 0.0f, 4.0f, 0.0f);
    }
  }
}

}  // namespace

void repairSettings(SettingsBlock& settings) {
  for (std::int32_t* slot : {&settings.currentSlot, &settings.previousSlot}) {
    if (*slot < 0 || *slot > kPlayerSlots) {
      *slot = 0;
    }
  }
  settings.fullScreen = flag(settings.fullScreen);
  for (auto& name : settings.slotNames) {
    endText(name);
  }
  for (std::uint8_t& used : settings.slotUsed) {
    used = flag(used);
  }
  settings.noPlayer = flag(settings.noPlayer);
}

void repairPot(PlantRecord& pot) {
  pot.potStyle = std::clamp(pot.potStyle, 0, kGoldenPot);
  // With an unknown kind the pot's other fields cannot be interpreted, so the whole record is
  // reset and only its pot style is kept.
  if (!isKindOrNone(pot.foliageKind) || !isKindOrNone(pot.flowerKind)) {
    const std::int32_t style = pot.potStyle;
    pot = PlantRecord{};
    pot.potStyle = style;
    return;
  }
  pot.planted = flag(pot.planted);
  pot.hasSoil = pot.hasSoil != 0 ? 1 : 0;
  pot.infested = pot.infested != 0 ? 1 : 0;
  pot.water = std::clamp(pot.water, 0, 1000);
  pot.health = std::clamp(pot.health, 0, 100);
  pot.steppedAge = within(pot.steppedAge, 0.0f, kMaxAgeHours, 0.0f);
  pot.age = within(pot.age, 0.0f, kMaxAgeHours, 0.0f);
  // The fallback is the age already repaired on the line above, so the order of these two lines
  // matters.
  pot.targetAge = within(pot.targetAge, 0.0f, kMaxAgeHours, pot.age);
  // A vigor of 0 is left as it is; any other value is pulled into 50..110.
  if (pot.vigor != 0) {
    pot.vigor = std::clamp(pot.vigor, 50, 110);
  }
  pot.feedCount = std::max(pot.feedCount, 0);
  pot.properBlossoms = std::clamp(pot.properBlossoms, 0, kMaxSections * kMaxBlossoms);
  pot.blossomSize = std::clamp(pot.blossomSize, 0, 100);
  pot.ripeSeeds = std::clamp(pot.ripeSeeds, 0, kMaxSeedsMade);
  pot.seedsTaken = std::clamp(pot.seedsTaken, 0, kMaxSeedsMade);
  pot.pollinatedAtHour = std::max(pot.pollinatedAtHour, 0);
  pot.witheringDone = flag(pot.witheringDone);
  pot.forSale = flag(pot.forSale);
  pot.sold = flag(pot.sold);
  pot.snapshotX = std::clamp(pot.snapshotX, 0, 800);
  pot.snapshotY = std::clamp(pot.snapshotY, 0, 600);
  repairSeed(pot.crossSeed);
  pot.glowState = std::clamp(pot.glowState, 0, 2);
  pot.glowLevel = within(pot.glowLevel, 0.0f, 2.0f, 0.0f);
  repairTree(pot);
}

void repairPlayer(PlayerBlock& player) {
  endText(player.playerName);
  endText(player.businessName);
  // The largest allowed length is the array size less one, the byte endText reserves for the
  // terminator.
  player.businessNameLength = std::clamp(player.businessNameLength, 0,
                                         static_cast<std::int32_t>(player.businessName.size() - 1));
  player.difficulty = std::clamp(player.difficulty, 0, 2);
  // The volume slider's far end is 240 steps of 0.004237288: a little over 1.
  constexpr float kLoudest = 240 * 0.004237288f;
  player.musicVolume = within(player.musicVolume, 0.0f, kLoudest, 0.5f);
  player.soundVolume = within(player.soundVolume, 0.0f, kLoudest, 0.5f);
  for (std::int32_t& track : player.musicTracks) {
    track = track != 0 ? 1 : 0;
  }
  if (!knownSpeed(player.gameSpeed)) {
    player.gameSpeed = kNormalSpeed;
  }
  for (std::int32_t& shown : player.toolFlags) {
    shown = shown != 0 ? 1 : 0;
  }
  for (SeedRecord& seed : player.seedOffers) {
    repairSeed(seed);
  }
  for (SeedRecord& seed : player.seeds) {
    repairSeed(seed);
  }
  for (std::uint8_t& restored : player.magicPlantRestored) {
    restored = flag(restored);
  }
  for (PlantRecord& pot : player.pots) {
    repairPot(pot);
  }
  for (ChemicalSlot& slot : player.chemicalTray) {
    slot.occupied = flag(slot.occupied);
    slot.doses = std::max(slot.doses, 0);
    // The slot is cleared entirely when its catalogue number is outside the chemicals 27..35,
    // which also undoes the flag and dose repairs just made.
    if (slot.catalogueNumber < kFirstChemical || slot.catalogueNumber > kLastChemical) {
      slot = ChemicalSlot{};
    }
  }
  // -1 is the value for no pending message; anything else outside 0..kTutorialMessages-1 becomes
  // -1.
  if (player.pendingTutorial < -1 || player.pendingTutorial >= kTutorialMessages) {
    player.pendingTutorial = -1;
  }
}

}  // namespace greenmoot
