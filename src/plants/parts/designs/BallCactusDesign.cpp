#include "plants/parts/DesignCatalogue.h"

namespace greenmoot {

// A tubercled globe that sprouts offsets. The rule picks an offset's part from the sheet x of
// the ball's connection point: up to 90 leaning left, 91-100 any, from 101 leaning right. The
// ball is the sheet's first part (box from x 2), so its pivot lies at sheet x 95 and the
// points sit left of x -5, between -4 and 5, or right of 6: cp 0, 3, 7 left; 1, 4, 6 on the
// crown; 2, 5, 8 right. The blossoms ring the crown (between the offsets' points) and crown
// the offsets.
PlantDesign ballCactusDesign() {
  return {.foliageKind = 17,
          .name = "Ball Cactus",
          .sheet = "ball-cactus_Grid.png",
          .imageId = 61,
          .maskId = 88,
          .deadId = 134,
          .parts = {
              {.id = 0,
               .shape = "ball",
               .left = 93,
               .top = 70,
               .right = 46,
               .bottom = 4,
               .connections = {{-25, -47},
                               {0, -57},
                               {25, -47},
                               {-32, -34},
                               {5, -57},
                               {32, -33},
                               {-4, -57},
                               {-15, -54},
                               {16, -53}},
               .flowers = {{-10, -48}, {10, -48}, {0, -43}, {-22, -40}, {22, -40}},
               .tip = {0, -60}},
              // Offset leaning left.
              {.id = 1,
               .shape = "offset",
               .witherable = true,
               .left = 46,
               .top = 50,
               .right = 16,
               .bottom = 9,
               .flowers = {{-22, -31}, {-28, -17}},
               .tip = {-23, -33},
               .tone = -38},
              // A round pup.
              {.id = 2,
               .shape = "pup",
               .witherable = true,
               .left = 21,
               .top = 32,
               .right = 21,
               .bottom = 8,
               .flowers = {{0, -21}},
               .tip = {0, -24},
               .tone = 0},
              // An upright column; a further offset may grow from its left shoulder.
              {.id = 3,
               .shape = "column",
               .witherable = true,
               .left = 20,
               .top = 60,
               .right = 20,
               .bottom = 8,
               .connections = {{-8, -43}},
               .flowers = {{1, -50}, {-8, -43, 0x100}, {9, -33}},
               .tip = {0, -53},
               .tone = 0},
              // Offset leaning right.
              {.id = 4,
               .shape = "offset",
               .witherable = true,
               .left = 16,
               .top = 50,
               .right = 46,
               .bottom = 9,
               .flowers = {{22, -31}, {28, -17}},
               .tip = {23, -33},
               .tone = 38},
          }};
}

}  // namespace greenmoot
