/*
 * Checks that load repairs, rather than refuses, player and settings files whose values are out of
 * range. loadDamaged saves a known plant in slot 1 and patches single 4-byte little-endian values
 * at offsets built from offsetof. It then loads the file again, and the tests read the repaired
 * field through a member pointer. Section child lists must come back as a tree in which every kept
 * child has a higher index than its parent.
 */
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>

#include <climits>
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "state/SaveRepair.h"

namespace greenmoot::test {
namespace {

// Offsets from offsetof are shifted by this to address bytes in the file.
constexpr std::size_t kBlock = 12;  // the save header before the block
// kPot0 is where pots[0] starts in the file; kSection is an offset inside a PlantRecord that is
// added to it.
constexpr std::size_t kPot0 = kBlock + offsetof(PlayerBlock, pots);
constexpr std::size_t kSection = offsetof(PlantRecord, sections);

class SaveRepairTest : public StateTest {
 protected:
  // A saved game in slot 1 whose first pot holds a plant of ten sections in a chain, with
  // `damage` done to the file's bytes, loaded again.
  PlayerBlock& loadDamaged(const std::function<void(std::vector<std::uint8_t>&)>& damage) {
    GameState& game = state();
    game.newGame();
    PlantRecord& pot = game.player.pots[0];
    pot.foliageKind = 3;
    pot.flowerKind = 3;
    pot.health = 90;
    pot.water = 500;
    pot.vigor = 80;
    // Section i gets the single child i + 1, so sections 0 to 9 form a chain and section 9 has
    // none; the edits below break this chain.
    for (int i = 0; i < 10; ++i) {
      PlantSection& section = pot.sections[static_cast<std::size_t>(i)];
      setState(section, SectionState::Alive);
      if (i < 9) {
        section.childCount = 1;
        section.children[0].section = i + 1;
      }
    }
    EXPECT_TRUE(game.save(1));
    auto bytes = readBytes(file(1));
    damage(bytes);
    writeBytes(file(1), bytes);
    // The load must succeed: every damage here is one that load repairs.
    EXPECT_TRUE(game.load(1));
    // The block belongs to the shared record, so the next call overwrites what an earlier call
    // returned.
    return game.player;
  }
};

TEST_F(SaveRepairTest, OutOfRangeValuesAreClampedOnLoad) {
  struct Case {
    const char* what;
    std::size_t at;
    std::int64_t value;
    // A member pointer lets one loop check a different field for each case.
    std::int32_t PlayerBlock::*field;
    std::int32_t expected;
  };
  // Worked: difficulty INT_MAX is clamped to 2 and -7 to 0, game speed 0 is replaced by 10, and
  // pendingTutorial 5000 becomes -1.
  const Case cases[] = {
      {"highest difficulty", offsetof(PlayerBlock, difficulty), INT_MAX, &PlayerBlock::difficulty,
       2},
      {"negative difficulty", offsetof(PlayerBlock, difficulty), -7, &PlayerBlock::difficulty, 0},
      {"unknown game speed", offsetof(PlayerBlock, gameSpeed), 0, &PlayerBlock::gameSpeed, 10},
      {"long business name", offsetof(PlayerBlock, businessNameLength), INT_MAX,
       &PlayerBlock::businessNameLength, 40},
      {"unknown tutorial", offsetof(PlayerBlock, pendingTutorial), 5000,
       &PlayerBlock::pendingTutorial, -1},
  };
  for (const Case& test : cases) {
    // putInt writes the low 32 bits of the 64-bit value, so INT_MIN, INT_MAX and negative numbers
    // land exactly.
    const PlayerBlock& player =
        loadDamaged([&](auto& bytes) { putInt(bytes, kBlock + test.at, test.value); });
    EXPECT_EQ(player.*test.field, test.expected) << test.what;
  }
}

TEST_F(SaveRepairTest, PotValuesComeBackIntoTheirRanges) {
  struct Case {
    const char* what;
    std::size_t at;
    std::int64_t value;
    std::int32_t PlantRecord::*field;
    std::int32_t expected;
  };
  // Some fields are clamped (vigor to 50..110, water to at least 0, health to at most 100,
  // potStyle 99 down to 6), while unknown or negative plant kinds are reset to 0.
  const Case cases[] = {
      {"lowest vigor", offsetof(PlantRecord, vigor), INT_MIN, &PlantRecord::vigor, 50},
      {"highest vigor", offsetof(PlantRecord, vigor), INT_MAX, &PlantRecord::vigor, 110},
      {"negative water", offsetof(PlantRecord, water), INT_MIN, &PlantRecord::water, 0},
      {"too much health", offsetof(PlantRecord, health), 5000, &PlantRecord::health, 100},
      {"unknown pot picture", offsetof(PlantRecord, potStyle), 99, &PlantRecord::potStyle, 6},
      {"unknown foliage kind", offsetof(PlantRecord, foliageKind), 24, &PlantRecord::foliageKind,
       0},
      {"negative flower kind", offsetof(PlantRecord, flowerKind), -3, &PlantRecord::flowerKind, 0},
  };
  for (const Case& test : cases) {
    const PlayerBlock& player =
        loadDamaged([&](auto& bytes) { putInt(bytes, kPot0 + test.at, test.value); });
    EXPECT_EQ(player.pots[0].*test.field, test.expected) << test.what;
  }
  // A NaN age fails every comparison, so clamping alone would keep it; load has to replace it, and
  // the test expects 0.
  const PlayerBlock& player = loadDamaged([](auto& bytes) {
    putFloat(bytes, kPot0 + offsetof(PlantRecord, age), std::numeric_limits<float>::quiet_NaN());
  });
  EXPECT_EQ(player.pots[0].age, 0.0f);
}

// Child entries may only lead to a later section that no other entry leads to: anything
// else would let a walk from the root come back to a section it has seen.
TEST_F(SaveRepairTest, ChildListsBecomeATreeAgain) {
  // File offset of the section index in child entry k of section `section` in pot 0.
  const auto childAt = [](int section, int k) {
    return kPot0 + kSection + static_cast<std::size_t>(section) * sizeof(PlantSection) +
           offsetof(PlantSection, children) + static_cast<std::size_t>(k) * sizeof(SectionChild) +
           offsetof(SectionChild, section);
  };
  const auto countAt = [](int section) {
    return kPot0 + kSection + static_cast<std::size_t>(section) * sizeof(PlantSection) +
           offsetof(PlantSection, childCount);
  };
  struct Edit {
    const char* what;
    int section;
    std::int64_t count;
    int entry;
    std::int64_t child;
    int keptChildren;
  };
  // Worked for the first case: section 7 claims ten entries, entry 0 points to 8, and entries 1 to
  // 9 are zeros that name section 0, the root, so they are dropped and one child stays. Section
  // 1's INT_MAX count likewise keeps only entry 0, which points to 2.
  const Edit edits[] = {
      {"empty entries counted in", 7, 10, 0, 8, 1},  // the nine empty ones read as the root
      {"a child pointing back up", 5, 1, 0, 2, 0},
      {"a child pointing at itself", 4, 1, 0, 4, 0},
      {"a child past the list", 3, 1, 0, 59, 0},
      {"a negative count", 2, INT_MIN, 0, 3, 0},
      {"a count past the entries", 1, INT_MAX, 0, 2, 1},
  };
  for (const Edit& edit : edits) {
    const PlayerBlock& player = loadDamaged([&](auto& bytes) {
      putInt(bytes, countAt(edit.section), edit.count);
      putInt(bytes, childAt(edit.section, edit.entry), edit.child);
    });
    const PlantSection& section = player.pots[0].sections[static_cast<std::size_t>(edit.section)];
    EXPECT_EQ(section.childCount, edit.keptChildren) << edit.what;
    // Every kept child must have a higher index than its parent.
    for (int k = 0; k < section.childCount; ++k) {
      EXPECT_GT(section.children[static_cast<std::size_t>(k)].section, edit.section) << edit.what;
    }
  }
}

TEST_F(SaveRepairTest, SettingsSlotsAndFlagsAreClampedOnLoad) {
  GameState& game = state();
  game.settings.currentSlot = 2;
  ASSERT_TRUE(game.save(0));
  auto bytes = readBytes(file(0));
  // INT_MAX and -4 both become slot 0, and a flag byte of 200 becomes 1.
  putInt(bytes, kBlock + offsetof(SettingsBlock, currentSlot), INT_MAX);
  putInt(bytes, kBlock + offsetof(SettingsBlock, previousSlot), -4);
  bytes[kBlock + offsetof(SettingsBlock, fullScreen)] = 200;
  // The names are filled with 'x' and no terminator, and slot 1's name comes back cut to 32
  // characters.
  for (std::size_t i = 0; i < sizeof(SettingsBlock::slotNames); ++i) {
    bytes[kBlock + offsetof(SettingsBlock, slotNames) + i] = 'x';
  }
  writeBytes(file(0), bytes);
  ASSERT_TRUE(game.load(0));
  EXPECT_EQ(game.settings.currentSlot, 0);
  EXPECT_EQ(game.settings.previousSlot, 0);
  EXPECT_EQ(game.settings.fullScreen, 1);
  EXPECT_EQ(game.slotName(1).size(), 32u);
}

}  // namespace
}  // namespace greenmoot::test
