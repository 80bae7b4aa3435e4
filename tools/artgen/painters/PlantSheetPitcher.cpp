// The Pitcher sheet: strap leaves whose midribs run on into tendrils that hold lidded
// pitchers: bulbous yellow-green jugs freckled with red, a ribbed red rim round a dark
// mouth, a veined lid raised above it and two fringed wings down the front.
#include <cmath>

#include "PlantCactusKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace cactus;

// Greens for leaves and tendrils; a honeyed jug tone that red freckles, the rim and the dark
// throat are set against.
const Rgba kLeafTone = mix(palette::kLeaf, palette::kLeafLight, 0.2);
const Rgba kStem = mix(palette::kLeaf, palette::kMoss, 0.5);
const Rgba kJug = mix(palette::kLeafLight, palette::kHoney, 0.22).lighter(0.15);
const Rgba kFreckle = palette::kBerry.darker(0.1);
const Rgba kRim = palette::kBerry.darker(0.08);
const Rgba kThroat = mix(palette::kBerry, palette::kInk, 0.65);

// A jug grows from its foot (x, y) along an axis tilted by lean; height is measured along that
// axis.
struct PitcherShape {
  double x = 0;  // foot of the jug
  double y = 0;
  double height = 32;
  double width = 10;  // greatest half width
  double lean = 0;    // radians, positive to the right
  bool wings = true;
};

