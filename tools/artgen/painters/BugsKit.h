#pragma once
// Shared drawing for the greenhouse bugs. Every kind is painted facing right in a 35 x 35
// cell (the left-facing frames are its mirror image), so shading is lit from straight
// above and survives the mirroring. Bugs are laid over busy foliage at 70–99 % opacity:
// every body part gets a crisp dark rim.
#include <utility>

#include <initializer_list>

#include "ArtKit.h"

namespace greenmoot::artgen::bugs {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr int kCell = 35;
inline constexpr double kMid = kCell / 2.0;

// The three drawings of a kind: two animation steps and the family's special pose.
enum class Pose { kStepA, kStepB, kSpecial };

inline const Rgba kRim = palette::kInk.darker(0.45);

// Moves a colour away from its own grey, for the jewel tones of the rare kinds.
Rgba vivid(const Rgba& colour, double amount);
// Fills the current path (kept) with a linear gradient through the given stops.
void fillStops(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<std::pair<double, Rgba>> stops);
// Fills the current path (kept) with banded metal: light and dark bands along x0,y0 → x1,y1.
void fillMetal(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& base);
// The dark rim of the current path (cleared afterwards).
void rim(cairo_t* cr, double width = 0.9);
// Strokes the current path with round ends.
void strokeRound(cairo_t* cr, double width, const Rgba& colour);
// A two-segment limb (hip, knee, foot) with a dark core and a lighter top line.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2,
          double width, const Rgba& colour);
// A soft white gloss spot.
void gloss(cairo_t* cr, double x, double y, double rx, double ry, double alpha);
// Small twinkles scattered about (cx, cy) within `spread`, for the rare kinds; `seed`
// moves them between frames so the sheen shimmers as the bug moves.
void twinkles(cairo_t* cr, double cx, double cy, double spread, int count, int seed,
              const Rgba& tint);

// The four families; `position` is the kind within its family (0–3 common, 4–7
// uncommon, 8–11 rare). Each draws in cell coordinates facing right.
void paintButterfly(cairo_t* cr, int position, Pose pose);
void paintBeetle(cairo_t* cr, int position, Pose pose);
void paintDragonfly(cairo_t* cr, int position, Pose pose);
void paintSpider(cairo_t* cr, int position, Pose pose);

}  // namespace greenmoot::artgen::bugs
