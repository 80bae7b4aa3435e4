/*
 * Draws layout proofs: each game screen's painted background is overlaid with the pictures, button
 * plates and game-font texts the game places on it, then marked with coloured boxes for slots,
 * click areas, calm regions and anchor points, plus a legend naming the pictures not found. The
 * screen builders return lists of Marks made through small factory helpers, and proofs() pairs
 * each list with its background file. drawLayoutProofs reads pictures through a PictureShelf cache
 * that also collects each proof's misses. It draws all content before any outline so boxes stay
 * visible, and writes STEM-layout.png into the proof folder.
 */
#include "LayoutProof.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "ArtKit.h"
#include "bugs/JarPlaces.h"
#include "nursery/NurseryLayout.h"
#include "media/FontGlyphs.h"
#include "platform/ImageFile.h"

namespace greenmoot::artgen {
namespace {

// The page is one game screen wide; the legend strip of kLegendHeight goes under the 600 screen
// rows, and contrastingInk samples only inside these bounds.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kLegendHeight = 52;
// A box's label sits this far above the box's top edge, or just inside it when the box starts
// higher up than this.
constexpr int kLabelHeight = 11;  // a small label's box
// RGB fractions for texts with no fixed ink: the tick colour in drawOutline and, passed as an
// array, the colour of the legend entry that explains those ticks.
constexpr double kFreeTextTick[3] = {0.45, 0.65, 1.0};

// What a mark stands for; each kind has its own outline colour in the proof.
enum class Role {
  Slot,     // a place the game draws something into: tray and box slots, seed and pollen areas
  Hit,      // a click or hover area
  // Regions are outlined dashed by outline() whatever its dashed argument says.
  Region,   // a stretch of the background that must stay calm: panels, glass, text strips
  Anchor,   // a point: a plant's anchor, the centre of a picture
  Picture,  // a picture of the set drawn where the game draws it
  Button,   // a button plate with its caption, centred the way buttons centre it
  Text,     // a text in the game font and colour; x is its left edge or its centre
};

// Eight-bit channels; GameFont::draw divides each by 255 for cairo.
struct Ink {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

constexpr Ink kWhite{255, 255, 255};
constexpr Ink kBlack{0, 0, 0};
constexpr Ink kMenuCaption{186, 185, 215};  // light lilac of the menu and nursery buttons
constexpr Ink kPanelHeading{50, 8, 1};      // left-panel headings of the shop
constexpr Ink kTrashLabel{98, 6, 0};
constexpr Ink kVersionGrey{204, 204, 204};
constexpr Ink kNurseryCash{43, 39, 50};
constexpr Ink kStatusGreen{0, 255, 0};

struct Mark {
  Role role = Role::Region;
  int x = 0;
  int y = 0;
  int width = 0;  // areas; for pictures and buttons the size drawn when the file is missing
  int height = 0;
  std::string name;  // label of an area or point, file of a picture or button, or the text
  // Cell index in a gridded picture, counted row by row; frameRect clamps it into the grid.
  int frame = 0;
  // Game-font text centred on a button's plate; an empty caption draws nothing.
  std::string caption;
  std::optional<Ink> ink;  // none: the game does not fix it; drawn in the better contrast
  // Text marks only: x is then the text's centre, and the text starts half its width to the left.
  bool centred = false;
  double scale = 1.0;  // pictures the game scales about their centre
};

// Shared by the builders below; the fields it does not set keep their defaults: frame 0, no ink,
// left-aligned, scale 1.
Mark mark(Role role, int x, int y, int width, int height, std::string name) {
  Mark made;
  made.role = role;
  made.x = x;
  made.y = y;
  made.width = width;
  made.height = height;
  made.name = std::move(name);
  return made;
}
// Here the label comes first, so the screen lists read name then box; an empty label draws the box
// with no tag.
Mark area(Role role, std::string label, int x, int y, int width, int height) {
  return mark(role, x, y, width, height, std::move(label));
}
// A zero-sized point; drawOutline draws a small cross at it.
Mark anchor(std::string label, int x, int y) {
  return mark(Role::Anchor, x, y, 0, 0, std::move(label));
}
// Zero size: a plain picture whose file is missing gets no outline box, only an entry in the
// legend's missing list.
Mark picture(std::string file, int x, int y, int frame = 0) {
  Mark made = mark(Role::Picture, x, y, 0, 0, std::move(file));
  made.frame = frame;
  return made;
}
// A picture drawn scaled about the centre of its unscaled rectangle at (x, y).
Mark scaledPicture(std::string file, int x, int y, double scale, int frame = 0) {
  Mark made = picture(std::move(file), x, y, frame);
  made.scale = scale;
  return made;
}
// `width` x `height` is the plate's expected frame, drawn when the picture is missing.
Mark button(std::string file, int x, int y, int width, int height, std::string caption,
            std::optional<Ink> ink = std::nullopt) {
  // Unlike a plain picture, a button keeps its expected size, so a missing plate is still outlined
  // dashed and its caption is still centred in that box.
  Mark made = mark(Role::Button, x, y, width, height, std::move(file));
  made.caption = std::move(caption);
  made.ink = ink;
  return made;
}
Mark text(std::string words, int x, int y, std::optional<Ink> ink = std::nullopt,
          bool centred = false) {
  // The words are kept in name; with no ink, drawContent picks black or white against what lies
  // under them.
  Mark made = mark(Role::Text, x, y, 0, 0, std::move(words));
  made.ink = ink;
  made.centred = centred;
  return made;
}
Mark centredText(std::string words, int centreX, int y, std::optional<Ink> ink = std::nullopt) {
  return text(std::move(words), centreX, y, ink, true);
}

using Marks = std::vector<Mark>;

void append(Marks& marks, const Marks& more) {
  marks.insert(marks.end(), more.begin(), more.end());
}

// --- What each screen puts on its background ------------------------------------------------

// The seed tray, tool tray, chemical tray and cash of the greenhouse, shop and seed storage.
Marks leftPanel(bool withTrash, std::optional<Ink> headings, std::optional<Ink> trashLabel) {
  // The panel spans the full screen height at the left, and everything pushed below lies inside
  // it.
  Marks marks{area(Role::Region, "left panel", 0, 0, 208, 600)};
  constexpr int kSampleSeeds[8] = {0, 5, 18, 27, 41, 50, 63, 90};
  for (int k = 0; k < 8; ++k) {
    // Four columns of 43 x 34 cells from (21, 30); sample k = 5 lands in column 1, row 1, at (64,
    // 64).
    const int x = 21 + 43 * (k % 4);
    const int y = 30 + 34 * (k / 4);
    marks.push_back(picture("seed_grid.png", x, y, kSampleSeeds[k]));
    // Only the first slot carries a label, so the proof names the tray once instead of eight
    // times.
    marks.push_back(area(Role::Slot, k == 0 ? "seed tray" : "", x, y, 43, 34));
  }
  marks.push_back(centredText("Seeds", 107, 7, headings));
  marks.push_back(centredText("Tools", 107, 105, headings));
  constexpr const char* kTools[4] = {"soilbag_grid.png", "waterbucket_grid.png", "scissors.png",
                                     "net.png"};
  for (int t = 1; t <= 4; ++t) {
    // Tools sit 45 px apart, from x = 18 for t = 1 up to 153 for t = 4.
    marks.push_back(picture(kTools[t - 1], 45 * t - 27, 136));
    marks.push_back(area(Role::Slot, t == 1 ? "tools" : "", 45 * t - 27, 136, 45, 45));
  }
  // A new game's chemical tray: Insta-Grow, Plant Food, Vaporbomb and a free slot.
  constexpr int kChemicals[4] = {33, 27, 35, 0};
  for (int i = 0; i < 4; ++i) {
    // Frames step by two per chemical number counted from 27: 33 gives frame 12, 27 gives frame 0
    // and 35 gives frame 16. The zero entry draws no picture, but its slot box is still outlined.
    if (kChemicals[i] != 0) {
      marks.push_back(picture("Chemicals_Grid.png", 2 + 45 * i, 173, 2 * (kChemicals[i] - 27)));
    }
    // The slot boxes are 28 wide and start 18 px to the right of the picture's x.
    marks.push_back(area(Role::Slot, i == 0 ? "chemicals" : "", 20 + 45 * i, 173, 28, 81));
  }
  // Screens that pass false, such as the shop, show no trash bin.
  if (withTrash) {
    marks.push_back(picture("trashbin.png", 143, 515));
    marks.push_back(area(Role::Hit, "trash", 174, 525, 56, 75));
    marks.push_back(centredText("Trash", 201, 543, trashLabel));
  }
  marks.push_back(area(Role::Region, "cash", 8, 540, 130, 26));
  marks.push_back(text("CASH", 13, 543, kWhite));
  marks.push_back(text("$1250", 75, 545, kBlack));  // the text service's money: black
  return marks;
}

// The five navigation buttons at the bottom; the screen's own place shows the lit plate
// with its name drawn from `litTextX`.
Marks bottomRow(const std::array<const char*, 5>& captions, int lit, int litTextX) {
  // A lit value of -1 matches no index, so every place gets a plate; litTextX is an absolute
  // screen x, not an offset into the plate.
  Marks marks;
  for (int i = 0; i < 5; ++i) {
    // Plates are 113 wide from x = 236, so place 2 starts at 462.
    const int x = 236 + 113 * i;
    if (i == lit) {
      marks.push_back(picture("lit_button.png", x, 540));
      // No ink is given, so the lit caption's colour is chosen for contrast over the lit plate.
      marks.push_back(text(captions[static_cast<std::size_t>(i)], litTextX, 560));
    } else {
      marks.push_back(button("MenuButtonMain.png", x, 540, 113, 60,
                             captions[static_cast<std::size_t>(i)], kMenuCaption));
    }
  }
  return marks;
}

Marks greenhouse() {
  // With trash, and with the heading and trash-label colours left open.
  Marks marks = leftPanel(true, std::nullopt, std::nullopt);
  marks.push_back(area(Role::Region, "glass / sunbeam", 218, 0, 582, 507));
  marks.push_back(picture("hose.png", 0, 0));
  marks.push_back(picture("watermeter.png", 13, 292));
  marks.push_back(picture("healthmeter.png", 200, 292));
  marks.push_back(area(Role::Slot, "seed area", 47, 293, 47, 37));
  marks.push_back(area(Role::Slot, "pollen area", 130, 287, 57, 37));
  marks.push_back(area(Role::Region, "", 155, 321, 43, 30));  // pollen sparkles
  marks.push_back(centredText("Rose of Joy", 118, 254));
  marks.push_back(text("3", 64, 300));
  marks.push_back(centredText("Seeds", 71, 345));
  marks.push_back(centredText("Pollen", 159, 345));
  marks.push_back(button("sell_button.png", 31, 369, 84, 38, "Price: $"));
  marks.push_back(text("$25", 143, 378));
  marks.push_back(button("sell_button.png", 31, 407, 84, 38, "Sell"));
  marks.push_back(button("sell_button.png", 115, 407, 84, 38, "Sell All"));
  marks.push_back(text("Pollinated", 20, 466, kStatusGreen));
  marks.push_back(text("Age:", 140, 466));
  marks.push_back(text("37", 183, 466));
  marks.push_back(text("Buds in 10 Min.", 50, 500));
  for (int shelf = 0; shelf < 3; ++shelf) {
    for (int pot = 0; pot < 5; ++pot) {
      // Shelf s, pot p has its anchor at (323 + 93p, 117 + 144s). The pot picture sits 28 left and
      // 15 up of it, the soil 25 left and 12 up. Shelf 1, pot 2 gives the anchor (509, 261) and
      // the pot at (481, 246).
      const int x = 323 + 93 * pot;
      const int y = 117 + 144 * shelf;
      // Hit boxes run in 92 x 144 cells from (270, 43), with their own origin apart from the
      // anchors; only the first one is labelled.
      marks.push_back(area(Role::Hit, shelf == 0 && pot == 0 ? "pot" : "", 270 + 92 * pot,
                           43 + 144 * shelf, 92, 144));
      // (shelf + pot) % 6 walks through six pot frames, so neighbouring pots differ.
      marks.push_back(picture("pot.png", x - 28, y - 15, (shelf + pot) % 6));
      marks.push_back(picture("soil.png", x - 25, y - 12, 1));
      marks.push_back(anchor("", x, y));
    }
  }
  // The focus ring and the price tag are placed on the second pot of the top shelf.
  marks.push_back(picture("plant_focus.png", 281 + 93, 127));
  marks.push_back(picture("pricetag.png", 323 + 93 + 20, 117 + 22));
  marks.push_back(area(Role::Hit, "faucet", 754, 430, 50, 75));
  marks.push_back(button("snapshot_button.png", 755, 4, 45, 40, ""));
  marks.push_back(button("empty_button.png", 400, 0, 230, 30, "Replay Tutorial Instruction"));
  marks.push_back(centredText("Pollination complete.", 509, 512, kStatusGreen));
  // lit is -1, so no navigation place is shown lit on this screen.
  append(marks, bottomRow({"Menu", "Seeds", "Supplies", "Collect", "Nursery"}, -1, 0));
  return marks;
}

Marks seedStorage() {
  // The trash caption gets its fixed colour here; the headings stay open.
  Marks marks = leftPanel(true, std::nullopt, kTrashLabel);
  marks.push_back(centredText("Seed Storage", 540, 7));
  // Box 1 is painted on the background; box 2 is shown bought, box 3 still locked.
  marks.push_back(picture("addlSeedBox.png", 239, 201));
  marks.push_back(area(Role::Region, "upgrade tooltip", 243, 192, 520, 150));
  marks.push_back(area(Role::Region, "upgrade tooltip", 245, 343, 518, 149));
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 10; ++column) {
      const int x = 242 + 53 * column;
      // Twelve rows form three boxes of four rows each, 152 px apart. Row 5 is row 1 of box 1, so
      // y = 46 + 34 + 152 = 232.
      const int y = 46 + 34 * (row % 4) + 152 * (row / 4);
      // A sprinkling of seeds: slot n = 10 row + column gets one when n % 7 == 3, and only in the
      // first eight rows (the two open boxes). Row 1, column 0 gives n = 10 and frame 10.
      if ((row * 10 + column) % 7 == 3 && row < 8) {
        marks.push_back(picture("seed_grid.png", x, y, (row * 10 + column) % 92));
      }
      // The first slot of each box is labelled, which makes three labels in all.
      marks.push_back(area(Role::Slot, row % 4 == 0 && column == 0 ? "box" : "", x, y, 53, 34));
    }
  }
  marks.push_back(area(Role::Region, "parents", 5, 320, 206, 126));
  marks.push_back(picture("unknown.png", 5, 320));
  marks.push_back(picture("unknown.png", 112, 320));
  marks.push_back(anchor("parent A", 55, 395));
  marks.push_back(anchor("parent B", 162, 395));
  marks.push_back(picture("seed_grid.png", 83, 494, 22));
  marks.push_back(centredText("Seed sold! Price: $5", 509, 512));
  // Seeds (place 1) is lit, with its name drawn from x = 380.
  append(marks, bottomRow({"Main", "Seeds", "Supplies", "Collect", "Nursery"}, 1, 380));
  return marks;
}

Marks shop() {
  // No trash bin; the headings use the shop's fixed colour.
  Marks marks = leftPanel(false, kPanelHeading, std::nullopt);
  marks.push_back(centredText("Gardening Supplies", 540, 7));
  marks.push_back(centredText("Tool Upgrades", 466, 37));
  marks.push_back(centredText("Chemicals", 683, 37));
  marks.push_back(centredText("Nursery", 466, 273));
  marks.push_back(centredText("Imported Seeds", 683, 273));
  // Each block has three rows: tools and nursery items in 5 columns, chemicals and imported seeds
  // in 3. The hit boxes have their own origins and steps, separate from the pictures'.
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 5; ++c) {
      marks.push_back(picture("peep_shadow1.png", 258 + 57 * c, 80 + 61 * r));
      // Tool frames count row by row as 5r + c, through 15 frames.
      marks.push_back(picture("Tools_Grid.png", 233 + 57 * c, 50 + 61 * r, 5 * r + c));
      marks.push_back(area(Role::Hit, "", 243 + 57 * c, 52 + 70 * r, 57, 61));
      marks.push_back(picture("peep_shadow1.png", 258 + 57 * c, 307 + 64 * r));
      marks.push_back(picture("Ornaments_Grid.png", 253 + 57 * c, 297 + 64 * r, 5 * r + c));
      marks.push_back(area(Role::Hit, "", 253 + 59 * c, 287 + 71 * r, 51, 61));
    }
    for (int c = 0; c < 3; ++c) {
      marks.push_back(picture("peep_shadow1.png", 623 + 57 * c, 85 + 66 * r));
      // Chemical frames take every second cell: row 1, column 2 gives 2 * 5 = 10.
      marks.push_back(picture("Chemicals_Grid.png", 598 + 57 * c, 55 + 66 * r, 2 * (3 * r + c)));
      marks.push_back(area(Role::Hit, "", 610 + 56 * c, 63 + 63 * r, 45, 52));
      marks.push_back(picture("peep_shadow1.png", 607 + 57 * c, 320 + 66 * r));
      marks.push_back(
          picture("seed_grid.png", 602 + 57 * c, 315 + 66 * r, 4 * (5 * r + 3 * c) + r));
      marks.push_back(area(Role::Hit, "", 598 + 60 * c, 290 + 74 * r, 50, 65));
    }
  }
  // Owned things get a tick: the first tier of every tool, and the first nursery item.
  for (int c = 0; c < 5; ++c) {
    // Ticks go along the top row of tools, one per column, 57 px apart.
    marks.push_back(picture("CHECKMARK.png", 252 + 57 * c, 72));
  }
  marks.push_back(picture("CHECKMARK.png", 252, 299));
  // Supplies (place 2) is lit.
  append(marks, bottomRow({"Main", "Seeds", "Supplies", "Collect", "Nursery"}, 2, 484));
  return marks;
}

