/*
 * Tests the tree each foliage kind builds when planted. The checks cover section counts, part
 * lookups, child links, the order of random draws, dormancy ranges and the geometry in the part
 * tables. plantOf seeds std::rand before createPlant, so a test can reseed with the same value and
 * replay the draws in order to predict each section. Shape checks run over many seeds, so they
 * hold across draws, not just for one tree.
 */
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "PlantTestSupport.h"
#include "plants/parts/PlantDesigns.h"

namespace greenmoot::test {
namespace {

class PlantTreeTest : public PlantTest {};

// Expected section count per foliage kind, indexed by kind; entry 0 is unused since kinds run from
// 1 to 23.
constexpr int kSectionsByKind[24] = {0,  47, 47, 9, 11, 5, 9, 10, 18, 9, 7, 7,
                                     23, 7,  7,  5, 13, 5, 4, 8,  5,  7, 7, 4};
// Expected number of part templates in each kind's part table, indexed like kSectionsByKind.
constexpr int kPartsByKind[24] = {0,  21, 16, 9, 12, 7, 9, 20, 25, 7, 8, 15,
                                  10, 13, 12, 7, 4,  5, 4, 8,  5,  8, 5, 6};

// Every type, over many draws: the listed number of sections, parts that exist, children
// on connection points the part has, and at least one blossom the plant can carry.
TEST_F(PlantTreeTest, EveryTypeBuildsAWholeTreeThatCanFlower) {
  for (int kind = 1; kind <= 23; ++kind) {
    const PartTable& table = partTable(kind);
    EXPECT_EQ(table.size(), kPartsByKind[kind]) << "kind " << kind;
    // Each kind is planted with 120 seeds, so the checks hold over many drawn shapes.
    for (unsigned seed = 1; seed <= 120; ++seed) {
      PlantRecord record;
      auto plant = plantOf(record, kind, seed);
      ASSERT_EQ(sectionCount(record), kSectionsByKind[kind]) << "kind " << kind;
      for (int i = 0; i < kSectionsByKind[kind]; ++i) {
        const PlantSection& section = record.sections[static_cast<std::size_t>(i)];
        const PartTemplate* part = table.find(section.partId);
        ASSERT_NE(part, nullptr) << "kind " << kind << " section " << i;
        for (int c = 0; c < section.childCount; ++c) {
          const SectionChild& child = section.children[static_cast<std::size_t>(c)];
          EXPECT_LT(child.connection, part->connectionCount)
              << "kind " << kind << " section " << i << " part " << section.partId;
          // A child always has a higher index than its parent, so sections are stored parents
          // first.
          EXPECT_GT(child.section, i);
        }
      }
      // At least one point on every tree must be free to take a blossom.
      plant->addBlossoms(1, 0);
      EXPECT_EQ(plant->blossomCount(), 1) << "kind " << kind << " seed " << seed;
    }
  }
}

TEST_F(PlantTreeTest, AKnownTreeIsKeptAndAFreshRecordGetsOne) {
  PlantRecord record;
  auto first = plantOf(record, 1, 5);
  const PlantRecord built = record;
  // Reseeding changes the draws, so if createPlant rebuilt the tree, the record would differ from
  // the copy.
  std::srand(99);
  auto again = createPlant(record);  // section 0 alive: the stored tree stays
  EXPECT_EQ(std::memcmp(&built, &record, sizeof record), 0);
  // A default record has foliage kind 0, for which createPlant gives no plant.
  EXPECT_EQ(createPlant(*std::make_unique<PlantRecord>()), nullptr);  // foliage kind 0
}

// Reptans in the order its rule draws: runners' births, the leaves' parts and births, then
// the dormancy rules.
TEST_F(PlantTreeTest, ReptansDrawsInTheListedOrder) {
  PlantRecord record;
  plantOf(record, 1, 42);
  // Reseeding with the seed plantOf used replays the draws made while building, in the same order.
  std::srand(42);
  const auto draw = [](int n) { return std::rand() % n; };
  for (int i = 1; i <= 8; ++i) {
    // Runners 3 and 4 are born at age 0 and take no draw; the other runners draw a birth age of 0
    // or 1.
    const bool randomBirth = i != 3 && i != 4;
    const float birth = randomBirth ? static_cast<float>(draw(2)) : 0.0f;
    EXPECT_EQ(record.sections[static_cast<std::size_t>(i)].birthAge, birth) << i;
  }
  // Candidate parts for the leaves by section range: 9–18, 19–24, 25–29 and 30–46.
  const std::vector<std::vector<int>> lists{{15, 16, 20}, {18, 17, 16}, {18, 19, 20}, {18, 19, 17}};
  for (int i = 9; i <= 46; ++i) {
    const auto& list = lists[i <= 18 ? 0 : i <= 24 ? 1 : i <= 29 ? 2 : 3];
    const int part = list[static_cast<std::size_t>(draw(static_cast<int>(list.size())))];
    // Each leaf draws its part first, then a birth age of 9 minus 0 to 4, so 5 to 9.
    const float birth = static_cast<float>(9 - draw(5));
    EXPECT_EQ(record.sections[static_cast<std::size_t>(i)].partId, part) << i;
    EXPECT_EQ(record.sections[static_cast<std::size_t>(i)].birthAge, birth) << i;
  }
  std::set<int> dormant;
  // Each rule is {first section, span, most}. It draws a count of 1 to most, then that many
  // sections from first to first + span - 1. For example, {1, 8, 4} puts 1 to 4 draws among
  // runners 1–8. Repeated picks fall together in the set.
  const int rules[9][3] = {{1, 8, 4},  {9, 3, 1},  {12, 3, 1}, {15, 4, 2}, {19, 6, 3},
                           {25, 5, 2}, {30, 5, 2}, {35, 6, 3}, {41, 6, 3}};
  for (const auto& rule : rules) {
    const int n = draw(rule[2]) + 1;
    for (int k = 0; k < n; ++k) {
      dormant.insert(rule[0] + draw(rule[1]));
    }
  }
  for (int i = 0; i <= 46; ++i) {
    // State 2 marks a sleeping section and 1 a living one.
    EXPECT_EQ(record.sections[static_cast<std::size_t>(i)].state, dormant.count(i) ? 2 : 1) << i;
  }
}

TEST_F(PlantTreeTest, PipeCactusHangsItsArmsWhereTheCoinsSay) {
  PlantRecord record;
  plantOf(record, 15, 7);
  std::srand(7);
  // Three coin flips choose the root's four connection points. For example, a = 1, b = 0, c = 1
  // gives connections 1, 2, 5 and 7.
  const int a = std::rand() % 2;
  const int b = std::rand() % 2;
  const int c = std::rand() % 2;
  const int expected[4] = {a, a + 1 + b, a + 4, a + 5 + c};
  const PlantSection& root = record.sections[0];
  ASSERT_EQ(root.childCount, 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(root.children[static_cast<std::size_t>(k)].connection, expected[k]);
    EXPECT_EQ(root.children[static_cast<std::size_t>(k)].section, k + 1);
  }
}

// Dormancy: how many sections sleep, over many plantings.
TEST_F(PlantTreeTest, DormancyStaysInsideEachTypesRule) {
  struct Case {
    int kind;
    std::vector<std::vector<int>> groups;  // sections a group's count is taken over
    int fewest;
    int most;
  };
  // The rows check one sleeping pad per group of three for kind 16, and up to four sleeping
  // runners out of eight for kind 1.
  const std::vector<Case> cases{
      {1, {{1, 2, 3, 4, 5, 6, 7, 8}}, 1, 4},                        // runners of Reptans
      {16, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}, 1, 1},  // one pad per group
      {5, {{1, 2, 3}}, 0, 2},                                       // Astera's stems
      {17, {{1, 2, 3}}, 1, 2},                                      // Ball Cactus arms
  };
  for (const Case& test : cases) {
    std::set<int> counts;
    for (unsigned seed = 1; seed <= 300; ++seed) {
      PlantRecord record;
      plantOf(record, test.kind, seed);
      for (const auto& group : test.groups) {
        int asleep = 0;
        for (const int index : group) {
          asleep += record.sections[static_cast<std::size_t>(index)].state == 2 ? 1 : 0;
        }
        EXPECT_GE(asleep, test.fewest) << "kind " << test.kind;
        EXPECT_LE(asleep, test.most) << "kind " << test.kind;
        counts.insert(asleep);
      }
    }
    // Over 300 plantings, every count from fewest to most must occur. For Reptans that means four
    // different counts (1 to 4).
    EXPECT_EQ(static_cast<int>(counts.size()), test.most - test.fewest + 1) << "kind " << test.kind;
  }
}

TEST_F(PlantTreeTest, TwoPlantingsOfOneTypeDifferInShape) {
  PlantRecord first;
  PlantRecord second;
  plantOf(first, 1, 3);
  plantOf(second, 1, 4);
  int differences = 0;
  // Seeds 3 and 4 must differ in the state or part of at least one of the 47 Reptans sections.
  for (std::size_t i = 0; i < 47; ++i) {
    differences += first.sections[i].state != second.sections[i].state ||
                           first.sections[i].partId != second.sections[i].partId
                       ? 1
                       : 0;
  }
  EXPECT_GT(differences, 0);
}

// The shared geometry: points inside their parts, 0x100 flower points on a connection
// point, invisible parts without flowers, and the points the steering rules read.
TEST_F(PlantTreeTest, PartGeometryKeepsTheRulesTheTreesRelyOn) {
  for (int kind = 1; kind <= 23; ++kind) {
    for (const PartTemplate& part : partTable(kind).parts()) {
      const auto inside = [&](const PartPoint& p) {
        return p.x >= part.srcX && p.x <= part.srcX + part.width && p.y >= part.srcY &&
               p.y <= part.srcY + part.height;
      };
      // A part's pivot must lie within its source rectangle, edges included.
      EXPECT_TRUE(inside({part.pivotX, part.pivotY, 0})) << kind << "/" << part.id;
      for (int f = 0; f < part.flowerCount; ++f) {
        const PartPoint& flower = part.flowers[static_cast<std::size_t>(f)];
        // Only flower points flagged kFlowerOnConnection must coincide with a connection point;
        // others may lie anywhere.
        if ((flower.flags & kFlowerOnConnection) == 0) {
          continue;
        }
        bool onConnection = false;
        for (int c = 0; c < part.connectionCount; ++c) {
          const PartPoint& cp = part.connections[static_cast<std::size_t>(c)];
          onConnection = onConnection || (cp.x == flower.x && cp.y == flower.y);
        }
        EXPECT_TRUE(onConnection) << kind << "/" << part.id << " flower " << f;
      }
      // A part with image 0 is not drawn and must carry no flower points.
      if (part.image == 0) {
        EXPECT_EQ(part.flowerCount, 0) << kind << "/" << part.id;
      }
    }
  }
  for (const int kind : {13, 14}) {
    for (const PartTemplate& root : partTable(kind).parts()) {
      // Only the root parts, ids 0 to 2, of kinds 13 and 14 are checked. Of their first five
      // connections, some but not all must carry kSteeringFlag.
      if (root.id > 2) {
        continue;
      }
      int steered = 0;
      for (int c = 0; c < 5; ++c) {
        steered += (root.connections[static_cast<std::size_t>(c)].flags & kSteeringFlag) != 0;
      }
      EXPECT_GT(steered, 0) << kind << "/" << root.id;
      EXPECT_LT(steered, 5) << kind << "/" << root.id;
    }
  }
  const PartTemplate* ball = partTable(17).find(0);
  ASSERT_NE(ball, nullptr);
  std::set<int> ranges;
  // Part 0 of kind 17 must have connections 0–8 in each of the three x bands: up to 90, 91 to 100,
  // and above 100.
  for (int c = 0; c <= 8; ++c) {
    const int x = ball->connections[static_cast<std::size_t>(c)].x;
    ranges.insert(x <= 90 ? 0 : x <= 100 ? 1 : 2);
  }
  EXPECT_EQ(ranges.size(), 3u);
}

}  // namespace
}  // namespace greenmoot::test
