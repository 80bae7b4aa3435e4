#pragma once

// Shared by the cactus-family plant painters (and their bushy cousins): a small 3-D shading
// model so ribbed columns, balls, pads and stems read as solid bodies lit from the top left,
// supersampled layers that carry the game's soft outline and drop shadow, and spines.
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "ArtKit.h"
#include "PlantSheet.h"
#include "Vec2.h"

namespace greenmoot::artgen::cactus {

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 normalised(Vec3 a) {
  const double l = std::sqrt(dot(a, a));
  return l > 1e-9 ? a * (1.0 / l) : Vec3{0, 0, 1};
}

// Light from the top left and a little in front (x right, y down, z towards the viewer).
inline Vec3 lightDirection() { return normalised({-0.55, -0.7, 0.55}); }

// How a surface answers the light: a matte body with a waxy sheen.
struct Material {
  double ambient = 0.42;
  double diffuse = 0.68;
  double sheen = 0.32;      // strength of the waxy highlight
  double shininess = 14.0;  // its tightness
  double shadowWarmth = 0.25;
};

// The colour of `base` on a surface facing `n`.
inline Rgba shadeColour(const Rgba& base, Vec3 n, const Material& m = {}) {
  const Vec3 light = lightDirection();
  const double d = std::max(0.0, dot(n, light));
  const double lit = m.ambient + m.diffuse * d;
  Rgba c = lit < 1.0 ? mix(base, mix(base, palette::kInk, m.shadowWarmth).darker(0.45),
                           (1.0 - lit) / 0.58)
                     : base.lighter((lit - 1.0) * 0.9);
  const Vec3 half = normalised(light + Vec3{0, 0, 1});
  const double spec = std::pow(std::max(0.0, dot(n, half)), m.shininess) * m.sheen;
  c = mix(c, palette::kWhite.withAlpha(base.a), std::clamp(spec, 0.0, 1.0));
  c.a = base.a;
  return c;
}

// A point of a shaded surface: where it lands on the picture and which way it faces.
struct SurfacePoint {
  double x = 0;
  double y = 0;
  Vec3 n{0, 0, 1};
  Rgba colour;
  bool visible = true;
  double depth = 0;  // towards the viewer; nearer patches are painted last
};

// Paints a grid of (nu + 1) x (nv + 1) surface points as smoothly shaded patches.
// `at(i, j)` gives the point; patches with a hidden corner are left out.
inline void paintSurface(cairo_t* cr, int nu, int nv,
                         const std::function<SurfacePoint(int, int)>& at, const Material& m = {}) {
  std::vector<SurfacePoint> grid(static_cast<std::size_t>((nu + 1) * (nv + 1)));
  std::vector<Rgba> colours(grid.size());
  for (int i = 0; i <= nu; ++i) {
    for (int j = 0; j <= nv; ++j) {
      const auto k = static_cast<std::size_t>(i * (nv + 1) + j);
      grid[k] = at(i, j);
      colours[k] = shadeColour(grid[k].colour, grid[k].n, m);
    }
  }
  std::vector<std::pair<double, int>> order;
  for (int i = 0; i < nu; ++i) {
    for (int j = 0; j < nv; ++j) {
      const auto k = static_cast<std::size_t>(i * (nv + 1) + j);
      order.emplace_back(grid[k].depth + grid[k + 1].depth, i * nv + j);
    }
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  for (const auto& [depth, cell] : order) {
    {
      const int i = cell / nv;
      const int j = cell % nv;
      const std::size_t corner[4] = {static_cast<std::size_t>(i * (nv + 1) + j),
                                     static_cast<std::size_t>((i + 1) * (nv + 1) + j),
                                     static_cast<std::size_t>((i + 1) * (nv + 1) + j + 1),
                                     static_cast<std::size_t>(i * (nv + 1) + j + 1)};
      bool shown = true;
      for (std::size_t c : corner) {
        shown = shown && grid[c].visible;
      }
      if (!shown) {
        continue;
      }
      cairo_mesh_pattern_begin_patch(mesh);
      cairo_mesh_pattern_move_to(mesh, grid[corner[0]].x, grid[corner[0]].y);
      for (int c = 1; c < 4; ++c) {
        cairo_mesh_pattern_line_to(mesh, grid[corner[c]].x, grid[corner[c]].y);
      }
      for (unsigned c = 0; c < 4; ++c) {
        const Rgba& k = colours[corner[c]];
        cairo_mesh_pattern_set_corner_color_rgba(mesh, c, k.r, k.g, k.b, k.a);
      }
      cairo_mesh_pattern_end_patch(mesh);
    }
  }
  cairo_save(cr);
  cairo_set_source(cr, mesh);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(mesh);
}

// ---------------------------------------------------------------- layers

// Paints `body` (origin at the pivot) at twice the size into a layer covering the part's
// box, then lays it onto `cr` over a soft shadow cast down-right and inside a thin rim.
inline void layered(cairo_t* cr, const PartDesign& part, const Rgba& rim, double rimWidth,
                    double shadowOpacity, const std::function<void(cairo_t*)>& body) {
  const int w = std::max(1, part.left + part.right);
  const int h = std::max(1, part.top + part.bottom);
  cairo_surface_t* big = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * 2, h * 2);
  cairo_t* bcr = cairo_create(big);
  cairo_scale(bcr, 2, 2);
  cairo_translate(bcr, part.left, part.top);
  body(bcr);
  cairo_destroy(bcr);
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* lcr = cairo_create(layer);
  cairo_scale(lcr, 0.5, 0.5);
  cairo_set_source_surface(lcr, big, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(lcr), CAIRO_FILTER_GOOD);
  cairo_paint(lcr);
  cairo_destroy(lcr);
  cairo_surface_destroy(big);

  const double x0 = -part.left;
  const double y0 = -part.top;
  cairo_save(cr);
  if (shadowOpacity > 0) {
    cairo_surface_t* shadow = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* scr = cairo_create(shadow);
    cairo_set_source_surface(scr, layer, 0, 0);
    cairo_paint(scr);
    cairo_destroy(scr);
    blurSurface(shadow, 1);
    setColour(cr, palette::kInk.darker(0.4).withAlpha(shadowOpacity));
    cairo_mask_surface(cr, shadow, x0 + 1.5, y0 + 2.0);
    cairo_surface_destroy(shadow);
  }
  if (rimWidth > 0) {
    setColour(cr, rim);
    for (int k = 0; k < 8; ++k) {
      const double a = k * kPi / 4;
      cairo_mask_surface(cr, layer, x0 + std::cos(a) * rimWidth, y0 + std::sin(a) * rimWidth);
    }
  }
  cairo_set_source_surface(cr, layer, x0, y0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

// ---------------------------------------------------------------- tubes (stems, columns)

// A tube along a centre line: each sample is a point of the line with the tube's half width.
struct TubeSample {
  double x = 0;
  double y = 0;
  double hw = 0;
  double tilt = 0;  // how far the surface turns along the axis (domes at the ends), radians
};

class Tube {
 public:
  Tube(double x, double y, double hw) { samples_.push_back({x, y, hw, 0}); }

  const std::vector<TubeSample>& samples() const { return samples_; }
  const TubeSample& last() const { return samples_.back(); }

  // A straight run to (x, y), the half width easing to `hw`.
  void lineTo(double x, double y, double hw, double step = 2.0) {
    const TubeSample a = samples_.back();
    const double len = std::hypot(x - a.x, y - a.y);
    const int n = std::max(1, static_cast<int>(std::ceil(len / step)));
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / n;
      samples_.push_back({a.x + (x - a.x) * t, a.y + (y - a.y) * t, a.hw + (hw - a.hw) * t, 0});
    }
  }
  // A cubic curve to (x, y) through the two control points.
  void curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y, double hw,
               double step = 2.0) {
    const TubeSample a = samples_.back();
    const double len = std::hypot(c1x - a.x, c1y - a.y) + std::hypot(c2x - c1x, c2y - c1y) +
                       std::hypot(x - c2x, y - c2y);
    const int n = std::max(2, static_cast<int>(std::ceil(len / step)));
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / n;
      const double u = 1 - t;
      const double px = u * u * u * a.x + 3 * u * u * t * c1x + 3 * u * t * t * c2x + t * t * t * x;
      const double py = u * u * u * a.y + 3 * u * u * t * c1y + 3 * u * t * t * c2y + t * t * t * y;
      samples_.push_back({px, py, a.hw + (hw - a.hw) * t, 0});
    }
  }
  // Closes the tube with a rounded dome `depth` x its half width long.
  void dome(double depth = 0.9, int steps = 8) {
    const TubeSample a = samples_.back();
    const TubeSample b = samples_[samples_.size() - 2];
    const double len = std::max(1e-6, std::hypot(a.x - b.x, a.y - b.y));
    const double dx = (a.x - b.x) / len;
    const double dy = (a.y - b.y) / len;
    for (int i = 1; i <= steps; ++i) {
      const double angle = kPi / 2 * i / steps;
      const double along = a.hw * depth * std::sin(angle);
      samples_.push_back({a.x + dx * along, a.y + dy * along, std::max(0.0, a.hw * std::cos(angle)),
                          angle * 0.95});
    }
  }
  // Rounds the start the same way (for pieces whose base shows).
  void domeStart(double depth = 0.9, int steps = 6) {
    const TubeSample a = samples_.front();
    const TubeSample b = samples_[1];
    const double len = std::max(1e-6, std::hypot(a.x - b.x, a.y - b.y));
    const double dx = (a.x - b.x) / len;
    const double dy = (a.y - b.y) / len;
    std::vector<TubeSample> cap;
    for (int i = steps; i >= 1; --i) {
      const double angle = kPi / 2 * i / steps;
      const double along = a.hw * depth * std::sin(angle);
      cap.push_back({a.x + dx * along, a.y + dy * along, std::max(0.0, a.hw * std::cos(angle)),
                     -angle * 0.95});
    }
    samples_.insert(samples_.begin(), cap.begin(), cap.end());
  }
  // Unit direction of the centre line and the side normal at sample i.
  void frame(std::size_t i, double& dx, double& dy, double& nx, double& ny) const {
    const std::size_t a = i == 0 ? 0 : i - 1;
    const std::size_t b = std::min(samples_.size() - 1, i + 1);
    dx = samples_[b].x - samples_[a].x;
    dy = samples_[b].y - samples_[a].y;
    const double l = std::max(1e-9, std::hypot(dx, dy));
    dx /= l;
    dy /= l;
    nx = -dy;
    ny = dx;
  }
  // The outline as a closed path.
  void outline(cairo_t* cr, double widen = 0) const {
    cairo_new_path(cr);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      double dx, dy, nx, ny;
      frame(i, dx, dy, nx, ny);
      const double r = samples_[i].hw + widen;
      cairo_line_to(cr, samples_[i].x + nx * r, samples_[i].y + ny * r);
    }
    for (std::size_t i = samples_.size(); i-- > 0;) {
      double dx, dy, nx, ny;
      frame(i, dx, dy, nx, ny);
      const double r = samples_[i].hw + widen;
      cairo_line_to(cr, samples_[i].x - nx * r, samples_[i].y - ny * r);
    }
    cairo_close_path(cr);
  }

 private:
  std::vector<TubeSample> samples_;
};