Marks mainMenu() {
  // The logo, the name plate and the player's name are drawn before the buttons.
  Marks marks{picture("logo1.png", 16, 17), picture("playername_button.png", 587, 430),
              centredText("Gardener", 670, 440)};
  // x and y place the plate; hoverX and hoverY place the click area, which differs from the plate
  // for Play and Start Over.
  struct MenuButton {
    const char* file;
    int x;
    int y;
    int hoverX;
    int hoverY;
    const char* caption;
  };
  // Each file is drawn with the caption listed beside it, exactly as paired here.
  constexpr MenuButton kButtons[] = {
      {"play_button.png", 433, 337, 434, 337, "Play"},
      {"startover_button.png", 210, 259, 210, 255, "Start Over"},
      {"quit_button.png", 513, 44, 513, 44, "Options"},
      {"help_button.png", 199, 414, 199, 414, "Help"},
      {"options_button.png", 304, 521, 304, 521, "Quit"},
      {"change_button.png", 614, 479, 614, 479, "Change"},
  };
  for (const MenuButton& entry : kButtons) {
    // 120 x 30 is the fallback plate size; the click area is one pixel wider and taller.
    marks.push_back(button(entry.file, entry.x, entry.y, 120, 30, entry.caption, kMenuCaption));
    marks.push_back(area(Role::Hit, "", entry.hoverX, entry.hoverY, 121, 31));
  }
  marks.push_back(text("Version 1.01", 5, 580, kVersionGrey));
  return marks;
}