void paintPitcher(cairo_t* c, const PitcherShape& p, const PartLook& look, Rng& rng) {
  // (ux, uy) is the unit axis from foot to mouth: lean 0 gives (0, -1), straight up the screen,
  // and positive lean tilts it right.
  const double ux = std::sin(p.lean);
  const double uy = -std::cos(p.lean);
  const double w = p.width * look.shrivel();
  // Bulb, hip, then a slight flare to the mouth.
  const double profile[][2] = {{0.0, 0.5},  {0.12, 0.88}, {0.28, 1.0}, {0.45, 0.86},
                               {0.6, 0.64}, {0.8, 0.66},  {1.0, 0.74}};
  // Each profile pair is (fraction of height, fraction of w as half width): with w = 10 and height
  // 32 the jug is 10 wide at 9 pixels up, 6.4 at 19, and flares to 7.4 at the mouth.
  Tube jug(p.x, p.y, w * profile[0][1]);
  for (std::size_t k = 1; k < std::size(profile); ++k) {
    const double t = profile[k][0];
    jug.lineTo(p.x + ux * p.height * t, p.y + uy * p.height * t, w * profile[k][1], 1.5);
  }
  jug.domeStart(0.7, 5);
  // The freckle seed is drawn before painting, so the freckles come from their own Rng and leave
  // rng untouched.
  const double freckleSeed = static_cast<double>(rng.next() % 100000);
  const Rgba body = look.colour(kJug);
  const Rgba freckle = look.colour(kFreckle);
  // Red flushes the upper jug.
  const auto& samples = jug.samples();
  const double top = p.y + uy * p.height;
  paintTube(
      c, jug, Ribs{}, body, Material{0.55, 0.6, 0.45, 16, 0.2}, 16, [&](std::size_t i, double) {
        // t is the sample's height as a fraction of the jug's vertical rise; max(1.0, …) avoids
        // dividing by a near-zero rise. The red share 0.7·t³ is only 0.09 halfway up but 0.7 at
        // the mouth.
        const double t = std::clamp((p.y - samples[i].y) / std::max(1.0, p.y - top), 0.0, 1.0);
        return look.colour(mix(kJug, palette::kBerry.lighter(0.15), 0.7 * std::pow(t, 3.0)));
      });
  Rng dots(static_cast<std::uint64_t>(freckleSeed));
  for (int k = 0; k < 34; ++k) {
    // 34 freckles fall on random samples within 1.2 radians of the front; scaling x by cos(theta)
    // squeezes those near the sides.
    const std::size_t i = static_cast<std::size_t>(dots.below(static_cast<int>(samples.size())));
    const double theta = dots.range(-1.2, 1.2);
    const auto [fx, fy] = tubePoint(jug, i, theta);
    ellipse(c, fx, fy, dots.range(0.6, 1.3) * std::cos(theta), dots.range(0.6, 1.2));
    setColour(c, freckle.withAlpha(0.7));
    cairo_fill(c);
  }
  // The outline goes on after the freckles so its edge stays crisp over them.
  jug.outline(c);
  setColour(c, mix(body, palette::kInk, 0.6));
  cairo_set_line_width(c, 0.7);
  cairo_stroke(c);
  if (p.wings) {
    // Two fringed wings down the front.
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_path(c);
      // Each wing runs from a quarter of the way up to three samples short of the mouth, 0.35
      // radians to either side of the front.
      for (std::size_t i = samples.size() / 4; i + 3 < samples.size(); ++i) {
        const auto [wx, wy] = tubePoint(jug, i, side * 0.35);
        cairo_line_to(c, wx, wy);
      }
      setColour(c, look.colour(palette::kLeafLight).withAlpha(0.8));
      cairo_set_line_width(c, 0.9);
      cairo_stroke(c);
    }
  }
  // The mouth: a dark throat inside a ribbed red rim.
  const double mx = p.x + ux * p.height;
  const double my = p.y + uy * p.height;
  // The mouth is an ellipse 0.78·w wide and 0.42 as tall as it is wide; w = 10 gives 7.8 by 3.3,
  // read as an opening seen from the side.
  const double rx = w * 0.78;
  const double ry = rx * 0.42;
  // From here the origin sits at the mouth centre, turned with the jug's lean; the lid's
  // transforms stack on top, and the single restore at the end undoes both.
  cairo_save(c);
  cairo_translate(c, mx, my);
  cairo_rotate(c, p.lean);
  ellipse(c, 0, 0, rx, ry);
  setColour(c, look.colour(kThroat));
  cairo_fill(c);
  ellipse(c, 0, 0, rx, ry);
  setColour(c, look.colour(kRim));
  cairo_set_line_width(c, 1.9);
  cairo_stroke(c);
  // Fourteen ticks, each 1.6 pixels long across the rim line, are built as one path and stroked
  // together.
  for (int k = 0; k < 14; ++k) {
    const double a = 2 * kPi * k / 14;
    cairo_move_to(c, std::cos(a) * (rx - 0.8), std::sin(a) * (ry - 0.8));
    cairo_line_to(c, std::cos(a) * (rx + 0.8), std::sin(a) * (ry + 0.8));
  }
  setColour(c, look.colour(kRim.lighter(0.35)).withAlpha(0.8));
  cairo_set_line_width(c, 0.5);
  cairo_stroke(c);
  ellipse(c, 0, 0, rx + 1.1, ry + 1.1);
  setColour(c, mix(look.colour(kRim), palette::kInk, 0.5));
  cairo_set_line_width(c, 0.6);
  cairo_stroke(c);
  // The lid, hinged at the back of the rim and raised; a dead lid has dropped shut.
  const double lidTilt = look.dead ? 0.15 : -0.35;
  // Moves to the lid's hinge, slightly right of centre and w·0.35 above the back of the rim. The
  // tilt then turns the lid about that point, positive towards the mouth.
  cairo_translate(c, rx * 0.15, -ry - w * 0.35);
  cairo_rotate(c, lidTilt);
  const double lx = w * 0.7;
  const double ly = w * 0.46;
  ellipse(c, 0, -ly * 0.4, lx, ly);
  fillBall(c, 0, -ly * 0.4, lx, body.lighter(0.08), 0.35, 0.25);
  cairo_new_path(c);
  // Five veins, k = -2 to 2, fan out from the base of the lid towards its top.
  for (int k = -2; k <= 2; ++k) {
    cairo_move_to(c, k * lx * 0.3, ly * 0.35);
    cairo_curve_to(c, k * lx * 0.35, -ly * 0.2, k * lx * 0.4, -ly * 0.6, k * lx * 0.28, -ly * 1.1);
  }
  setColour(c, freckle.withAlpha(0.55));
  cairo_set_line_width(c, 0.6);
  cairo_stroke(c);
  ellipse(c, 0, -ly * 0.4, lx, ly);
  setColour(c, mix(body, palette::kInk, 0.6));
  cairo_set_line_width(c, 0.7);
  cairo_stroke(c);
  // The little spur behind the lid.
  cairo_move_to(c, lx * 0.6, -ly * 0.1);
  cairo_line_to(c, lx * 1.05, -ly * 0.5);
  setColour(c, mix(body, palette::kInk, 0.4));
  cairo_set_line_width(c, 0.9);
  cairo_stroke(c);
  cairo_restore(c);
}

Leaf strapLeaf(double angle, double length, double width, const PartLook& look) {
  Leaf leaf;
  leaf.angle = angle;
  leaf.length = length;
  leaf.width = width * look.shrivel();
  leaf.roundness = 0.65;
  leaf.fold = 0.35;
  // Leaves pointing left (cos < 0) bend the opposite way to those pointing right; dead leaves bend
  // twice as far and fold more.
  const double side = std::cos(angle) < 0 ? -1.0 : 1.0;
  leaf.bend = side * length * 0.1;
  if (look.dead) {
    leaf.bend = side * length * 0.2;
    leaf.fold = 0.8;
  }
  return leaf;
}

