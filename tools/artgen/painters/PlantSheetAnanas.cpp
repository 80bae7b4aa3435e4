// The pineapple's sheet: stiff grey-green sword leaves with spiny edges, the rosette's heart
// and the golden fruit with its leafy top on a stalk.
#include <cmath>
#include <string_view>

#include "ArtKit.h"
#include "PlantSheet.h"
#include "PlantTreeKit.h"

namespace greenmoot::artgen {
namespace {

using namespace treekit;

const Rgba kBlade = mix(mix(palette::kLeaf, palette::kGlassDeep, 0.5), palette::kStone, 0.15);
const Rgba kBladeDark = mix(palette::kLeafDark, palette::kGlassDeep, 0.3).darker(0.1);
const Rgba kBladeEdge = mix(kBladeDark, palette::kInk, 0.45);
const Rgba kBronze = mix(palette::kClay, palette::kWood, 0.4);
const Rgba kFruit = mix(palette::kHoney, palette::kClay, 0.28);
const Rgba kFruitEdge = mix(palette::kWoodDark, palette::kInk, 0.5);

// The arching centre line of a sword leaf, the same curve its design measured.
Spine swordSpine(Pt tip, double bow, double baseWidth, double droop) {
  const double len = lengthOf(tip);
  const Pt u = unit(tip);
  const double side = tip.x >= 0 ? 1.0 : -1.0;
  const Pt w{side * u.y, -side * u.x};
  const double b = bow / 100.0;
  const Pt p1 = u * (len * 0.33) + w * (len * b);
  const Pt p2 = u * (len * 0.7) + w * (len * b * 0.9) + Pt{0, droop * 0.5};
  const Pt p3 = u * len + Pt{0, droop};
  return spineOf({0, 0}, p1, p2, p3, baseWidth, baseWidth, 30, [](double t) {
    return std::pow(1 - std::pow(t, 2.0), 0.75) * (0.8 + 0.2 * std::min(1.0, t * 6));
  });
}

// A sword leaf: shaded blade, pale channel, silvery stripes, small spines along both edges
// and a bronze blush towards the tip.
void paintSword(cairo_t* cr, const Spine& s, const PartLook& look, Rng& rng, double scale = 1.0) {
  const Rgba blade = look.colour(kBlade);
  const Rgba edge = look.colour(kBladeEdge);
  // Spines first, so the blade's edge covers their roots.
  const std::size_t n = s.at.size();
  for (std::size_t i = 3; i + 3 < n; i += 2) {
    for (const double sideSign : {1.0, -1.0}) {
      if (rng.uniform() < 0.35) {
        continue;
      }
      const Pt dir = unit(s.at[i + 1] - s.at[i]);
      const Pt base = s.at[i] + s.normal[i] * (s.half[i] * sideSign);
      const Pt tip = base + s.normal[i] * (1.6 * scale * sideSign) + dir * (1.4 * scale);
      cairo_move_to(cr, base.x - dir.x, base.y - dir.y);
      cairo_line_to(cr, tip.x, tip.y);
      cairo_line_to(cr, base.x + dir.x, base.y + dir.y);
      cairo_close_path(cr);
      setColour(cr, look.colour(mix(kBladeEdge, kBronze, 0.4)));
      cairo_fill(cr);
    }
  }
  paintLimb(cr, s,
            {.base = blade,
             .edge = edge,
             .outline = 0.9 * scale,
             .light = 0.3,
             .shade = 0.3,
             .roundStart = false,
             .roundEnd = false});
  cairo_save(cr);
  bodyPath(cr, s, false, false);
  cairo_clip(cr);
  // Bronze blush towards the tip.
  const std::size_t from = n * 7 / 10;
  setColour(cr, look.colour(kBronze).withAlpha(0.2));
  bandPath(cr, s, -1, 1, from, n);
  cairo_fill(cr);
  setColour(cr, look.colour(kBronze).withAlpha(0.25));
  bandPath(cr, s, -1, 1, from + (n - from) / 2, n);
  cairo_fill(cr);
  // The channel down the middle and fine silvery stripes.
  setColour(cr, blade.lighter(0.35).withAlpha(0.55));
  bandPath(cr, s, -0.12, 0.12, 1, n - 2);
  cairo_fill(cr);
  for (const double f : {-0.55, 0.5}) {
    setColour(cr, blade.lighter(0.5).withAlpha(0.25));
    bandPath(cr, s, f - 0.08, f + 0.08, 2, n * 8 / 10);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void paintLeafPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt tip = fromDesign(part.tip);
  const double len = lengthOf(tip);
  const double width = len > 45 ? 8.0 : 6.5;
  const double droop = look.dead ? len * 0.12 : 0.0;
  const Spine s = swordSpine(tip, part.tone, width * look.shrivel(), droop);
  shadowed(cr, part, [&](cairo_t* c) { paintSword(c, s, look, rng); });
}

// The heart of the rosette: short, broad leaf bases fanning out of the soil.
void paintHeart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  shadowed(cr, part, [&](cairo_t* c) {
    ellipse(c, 0, -0.5, 13, 2.5);
    setColour(c, palette::kSoil.darker(0.3).withAlpha(0.45));
    cairo_fill(c);
    constexpr double kAngles[] = {-78, 76, -58, 56, -36, 38, -18, 16, 0};
    for (const double angle : kAngles) {
      const double len = 16 + std::fabs(angle) * 0.03 + rng.range(-1.5, 1.5);
      const Pt tip = heading(angle) * len + Pt{angle * 0.06, 0};
      const Spine s = swordSpine(tip, 18, 10 * look.shrivel(), 0);
      paintSword(c, s, look, rng, 0.9);
    }
  });
}

// Crossed diagonal grooves with a small pip in every cell: the fruit's scales.
void fruitScales(cairo_t* cr, Pt centre, double rx, double ry, const PartLook& look) {
  cairo_save(cr);
  ellipse(cr, centre.x, centre.y, rx, ry);
  cairo_clip(cr);
  const double step = 6.2;
  const Rgba groove = look.colour(mix(palette::kWoodDark, palette::kClayDark, 0.4));
  for (int k = -8; k <= 8; ++k) {
    for (const double slope : {0.9, -0.9}) {
      const double x0 = centre.x + k * step;
      cairo_move_to(cr, x0 - 30, centre.y - 30 * slope);
      cairo_line_to(cr, x0 + 30, centre.y + 30 * slope);
      strokeWith(cr, groove.withAlpha(0.55), 0.9);
    }
  }
  for (int row = -5; row <= 5; ++row) {
    for (int col = -4; col <= 4; ++col) {
      const Pt p{centre.x + col * step + (row % 2 != 0 ? step / 2 : 0),
                 centre.y + row * step * 0.9};
      const double ex = (p.x - centre.x) / rx;
      const double ey = (p.y - centre.y) / ry;
      if (ex * ex + ey * ey > 1.05) {
        continue;
      }
      const double lit = std::clamp(0.5 - (ex * 0.5 + ey * 0.6), 0.0, 1.0);
      ellipse(cr, p.x - 0.5, p.y - 0.6, 1.9, 1.6);
      setColour(cr, look.colour(kFruit.lighter(0.25 + lit * 0.35)).withAlpha(0.55 + lit * 0.3));
      cairo_fill(cr);
      ellipse(cr, p.x + 0.4, p.y + 0.6, 0.9, 0.8);
      setColour(cr, look.colour(palette::kWoodDark.darker(0.2)).withAlpha(0.7));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// The stalk, the golden fruit and its tuft of short stiff leaves.
void paintCrown(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const double shrivel = look.shrivel();
  const Pt fruit{0, -80};
  const double rx = 15.5 * (look.dead ? 0.9 : 1.0);
  const double ry = 20.5 * (look.dead ? 0.92 : 1.0);
  shadowed(cr, part, [&](cairo_t* c) {
    // Stalk with a few small bracts.
    const Spine stalk = spineOf({0, 0}, {0.5, -20}, {-0.5, -40}, {0, -62}, 6.5, 5, 16);
    paintLimb(c, stalk,
              {.base = look.colour(mix(palette::kMoss, kBlade, 0.5)),
               .edge = look.colour(kBladeEdge),
               .outline = 0.9});
    for (const double y : {-34.0, -48.0}) {
      for (const double side : {-1.0, 1.0}) {
        const Spine bract = swordSpine({side * 7, -7}, 10, 4 * shrivel, 0);
        cairo_save(c);
        cairo_translate(c, 0, y);
        paintSword(c, bract, look, rng, 0.6);
        cairo_restore(c);
      }
    }
    // The fruit.
    ellipse(c, fruit.x, fruit.y, rx, ry);
    strokeWith(c, look.colour(kFruitEdge), 2.2);
    ellipse(c, fruit.x, fruit.y, rx, ry);
    fillBall(c, fruit.x, fruit.y, ry, look.colour(kFruit), 0.35, 0.3);
    cairo_new_path(c);
    fruitScales(c, fruit, rx, ry, look);
    // A warm rim light on the shaded side and a soft shine up-left.
    if (!look.dead) {
      glint(c, {fruit.x - 5, fruit.y - 8}, 7, 0.45);
    }
    // Little leaves clasping the fruit's base.
    for (const double side : {-1.0, 1.0}) {
      const Spine bract = swordSpine({side * 9, -6}, 16, 5 * shrivel, 0);
      cairo_save(c);
      cairo_translate(c, side * 2, fruit.y + ry - 3);
      paintSword(c, bract, look, rng, 0.6);
      cairo_restore(c);
    }
    // The leafy top: outer leaves first.
    constexpr double kTuft[] = {-62, 60, -45, 44, -28, 30, -14, 12, 0};
    for (const double angle : kTuft) {
      const double len =
          (29 - std::fabs(angle) * 0.17 + rng.range(-1.5, 1.5)) * (look.dead ? 0.9 : 1.0);
      const Pt tip = heading(angle) * len;
      const Spine s = swordSpine(tip, 10, 6 * shrivel, look.dead ? len * 0.2 : 0);
      cairo_save(c);
      cairo_translate(c, angle * 0.05, fruit.y - ry + 3);
      paintSword(c, s, look, rng, 0.7);
      cairo_restore(c);
    }
  });
}

void paintAnanasPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const std::string_view shape = part.shape;
  if (shape == "heart") {
    paintHeart(cr, part, look, rng);
  } else if (shape == "crown") {
    paintCrown(cr, part, look, rng);
  } else {
    paintLeafPart(cr, part, look, rng);
  }
}

const RegisterPlantSheet kSheet{8, paintAnanasPart};

}  // namespace
}  // namespace greenmoot::artgen