Marks loading() {
  Marks marks{area(Role::Region, "tip", 150, 364, 500, 29),
              area(Role::Region, "loading", 330, 546, 140, 29)};
  // 39 meter segments, 8 px apart from x = 240 to x = 544, drawn under the frame that follows.
  for (int i = 0; i < 39; ++i) {
    marks.push_back(picture("LoadColor.png", 240 + 8 * i, 500));
  }
  // The frame goes over the segments, so the fill shows through its opening.
  marks.push_back(picture("BambooMeterFrame1.png", 239, 500));
  marks.push_back(area(Role::Slot, "meter fill", 240, 500, 320, 20));
  marks.push_back(picture("logo1.png", 227, 40));
  marks.push_back(picture("vrk_logo.png", 600, 400));
  marks.push_back(picture("pqx_logo.png", 20, 400));
  marks.push_back(
      centredText("Sneaking up on bugs with your net helps you catch them.", 395, 368, kWhite));
  marks.push_back(centredText("Loading...", 400, 550, kWhite));
  return marks;
}

Marks storyPage(std::initializer_list<const char*> lines, bool withButtons) {
  // Lines are centred on x = 350 from y = 490, 40 px apart, in black.
  Marks marks{area(Role::Region, "text", 20, 485, 660, 110)};
  int top = 490;
  for (const char* line : lines) {
    marks.push_back(centredText(line, 350, top, kBlack));
    top += 40;
  }
  if (withButtons) {
    // Yes and No plates appear only on pages that pass withButtons.
    marks.push_back(button("wideGMButton02.png", 228, 560, 130, 34, "Yes", kWhite));
    marks.push_back(button("wideGMButton02.png", 428, 560, 130, 34, "No", kWhite));
  }
  return marks;
}