// A tendril from the leaf tip down (or up) to the pitcher's foot.
void tendril(cairo_t* c, double x0, double y0, double x1, double y1, const PartLook& look) {
  // The first control pushes 4 pixels towards the pitcher, the second sits 8 pixels below the foot
  // and 5 back, so the tendril dips under the jug and hooks up into its foot.
  const double side = x1 > x0 ? 1.0 : -1.0;
  cairo_move_to(c, x0, y0);
  cairo_curve_to(c, x0 + side * 4, y0 + (y1 - y0) * 0.45, x1 - side * 5, y1 + 8, x1, y1);
  setColour(c, look.colour(kStem).darker(0.1));
  cairo_set_line_width(c, 1.4);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(c);
}

void paintPitcherPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Rgba leafTone = look.colour(kLeafTone);
  const Rgba vein = look.colour(palette::kLeafLight.lighter(0.2));
  Material leafMaterial;
  leafMaterial.sheen = 0.4;
  const Rgba rim = mix(leafTone, palette::kInk, 0.6);
  // All shapes share one layered pass; each branch returns once its part is drawn, and anything
  // other than rosette, spare or upper is a leaf with a hanging pitcher.
  layered(cr, part, rim, 0.8, 0.24, [&](cairo_t* c) {
    if (part.shape == "rosette") {
      // The rosette's stem is painted after its three leaves so it stands in front of their bases.
      Tube stem(0, 3, 3.2);
      stem.curveTo(0, -12, part.tip.x, -24, part.tip.x, part.tip.y, 2.2, 2);
      stem.dome(0.8, 4);
      // Each entry is (angle, length): two leaves point left, just off π, and one right, tipped up
      // 0.22 radians.
      const double rosette[][2] = {{kPi + 0.28, 27}, {-0.22, 24}, {kPi + 0.75, 22}};
      for (const auto& [a, length] : rosette) {
        Leaf leaf = strapLeaf(a, length, 10.5, look);
        leaf.y = -3;
        paintLeaf(c, leaf, leafTone, vein, leafMaterial, 4, 0.3);
      }
      paintSmoothStem(c, stem, look.colour(kStem));
      return;
    }
    PitcherShape jug;
    // A spare part is a lone winged jug standing at the origin.
    if (part.shape == "spare") {
      jug.y = 0;
      jug.height = 30;
      jug.width = 9;
      paintPitcher(c, jug, look, rng);
      return;
    }
    const double tipX = part.tip.x;
    const double tipY = part.tip.y;
    const double angle = std::atan2(tipY, tipX);
    const double length = std::hypot(tipX, tipY);
    // The leaf reaches 2 pixels past the tip so the tendril starts on leaf. A living leaf is drawn
    // straight; a dead one keeps 30% of strapLeaf's droop.
    Leaf leaf = strapLeaf(angle, length + 2, part.shape == "upper" ? 15 : 14, look);
    leaf.bend = look.dead ? leaf.bend * 0.3 : 0;
    if (part.shape == "upper") {
      // The tendril loops up from the leaf tip to a pitcher standing above.
      jug.x = -8;
      // The upper pitcher is fixed with its foot at (-8, -56), wingless, leaning slightly left;
      // its tendril is drawn after the leaf, so it lies over it.
      jug.y = -56;
      jug.height = 32;
      jug.width = 9.5;
      jug.lean = -0.12;
      jug.wings = false;
      paintLeaf(c, leaf, leafTone, vein, leafMaterial, 5, 0.3);
      cairo_move_to(c, tipX, tipY);
      cairo_curve_to(c, tipX + 6, tipY - 8, jug.x + 8, jug.y + 8, jug.x, jug.y + 1);
      setColour(c, look.colour(kStem).darker(0.1));
      cairo_set_line_width(c, 1.4);
      cairo_stroke(c);
      paintPitcher(c, jug, look, rng);
      return;
    }
    // A leaf reaching out with its pitcher hanging below the tip.
    const double side = part.tone < 0 ? -1.0 : 1.0;
    // part.tone's sign picks the side the pitcher hangs on; only part 2 gets the larger jug.
    const bool large = part.id == 2;
    // The foot sits one jug height below the tip and 12 pixels out, so with little lean the mouth
    // comes level with the leaf tip: a height of 34 puts the foot 34 pixels down.
    jug.x = tipX + side * 12;
    jug.height = large ? 38 : 34;
    jug.y = tipY + jug.height;
    jug.width = large ? 11.5 : 10.5;
    jug.lean = side * 0.08;
    if (look.dead) {
      jug.lean += side * 0.25;
    }
    // The tendril goes down before the leaf so the leaf covers its start, and the pitcher last so
    // it covers the tendril's end.
    tendril(c, tipX, tipY, jug.x, jug.y + 1, look);
    paintLeaf(c, leaf, leafTone, vein, leafMaterial, 5, 0.3);
    paintPitcher(c, jug, look, rng);
  });
}

// Registers the painter under the number 20.
const RegisterPlantSheet kSheet{20, paintPitcherPart};

}  // namespace
}  // namespace greenmoot::artgen