// Ribs round a tube or a ball: `count` ribs round the whole body, `depth` how deep the
// grooves bite (0 smooth), `phase` where the first crest lies (radians round the axis).
struct Ribs {
  int count = 0;
  double depth = 0.0;
  double phase = 0.0;

  // The surface angle round the axis, turned by the rib it lies on.
  double turn(double theta) const {
    if (count <= 0) {
      return theta;
    }
    return theta + depth * std::sin(count * (theta - phase));
  }
  // How far in a groove the angle lies: 0 on a crest, 1 at the groove's bottom.
  double groove(double theta) const {
    if (count <= 0) {
      return 0;
    }
    return 0.5 - 0.5 * std::cos(count * (theta - phase));
  }
  // Crest angles on the visible half (|angle| < limit).
  std::vector<double> crests(double limit) const {
    std::vector<double> out;
    for (int k = -count; k <= count; ++k) {
      const double a = phase + 2 * kPi * k / count;
      if (std::abs(a) < limit) {
        out.push_back(a);
      }
    }
    return out;
  }
};

// 3-D normal of a tube at sample i, round angle theta (0 faces the viewer).
inline Vec3 tubeNormal(const Tube& tube, std::size_t i, double theta) {
  double dx, dy, nx, ny;
  tube.frame(i, dx, dy, nx, ny);
  const TubeSample& s = tube.samples()[i];
  const Vec3 across{nx * std::sin(theta), ny * std::sin(theta), std::cos(theta)};
  const Vec3 along{dx, dy, 0};
  return normalised(across * std::cos(s.tilt) + along * std::sin(s.tilt));
}
// Where the surface point at sample i, round angle theta, lands on the picture.
inline std::pair<double, double> tubePoint(const Tube& tube, std::size_t i, double theta) {
  double dx, dy, nx, ny;
  tube.frame(i, dx, dy, nx, ny);
  const TubeSample& s = tube.samples()[i];
  return {s.x + nx * s.hw * std::sin(theta), s.y + ny * s.hw * std::sin(theta)};
}