Marks storyOne() {
  return storyPage({"Long have there been tales of a village on a remote island",
                    "called Vellora. There are rumors of six Magic Plants that ",
                    "impart great powers unto the villagers..."},
                   false);
}

Marks storyTwo() {
  return storyPage({"With only a few plants and seeds from Vellora, you will not rest until",
                    "you have found the key to these Magic Plants. Would you like some help?"},
                   true);
}

Marks ending() {
  Marks marks{area(Role::Region, "text", 20, 408, 760, 188)};
  // Each pair holds a line's centre x and its words; the line's top comes from kTops at the same
  // index.
  constexpr std::pair<int, const char*> kLines[] = {
      {387, "Amazing! With the restoration of the Magic Plants,"},
      {390, "you have uncovered an important key to the ecology and magic of Vellora."},
      {390, "While there still may be other rare varieties in need of discovery,"},
      {390, "the return of these native and mysterious plants to the fabled island"},
      {390, "of Vellora is certain to have lasting impact on the villagers..."},
  };
  constexpr int kTops[] = {412, 450, 490, 530, 570};
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    marks.push_back(centredText(kLines[i].second, kLines[i].first, kTops[i], kBlack));
  }
  return marks;
}

// page 0-5 for help1..help6, 6 for the credits: the arrows and "Credits" hide as the game
// hides them.
Marks helpPage(int page) {
  // Every page has the Menu plate. Credits shows on all but page 6, the left arrow from page 1 on,
  // and the right arrow up to page 4. So page 0 gets Credits and the right arrow, and page 6 gets
  // only the left arrow.
  Marks marks{area(Role::Region, "bottom strip", 0, 540, 800, 60),
              button("wideGMButton.png", 28, 553, 150, 40, "Menu", kWhite)};
  if (page != 6) {
    marks.push_back(button("wideGMButton.png", 610, 553, 150, 40, "Credits", kWhite));
  }
  if (page > 0) {
    marks.push_back(button("leftarrow.png", 345, 541, 60, 50, ""));
  }
  if (page < 5) {
    marks.push_back(button("rightarrow.png", 428, 541, 60, 50, ""));
  }
  return marks;
}

Marks arrangement() {
  Marks marks{area(Role::Region, "plants", 60, 60, 681, 481)};
  for (int shelf = 0; shelf < 3; ++shelf) {
    for (int pot = 0; pot < 5; ++pot) {
      const int x = 323 + 93 * pot;
      const int y = 117 + 144 * shelf;
      // The same pot grid as the greenhouse, with frames chosen by pot only.
      marks.push_back(picture("pot.png", x - 28, y - 15, pot % 6));
      // Each click box is 57 x 61 from the pot picture's top-left corner.
      marks.push_back(area(Role::Hit, "", x - 28, y - 15, 57, 61));
    }
  }
  marks.push_back(button("wideGMButton.png", 60, 550, 150, 40, "Main", kWhite));
  marks.push_back(button("wideGMButton.png", 310, 550, 150, 40, "Take Snapshot", kWhite));
  marks.push_back(button("wideGMButton.png", 560, 550, 150, 40, "Change Scene", kWhite));
  return marks;
}

Marks collection() {
  Marks marks;
  for (int k = 0; k < 48; ++k) {
    // Jar places come from the shared kJarPlaces table, one per loop index.
    const JarPlace& jar = kJarPlaces[static_cast<std::size_t>(k)];
    // Jar k uses leaf picture frame k.
    marks.push_back(picture("collectionLeafGrid.png", jar.leafX, jar.leafY, k));
    if (k == 36) {  // the hanging spider, in its web
      marks.push_back(picture("spiderweb.png", jar.x, jar.y));
      // Frame 6 * 36 + 2 = 218, drawn 2 right and 10 down inside the web.
      marks.push_back(picture("small_bugs.png", jar.x + 2, jar.y + 10, 6 * k + 2));
    } else {
      // Other jars use frame 6k, drawn 9 right and 43 down: jar 3 shows frame 18.
      marks.push_back(picture("small_bugs.png", jar.x + 9, jar.y + 43, 6 * k));
    }
    marks.push_back(area(Role::Hit, k == 0 ? "jar" : "", jar.x, jar.y, 53, 78));
  }
  // The jar picture is laid over the leaves and bugs, so it is pushed after them.
  marks.push_back(picture("collection_jars.png", 0, 0));
  marks.push_back(button("wideGMButton.png", 59, 514, 150, 40, "Stats"));
  marks.push_back(centredText("That is a rare Golden Spider", 509, 512));
  marks.push_back(text("Collected: 12 out of 48", 20, 570));
  // Collect (place 3) is lit.
  append(marks, bottomRow({"Main", "Seeds", "Supplies", "Collect", "Nursery"}, 3, 603));
  return marks;
}

