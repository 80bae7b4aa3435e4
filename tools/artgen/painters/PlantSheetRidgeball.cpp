// The Ridgeball sheet: a deep green barrel cactus with sharp ribs that bite into its outline,
// a row of woolly areoles on every crest bristling with golden spines, a yellow woolly crown,
// and ribbed pups budding from its shoulders.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PlantCactusKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace cactus;

// A dark green body colour, given a little glass tint.
const Rgba kBody = mix(mix(palette::kLeafDark, palette::kLeaf, 0.45), palette::kGlassDeep, 0.15);
const Rgba kSpine = mix(palette::kHoney, palette::kCream, 0.3);
const Rgba kCentral = palette::kHoney.darker(0.15);
const Rgba kWool = mix(palette::kHoney, palette::kCream, 0.55);

// Each areole keeps its own seed, so its spines do not depend on how many draws the shared rng
// makes between collecting the areoles and painting their spines.
struct Areole {
  SurfacePoint at;
  std::uint64_t seed;
};

// Runs in three stages: areoles are collected, culled and depth-sorted; the body is painted inside
// `layered`; then spines are drawn over everything, outside the layer.
void paintRidged(cairo_t* cr, const PartDesign& part, const PartLook& look, const Ovoid& body,
                 double spacing, double spineLength, Rng& rng) {
  // Areoles down every rib crest, spaced along the surface.
  std::vector<Areole> areoles;
  // Walks each crest from beta -1 up to just under 1.38 in steps of 0.02 and adds up the on-screen
  // distance. Starting `travelled` at a random value up to `spacing` staggers the first areole on
  // each rib.
  for (double lambda : body.ribs.crests(kPi)) {
    double travelled = rng.range(0, spacing);
    SurfacePoint last = body.at(lambda, -1.0);
    for (double beta = -1.0; beta < 1.38; beta += 0.02) {
      const SurfacePoint p = body.at(lambda, beta);
      travelled += std::hypot(p.x - last.x, p.y - last.y);
      last = p;
      if (travelled < spacing) {
        continue;
      }
      // Resetting to ±0.6 rather than 0 jitters the gap: with a spacing of 6, the next areole
      // comes after 5.4 to 6.6 units.
      travelled = rng.range(-0.6, 0.6);
      areoles.push_back({p, rng.next()});
    }
  }
  // Areoles that face away (n.z below 0.02) are dropped. The rest are sorted by ascending depth,
  // so later spines overlap earlier ones.
  std::erase_if(areoles, [](const Areole& a) { return a.at.n.z < 0.02; });
  std::sort(areoles.begin(), areoles.end(),
            [](const Areole& a, const Areole& b) { return a.at.depth < b.at.depth; });

  const Rgba base = look.colour(kBody);
  const Rgba rim = mix(base, palette::kInk, 0.6);
  layered(cr, part, rim, 0.9, 0.26, [&](cairo_t* c) {
    Material m;
    m.sheen = 0.28;
    m.shininess = 12;
    paintOvoid(
        c, body,
        [&](double lambda, double beta) {
          // Grooves darken the colour up to 0.7 of the way towards darker(0.3). Above beta 1.1 the
          // colour blends towards a lighter crown, fully by beta 1.6; beta 1.35 blends halfway.
          const double g = body.ribs.groove(lambda);
          return mix(mix(base, base.darker(0.3), g * 0.7), base.lighter(0.12),
                     std::clamp((beta - 1.1) * 2.0, 0.0, 1.0));
        },
        m, 96, 30);
    // Crisp dark grooves between the ribs.
    for (double crest : body.ribs.crests(kPi)) {
      // Each groove line lies kPi / count past a crest, which is about 0.157 for the 20-rib
      // barrel.
      const double lambda = crest + kPi / body.ribs.count;
      cairo_new_path(c);
      bool drawing = false;
      for (double beta = -1.1; beta <= kPi / 2 + 1e-6; beta += 0.04) {
        const SurfacePoint p = body.at(lambda, beta);
        // The line breaks wherever the surface turns away (n.z below 0.05), and the next visible
        // point starts a new segment with move_to.
        if (p.n.z < 0.05) {
          drawing = false;
          continue;
        }
        if (drawing) {
          cairo_line_to(c, p.x, p.y);
        } else {
          cairo_move_to(c, p.x, p.y);
          drawing = true;
        }
      }
      setColour(c, base.darker(0.6).withAlpha(0.55));
      cairo_set_line_width(c, 0.7);
      cairo_stroke(c);
    }
    for (const Areole& a : areoles) {
      // Areoles on surfaces that face more to the side are drawn fainter, with a floor of 0.3.
      areole(c, a.at.x, a.at.y, 1.2, std::max(0.3, a.at.n.z), look.colour(kWool));
    }
    // A yellow woolly crown.
    Rng wool(0xAB0ull + static_cast<std::uint64_t>(part.id));
    for (int k = 0; k < 26; ++k) {
      const SurfacePoint p = body.at(wool.range(-kPi, kPi), wool.range(1.15, kPi / 2));
      // Only wool on surfaces facing the viewer is drawn.
      if (p.n.z > 0) {
        ellipse(c, p.x, p.y, 1.3, 1.0);
        setColour(c, look.colour(kWool).withAlpha(0.75));
        cairo_fill(c);
      }
    }
    if (look.dead) {
      // Sunken, cracked skin between the ribs.
      Rng dry(0xDEull + static_cast<std::uint64_t>(part.id));
      for (int k = 0; k < 14; ++k) {
        const double lambda = dry.range(-1.3, 1.3);
        const double beta = dry.range(-0.6, 1.0);
        const SurfacePoint p = body.at(lambda, beta);
        const SurfacePoint q =
            body.at(lambda + dry.range(-0.15, 0.15), beta + dry.range(0.12, 0.3));
        strokeLine(c, p.x, p.y, q.x, q.y, 0.7, base.darker(0.55).withAlpha(0.5));
      }
    }
  });
  const Rgba spine = look.colour(kSpine);
  const Rgba central = look.colour(kCentral);
  // The up vector is tilted by the body's lean. Side spines use it directly, and the central spine
  // points along the normal plus 0.3 of it.
  const Vec3 up{std::sin(body.lean), -std::cos(body.lean), 0};
  for (const Areole& a : areoles) {
    // Rebuilds the Rng from the seed stored when the areole was placed.
    Rng local(a.seed);
    spineCluster(cr, a.at.x, a.at.y, a.at.n, up, 6, spineLength, 0.55, spine.withAlpha(0.92), local,
                 0.25, 0.55);
    centralSpine(cr, a.at.x, a.at.y, normalised(a.at.n + up * 0.3), spineLength * 1.25, 0.75,
                 central);
  }
}

void paintRidgeballPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  // The shrivel factor narrows every body.
  const double dry = look.shrivel();
  Ovoid body;
  if (part.shape == "barrel") {
    body.across = 42 * dry;
    // Height loses only half as much as width: a dry factor of 0.8 gives 37 * 0.9 = 33.3.
    body.along = 37 * (0.5 + 0.5 * dry);
    body.sink = 3;
    body.tilt = 0.33;
    body.ribs = {20, 0.42, 0.0};
    body.ribBite = 0.07;
    paintRidged(cr, part, look, body, 6.0, 4.6, rng);
    return;
  }
  // For pups, tone is read as the lean in degrees.
  body.lean = part.tone * kPi / 180.0;
  body.tilt = 0.22;
  body.sink = 3;
  body.ribs = {12, 0.4, 0.0};
  body.ribBite = 0.08;
  // Pups span from the sunk base to the tip: a height of 27 with a sink of 3 gives along = 15.
  const double height = std::hypot(part.tip.x, part.tip.y);
  // "spare" pups have a fixed size, ignoring the tip.
  if (part.shape == "spare") {
    body.across = 9 * dry;
    body.along = 9;
  } else if (part.id == 3) {
    body.across = 16.5 * dry;
    body.along = (height + body.sink) / 2;
  } else {
    body.across = (part.id == 4 ? 14.5 : 14) * dry;
    body.along = (height + body.sink) / 2;
  }
  paintRidged(cr, part, look, body, 5.2, 3.8, rng);
}

// Puts the Ridgeball painter on sheet 23.
const RegisterPlantSheet kSheet{23, paintRidgeballPart};

}  // namespace
}  // namespace greenmoot::artgen
