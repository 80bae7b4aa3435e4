#include "plants/parts/DesignCatalogue.h"

namespace greenmoot {

// A many-branched flowering shrub: a woody crown and a forked main stem carry leafy twigs
// (4 leaning left, 5 upright, 6 leaning right). Every twig end holds a blossom: the painter
// runs a sprig of the twig out to each flower point. The table holds ids 2-6 only.
PlantDesign multifloraDesign() {
  return {.foliageKind = 22,
          .name = "Multiflora",
          .sheet = "Test Plant Parts.png",
          .imageId = 56,
          .maskId = 83,
          .deadId = 150,
          .parts = {
              {.id = 2,
               .shape = "crown",
               .left = 26,
               .top = 24,
               .right = 26,
               .bottom = 5,
               .connections = {{0, -14}, {-8, -8}, {8, -7}},
               .flowers = {{-3, -19}},
               .tip = {0, -14}},
              {.id = 3,
               .shape = "stem",
               .left = 26,
               .top = 60,
               .right = 26,
               .bottom = 6,
               .connections = {{-11, -40}, {1, -50}, {11, -38}},
               .flowers = {{-8, -24}, {8, -30}},
               .tip = {1, -50}},
              {.id = 4,
               .shape = "twig",
               .witherable = true,
               .left = 54,
               .top = 64,
               .right = 14,
               .bottom = 8,
               .flowers = {{-24, -50}, {-40, -36}, {-6, -46}, {-34, -17}, {-12, -28}},
               .tip = {-24, -50}},
              {.id = 5,
               .shape = "twig",
               .witherable = true,
               .left = 32,
               .top = 70,
               .right = 34,
               .bottom = 8,
               .flowers = {{2, -56}, {-16, -44}, {19, -42}, {-14, -23}, {14, -22}},
               .tip = {2, -56}},
              {.id = 6,
               .shape = "twig",
               .witherable = true,
               .left = 14,
               .top = 64,
               .right = 54,
               .bottom = 8,
               .flowers = {{25, -48}, {40, -33}, {7, -45}, {34, -15}, {11, -27}},
               .tip = {25, -48}},
          }};
}

}  // namespace greenmoot