// The nursery in the game's drawing order: the back scenery layer, the plants of places 0,
// 2 and 9, the visitors, the front layer, the other plants, the panel's texts and the
// effects. `owned`: every ornament bought, the greenhouse refurbished and the bug
// collection complete, with the fountain, bird and turtle effects running.
Marks nursery(bool owned) {
  // A picture at a fixed position, used by the three decoration lists near the end.
  struct Piece {
    const char* file;
    int x;
    int y;
  };
  // A plant's pot at 60 % with its base at the display point (the plant itself is left out).
  const auto pot = [](Marks& marks, int place, int x, int y) {
    // Scaled to 0.6 about the centre of the unscaled rectangle, so the offsets are measured from
    // the full-size picture; the frame is place % 6, as in the greenhouse.
    marks.push_back(scaledPicture("pot.png", x - 28, y - 21, 0.6, place % 6));
    marks.push_back(scaledPicture("soil.png", x - 25, y - 10, 0.6, 1));
  };
  const auto table = [](Marks& marks, int x, int y) {
    marks.push_back(picture("singleTable1.png", x, y));
  };
  const auto stand = [](Marks& marks, int index) {
    // Stands take their point from kStandPoints by index and use pot frame 6.
    const auto [x, y] = kStandPoints[index];
    marks.push_back(scaledPicture("pot.png", x - 28, y - 21, 0.6, 6));
  };
  // A visitor's body box: feet at (x + 10, y + 42), head from y - 6.
  const auto visitor = [](Marks& marks, const char* label, int feetX, int feetY) {
    // The box is 20 x 50, with its top 48 above the feet point: the clerk at (185, 170) spans x
    // 175 to 195 and y 122 to 172.
    marks.push_back(area(Role::Region, label, feetX - 10, feetY - 48, 20, 50));
  };

  Marks marks;
  // Listed first, so the back layer is drawn over it.
  visitor(marks, "clerk", 185, 170);
  // Back layer.
  marks.push_back(picture("barrelBush1.png", 740, 143));
  // Owned-only pieces are pushed between the others to keep the game's layering.
  if (owned) {
    marks.push_back(picture("turtle1.png", 122, 473));
  }
  marks.push_back(picture("barrelBase1.png", 721, 267));
  if (owned) {
    marks.push_back(picture("gate3BG.png", 324, 12));
    marks.push_back(picture("fountainBGOverlay.png", 280, 168));
  } else {
    marks.push_back(picture("GrassKnoll.png", 326, 256));
  }
  stand(marks, 0);
  stand(marks, 1);
  marks.push_back(picture(owned ? "sign2.png" : "sign1.png", 182, 5));
  marks.push_back(picture(owned ? "fence3BG.png" : "fence1BG.png", 0, 58));
  // The register changes position as well as picture between the two states.
  marks.push_back(owned ? picture("cashReg2.png", 112, 120) : picture("cashReg1.png", 120, 138));
  // Back-layer tables, drawn before the plants of places 0, 2 and 9.
  for (const auto& [x, y] : {std::pair{244, 98}, {68, 313}, {694, 345}, {640, 301}}) {
    table(marks, x, y);
  }
  if (owned) {
    marks.push_back(scaledPicture("bug-case.png", 177, 55, 0.6));
    marks.push_back(picture("birdhouse1.png", 33, 322));
    marks.push_back(scaledPicture("bench1.png", 655, 115, 0.85));
  }
  for (const int place : {0, 2, 9}) {
    // These three places sit behind the front layer; the other twelve are drawn after nurseryUI
    // further down.
    pot(marks, place, kPlacePoints[place].x, kPlacePoints[place].y);
  }
  // Visitors come after the back plants and before the front layer; only the first one carries a
  // label.
  visitor(marks, "visitor", 560, 72);
  visitor(marks, "", 390, 65);
  visitor(marks, "", 205, 190);
  visitor(marks, "", 600, 200);
  visitor(marks, "", 420, 360);
  // Front layer.
  if (owned) {
    marks.push_back(picture("fountain1.png", 280, 168));
  }
  marks.push_back(picture(owned ? "fence3.png" : "fence1.png", 0, 58));
  marks.push_back(owned ? picture("gate3.png", 324, 12) : picture("gate1.png", 334, 61));
  marks.push_back(picture(owned ? "greenhouse2.png" : "greenhouse1.png", 0, 0));
  marks.push_back(picture("bushRt2.png", 742, 20));
  for (const auto& [x, y] : {std::pair{77, 210},
                             {106, 425},
                             {219, 478},
                             {355, 436},
                             {486, 488},
                             {546, 487},
                             {604, 427},
                             {634, 236},
                             {679, 204},
                             {587, 100},
                             {457, 95}}) {
    table(marks, x, y);
  }
  marks.push_back(picture("waterBarrel1.png", 717, 87));
  marks.push_back(picture("EBushTable1.png", 744, 355));
  // Stands 2 to 5 belong to the front layer; stands 0 and 1 were drawn in the back.
  for (int index = 2; index < 6; ++index) {
    stand(marks, index);
  }
  const Piece kAlways[] = {{"PointyBushE1.png", 734, 345}, {"bushDetailE2.png", 717, 446}};
  const Piece kOwned[] = {
      {"owl1.png", 430, 448}, {"cherub1.png", 302, 450}, {"weathervane1.png", 10, 165}};
  const Piece kLast[] = {{"wVaneBushW1.png", 0, 256}, {"spikeyNEBush1.png", 665, 48}};
  // The sundial is pushed ahead of kAlways.
  if (owned) {
    marks.push_back(picture("sundial1.png", 735, 369));
  }
  for (const Piece& piece : kAlways) {
    marks.push_back(picture(piece.file, piece.x, piece.y));
  }
  // kOwned pieces are drawn only in the owned proof, after kAlways and before kLast.
  for (const Piece& piece : kOwned) {
    if (owned) {
      marks.push_back(picture(piece.file, piece.x, piece.y));
    }
  }
  for (const Piece& piece : kLast) {
    marks.push_back(picture(piece.file, piece.x, piece.y));
  }
  if (owned) {
    marks.push_back(picture("bugZapper1.png", 678, 58));
    marks.push_back(picture("wheelbarrow.png", 650, 440));
  }
  // The panel picture goes on before the remaining pots, which therefore sit over it.
  marks.push_back(picture("nurseryUI.png", 0, 484));
  for (int place = 0; place < 15; ++place) {
    if (place != 0 && place != 2 && place != 9) {
      pot(marks, place, kPlacePoints[place].x, kPlacePoints[place].y);
    }
  }
  if (owned) {
    // The sold sign is halved about the centre of its rectangle at (603, 369).
    marks.push_back(scaledPicture("soldsign.png", 648 - 45, 424 - 55, 0.5));
  }
  for (const auto& [x, y] : kPlacePoints) {
    // Each place gets a 56 x 87 click box whose top-left is 27 left of and 43 above its point; the
    // hit boxes and anchors come after every picture.
    marks.push_back(area(Role::Hit, "", x - 27, y - 43, 56, 87));
    marks.push_back(anchor("", x, y));
  }
  for (const auto& [x, y] : kStandPoints) {
    // Every stand point is labelled magic.
    marks.push_back(anchor("magic", x, y));
  }
  marks.push_back(button("purpleGMButton.png", 227, 540, 113, 50, "Main", kMenuCaption));
  if (owned) {
    marks.push_back(text("Real Hours Played", 471, 539, kWhite));
    marks.push_back(text("12", 636, 539, kWhite));
  } else {
    marks.push_back(text("Asking Price: ", 496, 539, kWhite));
    marks.push_back(text("$120", 626, 539, kWhite));
  }
  marks.push_back(text("CASH", 141, 543, kNurseryCash));
  // The owned proof shows a larger cash figure.
  marks.push_back(text(owned ? "$1234567" : "$1250", 125, 573, kWhite));
  if (owned) {
    // The fountain's water, the bird leaving its house and the turtle's squirt.
    marks.push_back(picture("waterfallanimb.png", 378, 187, 2));
    // Falling-water cells, each set 22 up and 22 left of its point.
    marks.push_back(picture("fallingwater_grid.png", 398 - 22, 220 - 22, 1));
    marks.push_back(picture("fallingwater_grid.png", 398 - 22, 187 - 22, 3));
    constexpr std::pair<int, int> kFoam[11] = {{390, 220}, {362, 220}, {375, 160}, {343, 253},
                                               {320, 265}, {340, 273}, {358, 277}, {382, 277},
                                               {400, 275}, {430, 265}, {410, 255}};
    int frame = 0;
    for (const auto& [x, y] : kFoam) {
      // Frames cycle 0 to 7, so the eleven foam pictures get 0 to 7 and then 0, 1, 2.
      marks.push_back(picture("foam.png", x, y, frame++ % 8));
    }
    marks.push_back(picture("birdhStrip1.png", 51, 322, 4));
    marks.push_back(picture("turtleSquirtStrip.png", 184, 470, 3));
    // A pot at 60 % where the sold plant sits; the unowned proof marks that point with an anchor
    // instead.
    marks.push_back(scaledPicture("pot.png", 65 - 28, 565 - 21, 0.6, 2));
  } else {
    marks.push_back(anchor("sold plant", 65, 565));
  }
  return marks;
}

