/*
 * Checks the species tables: which class each plant kind falls in, how a foliage and flower pair
 * picks a hardiness group, and the seed column, value and picture a pair gets. It also checks the
 * names that buildSpeciesNames writes into a SpeciesNameTable. Each test walks a table of cases
 * and streams the inputs into the failure message, so a broken case names its own kinds.
 */
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "plants/Species.h"

namespace greenmoot {

// Prints a KindClass by its position in kNames so failures read as words. The array's order must
// match the enum's, and only the four listed enumerators can be printed.
std::ostream& operator<<(std::ostream& out, KindClass kindClass) {
  constexpr const char* kNames[] = {"Common", "Endangered", "Extinct", "Exotic"};
  return out << kNames[static_cast<int>(kindClass)];
}

namespace {

// The four lists hold 5 + 4 + 8 + 6 = 23 kinds with none repeated, covering 1 to 23.
TEST(SpeciesTest, EveryKindHasItsClass) {
  struct Case {
    KindClass kindClass;
    std::initializer_list<int> kinds;
  };
  const Case cases[] = {
      {KindClass::Common, {1, 5, 9, 13, 17}},
      {KindClass::Endangered, {3, 7, 11, 15}},
      {KindClass::Extinct, {2, 4, 6, 8, 10, 12, 14, 16}},
      {KindClass::Exotic, {18, 19, 20, 21, 22, 23}},
  };
  int classified = 0;
  for (const Case& c : cases) {
    for (int kind : c.kinds) {
      EXPECT_EQ(kindClass(kind), c.kindClass) << "kind " << kind;
      ++classified;
    }
  }
  // Ties the tables to kKindCount. If a kind is added without being given a class here, the count
  // no longer matches.
  EXPECT_EQ(classified, kKindCount);
}

// The cases fix the order in which rules are tried: Exotic, then Extinct, then Endangered, then
// Common. For example {3, 18} is Exotic though 3 alone is Endangered, {2, 3} is Extinct rather
// than Endangered, and {9, 11} is Endangered though 9 is Common.
TEST(SpeciesTest, HardinessGroupTakesTheFirstRuleThatEitherKindMeets) {
  struct Case {
    int foliage;
    int flower;
    KindClass group;
  };
  const Case cases[] = {
      {1, 1, KindClass::Common},      {17, 13, KindClass::Common}, {3, 1, KindClass::Endangered},
      {1, 15, KindClass::Endangered}, {2, 1, KindClass::Extinct},  {17, 16, KindClass::Extinct},
      {2, 3, KindClass::Extinct},     {18, 1, KindClass::Exotic},  {1, 23, KindClass::Exotic},
      {3, 18, KindClass::Exotic},     {16, 22, KindClass::Exotic}, {9, 11, KindClass::Endangered},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hardinessGroup(c.foliage, c.flower), c.group) << c.foliage << ", " << c.flower;
  }
}

// Column and value depend only on the flower kind's class: Common gives 0 and 1, Endangered 1 and
// 3, Extinct 2 and 5, Exotic 3 and 10. Every expected picture fits (foliage - 1) * 4 + column,
// e.g. {5, 18}: 4 * 4 + 3 = 19.
TEST(SpeciesTest, SeedColumnValueAndPictureFollowTheFlowerKind) {
  struct Case {
    int foliage;
    int flower;
    int column;
    int value;
    int picture;
  };
  const Case cases[] = {
      {1, 1, 0, 1, 0},   {23, 17, 0, 1, 88},  // flower 17 is common even on an exotic body
      {1, 19, 3, 10, 3}, {5, 18, 3, 10, 19}, {23, 23, 3, 10, 91},
      {2, 3, 1, 3, 5},   {2, 15, 1, 3, 5},   {4, 7, 1, 3, 13},
      {3, 13, 0, 1, 8},  {6, 2, 2, 5, 22},   {6, 16, 2, 5, 22},
  };
  for (const Case& c : cases) {
    // Tags all three expectations below with the pair being checked.
    SCOPED_TRACE(::testing::Message() << c.foliage << ", " << c.flower);
    EXPECT_EQ(seedColumn(c.flower), c.column);
    EXPECT_EQ(seedValue(c.flower), c.value);
    EXPECT_EQ(seedPicture(c.foliage, c.flower), c.picture);
  }
}

// Kinds outside 1 to 23 on either side, including 0, 24, 25, 26 and -1, give an empty name rather
// than reading another entry.
TEST(SpeciesTest, NamesAreFlowerPrefixThenFoliageName) {
  // buildSpeciesNames fills the table in place, and speciesName only reads from it, so the build
  // must come first.
  auto names = std::make_unique<SpeciesNameTable>();
  buildSpeciesNames(*names);
  struct Case {
    int foliage;
    int flower;
    std::string name;
  };
  const Case cases[] = {
      {1, 1, "Spotted Reptans"},
      {12, 17, "Citrus  Bamboo"},
      {1, 23, "Tilia Reptans"},
      {23, 1, "Spotted Ridgeball"},
      {23, 23, "Tilia Ridgeball"},
      {14, 16, "Mela Rare Oak"},
      {4, 4, "Nox Orchid"},
      {7, 7, "Rosaceae Fern"},
      {2, 14, "Aureus Scandens"},
      {11, 10, "Fabled Lemonbush"},
      {13, 13, "Fourpetal Maple"},
      {17, 18, "Arthurium Ball Cactus"},
      {15, 12, "Blazing Pipe Cactus"},
      {22, 22, "Baccatus Multiflora"},
      {0, 1, ""},
      {1, 0, ""},
      {24, 5, ""},
      {5, 25, ""},
      {-1, 5, ""},
      {5, 26, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(speciesName(*names, c.foliage, c.flower), c.name) << c.foliage << ", " << c.flower;
  }
}

// Both the named slot [1][1] and slot [24][24], which lies past the named kinds, are filled with
// 'x' before the build.
TEST(SpeciesTest, BuildingNamesClearsWhatWasThere) {
  auto names = std::make_unique<SpeciesNameTable>();
  (*names)[1][1].fill('x');
  (*names)[24][24].fill('x');
  buildSpeciesNames(*names);
  EXPECT_EQ(speciesName(*names, 1, 1), "Spotted Reptans");
  EXPECT_EQ(speciesName(*names, 24, 24), "");
}

}  // namespace
}  // namespace greenmoot