// Shades a tube with its ribs; `colourAt(i, theta)` may vary the base colour.
inline void paintTube(cairo_t* cr, const Tube& tube, const Ribs& ribs, const Rgba& base,
                      const Material& m = {}, int around = 28,
                      const std::function<Rgba(std::size_t, double)>& colourAt = nullptr) {
  const int nu = static_cast<int>(tube.samples().size()) - 1;
  paintSurface(
      cr, nu, around,
      [&](int i, int j) {
        const double theta = -kPi / 2 + kPi * j / around;
        const auto idx = static_cast<std::size_t>(i);
        const auto [x, y] = tubePoint(tube, idx, theta * 1.0);
        SurfacePoint p;
        p.x = x;
        p.y = y;
        p.n = tubeNormal(tube, idx, ribs.turn(theta));
        const Rgba c = colourAt ? colourAt(idx, theta) : base;
        p.colour = mix(c, c.darker(0.35), ribs.groove(theta) * 0.6);
        return p;
      },
      m);
}

// ---------------------------------------------------------------- spines and areoles

// A woolly areole seen at `foreshorten` (1 facing the viewer, 0 edge on).
inline void areole(cairo_t* cr, double x, double y, double size, double foreshorten,
                   const Rgba& wool) {
  const double rx = std::max(0.35, size * (0.35 + 0.65 * foreshorten));
  ellipse(cr, x + 0.25, y + 0.35, rx, size);
  setColour(cr, wool.darker(0.5).withAlpha(0.35 * wool.a));
  cairo_fill(cr);
  ellipse(cr, x, y, rx, size);
  setColour(cr, wool);
  cairo_fill(cr);
  ellipse(cr, x - rx * 0.3, y - size * 0.3, rx * 0.45, size * 0.4);
  setColour(cr, wool.lighter(0.6));
  cairo_fill(cr);
}