struct Proof {
  const char* background;
  Marks marks;
  const char* name = nullptr;  // the proof's file stem when one background has two proofs
};

std::vector<Proof> proofs() {
  // Nursery_BG.jpg appears twice, so the second entry gets its own name; without it, both would
  // write Nursery_BG-layout.png. The three arrangement backgrounds share one mark list.
  std::vector<Proof> all{
      {"main_bg.png", greenhouse()},
      {"SeedBox_BG.jpg", seedStorage()},
      {"Store_BG.jpg", shop()},
      {"Menu_BG.jpg", mainMenu()},
      {"loading.jpg", loading()},
      {"story1_bg.jpg", storyOne()},
      {"story2_bg.jpg", storyTwo()},
      {"gamewin_bg.jpg", ending()},
      {"credits.jpg", helpPage(6)},
      {"arrangementBG01.jpg", arrangement()},
      {"arrangementBG02.jpg", arrangement()},
      {"arrangementBG03.jpg", arrangement()},
      {"collections_bg.jpg", collection()},
      {"Nursery_BG.jpg", nursery(false)},
      {"Nursery_BG.jpg", nursery(true), "Nursery_BG-owned"},
  };
  constexpr const char* kHelp[6] = {"help1.jpg", "help2.jpg", "help3.jpg",
                                    "help4.jpg", "help5.jpg", "help6.jpg"};
  // Help pages 0 to 5 are added after the list; page 6 is the credits entry above.
  for (int page = 0; page < 6; ++page) {
    all.push_back({kHelp[page], helpPage(page)});
  }
  return all;
}

// --- Drawing -----------------------------------------------------------------------------

// The painted pictures, read back once each, with the frame layout their painters gave.
class PictureShelf final {
 public:
  // Owns the cairo surfaces it loads and frees them in the destructor; copying is deleted so that
  // two shelves never free the same surface.
  PictureShelf(const std::vector<Painter>& all, std::filesystem::path folder)
      : folder_(std::move(folder)) {
    for (const Painter& painter : all) {
      // Layouts are keyed by picture name; emplace keeps the first painter's layout when two
      // painters share a name.
      layouts_.emplace(painter.spec.name, painter.spec.layout);
    }
  }
  ~PictureShelf() {
    for (auto& [name, surface] : surfaces_) {
      if (surface != nullptr) {
        cairo_surface_destroy(surface);
      }
    }
  }
  PictureShelf(const PictureShelf&) = delete;
  PictureShelf& operator=(const PictureShelf&) = delete;

  // Null when the picture is not there (it is then listed as missing).
  cairo_surface_t* get(const std::string& name) {
    // Lookups are cached, misses included, so each file is read at most once. The name goes into
    // missing_ on every miss, so after clearMissing a later proof lists it again.
    auto found = surfaces_.find(name);
    if (found == surfaces_.end()) {
      const ImageFile image = loadImageFile(folder_ / name);
      cairo_surface_t* surface =
          image.status == ImageFileStatus::kLoaded ? loadedPictureSurface(image) : nullptr;
      found = surfaces_.emplace(name, surface).first;
    }
    if (found->second == nullptr) {
      missing_.insert(name);
    }
    return found->second;
  }

  // The rectangle of `frame` in the picture (the whole picture for singles and pictures
  // no painter describes).
  void frameRect(const std::string& name, cairo_surface_t* surface, int frame, int& x, int& y,
                 int& width, int& height) const {
    // A picture no painter describes counts as a 1 x 1 grid.
    const auto layout = layouts_.find(name);
    const int columns = layout == layouts_.end() ? 1 : layout->second.columns;
    const int rows = layout == layouts_.end() ? 1 : layout->second.rows;
    // Integer division: a picture 172 wide in 4 columns gives cells 43 wide.
    width = cairo_image_surface_get_width(surface) / columns;
    height = cairo_image_surface_get_height(surface) / rows;
    // Out-of-range frames clamp to the grid: frame 20 in a 4 x 2 grid draws frame 7, and a
    // negative frame draws frame 0.
    frame = std::clamp(frame, 0, columns * rows - 1);
    // Row-major: with 4 columns and cells 43 wide, frame 5 starts at x = 43 in row 1.
    x = frame % columns * width;
    y = frame / columns * height;
    if (layout != layouts_.end() && layout->second.kind == Layout::Kind::Strip) {
      width -= 1;  // the game never shows a strip frame's last column
    }
  }

  const std::set<std::string>& missing() const { return missing_; }
  // drawLayoutProofs calls this before each proof, so each legend lists only that proof's misses.
  void clearMissing() { missing_.clear(); }

 private:
  std::filesystem::path folder_;
  std::map<std::string, Layout> layouts_;
  std::map<std::string, cairo_surface_t*> surfaces_;
  std::set<std::string> missing_;
};

// The game font as the game uses it: the painted glyph picture cut by the glyph table.
class GameFont final {
 public:
  // picture_ is not freed here; in drawLayoutProofs the shelf owns it and is declared first, so
  // the shelf outlives the font.
  explicit GameFont(cairo_surface_t* picture) : picture_(picture) {
    // Without the picture, the glyph list stays empty and usable() is false.
    if (picture_ == nullptr) {
      return;
    }
    glyphs_ = foldGlyphStrip(smallFontGlyphs(), cairo_image_surface_get_width(picture_));
    // Filled from the back, so when two glyphs share a low byte the earlier one wins; bytes with
    // no glyph keep index 0 and draw glyph 0.
    for (std::size_t i = glyphs_.size(); i-- > 0;) {
      index_[static_cast<std::size_t>(glyphs_[i].code & 0xFF)] = static_cast<int>(i);
    }
  }

  bool usable() const { return picture_ != nullptr && !glyphs_.empty(); }

  // The sum of the cell widths; callers use it to centre the text and to size the contrast sample.
  int width(const std::string& words) const {
    int total = 0;
    for (const char character : words) {
      total += glyph(character).right - glyph(character).left;
    }
    return total;
  }

  // Each character is masked out of the glyph picture in the ink colour and clipped to its cell,
  // with the picture shifted so the cell's top-left lands on (x, y); x then advances by the cell
  // width.
  void draw(cairo_t* cr, const std::string& words, int x, int y, const Ink& ink) const {
    for (const char character : words) {
      const GlyphRecord& cell = glyph(character);
      const int glyphWidth = cell.right - cell.left;
      cairo_save(cr);
      cairo_rectangle(cr, x, y, glyphWidth, cell.bottom - cell.top);
      cairo_clip(cr);
      cairo_set_source_rgb(cr, ink.red / 255.0, ink.green / 255.0, ink.blue / 255.0);
      cairo_mask_surface(cr, picture_, x - cell.left, y - cell.top);
      cairo_restore(cr);
      x += glyphWidth;
    }
  }

