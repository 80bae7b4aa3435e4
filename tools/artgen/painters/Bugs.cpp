// The 48 bug kinds of the greenhouse and the collection, and the small shadow under the
// walking ones. Sheet layout: six frames per kind from frame 6k, two kinds to a row;
// frames 0 and 1 are the animation steps facing right, 2 the special pose, 3–5 the same
// facing left.
#include <cmath>

#include "ArtKit.h"
#include "BugsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using bugs::kCell;
using bugs::Pose;

constexpr int kKinds = 48;
constexpr int kFramesPerKind = 6;
constexpr int kColumns = 12;

void paintKind(cairo_t* cr, int kind, Pose pose) {
  const int position = kind % 12;
  switch (kind / 12) {
    case 0: bugs::paintButterfly(cr, position, pose); break;
    case 1: bugs::paintBeetle(cr, position, pose); break;
    case 2: bugs::paintDragonfly(cr, position, pose); break;
    default: bugs::paintSpider(cr, position, pose); break;
  }
}

void paintSmallBugs(Canvas& canvas) {
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    const int step = frame % kFramesPerKind;
    constexpr Pose kPoses[] = {Pose::kStepA, Pose::kStepB, Pose::kSpecial};
    cairo_save(cr);
    if (step >= 3) {  // facing left: the same bug, mirrored
      cairo_translate(cr, kCell, 0);
      cairo_scale(cr, -1, 1);
    }
    paintKind(cr, frame / kFramesPerKind, kPoses[step % 3]);
    cairo_restore(cr);
  });
}

// Drawn at the bug's own top-left under beetles and spiders, whose bodies sit about the
// cell's centre: a soft oval cast a little down-right.
void paintShadow(Canvas& canvas) {
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCell, kCell);
  cairo_t* lcr = cairo_create(layer);
  ellipse(lcr, bugs::kMid + 2, bugs::kMid + 5, 11, 7.5);
  setColour(lcr, palette::kInk.darker(0.5).withAlpha(0.55));
  cairo_fill(lcr);
  ellipse(lcr, bugs::kMid + 2, bugs::kMid + 5, 7.5, 4.5);
  setColour(lcr, palette::kInk.darker(0.5).withAlpha(0.2));
  cairo_fill(lcr);
  cairo_destroy(lcr);
  blurSurface(layer, 2);
  cairo_set_source_surface(canvas.cr(), layer, 0, 0);
  cairo_paint(canvas.cr());
  cairo_surface_destroy(layer);
}

const RegisterPainters kRegistered{
    {{"small_bugs.png", kColumns* kCell, kKinds* kFramesPerKind / kColumns* kCell,
      Layout::grid(kColumns, kKinds* kFramesPerKind / kColumns)},
     paintSmallBugs},
    {{"shadowsmall.png", kCell, kCell, Layout::grid(1, 1)}, paintShadow},
};

}  // namespace
}  // namespace greenmoot::artgen