// A cluster of spines from (x, y): `count` thin spines spread round the 3-D direction `out`,
// projected onto the picture.
inline void spineCluster(cairo_t* cr, double x, double y, Vec3 out, Vec3 up, int count,
                         double length, double width, const Rgba& colour, Rng& rng,
                         double liftLow = 0.35, double liftHigh = 0.75) {
  out = normalised(out);
  // Two directions across the surface at the areole.
  Vec3 side{up.y * out.z - up.z * out.y, up.z * out.x - up.x * out.z, up.x * out.y - up.y * out.x};
  side = normalised(side);
  Vec3 along{out.y * side.z - out.z * side.y, out.z * side.x - out.x * side.z,
             out.x * side.y - out.y * side.x};
  const double start = rng.range(0, 2 * kPi);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 0; k < count; ++k) {
    const double a = start + 2 * kPi * k / count + rng.range(-0.25, 0.25);
    const double lift = rng.range(liftLow, liftHigh);
    const Vec3 d = normalised(out * lift + (side * std::cos(a) + along * std::sin(a)) * 0.9);
    const double l = length * rng.range(0.7, 1.15);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + d.x * l, y + d.y * l);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

// One long central spine pointing along `out`.
inline void centralSpine(cairo_t* cr, double x, double y, Vec3 out, double length, double width,
                         const Rgba& colour) {
  out = normalised(out);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + out.x * length, y + out.y * length);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Where an areole sits on a tube and which way it faces.
struct Site {
  double x = 0;
  double y = 0;
  Vec3 out{0, 0, 1};  // the surface normal there
  Vec3 up{0, -1, 0};  // along the tube towards its tip
  double facing = 1;  // cos of the angle to the viewer
};