 private:
  // Needs a non-empty glyph list; drawContent calls width and draw only after usable().
  const GlyphRecord& glyph(char character) const {
    return glyphs_[static_cast<std::size_t>(index_[static_cast<unsigned char>(character)])];
  }

  cairo_surface_t* picture_;
  std::vector<GlyphRecord> glyphs_;
  std::array<int, 256> index_{};
};

// Gives each role its outline colour; drawOutline, smallLabel and the legend all share these, so
// the legend's key matches the marks.
void setRole(cairo_t* cr, Role role) {
  switch (role) {
    case Role::Slot: cairo_set_source_rgba(cr, 0.2, 0.9, 1.0, 0.9); break;
    case Role::Hit: cairo_set_source_rgba(cr, 1.0, 0.9, 0.1, 0.75); break;
    case Role::Region: cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.8); break;
    case Role::Anchor: cairo_set_source_rgba(cr, 1.0, 0.15, 0.15, 1.0); break;
    case Role::Picture: cairo_set_source_rgba(cr, 1.0, 0.55, 0.1, 0.8); break;
    case Role::Button: cairo_set_source_rgba(cr, 1.0, 0.3, 0.9, 0.9); break;
    case Role::Text: cairo_set_source_rgba(cr, 0.3, 1.0, 0.3, 1.0); break;
  }
}

void outline(cairo_t* cr, Role role, double x, double y, double width, double height,
             bool dashed = false) {
  cairo_save(cr);
  setRole(cr, role);
  cairo_set_line_width(cr, 1);
  if (dashed || role == Role::Region) {
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
  }
  // The half-pixel offset puts the one-pixel stroke on whole pixels, and the 1 px shrink keeps it
  // inside the width x height box.
  cairo_rectangle(cr, x + 0.5, y + 0.5, width - 1, height - 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A label in the role's colour, or in `rgb` when given; answers its width.
int smallLabel(cairo_t* cr, const std::string& words, double x, double y, Role role,
               const double* rgb = nullptr) {
  // An unlabelled mark returns width 0 and draws nothing, not even the backing box.
  if (words.empty()) {
    return 0;
  }
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans Bold 7");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, words.c_str(), -1);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  cairo_save(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.65);
  // A translucent dark backing, 2 px wider than the text on each side, so the label reads over any
  // background.
  cairo_rectangle(cr, x, y, logical.width + 4, logical.height);
  cairo_fill(cr);
  if (rgb != nullptr) {
    cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]);
  } else {
    setRole(cr, role);
  }
  cairo_move_to(cr, x + 2, y);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  pango_font_description_free(font);
  g_object_unref(layout);
  // legend() advances its x by this width.
  return logical.width + 4;
}

// Black or white, whichever reads better on what is already drawn under the rectangle:
// the colour of a text the game leaves open.
Ink contrastingInk(cairo_t* cr, int x, int y, int width, int height) {
  cairo_surface_t* page = cairo_get_target(cr);
  // Flushes pending drawing, so the pixel read sees what was painted just before.
  cairo_surface_flush(page);
  const unsigned char* data = cairo_image_surface_get_data(page);
  const int stride = cairo_image_surface_get_stride(page);
  double sum = 0;
  int count = 0;
  // The sample is clipped to the 800 x 600 screen; a rectangle wholly outside it leaves count at
  // 0.
  for (int row = std::max(0, y); row < std::min(kScreenHeight, y + height); ++row) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + row * stride);
    for (int column = std::max(0, x); column < std::min(kScreenWidth, x + width); ++column) {
      const std::uint32_t p = pixels[column];
      // Weighted brightness of the pixel's red, green and blue bytes in cairo's ARGB32 layout.
      sum += 0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF);
      ++count;
    }
  }
  // A mean above 140 picks black: a plain white area averages 255 and gets black text, while no
  // sampled pixels gives white.
  return count != 0 && sum / count > 140 ? kBlack : kWhite;
}

