#pragma once
// Shared by the visitor painters. The little people of the nursery are drawn in two
// pieces the game stacks: a body (walking, or one of the action poses) and a head on top.
// Both are painted at four times their size from a few joints, averaged down, and rimmed
// with a soft outline in a darker tone of their own colours, so a figure twenty pixels
// wide still reads as a person. Light comes from the top left whatever the facing: the
// left-going facings are posed mirrored, never flipped as pixels.
#include <functional>

#include "ArtKit.h"
#include "Vec2.h"

namespace greenmoot::artgen::visitors {

// Cell sizes. The game draws a walking body at (x, y + 3) and its head at (x, y - 6), with
// the feet on (x + 10, y + 42): the soles end on row 39 of a body cell.
inline constexpr int kBodyW = 20;
inline constexpr int kBodyH = 40;
inline constexpr int kHeadW = 20;
inline constexpr int kHeadH = 18;
inline constexpr int kActionW = 24;
inline constexpr int kActionH = 42;   // the idle pose, drawn at y + 2, stands on row 40
inline constexpr int kStyles = 10;    // body styles (rows of the body and action grids)
inline constexpr int kHeadRows = 30;  // head styles (rows of the head grids)

// A head's neck ends on the collar at (10, 17) of its cell, which on a walking body lies
// at (10, 8); every action pose puts its collar under the head the same way.
inline constexpr Pt kBodyCollar{10, 8};
inline constexpr double kBodyGround = 39;  // the row the soles stand on (their rim)

enum class Sex { Man, Woman };

using Shape = std::function<void(cairo_t*)>;

// Paints `paint` (in cell pixels, y down) into a width x height sprite at four times the
// size, averages it down, rims the silhouette with a darker tone of its own colours at
// `rim` strength and lays it onto `target` with its top left at (left, top).
void paintSprite(cairo_t* target, int left, int top, int width, int height,
                 const std::function<void(cairo_t*)>& paint, double rim = 0.9);

// Fills `shape` lit from the top left: a light rim up-left, the base colour, a shaded rim
// down-right, and round the outside a thin line in a darker tone (`line` pixels; 0: none).
void litShape(cairo_t* cr, const Shape& shape, const Rgba& base, double line = 0.45,
              double shade = 0.28, double light = 0.22);
// Adds a capsule (a thick segment with round ends) to the path, wound like cairo_arc.
void capsule(cairo_t* cr, Pt a, Pt b, double radiusA, double radiusB);
// A round-ended stroke.
void strokeLine(cairo_t* cr, Pt a, Pt b, double width, const Rgba& colour);

// The skin of hands and the odd bare knee on bodies, which go with every head: a warm
// middle tone that reads as skin at two pixels whatever the face above it.
inline const Rgba kBodySkin = hex(0xD39A72);

// ------------------------------------------------------------------ bodies and poses

// The joints of a figure in cell pixels. Index 0 is the arm or leg on the screen's left.
struct Figure {
  bool back = false;       // seen from behind
  int dir = 1;             // turned towards the screen's right (+1) or left (-1)
  Pt collar;               // top of the spine, where the head's neck ends
  Pt pelvis;               // bottom of the spine, between the hips
  double shoulders = 5.2;  // half width at the shoulders
  double hips = 3.6;       // half width at the hips
  Pt elbow[2];
  Pt hand[2];
  Pt knee[2];
  Pt foot[2];  // the middle of each sole's bottom
  bool armInFront[2] = {false, true};
  int nearLeg = 0;       // drawn last
  double skirtSway = 0;  // hem swing for skirts and aprons, in pixels
};

// What one body style wears.
struct Outfit {
  Rgba top;         // shirt, blouse or sweater
  Rgba trim;        // collar, cuffs, stripes, dots, buttons
  int pattern = 0;  // 0 plain, 1 stripes, 2 dots, 3 checks
  bool longSleeves = false;
  Rgba legs;       // trousers, or tights under a skirt
  int legCut = 0;  // 0 long, 1 shorts (socks below the knee), 2 cropped
  Rgba socks;
  bool skirt = false;  // a skirt or a dress's skirt over the legs
  Rgba skirtColour;
  double skirtLength = 0.55;  // of the way from the hips to the soles
  bool dress = false;         // top and skirt are one garment (skirtColour = top)
  bool jacket = false;        // open over the top, long sleeves
  Rgba jacketColour;
  bool overalls = false;  // bib and straps over the top, legs or skirt in the same cloth
  Rgba overallsColour;
  bool apron = false;  // the shop apron: bib, straps and ties
  Rgba apronColour;
  bool belt = false;
  Rgba beltColour;
  Rgba shoes;
  bool boots = false;
};

const Outfit& outfitFor(Sex sex, int style);
// Paints a body wearing `outfit` posed as `figure` (cell coordinates).
void paintFigure(cairo_t* cr, const Outfit& outfit, const Figure& figure, Sex sex);
// Walk frame 0–7 of a facing (0 up-right, 1 down-right, 2 down-left, 3 up-left) in a body
// cell. Frame 2 is standing still.
Figure walkFigure(Sex sex, int facing, int frame);
// Action pose column 0–8 in an action cell (see VisitorsActions.cpp).
Figure actionFigure(Sex sex, int column);

// ------------------------------------------------------------------ heads

enum class Cut {
  Crop,
  SidePart,
  Curly,
  Spiky,
  Bald,
  Buzz,
  Quiff,
  Shaggy,
  TiedBack,  // mostly men's
  Bob,
  Long,
  Ponytail,
  Bun,
  Afro,
  Pixie,
  Braids,
  Wavy,
  Pigtails  // mostly women's
};
enum class Beard { None, Moustache, Full, Goatee, Stubble };
enum class Hat {
  None,
  Cap,
  FlatCap,
  Beanie,
  Straw,
  Bucket,
  SunHat,
  Beret,
  Headscarf,
  Hairband,
  Flower
};

struct HeadStyle {
  Rgba skin;
  Rgba hair;
  Cut cut = Cut::Crop;
  Beard beard = Beard::None;
  bool glasses = false;
  Hat hat = Hat::None;
  Rgba hatColour;  // also a hairband's or a flower's colour
  bool earrings = false;
};

const HeadStyle& headStyle(Sex sex, int row);

// Paints head style `style` in head frame 0–6 into a head cell. `simple`: the older,
// plainer set.
void paintHead(cairo_t* cr, Sex sex, int style, int frame, bool simple);

}  // namespace greenmoot::artgen::visitors