// ---------------------------------------------------------------- small helpers

inline void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width,
                       const Rgba& colour) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- ribbed cactus stems

// How a ribbed cactus stem looks: body colour, ribs, woolly areoles and their spines.
struct StemStyle {
  Rgba body;
  Ribs ribs;
  Rgba wool;
  Rgba spine;
  double spacing = 7;  // areoles along a rib
  double woolSize = 1.1;
  double spineLength = 4;
  int spinesPer = 4;
  double crestLimit = 1.35;  // ribs further round than this carry no areoles
  Material material;
  int around = 28;
  std::function<Rgba(std::size_t, double)> colourAt;  // optional variation of `body`
};

// Paints a ribbed stem along `tube` (already narrowed for dead parts) in the part's layer,
// then its spines on top. Randomness is drawn identically for the living and dead passes.
inline void paintStem(cairo_t* cr, const PartDesign& part, const PartLook& look, const Tube& tube,
                      const StemStyle& style, Rng& rng) {
  const Ribs& ribs = style.ribs;
  std::vector<Site> sites;
  {
    const auto& s = tube.samples();
    std::vector<double> arc(s.size(), 0.0);
    for (std::size_t i = 1; i < s.size(); ++i) {
      arc[i] = arc[i - 1] + std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
    }
    int r = 0;
    for (double theta : ribs.crests(style.crestLimit)) {
      double next = 2.5 + (r % 2 == 0 ? 0.0 : style.spacing * 0.5) + rng.range(-0.8, 0.8);
      ++r;
      for (std::size_t i = 0; i < s.size(); ++i) {
        if (arc[i] < next || std::abs(s[i].tilt) > 1.25) {
          continue;
        }
        next += style.spacing * rng.range(0.88, 1.12);
        double dx, dy, nx, ny;
        tube.frame(i, dx, dy, nx, ny);
        const auto [x, y] = tubePoint(tube, i, theta);
        Site site;
        site.x = x;
        site.y = y;
        site.out = tubeNormal(tube, i, theta);
        site.up = {dx, dy, 0};
        site.facing = site.out.z;
        sites.push_back(site);
      }
    }
  }
  std::vector<double> spineSeeds;
  for (std::size_t k = 0; k < sites.size(); ++k) {
    spineSeeds.push_back(static_cast<double>(rng.next() % 100000));
  }
  const Rgba body = look.colour(style.body);
  const Rgba rim = mix(body, palette::kInk, 0.62);
  layered(cr, part, rim, 0.9, 0.26, [&](cairo_t* c) {
    paintTube(c, tube, ribs, body, style.material, style.around,
              style.colourAt
                  ? std::function<Rgba(std::size_t, double)>(
                        [&](std::size_t i, double t) { return look.colour(style.colourAt(i, t)); })
                  : nullptr);
    // Fine dark grooves between the ribs keep them crisp when small.
    for (int k = -ribs.count; k <= ribs.count && ribs.count > 0; ++k) {
      const double theta = ribs.phase + kPi / ribs.count + 2 * kPi * k / ribs.count;
      if (std::abs(theta) > 1.45) {
        continue;
      }
      cairo_new_path(c);
      for (std::size_t i = 0; i < tube.samples().size(); ++i) {
        const auto [x, y] = tubePoint(tube, i, theta);
        cairo_line_to(c, x, y);
      }
      setColour(c, body.darker(0.55).withAlpha(0.35 * std::cos(theta)));
      cairo_set_line_width(c, 0.6);
      cairo_stroke(c);
    }
    for (const Site& site : sites) {
      if (site.facing > 0.08) {
        areole(c, site.x, site.y, style.woolSize, site.facing, look.colour(style.wool));
      }
    }
    if (look.dead) {
      // Dry creases across the shrunken body.
      Rng dry(0xD0ull + static_cast<std::uint64_t>(part.id) * 977ull);
      const auto& s = tube.samples();
      for (std::size_t i = 3; i + 3 < s.size(); i += 3 + static_cast<std::size_t>(dry.below(4))) {
        const double t0 = dry.range(-1.3, 0.2);
        const double t1 = t0 + dry.range(0.5, 1.2);
        cairo_new_path(c);
        for (double t = t0; t <= t1; t += 0.1) {
          const auto [x, y] = tubePoint(tube, i, t);
          cairo_line_to(c, x, y + std::sin(t * 3) * 0.6);
        }
        setColour(c, body.darker(0.5).withAlpha(0.45));
        cairo_set_line_width(c, 0.7);
        cairo_stroke(c);
      }
    }
  });
  const Rgba spine = look.colour(style.spine);
  for (std::size_t k = 0; k < sites.size(); ++k) {
    const Site& site = sites[k];
    if (site.facing <= 0.02) {
      continue;
    }
    Rng local(static_cast<std::uint64_t>(spineSeeds[k]));
    spineCluster(cr, site.x, site.y, site.out, site.up, style.spinesPer, style.spineLength, 0.55,
                 spine.withAlpha(spine.a * 0.9), local);
  }
}