// Pictures, plates and texts first, as the game layers them; outlines go on top.
void drawContent(cairo_t* cr, const Mark& mark, PictureShelf& shelf, const GameFont& font) {
  // A button without a caption draws like a plain picture.
  if (mark.role == Role::Picture || mark.role == Role::Button) {
    int left = 0;
    int top = 0;
    // Starts from the mark's own size, so a missing button keeps its expected box for the caption.
    int width = mark.width;
    int height = mark.height;
    if (cairo_surface_t* surface = shelf.get(mark.name)) {
      shelf.frameRect(mark.name, surface, mark.frame, left, top, width, height);
      cairo_save(cr);
      // Translates to the cell's centre, scales, then moves back, so the picture grows or shrinks
      // about its centre, as the nursery pots do at 0.6.
      cairo_translate(cr, mark.x + width / 2.0, mark.y + height / 2.0);
      cairo_scale(cr, mark.scale, mark.scale);
      cairo_translate(cr, -width / 2.0, -height / 2.0);
      cairo_rectangle(cr, 0, 0, width, height);
      cairo_clip(cr);
      // Shifting the source by the cell's offset brings the chosen frame under the clipped
      // rectangle.
      cairo_set_source_surface(cr, surface, -left, -top);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    // A missing plain picture has width 0 and so gets no caption.
    if (!mark.caption.empty() && font.usable() && width > 0) {
      // Centred in whole pixels: a plate 113 wide with a caption 40 wide puts the caption 36 px
      // in.
      const int x = mark.x + (width - font.width(mark.caption)) / 2;
      const int y = mark.y + (height - kSmallFontHeight) / 2;
      const int textWidth = font.width(mark.caption);
      // The plate is already drawn, so an open caption colour is picked against the plate itself.
      font.draw(cr, mark.caption, x, y,
                mark.ink.value_or(contrastingInk(cr, x, y, textWidth, kSmallFontHeight)));
    }
  } else if (mark.role == Role::Text && font.usable()) {
    const int textWidth = font.width(mark.name);
    // A centred text 60 wide at x = 107 starts at 77.
    const int x = mark.centred ? mark.x - textWidth / 2 : mark.x;
    font.draw(cr, mark.name, x, mark.y,
              mark.ink.value_or(contrastingInk(cr, x, mark.y, textWidth, kSmallFontHeight)));
  }
}

void drawOutline(cairo_t* cr, const Mark& mark, PictureShelf& shelf, const GameFont& font) {
  switch (mark.role) {
    case Role::Slot:
    case Role::Hit:
    case Role::Region:
      // The box is drawn first and then its label, with the placement worked out below.
      outline(cr, mark.role, mark.x, mark.y, mark.width, mark.height);
      // Above the box where there is room, so the label hides nothing inside it.
      smallLabel(cr, mark.name, mark.x, mark.y >= kLabelHeight ? mark.y - kLabelHeight : mark.y + 1,
                 mark.role);
      break;
    case Role::Anchor:
      cairo_save(cr);
      setRole(cr, Role::Anchor);
      cairo_set_line_width(cr, 1);
      cairo_move_to(cr, mark.x - 4, mark.y + 0.5);
      cairo_line_to(cr, mark.x + 5, mark.y + 0.5);
      cairo_move_to(cr, mark.x + 0.5, mark.y - 4);
      cairo_line_to(cr, mark.x + 0.5, mark.y + 5);
      cairo_stroke(cr);
      cairo_restore(cr);
      // The label sits down and to the right of the cross's centre.
      smallLabel(cr, mark.name, mark.x + 4, mark.y + 3, Role::Anchor);
      break;
    case Role::Picture:
    case Role::Button: {
      // Asking again also records the miss for this proof's legend.
      cairo_surface_t* surface = shelf.get(mark.name);
      int left = 0;
      int top = 0;
      int width = mark.width;
      int height = mark.height;
      if (surface != nullptr) {
        shelf.frameRect(mark.name, surface, mark.frame, left, top, width, height);
      }
      // Found pictures get no box, while buttons are boxed whether found or not, and anything
      // missing is dashed. The size comes from the frame when the picture is found, and from the
      // mark otherwise.
      if (width > 0 && height > 0 && (mark.role == Role::Button || surface == nullptr)) {
        outline(cr, mark.role, mark.x, mark.y, width, height, surface == nullptr);
      }
      // Only missing buttons get a name tag on the proof; missing plain pictures are named in the
      // legend.
      if (surface == nullptr && mark.role == Role::Button) {
        smallLabel(cr, mark.name, mark.x + 1, mark.y + 1, mark.role);
      }
      break;
    }
    case Role::Text: {
      // A tick at the point the game measures the text from.
      cairo_save(cr);
      // Texts with a fixed colour get the role's green tick; texts with an open colour get the
      // kFreeTextTick colour.
      if (mark.ink) {
        setRole(cr, Role::Text);
      } else {
        cairo_set_source_rgb(cr, kFreeTextTick[0], kFreeTextTick[1], kFreeTextTick[2]);
      }
      // A 3 x 3 square centred on the point the text is measured from.
      cairo_rectangle(cr, mark.x - 1, mark.y - 1, 3, 3);
      cairo_fill(cr);
      cairo_restore(cr);
      // Without the game font, the words are shown as a label instead.
      if (!font.usable()) {
        smallLabel(cr, mark.name, mark.x, mark.y, Role::Text);
      }
      break;
    }
  }
}

void legend(cairo_t* cr, const std::set<std::string>& missing) {
  // Fills the strip under the screen rows.
  cairo_set_source_rgb(cr, 0.12, 0.1, 0.09);
  cairo_rectangle(cr, 0, kScreenHeight, kScreenWidth, kLegendHeight);
  cairo_fill(cr);
  constexpr std::pair<Role, const char*> kKeys[] = {{Role::Slot, "slot / tray"},
                                                    {Role::Hit, "click area"},
                                                    {Role::Region, "keep calm"},
                                                    {Role::Anchor, "anchor"},
                                                    {Role::Button, "button"},
                                                    {Role::Picture, "missing picture"},
                                                    {Role::Text, "text, colour set by the game"}};
  double x = 6;
  // Each key advances x by its label's width plus an 8 px gap.
  for (const auto& [role, words] : kKeys) {
    x += smallLabel(cr, words, x, kScreenHeight + 4, role) + 8;
  }
  // The last key uses the open-text colour, passed through rgb.
  smallLabel(cr, "text, colour open (drawn for contrast)", x, kScreenHeight + 4, Role::Text,
             kFreeTextTick);
  std::string list = "missing:";
  for (const std::string& name : missing) {
    list += ' ' + name;
  }
  // An empty set replaces the list with a single note.
  if (missing.empty()) {
    list = "every picture drawn here is painted";
  }
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 7");
  pango_layout_set_font_description(layout, font);
  // Pango widths are in Pango units, hence the scale; this leaves a 6 px margin on each side.
  pango_layout_set_width(layout, (kScreenWidth - 12) * PANGO_SCALE);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  pango_layout_set_height(layout, -2);  // two lines at most
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  pango_layout_set_text(layout, list.c_str(), -1);
  cairo_set_source_rgb(cr, 0.9, 0.85, 0.75);
  cairo_move_to(cr, 6, kScreenHeight + 22);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
}

}  // namespace

bool drawLayoutProofs(const std::vector<Painter>& all, const std::filesystem::path& folder,
                      const std::filesystem::path& proofFolder) {
  // Making the folder first lets every write go straight into it.
  std::filesystem::create_directories(proofFolder);
  PictureShelf shelf(all, folder);
  // Loaded once for all proofs. Because it is read before the first clearMissing, its absence is
  // added again to each legend further down.
  const GameFont font(shelf.get("GMfontsmall.png"));
  bool ok = true;
  int drawn = 0;
  for (const Proof& proof : proofs()) {
    // Resets the miss list, so this proof's legend names only what this proof asked for.
    shelf.clearMissing();
    cairo_surface_t* background = shelf.get(proof.background);
    // A proof whose background is not painted is skipped with a note and does not make the result
    // false.
    if (background == nullptr) {
      std::printf("layout proof: %s is not painted yet\n", proof.background);
      continue;
    }
    // The page is the screen plus the legend strip beneath it.
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreenWidth,
                                                       kScreenHeight + kLegendHeight);
    cairo_t* cr = cairo_create(page);
    cairo_set_source_surface(cr, background, 0, 0);
    cairo_paint(cr);
    // Two passes, all content first and then all outlines, so no picture covers a box drawn for an
    // earlier mark.
    for (const Mark& mark : proof.marks) {
      drawContent(cr, mark, shelf, font);
    }
    for (const Mark& mark : proof.marks) {
      drawOutline(cr, mark, shelf, font);
    }
    // Copied, so the font's entry can be added for this legend only.
    std::set<std::string> missing = shelf.missing();
    if (!font.usable()) {
      missing.insert("GMfontsmall.png");
    }
    legend(cr, missing);
    cairo_destroy(cr);
    // Named proofs use their name, and the rest take the background's stem, so SeedBox_BG.jpg
    // becomes SeedBox_BG-layout.png.
    const std::string stem = proof.name != nullptr
                                 ? std::string(proof.name)
                                 : std::filesystem::path(proof.background).stem().string();
    const std::filesystem::path file = proofFolder / (stem + "-layout.png");
    if (cairo_surface_write_to_png(page, file.c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "artgen: could not write %s\n", file.c_str());
      ok = false;
    } else {
      ++drawn;
    }
    // The page is freed whether or not the write succeeded.
    cairo_surface_destroy(page);
  }
  // drawn counts only the files written; ok is false if any write failed.
  std::printf("layout proof: %d pictures into %s\n", drawn, proofFolder.c_str());
  return ok;
}

}  // namespace greenmoot::artgen
