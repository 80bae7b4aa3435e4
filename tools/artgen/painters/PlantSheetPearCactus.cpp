// The Pear Cactus sheet: flat egg-shaped pads, fresh blue-green with a waxy bloom, dotted
// with tufted areoles in a diagonal lattice, a few long pale spines and a blushing rim.
#include <cmath>
#include <tuple>
#include <vector>

#include "PlantCactusKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace cactus;

const Rgba kPad = mix(mix(palette::kLeafLight, palette::kLeaf, 0.55), palette::kGlassDeep, 0.2);
const Rgba kBlush = mix(palette::kBerry, palette::kLeaf, 0.45);
const Rgba kGlochid = mix(palette::kHoney, palette::kWoodDark, 0.35);
const Rgba kSpine = mix(palette::kCream, palette::kWhite, 0.4);

struct PadShape {
  double length = 40;
  double width = 30;
  double lean = 0;  // radians, positive to the right

  // A rim point at angle phi (0 at the top, growing clockwise), `inset` pixels inside,
  // in the pad's own upright frame (the pivot at the origin, y downwards).
  std::pair<double, double> local(double phi, double inset = 0) const {
    const double narrowing = 1.0 - 0.42 * std::pow((1.0 - std::cos(phi)) / 2.0, 2.0);
    return {(width / 2.0 - inset) * std::sin(phi) * narrowing,
            -length / 2.0 - (length / 2.0 - inset) * std::cos(phi)};
  }
  std::pair<double, double> place(double x, double y) const {
    return {x * std::cos(lean) - y * std::sin(lean), x * std::sin(lean) + y * std::cos(lean)};
  }
  Vec3 turn(Vec3 n) const {
    return {n.x * std::cos(lean) - n.y * std::sin(lean),
            n.x * std::sin(lean) + n.y * std::cos(lean), n.z};
  }
};

void paintPad(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  PadShape pad;
  pad.length = std::hypot(part.tip.x, part.tip.y);
  pad.width = part.tone * look.shrivel();
  pad.lean = std::atan2(part.tip.x, -part.tip.y);
  const double twist = rng.range(-0.22, 0.22);  // pads face the viewer at slightly different angles

  // The areole lattice, in the pad's own frame.
  struct Areole {
    double x, y, rho;
    double ex, ey;  // outward direction
    int spines;
    double seed;
  };
  std::vector<Areole> areoles;
  const double step = 7.5;
  int row = 0;
  for (double y = -pad.length + 4; y < -4; y += step * 0.62, ++row) {
    for (double x = -pad.width / 2 + (row % 2 ? step / 2 : 0); x < pad.width / 2; x += step) {
      const double jx = x + rng.range(-0.8, 0.8);
      const double jy = y + rng.range(-0.8, 0.8);
      const int spines = rng.below(10) < 3 ? 1 + rng.below(2) : 0;
      const double seed = static_cast<double>(rng.next() % 100000);
      // Inside the outline? Compare with the rim in the same direction from the centre.
      const double cx = 0;
      const double cy = -pad.length / 2;
      const double phi = std::atan2(jx - cx, -(jy - cy));
      const auto [rx, ry] = pad.local(phi);
      const double rimDistance = std::hypot(rx - cx, ry - cy);
      const double rho = std::hypot(jx - cx, jy - cy) / std::max(1.0, rimDistance);
      if (rho < 0.84) {
        const double l = std::max(1e-6, std::hypot(jx - cx, jy - cy));
        areoles.push_back({jx, jy, rho, (jx - cx) / l, (jy - cy) / l, spines, seed});
      }
    }
  }

  const Rgba base = look.colour(kPad);
  const Rgba blush = look.colour(kBlush);
  const Rgba rim = mix(base, palette::kInk, 0.6);
  const auto normalAt = [&](double ex, double ey, double rho) {
    const double bend = 0.3 * rho + 1.5 * std::pow(rho, 5);
    return normalised(pad.turn(normalised({ex * bend + twist, ey * bend - 0.05, 1.0})));
  };
  layered(cr, part, rim, 0.9, 0.26, [&](cairo_t* c) {
    const int around = 64;
    const int radial = 10;
    paintSurface(c, around, radial, [&](int i, int j) {
      const double phi = 2 * kPi * i / around;
      const double rho = static_cast<double>(j) / radial;
      const auto [rx, ry] = pad.local(phi);
      const double cx = 0;
      const double cy = -pad.length / 2;
      const double lx = cx + (rx - cx) * rho;
      const double ly = cy + (ry - cy) * rho;
      const double l = std::max(1e-6, std::hypot(rx - cx, ry - cy));
      SurfacePoint p;
      std::tie(p.x, p.y) = pad.place(lx, ly);
      p.n = normalAt((rx - cx) / l, (ry - cy) / l, rho);
      // The rim blushes; the joint at the foot is a little darker.
      const double foot = std::clamp((ly + 8.0) / 8.0, 0.0, 1.0);
      p.colour = mix(mix(base, blush, std::pow(rho, 6) * 0.55), base.darker(0.25), foot * 0.6);
      return p;
    });
    // Tufted areoles.
    for (const Areole& a : areoles) {
      const auto [x, y] = pad.place(a.x, a.y);
      const Vec3 n = normalAt(a.ex, a.ey, a.rho);
      areole(c, x, y, 1.05, std::max(0.3, n.z), look.colour(kGlochid.lighter(0.15)));
      ellipse(c, x + 0.15, y + 0.2, 0.45, 0.45);
      setColour(c, look.colour(kGlochid.darker(0.3)));
      cairo_fill(c);
    }
    if (look.dead) {
      // Dry wrinkles run along the shrunken pad.
      Rng dry(0x9ADull + static_cast<std::uint64_t>(part.id));
      for (int k = 0; k < 7; ++k) {
        const double r = dry.range(0.35, 0.85);
        const double a0 = dry.range(-2.6, 2.0);
        const double a1 = a0 + dry.range(0.5, 1.3);
        cairo_new_path(c);
        for (double phi = a0; phi <= a1; phi += 0.08) {
          const auto [rx, ry] = pad.local(phi);
          const double cy = -pad.length / 2;
          const auto [x, y] = pad.place(rx * r, cy + (ry - cy) * r);
          cairo_line_to(c, x, y);
        }
        setColour(c, base.darker(0.45).withAlpha(0.5));
        cairo_set_line_width(c, 0.8);
        cairo_stroke(c);
      }
    }
  });
  // Long pale spines from some of the areoles.
  const Rgba spine = look.colour(kSpine);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Areole& a : areoles) {
    if (a.spines == 0) {
      continue;
    }
    Rng local(static_cast<std::uint64_t>(a.seed));
    const auto [x, y] = pad.place(a.x, a.y);
    const Vec3 n = normalAt(a.ex, a.ey, a.rho);
    for (int s = 0; s < a.spines; ++s) {
      const auto [ox, oy] = pad.place(a.ex, a.ey);
      const Vec3 d =
          normalised(n * 0.6 + Vec3{ox + local.range(-0.6, 0.6), oy + local.range(-0.2, 0.8), 0});
      const double l = local.range(4.0, 6.5);
      strokeLine(cr, x, y, x + d.x * l, y + d.y * l, 0.6, spine.withAlpha(0.9));
    }
  }
}

const RegisterPlantSheet kSheet{16, paintPad};

}  // namespace
}  // namespace greenmoot::artgen