// ---------------------------------------------------------------- ovoid bodies (balls, offsets)

// An egg-shaped body standing on its foot at (x, y), its axis leaning `lean` radians to the
// right, seen a little from above (`tilt`) so its crown shows. Round the axis it may carry
// ribs that bite into the outline.
struct Ovoid {
  double x = 0;
  double y = 0;
  double lean = 0;
  double across = 10;  // half width
  double along = 12;   // half length
  double sink = 2;     // how far the foot sinks below (x, y)
  double tilt = 0.3;
  Ribs ribs;
  double ribBite = 0;  // how far the grooves pull the outline in (fraction of the radius)

  // Body frame: lambda round the axis (0 faces the viewer), beta from the foot (-pi/2)
  // to the crown (pi/2). Returns the picture point, its depth and the surface normal.
  SurfacePoint at(double lambda, double beta) const {
    const double r = 1.0 - ribBite * ribs.groove(lambda);
    const double bx = across * r * std::cos(beta) * std::sin(lambda);
    const double by = along * std::sin(beta);
    const double bz = across * r * std::cos(beta) * std::cos(lambda);
    const double turned = ribs.turn(lambda);
    Vec3 n = normalised({std::cos(beta) * std::sin(turned) / across, std::sin(beta) / along,
                         std::cos(beta) * std::cos(turned) / across});
    return project(bx, by, bz, n);
  }
  // A body-frame point (x across, y up the axis from the centre, z to the viewer) and normal
  // onto the picture.
  SurfacePoint project(double bx, double by, double bz, Vec3 n) const {
    const double ct = std::cos(tilt);
    const double st = std::sin(tilt);
    const double ty = by * ct - bz * st;
    const double tz = by * st + bz * ct;
    const Vec3 tn{n.x, n.y * ct - n.z * st, n.y * st + n.z * ct};
    const double ux = std::sin(lean);
    const double uy = -std::cos(lean);
    const double ax = std::cos(lean);
    const double ay = std::sin(lean);
    const double cy = along - sink;  // the centre, up the axis from the foot
    SurfacePoint p;
    p.x = x + ax * bx + ux * (ty + cy * ct);
    p.y = y + ay * bx + uy * (ty + cy * ct);
    p.depth = tz;
    p.n = normalised({ax * tn.x + ux * tn.y, ay * tn.x + uy * tn.y, tn.z});
    return p;
  }
  // The crown's point (the top of the axis) on the picture.
  std::pair<double, double> crown() const {
    const SurfacePoint p = at(0, kPi / 2);
    return {p.x, p.y};
  }
};

// Shades an ovoid; `colourAt(lambda, beta)` gives the base colour.
inline void paintOvoid(cairo_t* cr, const Ovoid& body,
                       const std::function<Rgba(double, double)>& colourAt, const Material& m = {},
                       int around = 72, int rings = 28) {
  paintSurface(
      cr, around, rings,
      [&](int i, int j) {
        const double lambda = -kPi + 2 * kPi * i / around;
        const double beta = -kPi / 2 + kPi * j / rings;
        SurfacePoint p = body.at(lambda, beta);
        p.visible = p.n.z > -0.35;
        p.colour = colourAt(lambda, beta);
        return p;
      },
      m);
}

// ---------------------------------------------------------------- leaves

