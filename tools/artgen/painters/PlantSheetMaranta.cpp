// The dieffenbachia's sheet: thick green canes ringed with leaf scars, and broad pointed
// leaves on short petioles, splashed with cream between the side veins.
#include <cmath>
#include <string_view>

#include "ArtKit.h"
#include "PlantSheet.h"
#include "PlantTreeKit.h"

namespace greenmoot::artgen {
namespace {

using namespace treekit;

const Rgba kGreen = mix(palette::kLeaf, palette::kLeafDark, 0.25);
const Rgba kEdge = mix(palette::kLeafDark, palette::kInk, 0.45);
const Rgba kSplash = mix(palette::kCream, palette::kLeafLight, 0.3);
const Rgba kCane = mix(palette::kMoss, palette::kLeafLight, 0.35);

// A cane from the soil to `top`, with pale leaf-scar rings and a sheath at the crown.
void paintCane(cairo_t* cr, Pt base, Pt top, double width, const PartLook& look, Rng& rng) {
  const Pt mid = lerp(base, top, 0.5) + Pt{rng.range(-1.5, 1.5), 0};
  const Spine s =
      spineOf(base, lerp(base, mid, 0.7), lerp(mid, top, 0.3), top, width, width * 0.8, 20);
  const Rgba cane = look.colour(kCane);
  paintLimb(cr, s, {.base = cane, .edge = look.colour(kEdge), .outline = 1.0, .roundStart = false});
  cairo_save(cr);
  bodyPath(cr, s, false, true);
  cairo_clip(cr);
  for (double t = 0.08; t < 0.95; t += rng.range(0.09, 0.13)) {
    const std::size_t i = static_cast<std::size_t>(t * static_cast<double>(s.at.size() - 1));
    const Pt p = s.at[i];
    const Pt n = s.normal[i];
    const double h = s.half[i];
    cairo_move_to(cr, p.x - n.x * h, p.y - n.y * h);
    cairo_curve_to(cr, p.x - n.x * h * 0.3, p.y - n.y * h * 0.3 + 1.6, p.x + n.x * h * 0.3,
                   p.y + n.y * h * 0.3 + 1.6, p.x + n.x * h, p.y + n.y * h);
    strokeWith(cr, cane.darker(0.3).withAlpha(0.6), 0.9);
    cairo_move_to(cr, p.x - n.x * h, p.y - n.y * h - 1);
    cairo_curve_to(cr, p.x - n.x * h * 0.3, p.y - n.y * h * 0.3 + 0.6, p.x + n.x * h * 0.3,
                   p.y + n.y * h * 0.3 + 0.6, p.x + n.x * h, p.y + n.y * h - 1);
    strokeWith(cr, cane.lighter(0.45).withAlpha(0.5), 0.7);
  }
  cairo_restore(cr);
  // The rolled sheath of the youngest leaf at the crown.
  const Spine sheath = spineOf(top + Pt{0, 4}, top + Pt{-1, -2}, top + Pt{1, -6}, top + Pt{2, -10},
                               width * 0.75, 0.6, 10);
  paintLimb(cr, sheath,
            {.base = look.colour(palette::kLeafLight), .edge = look.colour(kEdge), .outline = 0.8});
}

void paintCanePart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  shadowed(cr, part, [&](cairo_t* c) {
    ellipse(c, 0, -0.5, 11, 2.5);
    setColour(c, palette::kSoil.darker(0.3).withAlpha(0.4));
    cairo_fill(c);
    if (part.shape == "canes") {
      paintCane(c, {8, 0}, {10, -40}, 7.5, look, rng);
      paintCane(c, {-2, 0}, {-4, -62}, 9.5, look, rng);
    } else {
      paintCane(c, {0, 0}, {0, -64}, 10, look, rng);
    }
  });
}

// A broad leaf: petiole, then a pointed blade with cream splashes between the side veins,
// a darker rim and a pale midrib.
void paintLeaf(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt tip = fromDesign(part.tip);
  const double pa = part.tone * kPi / 180.0;
  // The petiole is 30 % of the leaf's design length L and the blade 70 %: the L for which
  // a blade of 0.7 L from the petiole's end reaches the tip solves
  // |tip - 0.3 L pd| = 0.7 L, that is 0.4 L^2 + 0.6 (tip . pd) L - |tip|^2 = 0.
  const Pt pd{std::sin(pa), -std::cos(pa)};
  const double along = dot(tip, pd);
  const double len = (-0.6 * along + std::sqrt(0.36 * along * along + 1.6 * dot(tip, tip))) / 0.8;
  const Pt p = pd * (0.3 * len);
  const double bladeLength = 0.7 * len;
  const Pt d = unit(tip - p);
  const double droop = look.dead ? bladeLength * 0.14 : 0.0;
  const double shrivel = look.shrivel();

  Spine blade;
  constexpr int kSteps = 28;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    blade.at.push_back(p + d * (bladeLength * t) + Pt{0, droop * t * t});
    const double curl = look.dead ? (0.75 + 0.25 * std::cos(t * 9)) : 1.0;
    blade.half.push_back(bladeLength * 0.26 * std::sin(kPi * std::pow(t, 0.8)) * shrivel * curl);
  }
  computeNormals(blade);

