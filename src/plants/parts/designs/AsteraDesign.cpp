#include "plants/parts/DesignCatalogue.h"

namespace greenmoot {

// A small aster: a rosette of leaves in the soil and up to four leafy stems, each branching
// at the top into short flower stalks; the blossoms open on the stalks' tips. The middle
// stem (part 1 or 2) always grows, so every plant has somewhere to flower.
PlantDesign asteraDesign() {
  return {.foliageKind = 5,
          .name = "Astera",
          .sheet = "flower1_Grid.png",
          .imageId = 59,
          .maskId = 86,
          .deadId = 144,
          .parts = {
              // A spare sprig, not used by the tree.
              {.id = 0,
               .shape = "sprig",
               .left = 8,
               .top = 22,
               .right = 8,
               .bottom = 2,
               .connections = {},
               .flowers = {},
               .tip = {0, -18}},
              // Stems: the main line runs to the first flower point; the others branch off near the
              // top.
              {.id = 1,
               .shape = "stem",
               .left = 24,
               .top = 135,
               .right = 44,
               .bottom = 4,
               .connections = {},
               .flowers = {{10, -126}, {26, -112}, {-6, -116}},
               .tip = {10, -126}},
              {.id = 2,
               .shape = "stem",
               .left = 40,
               .top = 133,
               .right = 30,
               .bottom = 4,
               .connections = {},
               .flowers = {{-6, -124}, {-22, -108}, {12, -114}},
               .tip = {-6, -124}},
              // The rosette: the side stems rise from its heart (0), the middle one beside it (1).
              {.id = 3,
               .shape = "rosette",
               .left = 34,
               .top = 20,
               .right = 34,
               .bottom = 4,
               .connections = {{-1, -6}, {2, -6}},
               .flowers = {}},
              {.id = 4,
               .shape = "stem",
               .witherable = true,
               .left = 52,
               .top = 113,
               .right = 18,
               .bottom = 4,
               .connections = {},
               .flowers = {{-18, -104}, {-34, -94}},
               .tip = {-18, -104}},
              {.id = 5,
               .shape = "stem",
               .witherable = true,
               .left = 18,
               .top = 99,
               .right = 70,
               .bottom = 4,
               .connections = {},
               .flowers = {{36, -80}, {52, -62}, {22, -90}},
               .tip = {36, -80}},
              {.id = 6,
               .shape = "stem",
               .witherable = true,
               .left = 70,
               .top = 101,
               .right = 18,
               .bottom = 4,
               .connections = {},
               .flowers = {{-38, -84}, {-52, -66}, {-22, -92}},
               .tip = {-38, -84}},
          }};
}

}  // namespace greenmoot
