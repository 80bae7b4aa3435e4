// The Ball Cactus sheet: a bright green globe covered in spiralling tubercles, each tipped
// with a white star of spines and some with a honey-brown central spine; woolly crown; egg-
// shaped offsets that lean left, stand upright or lean right, and small round pups.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PlantCactusKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace cactus;

const Rgba kBody = mix(mix(palette::kLeaf, palette::kLeafLight, 0.35), palette::kGlassDeep, 0.12);
const Rgba kSpine = palette::kCream.lighter(0.5);
const Rgba kCentral = mix(palette::kHoney, palette::kWoodDark, 0.45);
const Rgba kWool = palette::kCream.lighter(0.3);

// The golden angle in radians; stepping each tubercle's longitude by it spreads the bumps over the
// globe in interleaved spirals.
constexpr double kGoldenAngle = 2.399963229728653;

// One bump on the visible surface, with the radius it is drawn at, whether it also gets a central
// spine, and the seed for its own spine cluster.
struct Tubercle {
  SurfacePoint at;
  double radius;
  bool central;
  std::uint64_t seed;
};

void paintBody(cairo_t* cr, const PartDesign& part, const PartLook& look, const Ovoid& body,
               int count, double radius, bool crownWool, Rng& rng) {
  std::vector<Tubercle> bumps;
  for (int k = 0; k < count; ++k) {
    // Points are spaced evenly in u and mapped through asin, so each latitude band gets bumps in
    // proportion to its area; k = 0 of 250 gives u = 0.002 and beta near -1.48.
    const double u = (k + 0.5) / count;
    const double beta = std::asin(std::clamp(-1.0 + 2.0 * u, -1.0, 1.0));
    const double lambda = std::fmod(k * kGoldenAngle, 2 * kPi) - kPi;
    // All three random draws come before the skip tests, so every k uses the same draws whether or
    // not its bump is kept.
    const double jitter = rng.range(0.9, 1.1);
    const bool central = rng.below(3) == 0;
    const std::uint64_t seed = rng.next();
    if (beta > 1.35) {
      continue;  // the crown is wool, not tubercles
    }
    SurfacePoint p = body.at(lambda, beta);
    // Bumps facing away from the viewer (n.z below 0.05) or low on the base (beta below -0.9) are
    // dropped.
    if (p.n.z < 0.05 || beta < -0.9) {
      continue;
    }
    // Size falls off towards the poles: the factor is 1.0 at the equator and about 0.81 at beta
    // 1.35.
    bumps.push_back({p, radius * jitter * (0.75 + 0.25 * std::cos(beta)), central, seed});
  }
  // Bumps are painted in ascending depth, so each later one overlaps those before it.
  std::sort(bumps.begin(), bumps.end(),
            [](const Tubercle& a, const Tubercle& b) { return a.at.depth < b.at.depth; });

  const Rgba base = look.colour(kBody);
  const Rgba rim = mix(base, palette::kInk, 0.6);
  const Vec3 light = lightDirection();
  layered(cr, part, rim, 0.9, 0.26, [&](cairo_t* c) {
    // The crown blend is 0 below beta 1.0 and reaches 1 at beta 1.625, so near the pole (beta
    // about 1.57) it is about 0.91.
    paintOvoid(c, body, [&](double, double beta) {
      // A paler, yellower crown where new growth comes.
      return mix(base, base.lighter(0.12), std::clamp((beta - 1.0) * 1.6, 0.0, 1.0));
    });
    for (const Tubercle& t : bumps) {
      const Vec3 n = t.at.n;
      const double angle = std::atan2(n.y, n.x);
      // Each bump is an ellipse foreshortened across by n.z and turned towards its normal; the 0.3
      // floor stops bumps at the edge collapsing to slivers.
      const double squash = std::max(0.3, n.z);
      const Rgba lit = shadeColour(base, normalised(n + light * 0.7));
      const Rgba mid = shadeColour(base, n);
      const Rgba dark = shadeColour(base, normalised(n + light * -0.55));
      cairo_save(c);
      cairo_translate(c, t.at.x, t.at.y);
      cairo_rotate(c, angle);
      cairo_scale(c, t.radius * squash, t.radius);
      cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(c);
      // The gradient's bright centre sits up and left of the bump, running from the lit shade
      // through the plain one to the dark one.
      cairo_pattern_t* g = cairo_pattern_create_radial(
          t.at.x - t.radius * 0.35, t.at.y - t.radius * 0.45, 0, t.at.x, t.at.y, t.radius * 1.05);
      cairo_pattern_add_color_stop_rgba(g, 0, lit.r, lit.g, lit.b, lit.a);
      cairo_pattern_add_color_stop_rgba(g, 0.5, mid.r, mid.g, mid.b, mid.a);
      cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, dark.a);
      cairo_set_source(c, g);
      cairo_fill(c);
      cairo_pattern_destroy(g);
      // A small woolly dot marks the spot the spines grow from.
      ellipse(c, t.at.x, t.at.y, 0.7, 0.7);
      setColour(c, look.colour(kWool).withAlpha(0.9));
      cairo_fill(c);
    }
    if (crownWool) {
      // Wool uses its own generator seeded from the part id, so a part's 18 tufts do not depend on
      // the main generator and do not advance it; only tufts with n.z above 0 are drawn.
      Rng wool(0xC0ull + static_cast<std::uint64_t>(part.id));
      for (int k = 0; k < 18; ++k) {
        const SurfacePoint p = body.at(wool.range(-kPi, kPi), wool.range(1.2, kPi / 2));
        if (p.n.z > 0) {
          ellipse(c, p.x, p.y, 0.9, 0.8);
          setColour(c, look.colour(kWool).withAlpha(0.7));
          cairo_fill(c);
        }
      }
    }
    if (look.dead) {
      // Slumped folds down the dry body.
      for (int k = -4; k <= 4; ++k) {
        // Nine meridians run from lambda -1.26 to 1.46; the alpha 0.35 cos(lambda) fades them
        // towards the silhouette, to about 0.04 at the right end.
        const double lambda = k * 0.34 + 0.1;
        cairo_new_path(c);
        for (double beta = -0.8; beta < 1.2; beta += 0.1) {
          const SurfacePoint p = body.at(lambda, beta);
          cairo_line_to(c, p.x, p.y);
        }
        setColour(c, base.darker(0.5).withAlpha(0.35 * std::cos(lambda)));
        cairo_set_line_width(c, 0.9);
        cairo_stroke(c);
      }
    }
  });
  const Rgba spine = look.colour(kSpine).withAlpha(0.62);
  const Rgba central = look.colour(kCentral);
  // The body's up direction, turned by its lean so spines follow a leaning offset.
  const Vec3 up{std::sin(body.lean), -std::cos(body.lean), 0};
  // Spines are drawn after the layered body so they lie over every bump, and each cluster replays
  // its own bump's seed.
  for (const Tubercle& t : bumps) {
    Rng local(t.seed);
    spineCluster(cr, t.at.x, t.at.y, t.at.n, up, 8, t.radius * 1.2, 0.5, spine, local, 0.05, 0.25);
    if (t.central) {
      centralSpine(cr, t.at.x, t.at.y, normalised(t.at.n + up * 0.4), t.radius * 1.1, 0.6, central);
    }
  }
}

void paintBallCactusPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const double dry = look.shrivel();
  Ovoid body;
  if (part.shape == "ball") {
    body.across = 36 * dry;
    // For a ball, shrivel narrows the width fully but the height only by half: at 0.8 the ball is
    // 28.8 wide and 28.8 tall.
    body.along = 32 * (0.5 + 0.5 * dry);
    body.sink = 3;
    body.tilt = 0.32;
    // The ball returns before lean is set, so it keeps the Ovoid's default lean.
    paintBody(cr, part, look, body, 250, 3.5, true, rng);
    return;
  }
  // Other parts take their lean from tone in degrees: tone 20 leans about 0.35 radians.
  body.lean = part.tone * kPi / 180.0;
  body.tilt = 0.2;
  if (part.shape == "pup") {
    body.across = 13 * dry;
    body.along = 12;
    body.sink = 2;
    paintBody(cr, part, look, body, 52, 2.8, true, rng);
  } else if (part.shape == "column") {
    body.across = 13.5 * dry;
    body.along = 27;
    body.sink = 2;
    paintBody(cr, part, look, body, 110, 2.9, true, rng);
  } else {
    body.across = 12 * dry;
    body.along = 20;
    body.sink = 3;
    paintBody(cr, part, look, body, 80, 2.8, true, rng);
  }
}

// Registers paintBallCactusPart as the painter for sheet 17.
const RegisterPlantSheet kSheet{17, paintBallCactusPart};

}  // namespace
}  // namespace greenmoot::artgen
