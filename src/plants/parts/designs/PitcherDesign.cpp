#include "plants/parts/DesignCatalogue.h"

namespace greenmoot {

// A tropical pitcher plant: a short stem with a rosette of strap leaves; from it leaves
// reach out whose midribs run on into tendrils holding lidded pitchers. Parts 4 (twice) and 2
// hang their pitchers to the left and right, part 3 raises an upper pitcher above the plant;
// part 1 is a spare pitcher no tree uses. Nothing goes dormant, so the blossoms sit on the
// leaves, away from the connection points.
PlantDesign pitcherDesign() {
  return {.foliageKind = 20,
          .name = "Pitcher",
          .sheet = "Pitcher Plant.png",
          .imageId = 78,
          .maskId = 105,
          .deadId = 154,
          .parts = {
              {.id = 0,
               .shape = "rosette",
               .left = 32,
               .top = 44,
               .right = 32,
               .bottom = 5,
               .connections = {{-3, -8}, {4, -14}, {5, -26}, {3, -34}},
               .flowers = {{-6, -38}},
               .tip = {3, -37}},
              {.id = 1,
               .shape = "spare",
               .left = 16,
               .top = 44,
               .right = 16,
               .bottom = 6,
               .flowers = {},
               .tip = {0, -34},
               .tone = 0},
              // Leaf to the right, a large pitcher hanging from its tendril.
              {.id = 2,
               .shape = "hanging",
               .witherable = true,
               .left = 8,
               .top = 40,
               .right = 70,
               .bottom = 30,
               .flowers = {{18, -10}, {35, -19}},
               .tip = {38, -18},
               .tone = 1},
              // Leaf to the left, its pitcher hanging lower.
              {.id = 4,
               .shape = "hanging",
               .witherable = true,
               .left = 66,
               .top = 32,
               .right = 8,
               .bottom = 32,
               .flowers = {{-16, -9}, {-32, -15}},
               .tip = {-36, -13},
               .tone = -1},
              // Leaf rising with an upper pitcher held above it.
              {.id = 3,
               .shape = "upper",
               .witherable = true,
               .left = 28,
               .top = 102,
               .right = 26,
               .bottom = 6,
               .flowers = {{6, -24}, {12, -43}},
               .tip = {11, -42},
               .tone = 0},
          }};
}

}  // namespace greenmoot
