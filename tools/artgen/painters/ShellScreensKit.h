#pragma once

#include <string>
#include <vector>

#include <cairo.h>

#include "ArtKit.h"

// Scenery and lettering shared by the full-screen shell pictures and the logos: one sunny
// garden-and-glasshouse world painted from the same pieces on every screen.
namespace greenmoot::artgen::shell {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

struct Circle {
  double x;
  double y;
  double r;
};

struct Box {
  double x;
  double y;
  double w;
  double h;
};

// Whether (x, y) lies within `margin` of any of the boxes: the places the game draws
// buttons and text over, where scattered details must not go.
bool touches(const std::vector<Box>& boxes, double x, double y, double margin = 0);

// Fills the current path with a three-stop vertical gradient and clears the path.
void fillGradient3(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& middle,
                   const Rgba& bottom);
// Sky from `top` down to `horizon` over the rectangle.
void sky(cairo_t* cr, double x, double y, double w, double h, const Rgba& top,
         const Rgba& horizon);
// Warm sun with a wide glow and faint rays, clipped to the rectangle it may light.
void sun(cairo_t* cr, double cx, double cy, double radius, double w, double h);
void cloud(cairo_t* cr, double cx, double cy, double scale, Rng& rng, double opacity = 1.0);
// A band of rolling hills whose ridge wanders around `ridgeY`, filled down to `bottom`.
void hills(cairo_t* cr, double w, double ridgeY, double amplitude, double bottom,
           const Rgba& top, const Rgba& low, Rng& rng);
// Shaded foliage: the union of the circles, darker underneath and lit from the top left.
void foliage(cairo_t* cr, const std::vector<Circle>& circles, const Rgba& base,
             double outline = 1.5);
void roundTree(cairo_t* cr, double x, double groundY, double size, const Rgba& leaf, Rng& rng);
void poplar(cairo_t* cr, double x, double groundY, double height, const Rgba& leaf);
void bush(cairo_t* cr, double cx, double groundY, double w, double h, const Rgba& leaf,
          Rng& rng, int blossoms = 0, const Rgba& blossom = palette::kBerry);
void flower(cairo_t* cr, double x, double y, double r, const Rgba& petal, const Rgba& centre,
            int petals = 5, double turn = 0);
void grassTuft(cairo_t* cr, double x, double y, double h, const Rgba& colour, Rng& rng);
// Lawn texture over a rectangle already painted: light dapples, darker blades, tufts.
void lawnTexture(cairo_t* cr, double x, double y, double w, double h, const Rgba& base,
                 Rng& rng, int tufts);
// A broad leaf with a lit gradient, outline and midrib.
void bigLeaf(cairo_t* cr, double x, double y, double length, double width, double angle,
             const Rgba& base);
// A tapered pot standing on (cx, baseY), `w` wide at the rim.
void pot(cairo_t* cr, double cx, double baseY, double w, double h, const Rgba& base);
// A leafy plant in a terracotta pot, optionally in flower.
void pottedPlant(cairo_t* cr, double cx, double baseY, double scale, Rng& rng,
                 const Rgba& leaf = palette::kLeaf, int flowers = 0,
                 const Rgba& petal = palette::kBerry);
// A Victorian glasshouse seen from the gable end, standing on groundY.
void glasshouse(cairo_t* cr, double x, double groundY, double w, double wallH, double roofH,
                Rng& rng);
void butterfly(cairo_t* cr, double x, double y, double size, const Rgba& wing, double turn);
// A blue-green watering can standing on (x, baseY), spout to the right.
void wateringCan(cairo_t* cr, double x, double baseY, double s);
// A four-pointed twinkle.
void sparkle(cairo_t* cr, double x, double y, double r, const Rgba& colour);
// One of the six magic plants (kind 0..5), glowing, standing on (x, baseY) without a pot.
void magicPlant(cairo_t* cr, double x, double baseY, double scale, int kind);
Rgba magicColour(int kind);
// A calm sheet of cream paper with rolled ends, for black story text.
void parchment(cairo_t* cr, double x, double y, double w, double h, Rng& rng);
// Darkens the edges of the whole screen a little, to hold the eye in the middle.
void vignette(cairo_t* cr, double w, double h, double strength);
// A wooden board with a lit edge, used for signs and tables.
void board(cairo_t* cr, double x, double y, double w, double h, const Rgba& wood, Rng& rng);
// Cottages of an island village: cream walls and terracotta roofs.
void cottage(cairo_t* cr, double x, double groundY, double w, double h, const Rgba& wall,
             const Rgba& roof);
// Sea from `y` down to `bottom` with glints.
void sea(cairo_t* cr, double w, double y, double bottom, const Rgba& far, const Rgba& near,
         Rng& rng);

// Lettering. Makes the text's outline the current path, centred on cx with its baseline at
// baselineY, stretched upwards by `stretch`, and answers its ink box.
Box textPath(cairo_t* cr, const std::string& text, const std::string& font, double size,
             double cx, double baselineY, double letterSpacing = 0, double stretch = 1);
// The font size that makes `text` `width` pixels wide in ink.
double sizeForWidth(cairo_t* cr, const std::string& text, const std::string& font,
                    double width, double letterSpacing = 0);
// Gradient-filled lettering with an ink rim, a light inner rim and a soft shadow.
// Strokes the current path as cream glazing bars with a darker edge (a glasshouse's frame).
void strokeGlazingBars(cairo_t* cr, double width, double edgeWidth);
void fancyText(cairo_t* cr, const std::string& text, const std::string& font, double size,
               double cx, double baselineY, const Rgba& top, const Rgba& bottom,
               const Rgba& rim, double rimWidth, double letterSpacing = 0, double stretch = 1);

// The game's title "Greenmoot" with its sprout, fitted to a box of w x h at (x, y).
void titleLogo(cairo_t* cr, double x, double y, double w, double h);
// The maker's round badge, centred in a square of `size` at (x, y).
void makerBadge(cairo_t* cr, double x, double y, double size);
// The publisher's mark on its plate, fitted to w x h at (x, y).
void publisherMark(cairo_t* cr, double x, double y, double w, double h);

}  // namespace greenmoot::artgen::shell
