/*
 * Maps the game's picture numbers to files and frame layouts through the fixed table kEntries, and
 * keeps one lazily loaded picture per table row in the matching slot of slots_. Every public call
 * first turns an id into a row index with indexOf, and kindAt then reads the row's columns and
 * rows to decide whether it is loaded and drawn as a single image, a strip or a grid. image, strip
 * and grid count a use and hand out the cached picture, and release ends a use and may free it,
 * while drawing, hit tests and size queries load without counting. Drawing and hit tests go
 * through the Graphics instance and do nothing, or report no hit, while it does not exist. The
 * bank itself is created on first request and held in one static pointer that shutdown deletes.
 */
#include "media/ImageBank.h"

#include <string>

#include "media/Graphics.h"

namespace greenmoot {
namespace {

// id, file, default x and y (240 x 320 layout), columns, rows, flags. There is no id 115;
// the second id 0 names no file and is never found, since lookups take the first.
constexpr std::array<ImageBank::Entry, ImageBank::kEntryCount> kEntries{{
    {0, "No Graphic", 0, 0, 0, 0, 0},
    {0, nullptr, 0, 0, 0, 0, 0},
    {1, "SPLASH_BG.jpg", 0, 0, 0, 0, 0},
    {2, "SPLASH2_BG.jpg", 0, 0, 0, 0, 0},
    {3, "SPLASH3_BG.bmp", 0, 0, 0, 0, 0},
    {4, "collections_bg.jpg", 0, 0, 0, 0, 0},
    {5, "empty_button.png", 0, 0, 3, 0, 0},
    {6, "loading.jpg", 0, 0, 0, 0, 0},
    {7, "logo1.png", 255, 50, 0, 0, 0},
    {8, "vrk_logo.png", 0, 0, 0, 0, 0},
    {9, "pqx_logo.png", 0, 0, 0, 0, 0},
    {10, "story1_bg.jpg", 0, 0, 0, 0, 0},
    {11, "story2_bg.jpg", 0, 0, 0, 0, 0},
    {12, "Menu_BG.jpg", 0, 0, 0, 0, 0},
    {13, "gamewin_bg.jpg", 0, 0, 0, 0, 0},
    {14, "main_bg.png", 0, 0, 0, 0, 0},
    {15, "hand_open.png", 0, 0, 0, 0, 0},
    {16, "hand.png", 0, 0, 0, 0, 0},
    {17, "small_logo.png", 0, 0, 0, 0, 0},
    {18, "MenuButtonMain.png", 0, 0, 3, 0, 0},
    {19, "snapshot_button.png", 0, 0, 3, 0, 0},
    {20, "playername_button.png", 0, 0, 3, 0, 0},
    {21, "change_button.png", 0, 0, 3, 0, 0},
    {22, "quit_button.png", 0, 0, 3, 0, 0},
    {23, "startover_button.png", 0, 0, 3, 0, 0},
    {24, "play_button.png", 0, 0, 3, 0, 0},
    {25, "options_button.png", 0, 0, 3, 0, 0},
    {26, "help_button.png", 0, 0, 3, 0, 0},
    {27, "SeedBox_BG.jpg", 0, 0, 0, 0, 0},
    {28, "Store_BG.jpg", 0, 0, 0, 0, 0},
    {29, "Nursery_BG.jpg", 0, 0, 0, 0, 0},
    {30, "arrangementBG01.jpg", 0, 0, 0, 0, 0},
    {31, "arrangementBG02.jpg", 0, 0, 0, 0, 0},
    {32, "arrangementBG03.jpg", 0, 0, 0, 0, 0},
    {33, "OrangeDlgTileGrid.png", 0, 0, 9, 1, 0},
    {34, "sell_button.png", 0, 0, 3, 0, 0},
    {35, "lit_button.png", 0, 0, 0, 0, 0},
    {36, "buybutton.png", 0, 0, 1, 0, 0},
    {37, "CHECKMARK.png", 0, 0, 0, 0, 0},
    {38, "trashbin.png", 0, 0, 2, 0, 0},
    {39, "fallingdirt_grid.png", 0, 0, 10, 1, 0},
    {40, "fallingfood_grid.png", 0, 0, 15, 1, 0},
    {41, "duststrip.png", 0, 0, 11, 1, 0},
    {42, "fallingwater_grid.png", 0, 0, 6, 1, 0},
    {43, "flies_grid.png", 0, 0, 14, 1, 0},
    {44, "goldpot.png", 0, 0, 0, 0, 0},
    {45, "healthmeter.png", 0, 0, 0, 0, 0},
    {46, "pricetag.png", 0, 0, 0, 0, 0},
    {47, "seed_grid.png", 0, 0, 16, 6, 0},
    {48, "soil.png", 0, 0, 2, 6, 0},
    {49, "soilbag_grid.png", 0, 0, 2, 3, 0},
    {50, "soldsign.png", 0, 0, 0, 0, 0},
    {51, "spray_grid.png", 0, 0, 11, 1, 0},
    {52, "spray_grid_red.png", 0, 0, 11, 1, 0},
    {53, "spray_grid_yellow.png", 0, 0, 11, 1, 0},
    {54, "spray_grid_blue.png", 0, 0, 11, 1, 0},
    {55, "spray_grid_purple.png", 0, 0, 11, 1, 0},
    {56, "Test Plant Parts.png", 0, 0, 0, 0, 0},
    {57, "Cactus 1 parts.png", 0, 0, 0, 0, 0},
    {58, "Cowboy Cactus.png", 0, 0, 0, 0, 0},
    {59, "flower1_Grid.png", 0, 0, 0, 0, 0},
    {60, "ivy_Grid.png", 0, 0, 0, 0, 0},
    {61, "ball-cactus_Grid.png", 0, 0, 0, 0, 0},
    {62, "Ridged Cactus.png", 0, 0, 0, 0, 0},
    {63, "Banana Plant.png", 0, 0, 0, 0, 0},
    {64, "Lemon Grass.png", 0, 0, 0, 0, 0},
    {65, "Lemon Tree.png", 0, 0, 0, 0, 0},
    {66, "Fern.png", 0, 0, 0, 0, 0},
    {67, "Willow Tree.png", 0, 0, 0, 0, 0},
    {68, "Banana Tree.png", 0, 0, 0, 0, 0},
    {69, "Dieffenbachia.png", 0, 0, 0, 0, 0},
    {70, "Bamboo Tree.png", 0, 0, 0, 0, 0},
    {71, "Caladium.png", 0, 0, 0, 0, 0},
    {72, "Bonsai.png", 0, 0, 0, 0, 0},
    {73, "Oak Tree.png", 0, 0, 0, 0, 0},
    {74, "Orchid.png", 0, 0, 0, 0, 0},
    {75, "Ananas.png", 0, 0, 0, 0, 0},
    {76, "Tiger Fern.png", 0, 0, 0, 0, 0},
    {77, "Bop.png", 0, 0, 0, 0, 0},
    {78, "Pitcher Plant.png", 0, 0, 0, 0, 0},
    {79, "unknown.png", 0, 0, 0, 0, 0},
    {80, "flowers56x56_grid.png", 0, 0, 14, 5, 0},
    {81, "flowers64x64_grid.png", 0, 0, 12, 3, 0},
    {82, "fruit_grid.png", 0, 0, 12, 2, 0},
    {83, "Test Plant Parts_mask.png", 0, 0, 0, 0, 0},
    {84, "Cactus 1 parts_mask.png", 0, 0, 0, 0, 0},
    {85, "Cowboy Cactus_mask.png", 0, 0, 0, 0, 0},
    {86, "flower1_Grid_mask.png", 0, 0, 0, 0, 0},
    {87, "ivy_Grid_mask.png", 0, 0, 0, 0, 0},
    {88, "ball-cactus_Grid_mask.png", 0, 0, 0, 0, 0},
    {89, "Ridged Cactus_mask.png", 0, 0, 0, 0, 0},
    {90, "Banana Plant_mask.png", 0, 0, 0, 0, 0},
    {91, "Lemon Grass_mask.png", 0, 0, 0, 0, 0},
    {92, "Lemon Tree_mask.png", 0, 0, 0, 0, 0},
    {93, "Fern_mask.png", 0, 0, 0, 0, 0},
    {94, "Willow Tree_mask.png", 0, 0, 0, 0, 0},
    {95, "Banana Tree_mask.png", 0, 0, 0, 0, 0},
    {96, "Dieffenbachia_mask.png", 0, 0, 0, 0, 0},
    {97, "Bamboo Tree_mask.png", 0, 0, 0, 0, 0},
    {98, "Caladium_mask.png", 0, 0, 0, 0, 0},
    {99, "Bonsai_mask.png", 0, 0, 0, 0, 0},
    {100, "Oak Tree_mask.png", 0, 0, 0, 0, 0},
    {101, "Orchid_mask.png", 0, 0, 0, 0, 0},
    {102, "Ananas_mask.png", 0, 0, 0, 0, 0},
    {103, "Tiger Fern_mask.png", 0, 0, 0, 0, 0},
    {104, "Bop_mask.png", 0, 0, 0, 0, 0},
    {105, "Pitcher Plant_mask.png", 0, 0, 0, 0, 0},
    {106, "flowers56x56_grid_mask.png", 0, 0, 14, 5, 0},
    {107, "flowers64x64_grid_mask.png", 0, 0, 12, 3, 0},
    {108, "fruit_grid_mask.png", 0, 0, 12, 2, 0},
    {109, "bench1.png", 0, 0, 1, 1, 0},
    {110, "birdhouse1.png", 0, 0, 1, 1, 0},
    {111, "turtle1.png", 0, 0, 1, 1, 0},
    {112, "greenhouse2.png", 0, 0, 1, 1, 0},
    {113, "waterBarrel1.png", 0, 0, 1, 1, 0},
    {114, "bushRt2.png", 0, 0, 1, 1, 0},
    {116, "bugZapper1.png", 0, 0, 1, 1, 0},
    {117, "weathervane1.png", 0, 0, 1, 1, 0},
    {118, "cherub1.png", 0, 0, 1, 1, 0},
    {119, "sundial1.png", 0, 0, 1, 1, 0},
    {120, "owl1.png", 0, 0, 1, 1, 0},
    {121, "wheelbarrow.png", 0, 0, 1, 1, 0},
    {122, "gate3.png", 0, 0, 1, 1, 0},
    {123, "fence3.png", 0, 0, 1, 1, 0},
    {124, "gate3BG.png", 0, 0, 1, 1, 0},
    {125, "fence3BG.png", 0, 0, 1, 1, 0},
    {126, "fence1BG.png", 0, 0, 1, 1, 0},
    {127, "fountainBGOverlay.png", 0, 0, 1, 1, 0},
    {128, "barrelBase1.png", 0, 0, 1, 1, 0},
    {129, "spikeyNEBush1.png", 0, 0, 1, 1, 0},
    {130, "nurseryUI.png", 0, 0, 1, 1, 0},
    {131, "Nurseryborder.png", 0, 0, 1, 1, 0},
    {132, "Ananas_dead.png", 0, 0, 0, 0, 0},
    {133, "Ridged Cactus_dead.png", 0, 0, 0, 0, 0},
    {134, "ball-cactus_Grid_dead.png", 0, 0, 0, 0, 0},
    {135, "Bamboo Tree_dead.png", 0, 0, 0, 0, 0},
    {136, "Banana Plant_dead.png", 0, 0, 0, 0, 0},
    {137, "Banana Tree_dead.png", 0, 0, 0, 0, 0},
    {138, "Bonsai_dead.png", 0, 0, 0, 0, 0},
    {139, "Cactus 1 parts_dead.png", 0, 0, 0, 0, 0},
    {140, "Caladium_dead.png", 0, 0, 0, 0, 0},
    {141, "Cowboy Cactus_dead.png", 0, 0, 0, 0, 0},
    {142, "Dieffenbachia_dead.png", 0, 0, 0, 0, 0},
    {143, "Fern_dead.png", 0, 0, 0, 0, 0},
    {144, "flower1_Grid_dead.png", 0, 0, 0, 0, 0},
    {145, "ivy_Grid_dead.png", 0, 0, 0, 0, 0},
    {146, "Lemon Grass_dead.png", 0, 0, 0, 0, 0},
    {147, "Lemon Tree_dead.png", 0, 0, 0, 0, 0},
    {148, "Oak Tree_dead.png", 0, 0, 0, 0, 0},
    {149, "Orchid_dead.png", 0, 0, 0, 0, 0},
    {150, "Test Plant Parts_dead.png", 0, 0, 0, 0, 0},
    {151, "Willow Tree_dead.png", 0, 0, 0, 0, 0},
    {152, "Tiger Fern_dead.png", 0, 0, 0, 0, 0},
    {153, "Bop_dead.png", 0, 0, 0, 0, 0},
    {154, "Pitcher Plant_dead.png", 0, 0, 0, 0, 0},
    {155, "waterbucket_grid.png", 0, 0, 2, 3, 0},
    {156, "watermeter.png", 0, 0, 0, 0, 0},
    {157, "pot.png", 0, 0, 1, 7, 0},
    {158, "small_bugs.png", 0, 0, 12, 24, 0},
    {159, "lightbeam.png", 0, 0, 0, 0, 0},
    {160, "plant_focus.png", 0, 0, 0, 0, 0},
    {161, "scissors.png", 0, 0, 2, 3, 0},
    {162, "pollen_clump.png", 0, 0, 1, 1, 0},
    {163, "net.png", 0, 0, 2, 3, 0},
    {164, "female_heads.png", 0, 0, 7, 30, 0},
    {165, "male_heads.png", 0, 0, 7, 30, 0},
    {166, "thoughtBubLeft.png", 0, 0, 0, 0, 0},
    {167, "thoughtBubRight.png", 0, 0, 0, 0, 0},
    {168, "female_actions00.png", 0, 0, 9, 10, 0},
    {169, "male_actions00.png", 0, 0, 9, 10, 0},
    {170, "sparklestrip2.png", 0, 0, 10, 1, 0},
    {171, "sparklestrip.png", 0, 0, 10, 1, 0},
    {172, "yellow_sparkle.png", 0, 0, 10, 1, 0},
    {173, "blurry_sparkle.png", 0, 0, 10, 1, 0},
    {174, "sharp_sparkle.png", 0, 0, 10, 1, 0},
    {175, "shadowsmall.png", 0, 0, 1, 1, 0},
    {176, "peep_shadow1.png", 0, 0, 1, 1, 0},
    {177, "Ornaments_Grid.png", 0, 0, 5, 3, 0},
    {178, "Tools_Grid.png", 0, 0, 5, 3, 0},
    {179, "Chemicals_Grid.png", 0, 0, 2, 9, 0},
    {180, "wideGMButton.png", 0, 0, 3, 0, 0},
    {181, "addlSeedBox.png", 0, 0, 1, 1, 0},
    {182, "wideGMButton02.png", 0, 0, 3, 0, 0},
    {183, "idea_grid.png", 0, 0, 10, 5, 0},
    {184, "bushRt.png", 0, 0, 1, 1, 0},
    {185, "fence1.png", 0, 0, 1, 1, 0},
    {186, "fence2.png", 0, 0, 1, 1, 0},
    {187, "fountain1.png", 0, 0, 1, 1, 0},
    {188, "gate1.png", 0, 0, 1, 1, 0},
    {189, "gate2.png", 0, 0, 1, 1, 0},
    {190, "cashReg1.png", 0, 0, 1, 1, 0},
    {191, "cashReg2.png", 0, 0, 1, 1, 0},
    {192, "sign1.png", 0, 0, 1, 1, 0},
    {193, "sign2.png", 0, 0, 1, 1, 0},
    {194, "greenhouse1.png", 0, 0, 1, 1, 0},
    {195, "BGPlantTables1.png", 0, 0, 1, 1, 0},
    {196, "FGPlantTables1.png", 0, 0, 1, 1, 0},
    {197, "thought_bubble_low.png", 0, 0, 1, 1, 0},
    {198, "collection_jars.png", 0, 0, 1, 1, 0},
    {199, "singleTable1.png", 0, 0, 1, 1, 0},
    {200, "wideGMButton.png", 0, 0, 3, 0, 0},
    {201, "purpleGMButton.png", 0, 0, 3, 0, 0},
    {202, "hose.png", 0, 0, 1, 1, 0},
    {203, "spiderweb.png", 0, 0, 1, 1, 0},
    {204, "bug-case.png", 0, 0, 1, 1, 0},
    {205, "wheel-barrow.png", 0, 0, 1, 1, 0},
    {206, "PointyBushE1.png", 0, 0, 1, 1, 0},
    {207, "bushDetailE2.png", 0, 0, 1, 1, 0},
    {208, "wVaneBushW1.png", 0, 0, 1, 1, 0},
    {209, "EBushTable1.png", 0, 0, 1, 1, 0},
    {210, "waterfallanimb.png", 0, 0, 4, 2, 0},
    {211, "foam.png", 0, 0, 4, 2, 0},
    {212, "waterspray.png", 0, 0, 12, 1, 0},
    {213, "PhotoMsg.png", 0, 0, 1, 1, 0},
    {214, "collection_jar_leaves.png", 0, 0, 1, 1, 0},
    {215, "GrassKnoll.png", 0, 0, 1, 1, 0},
    {216, "barrelBush1.png", 0, 0, 1, 1, 0},
    {217, "birdhStrip1.png", 0, 0, 10, 1, 0},
    {218, "turtleSquirtStrip.png", 0, 0, 7, 1, 0},
    {219, "collectionLeafGrid.png", 0, 0, 8, 6, 0},
    {220, "arrowup_strip.png", 0, 0, 3, 0, 0},
    {221, "arrowdown_strip.png", 0, 0, 3, 0, 0},
}};

// Returns a reference to the pointer so that instance and shutdown can both replace it. The
// pointer starts null.
ImageBank*& current() {
  static ImageBank* bank = nullptr;
  return bank;
}

}  // namespace

// Creates the bank on the first call, and again after shutdown, with every use count at 0 and
// nothing cached.
ImageBank& ImageBank::instance() {
  if (current() == nullptr) {
    current() = new ImageBank();
  }
  return *current();
}

// Lets callers test for the bank without creating it as instance would.
bool ImageBank::exists() { return current() != nullptr; }

// Deleting the bank destroys every slot, so each picture pointer handed out earlier is invalid
// afterwards. A second call deletes null and leaves the pointer null.
void ImageBank::shutdown() {
  delete current();
  current() = nullptr;
}

// Ids 0 and 116..221 sit at the row equal to the id and take the direct check. Ids 1..114 sit one
// row later because of the second id-0 row, so for id 1 row 1 holds id 0, and the scan finds row
// 2. Id 115 and out-of-range ids give -1.
int ImageBank::indexOf(int id) const {
  if (id >= 0 && id < kEntryCount && kEntries[static_cast<std::size_t>(id)].id == id) {
    return id;
  }
  for (int index = 0; index < kEntryCount; ++index) {
    if (kEntries[static_cast<std::size_t>(index)].id == id) {
      return index;
    }
  }
  return -1;
}

// The pointer refers into the static table, so it stays valid after shutdown.
const ImageBank::Entry* ImageBank::entry(int id) const {
  const int index = indexOf(id);
  return index < 0 ? nullptr : &kEntries[static_cast<std::size_t>(index)];
}

// Precondition: index is a row index 0..221 from indexOf. This never returns kUnknown, since every
// row is single, strip or grid.
ImageKind ImageBank::kindAt(int index) const {
  const Entry& e = kEntries[static_cast<std::size_t>(index)];
  if (e.columns == 0) {
    return ImageKind::kSingle;
  }
  return e.rows == 0 ? ImageKind::kStrip : ImageKind::kGrid;
}

ImageKind ImageBank::kind(int id) const {
  const int index = indexOf(id);
  return index < 0 ? ImageKind::kUnknown : kindAt(index);
}

// For example, row 164 (7, 30) gives 210 frames, row 41 (11, 0) gives 11, and a single picture
// gives 1.
int ImageBank::frameCount(int id) const {
  const int index = indexOf(id);
  if (index < 0) {
    return 0;
  }
  const Entry& e = kEntries[static_cast<std::size_t>(index)];
  switch (kindAt(index)) {
    case ImageKind::kGrid: return e.columns * e.rows;
    case ImageKind::kStrip: return e.columns;
    default: return 1;
  }
}

// Counts requests through image, strip and grid, less calls to release; drawing and size queries
// never change it.
int ImageBank::useCount(int id) const {
  const int index = indexOf(id);
  return index < 0 ? 0 : slots_[static_cast<std::size_t>(index)].useCount;
}

// True once any load has run for the row, including through drawing or a size query, and stays
// true until release frees it or the bank is shut down.
bool ImageBank::isCached(int id) const {
  const int index = indexOf(id);
  if (index < 0) {
    return false;
  }
  const Slot& slot = slots_[static_cast<std::size_t>(index)];
  return slot.image || slot.strip || slot.grid;
}

// A picture that fails to load stays cached (drawing nothing), so it is tried and
// logged once.
const Image* ImageBank::loadImage(int index) {
  // Only the table row at index 1 has no file name, and indexOf never returns that index, so the
  // empty-name branch is not reached through the lookups shown.
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  if (!slot.image) {
    const char* name = kEntries[static_cast<std::size_t>(index)].fileName;
    slot.image = std::make_unique<Image>(std::string(name != nullptr ? name : ""));
  }
  return slot.image.get();
}

// Reached only for strip rows, which all have columns > 0 and a file name, and the strip is cut
// into `columns` frames.
const StripImage* ImageBank::loadStrip(int index) {
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  if (!slot.strip) {
    const Entry& e = kEntries[static_cast<std::size_t>(index)];
    slot.strip = std::make_unique<StripImage>(std::string(e.fileName), e.columns);
  }
  return slot.strip.get();
}

// Reached only for grid rows, where both columns and rows are above 0.
const GridImage* ImageBank::loadGrid(int index) {
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  if (!slot.grid) {
    const Entry& e = kEntries[static_cast<std::size_t>(index)];
    slot.grid = std::make_unique<GridImage>(std::string(e.fileName), e.columns, e.rows);
  }
  return slot.grid.get();
}

// The kind is checked before counting, so asking for a strip or grid id through image returns null
// and leaves the use count unchanged. The same holds in strip and grid below.
const Image* ImageBank::image(int id) {
  const int index = indexOf(id);
  if (index < 0 || kindAt(index) != ImageKind::kSingle) {
    return nullptr;
  }
  ++slots_[static_cast<std::size_t>(index)].useCount;
  return loadImage(index);
}

const StripImage* ImageBank::strip(int id) {
  const int index = indexOf(id);
  if (index < 0 || kindAt(index) != ImageKind::kStrip) {
    return nullptr;
  }
  ++slots_[static_cast<std::size_t>(index)].useCount;
  return loadStrip(index);
}

const GridImage* ImageBank::grid(int id) {
  const int index = indexOf(id);
  if (index < 0 || kindAt(index) != ImageKind::kGrid) {
    return nullptr;
  }
  ++slots_[static_cast<std::size_t>(index)].useCount;
  return loadGrid(index);
}

// Unknown ids are ignored.
void ImageBank::release(int id, bool force) {
  const int index = indexOf(id);
  if (index < 0) {
    return;
  }
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  // The count never goes below 0, so an extra release is harmless. After two image calls, the
  // first release leaves 1 and frees nothing.
  if (slot.useCount > 0) {
    --slot.useCount;
  }
  const bool freeWhenUnused =
      (kEntries[static_cast<std::size_t>(index)].flags & kReleaseWhenUnused) != 0;
  // Only the kind of the row is ever loaded, but all three pointers are reset so that none is
  // left. With every row's flags at 0, only `force` frees a picture here.
  if (slot.useCount == 0 && (force || freeWhenUnused)) {
    slot.image.reset();
    slot.strip.reset();
    slot.grid.reset();
  }
}

// Frame 0 of a single picture is the whole picture, since drawFrameAt ignores the frame for single
// pictures.
void ImageBank::draw(int id) { drawFrame(id, 0); }

// The row's layout position is converted to the display. For row 7 (255, 50), screenX keeps 255
// and screenY gives (50 - 40) * 600 / 240 = 25. Rows at (0, 0) draw at the display origin.
void ImageBank::drawFrame(int id, int frame) {
  const Entry* e = entry(id);
  if (e != nullptr) {
    drawFrameAt(id, frame, screenX(e->x), screenY(e->y));
  }
}

void ImageBank::drawAt(int id, int x, int y, float opacity, int scalePercent) {
  drawFrameAt(id, 0, x, y, opacity, scalePercent);
}

// Drawing loads the picture on first use but does not count as a use.
void ImageBank::drawFrameAt(int id, int frame, int x, int y, float opacity, int scalePercent) {
  // Both lookups are made before anything loads, so with no Graphics instance nothing is loaded or
  // cached.
  Graphics* graphics = Graphics::instance();
  const int index = indexOf(id);
  if (graphics == nullptr || index < 0) {
    return;
  }
  // A scale of exactly 100 takes the unscaled call, and any other value, including 0, takes the
  // scaled one.
  switch (kindAt(index)) {
    case ImageKind::kSingle:
      if (scalePercent == 100) {
        graphics->drawImage(*loadImage(index), x, y, opacity);
      } else {
        graphics->drawScaled(*loadImage(index), x, y, scalePercent, opacity);
      }
      break;
    // The opacity and scalePercent arguments are not passed on for strips.
    case ImageKind::kStrip: graphics->drawStripFrame(*loadStrip(index), x, y, frame); break;
    case ImageKind::kGrid:
      if (scalePercent == 100) {
        graphics->drawGridFrame(*loadGrid(index), x, y, frame, opacity);
      } else {
        graphics->drawGridFrameScaled(*loadGrid(index), x, y, frame, scalePercent, opacity);
      }
      break;
    // kindAt never yields this for a valid index; the case only completes the switch.
    case ImageKind::kUnknown: break;
  }
}

// Only single pictures are accepted; region is a rectangle in picture coordinates with exclusive
// right and bottom edges.
void ImageBank::drawRegionAt(int id, const Rect& region, int x, int y, float opacity,
                             int scalePercent) {
  Graphics* graphics = Graphics::instance();
  const int index = indexOf(id);
  if (graphics == nullptr || index < 0 || kindAt(index) != ImageKind::kSingle) {
    return;
  }
  // Unlike drawFrameAt, a scale of 100 still goes through drawRegionScaled, which treats 100 as
  // unscaled.
  graphics->drawRegionScaled(*loadImage(index), x, y, region, scalePercent, opacity);
}

// Pixel tests mirror the drawing calls above, so a hit is exactly a drawn pixel.
bool ImageBank::regionCovers(int id, const Rect& region, int x, int y, int scalePercent, int px,
                             int py) {
  // Returns false, without loading, when there is no Graphics instance, the id is unknown or the
  // row is not a single picture.
  Graphics* graphics = Graphics::instance();
  const int index = indexOf(id);
  if (graphics == nullptr || index < 0 || kindAt(index) != ImageKind::kSingle) {
    return false;
  }
  // Graphics::regionCovers takes a factor, so the percentage is converted with the same
  // scaleFactor used for hit tests on grid frames.
  return graphics->regionCovers(*loadImage(index), x, y, region, scaleFactor(scalePercent), px, py);
}

// Only grid rows can report a hit; strips and single pictures always give false here.
bool ImageBank::frameCovers(int id, int frame, int x, int y, int scalePercent, int px, int py) {
  Graphics* graphics = Graphics::instance();
  const int index = indexOf(id);
  if (graphics == nullptr || index < 0 || kindAt(index) != ImageKind::kGrid) {
    return false;
  }
  const GridImage& grid = *loadGrid(index);
  // The hit test runs on the grid's whole picture restricted to the frame's rectangle. It is not
  // given the scaled drawing call itself, so it is exact only while that rectangle and placement
  // match what drawGridFrameScaled draws.
  return graphics->regionCovers(grid.picture(), x, y, grid.frameRect(frame),
                                scaleFactor(scalePercent), px, py);
}

// Like drawing, asking for a frame's size loads the picture without counting a use.
int ImageBank::frameWidth(int id) {
  // Unknown ids give 0 without loading. For a single picture that failed to load, the value is
  // whatever width the empty Image reports.
  const int index = indexOf(id);
  if (index < 0) {
    return 0;
  }
  switch (kindAt(index)) {
    case ImageKind::kSingle: return loadImage(index)->width();
    case ImageKind::kStrip: return loadStrip(index)->frameWidth();
    case ImageKind::kGrid: return loadGrid(index)->cellWidth();
    case ImageKind::kUnknown: break;
  }
  return 0;
}

int ImageBank::frameHeight(int id) {
  const int index = indexOf(id);
  if (index < 0) {
    return 0;
  }
  switch (kindAt(index)) {
    case ImageKind::kSingle: return loadImage(index)->height();
    // A strip is one row of frames, so its frame height is the whole picture's height.
    case ImageKind::kStrip: return loadStrip(index)->picture().height();
    case ImageKind::kGrid: return loadGrid(index)->cellHeight();
    case ImageKind::kUnknown: break;
  }
  return 0;
}

// 150 gives 1.5 and 50 gives 0.5. Exactly 100 returns 1.0 directly.
float ImageBank::scaleFactor(int scalePercent) {
  return scalePercent == 100 ? 1.0f : static_cast<float>(scalePercent) / 100.0f;
}

// Values below 240 are scaled up from the 240-wide layout with truncating integer division: 120
// gives 400, and 1 gives 3. Values 240 and up are taken as display coordinates already and pass
// unchanged.
int ImageBank::screenX(int layoutX) { return layoutX >= 240 ? layoutX : layoutX * 800 / 240; }

// Only 40..279 is scaled, from a 240-high band starting at layout y 40: 160 gives (120) * 600 /
// 240 = 300. Values below 40 or from 280 up pass unchanged.
int ImageBank::screenY(int layoutY) {
  return layoutY < 40 || layoutY >= 280 ? layoutY : (layoutY - 40) * 600 / 240;
}

// The inverse of screenX's scaled range, truncating: 400 gives 120, and 3 gives 0. It does not
// undo the values screenX passes through unchanged.
int ImageBank::layoutX(int screenX) { return screenX * 240 / 800; }

// The inverse of screenY's scaled band: 300 gives 300 * 240 / 600 + 40 = 160. Display y 0 maps to
// layout 40, so the result is always at least 40 for non-negative input.
int ImageBank::layoutY(int screenY) { return screenY * 240 / 600 + 40; }

}  // namespace greenmoot