// A leaf from its base at (x, y) along `angle` (radians, picture coordinates), `length` long
// and `width` wide, its midrib bending by `bend` (pixels at the tip, to the leaf's right).
// `roundness` shapes the outline: 1 a broad ellipse, lower values a slimmer lance.
struct Leaf {
  double x = 0;
  double y = 0;
  double angle = 0;
  double length = 20;
  double width = 8;
  double bend = 0;
  double roundness = 1;
  double fold = 0.45;  // how sharply the halves fold up from the midrib
  double twist = 0;    // turns the whole blade towards (+) or away from the light

  // Half width at t (0 base .. 1 tip).
  double halfWidth(double t) const {
    const double body =
        std::pow(std::sin(kPi * std::pow(std::clamp(t, 0.0, 1.0), 0.8)), 0.75 * roundness);
    return width / 2 * body;
  }
  // Picture point at t along the midrib and s across (-1 left .. 1 right of the direction).
  std::pair<double, double> point(double t, double s) const {
    const double c = std::cos(angle);
    const double sn = std::sin(angle);
    const double along = length * t;
    const double across = bend * t * t + s * halfWidth(t);
    return {x + along * c - across * sn, y + along * sn + across * c};
  }
  Vec3 normal(double t, double s) const {
    const double c = std::cos(angle);
    const double sn = std::sin(angle);
    const Vec3 side{-sn, c, 0};
    const Vec3 along{c, sn, 0};
    const double cup = fold * (s < 0 ? -1.0 : 1.0) * std::min(1.0, std::abs(s) * 3);
    return normalised(side * (cup + twist) + along * (0.35 * (t - 0.45)) + Vec3{0, 0, 1});
  }
  void path(cairo_t* cr) const {
    cairo_new_path(cr);
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
      const auto [px, py] = point(static_cast<double>(i) / n, 1);
      cairo_line_to(cr, px, py);
    }
    for (int i = n; i >= 0; --i) {
      const auto [px, py] = point(static_cast<double>(i) / n, -1);
      cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
  }
};

// A shaded leaf blade with its midrib, side veins and a darker edge.
inline void paintLeaf(cairo_t* cr, const Leaf& leaf, const Rgba& colour, const Rgba& vein,
                      const Material& m, int veins = 5, double veinAlpha = 0.35,
                      const std::function<Rgba(double, double)>& colourAt = nullptr) {
  paintSurface(
      cr, 18, 8,
      [&](int i, int j) {
        const double t = static_cast<double>(i) / 18;
        const double s = -1.0 + 2.0 * j / 8;
        SurfacePoint p;
        std::tie(p.x, p.y) = leaf.point(t, s * 1.04);
        p.n = leaf.normal(t, s);
        p.colour = colourAt ? colourAt(t, s) : colour;
        return p;
      },
      m);
  // Side veins sweep from the midrib towards the tip.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = 1; k <= veins; ++k) {
    const double t0 = 0.1 + 0.8 * k / (veins + 1);
    for (int side = -1; side <= 1; side += 2) {
      const auto [ax, ay] = leaf.point(t0, 0);
      const auto [bx, by] = leaf.point(std::min(0.98, t0 + 0.12), side * 0.5);
      const auto [cx, cy] = leaf.point(std::min(0.99, t0 + 0.2), side * 0.85);
      cairo_move_to(cr, ax, ay);
      cairo_curve_to(cr, bx, by, bx, by, cx, cy);
      setColour(cr, vein.withAlpha(vein.a * veinAlpha));
      cairo_set_line_width(cr, 0.55);
      cairo_stroke(cr);
    }
  }
  cairo_new_path(cr);
  for (int i = 0; i <= 16; ++i) {
    const auto [px, py] = leaf.point(0.96 * i / 16, 0);
    cairo_line_to(cr, px, py);
  }
  setColour(cr, vein.withAlpha(vein.a * std::min(1.0, veinAlpha * 2.2)));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  leaf.path(cr);
  setColour(cr, mix(colour, palette::kInk, 0.55).withAlpha(0.85));
  cairo_set_line_width(cr, 0.7);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A smooth stem (no ribs) along a tube.
inline void paintSmoothStem(cairo_t* cr, const Tube& tube, const Rgba& colour,
                            const Material& m = {}) {
  paintTube(cr, tube, Ribs{}, colour, m, 10);
  tube.outline(cr);
  setColour(cr, mix(colour, palette::kInk, 0.55).withAlpha(0.8));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

}  // namespace greenmoot::artgen::cactus