  const Rgba green = look.colour(kGreen);
  const Rgba edge = look.colour(kEdge);
  shadowed(cr, part, [&](cairo_t* c) {
    // Petiole with a clasping base.
    const Spine stalk = spineOf({0, 0}, p * 0.35, p * 0.7, p + d * 3, 4.2, 2.6, 10);
    paintLimb(c, stalk,
              {.base = look.colour(mix(kCane, palette::kLeaf, 0.4)), .edge = edge, .outline = 0.8});
    paintLimb(c, blade,
              {.base = green,
               .edge = edge,
               .outline = 1.0,
               .light = 0.18,
               .shade = 0.22,
               .roundStart = false,
               .roundEnd = false});
    cairo_save(c);
    bodyPath(c, blade, false, false);
    cairo_clip(c);
    // Cream splashes, densest along the midrib.
    const Rgba splash = look.colour(kSplash);
    for (int i = 3; i < kSteps - 3; ++i) {
      const auto si = static_cast<std::size_t>(i);
      for (int k = 0; k < 3; ++k) {
        if (rng.uniform() < 0.25) {
          continue;
        }
        const double side = rng.uniform() < 0.5 ? -1.0 : 1.0;
        const double f = side * rng.range(0.12, 0.72);
        const Pt at = blade.at[si] + blade.normal[si] * (blade.half[si] * f);
        const double veinAngle = std::atan2(d.y, d.x) + (f > 0 ? -0.9 : 0.9);
        cairo_save(c);
        cairo_translate(c, at.x, at.y);
        cairo_rotate(c, veinAngle);
        ellipse(c, 0, 0, rng.range(2.0, 4.2), rng.range(0.9, 1.8));
        cairo_restore(c);
        setColour(c, splash.withAlpha(rng.range(0.45, 0.85)));
        cairo_fill(c);
      }
    }
    // Side veins sweeping towards the tip.
    for (int i = 4; i < kSteps - 3; i += 3) {
      const auto si = static_cast<std::size_t>(i);
      const auto sj = static_cast<std::size_t>(std::min(kSteps, i + 4));
      for (const double side : {-1.0, 1.0}) {
        const Pt a = blade.at[si];
        const Pt b = blade.at[sj] + blade.normal[sj] * (blade.half[sj] * side * 0.95);
        const Pt m = blade.at[si] + blade.normal[si] * (blade.half[si] * side * 0.6);
        cairo_move_to(c, a.x, a.y);
        cairo_curve_to(c, m.x, m.y, m.x, m.y, b.x, b.y);
        strokeWith(c, green.darker(0.25).withAlpha(0.35), 0.7);
      }
    }
    // Darker rim and the pale midrib.
    setColour(c, green.darker(0.3).withAlpha(0.55));
    bandPath(c, blade, 0.8, 1.2);
    cairo_fill(c);
    bandPath(c, blade, -1.2, -0.8);
    cairo_fill(c);
    setColour(c, splash.lighter(0.2).withAlpha(0.8));
    bandPath(c, blade, -0.07, 0.07, 0, kSteps - 2);
    cairo_fill(c);
    // Gloss along the lit half.
    if (!look.dead) {
      const double lit = litSide(blade);
      setColour(c, palette::kWhite.withAlpha(0.16));
      bandPath(c, blade, lit * 0.3, lit * 0.6, 4, kSteps / 2 + 4);
      cairo_fill(c);
    }
    cairo_restore(c);
  });
}

void paintMarantaPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const std::string_view shape = part.shape;
  if (shape == "cane" || shape == "canes") {
    paintCanePart(cr, part, look, rng);
  } else {
    paintLeaf(cr, part, look, rng);
  }
}

const RegisterPlantSheet kSheet{9, paintMarantaPart};

}  // namespace
}  // namespace greenmoot::artgen
