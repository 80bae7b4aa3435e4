// The fan palm's sheet: a trunk clad in overlapping old leaf bases (straight or leaning),
// and pleated fan fronds on long stalks, each segment split at its tip.
#include <cmath>
#include <string_view>

#include "ArtKit.h"
#include "PlantSheet.h"
#include "PlantTreeKit.h"

namespace greenmoot::artgen {
namespace {

using namespace treekit;

const Rgba kFrond = mix(palette::kLeaf, palette::kGlassDeep, 0.18);
const Rgba kFrondEdge = mix(palette::kLeafDark, palette::kInk, 0.5);
const Rgba kBark = mix(palette::kWoodDark, palette::kStoneDark, 0.45);
const Rgba kFibre = mix(palette::kWood, palette::kSoilLight, 0.5);

// The leaning trunk bends through its control points towards the top's x; the straight one keeps
// its middle near x 0 with a slight wiggle and tapers to 8.5 instead of 8.
Spine trunkSpine(const PartDesign& part) {
  const Pt top = fromDesign(part.tip);
  if (part.shape == "leaning trunk") {
    return spineOf({0, 0}, {1, -22}, {top.x * 0.45, top.y * 0.75}, top, 12, 8, 24);
  }
  return spineOf({0, 0}, {0.5, top.y * 0.35}, {-0.5, top.y * 0.7}, top, 12, 8.5, 24);
}

// Rows of overlapping crescents: the bases of fronds long gone.
void bootScales(cairo_t* cr, const Spine& s, const PartLook& look, Rng& rng) {
  cairo_save(cr);
  // Scales are clipped to the trunk outline so crescents at the edge do not stick out.
  bodyPath(cr, s, false, false);
  cairo_clip(cr);
  const Rgba bark = look.colour(kBark);
  const std::size_t n = s.at.size();
  int row = 0;
  // One row per second sample, stopping two short of the end so i + 1 stays in range.
  for (std::size_t i = 1; i + 2 < n; i += 2, ++row) {
    const Pt dir = unit(s.at[i + 1] - s.at[i]);
    // Rows alternate offsets to stagger the scales: even rows sit at -1.1, -0.4, 0.3 and 1.0 of
    // the half-width, odd rows at -0.75, -0.05 and 0.65.
    for (double f = -1.1 + (row % 2) * 0.35; f < 1.2; f += 0.7) {
      const Pt c = s.at[i] + s.normal[i] * (s.half[i] * f);
      const double w = s.half[i] * 0.42;
      // Scales on the side favoured by litSide get more fibre colour: f = 1 gives 0.9 when litSide
      // returns 1.
      const double lit = std::clamp(0.5 + f * 0.4 * litSide(s), 0.0, 1.0);
      // The scale: a rounded lip facing down, lit along its upper edge.
      const Pt l = c - s.normal[i] * w;
      const Pt r = c + s.normal[i] * w;
      const Pt low = c - dir * 2.6;
      cairo_move_to(cr, l.x, l.y);
      // The curve and the narrow bottom edge both extend against dir, so the scale hangs from its
      // row towards the trunk's foot.
      cairo_curve_to(cr, l.x - dir.x * 2.8, l.y - dir.y * 2.8, r.x - dir.x * 2.8, r.y - dir.y * 2.8,
                     r.x, r.y);
      cairo_line_to(cr, low.x + s.normal[i].x * w * 0.4, low.y + s.normal[i].y * w * 0.4);
      cairo_line_to(cr, low.x - s.normal[i].x * w * 0.4, low.y - s.normal[i].y * w * 0.4);
      cairo_close_path(cr);
      // Darker bark is mixed towards fibre by the lit amount plus up to 0.2 of random variation.
      setColour(cr, mix(bark.darker(0.15), look.colour(kFibre), lit * 0.6 + rng.range(0, 0.2)));
      cairo_fill_preserve(cr);
      strokeWith(cr, bark.darker(0.45).withAlpha(0.7), 0.7);
    }
  }
  cairo_restore(cr);
}

void paintTrunk(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Spine s = trunkSpine(part);
  const Pt top = fromDesign(part.tip);
  shadowed(cr, part, [&](cairo_t* c) {
    // Soil shadow at the foot.
    ellipse(c, 0, -0.5, 12, 2.5);
    setColour(c, palette::kSoil.darker(0.3).withAlpha(0.4));
    cairo_fill(c);
    paintLimb(c, s,
              {.base = look.colour(kBark),
               .edge = look.colour(palette::kInk),
               .outline = 1.1,
               .roundStart = false});
    bootScales(c, s, look, rng);
    // A ragged collar of fibre under the crown.
    const Rgba fibre = look.colour(kFibre);
    for (int k = 0; k < 14; ++k) {
      const double f = rng.range(-1.0, 1.0);
      // Each strand starts within 5 units either side of the crown and 1 to 4 below it, then hangs
      // 6 to 11 further down, leaning with its offset.
      const Pt from = top + Pt{f * 5, rng.range(1, 4)};
      cairo_move_to(c, from.x, from.y);
      cairo_line_to(c, from.x + f * 2 + rng.range(-1, 1), from.y + rng.range(6, 11));
      strokeWith(c, (k % 2 == 0 ? fibre : fibre.darker(0.3)).withAlpha(0.85), 0.9);
    }
    // Stubs of the frond stalks around the crown.
    for (int k = 0; k < 7; ++k) {
      // Seven stubs fan from -75 to 75 degrees in 25 degree steps, each jittered by up to 6.
      const double angle = -75 + 25.0 * k + rng.range(-6, 6);
      const Spine stub = spineOf(top + Pt{0, 4}, top + heading(angle) * 3, top + heading(angle) * 6,
                                 top + heading(angle) * 9, 4.5, 2.4, 6);
      paintLimb(c, stub,
                {.base = look.colour(mix(kFrond, palette::kMoss, 0.5)),
                 .edge = look.colour(kFrondEdge),
                 .outline = 0.8});
    }
  });
}

// One pleated segment of a fan from radius r0 to r1 around `angle` (radians from upright),
// `half` radians wide, drooping by `droop` pixels at its end, split at the tip.
void fanSegment(cairo_t* cr, Pt hub, double angle, double half, double r0, double r1, double droop,
                const Rgba& colour, const Rgba& edge, bool ridge) {
  // The segment builds its own spine of kSteps + 1 samples, then computeNormals fills in the
  // normals.
  Spine s;
  constexpr int kSteps = 12;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const double r = r0 + (r1 - r0) * t;
    // Points run straight out along angle from r0 to r1, with droop growing as t squared so the
    // end bends most.
    s.at.push_back(hub + Pt{std::sin(angle) * r, -std::cos(angle) * r + droop * t * t});
    // The half-width r tan(half) makes the segment a true wedge of the fan; the last 20% tapers to
    // 0.44 at the tip, and 0.3 is the floor.
    const double taper = t < 0.8 ? 1.0 : 1.0 - (t - 0.8) * 2.8;
    s.half.push_back(std::max(0.3, r * std::tan(half) * taper));
  }
  computeNormals(s);
  // Alternate segments are ridges, lighter and more lit, or valleys, darker and more shaded, which
  // gives the pleats.
  paintLimb(cr, s,
            {.base = ridge ? colour.lighter(0.08) : colour.darker(0.1),
             .edge = edge,
             .outline = 0.6,
             .light = ridge ? 0.3 : 0.12,
             .shade = ridge ? 0.18 : 0.3,
             .roundStart = false,
             .roundEnd = false});
  // The fold down the middle.
  cairo_move_to(cr, s.at[1].x, s.at[1].y);
  // The fold line skips the first and last samples.
  for (std::size_t i = 2; i < s.at.size() - 1; ++i) {
    cairo_line_to(cr, s.at[i].x, s.at[i].y);
  }
  strokeWith(cr, ridge ? colour.lighter(0.4).withAlpha(0.6) : colour.darker(0.35).withAlpha(0.45),
             0.6);
  // The split tip: two fine points.
  const Pt end = s.at.back();
  // The tip direction uses the last sample and the one two before it, smoothing the end direction.
  const Pt dir = unit(s.at.back() - s.at[s.at.size() - 3]);
  const Pt side{dir.y, -dir.x};
  for (const double k : {-1.0, 1.0}) {
    cairo_move_to(cr, end.x, end.y);
    cairo_line_to(cr, end.x + dir.x * 2.8 + side.x * k * 1.3,
                  end.y + dir.y * 2.8 + side.y * k * 1.3 + 0.6);
    strokeWith(cr, colour.darker(0.25).withAlpha(0.85), 0.6);
  }
}

void paintFrond(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt hub = fromDesign(part.tip);
  // tone packs two numbers: tone 42060 gives a fan radius of 42 and a spread of 60 degrees each
  // side of the stalk line.
  const double radius = part.tone / 1000;
  const double spread = part.tone % 1000;
  // The fan faces along the stalk, measured from upright: a hub straight above the origin gives 0,
  // one to the right a positive angle.
  const double angle = std::atan2(hub.x, -hub.y);
  const bool young = part.shape == "young frond";
  const Rgba frond = look.colour(young ? kFrond.lighter(0.15) : kFrond);
  const Rgba edge = look.colour(kFrondEdge);
  const double shrivel = look.shrivel();
  shadowed(cr, part, [&](cairo_t* c) {
    // The stalk, arching a little upwards.
    const Pt u = unit(hub);
    // The bow moves both middle control points 2.5 units, upwards and to one side, so the stalk
    // arches.
    const Pt bow{u.y * (hub.x >= 0 ? 1 : -1) * 2.5, -std::fabs(u.x) * 2.5};
    const Spine stalk = spineOf({0, 0}, hub * 0.35 + bow, hub * 0.7 + bow, hub, 3.4, 2.2, 14);
    paintLimb(
        c, stalk,
        {.base = look.colour(mix(kFrond, palette::kMoss, 0.45)), .edge = edge, .outline = 0.8});
    const int segments = young ? 7 : 15;
    // Segments split the whole fan evenly: 120 degrees over 15 segments is 8 degrees each, and
    // each sits at the centre of its slot.
    const double step = 2 * spread / segments * kPi / 180.0;
    for (int k = 0; k < segments; ++k) {
      const double s = (-spread * kPi / 180.0) + step * (k + 0.5);
      // A dead frond folds in to 75% of its spread and shrinks its segments.
      const double a = angle + s * (look.dead ? 0.75 : 1.0);
      const double r1 = radius * (0.9 + rng.range(0, 0.1)) * (look.dead ? 0.92 : 1.0);
      const double droop = radius * (look.dead ? 0.22 : 0.18) * std::fabs(std::sin(a));
      // Half-width is half the step, so neighbouring segments meet edge to edge before shrivel
      // narrows them.
      fanSegment(c, hub, a, step * 0.5 * shrivel * (look.dead ? 0.75 : 1.0), radius * 0.1, r1,
                 droop, frond, edge, k % 2 == 0);
    }
    // The hastula where the stalk meets the fan.
    ellipse(c, hub.x, hub.y, 2.6, 2.2);
    setColour(c, look.colour(palette::kMoss));
    cairo_fill_preserve(c);
    strokeWith(c, edge, 0.7);
  });
}

void paintFanleafPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const std::string_view shape = part.shape;
  // Any shape other than the two trunks, young frond included, is painted as a frond.
  if (shape == "trunk" || shape == "leaning trunk") {
    paintTrunk(cr, part, look, rng);
  } else {
    paintFrond(cr, part, look, rng);
  }
}

const RegisterPlantSheet kSheet{10, paintFanleafPart};

}  // namespace
}  // namespace greenmoot::artgen
