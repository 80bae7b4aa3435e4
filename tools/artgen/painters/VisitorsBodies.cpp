// The visitors' walking bodies: an eight-frame walk for each of the four facings, one row
// per body style, over two files per sex (facings 0 and 1 in "...00", 2 and 3 in "...10").
#include "Registry.h"
#include "VisitorsKit.h"

namespace greenmoot::artgen::visitors {
namespace {

constexpr int kFrames = 8;
constexpr int kColumns = 2 * kFrames;  // two facings per file

void paintBodies(Canvas& canvas, Sex sex, int firstFacing) {
  for (int style = 0; style < kStyles; ++style) {
    const Outfit& outfit = outfitFor(sex, style);
    for (int column = 0; column < kColumns; ++column) {
      const int facing = firstFacing + column / kFrames;
      const Figure figure = walkFigure(sex, facing, column % kFrames);
      paintSprite(canvas.cr(), column * kBodyW, style * kBodyH, kBodyW, kBodyH,
                  [&](cairo_t* cr) { paintFigure(cr, outfit, figure, sex); });
    }
  }
}

const RegisterPainters kRegistered{
    {{"male_bodies00.png", kColumns* kBodyW, kStyles* kBodyH, Layout::grid(kColumns, kStyles)},
     [](Canvas& canvas) { paintBodies(canvas, Sex::Man, 0); }},
    {{"male_bodies10.png", kColumns* kBodyW, kStyles* kBodyH, Layout::grid(kColumns, kStyles)},
     [](Canvas& canvas) { paintBodies(canvas, Sex::Man, 2); }},
    {{"female_bodies00.png", kColumns* kBodyW, kStyles* kBodyH, Layout::grid(kColumns, kStyles)},
     [](Canvas& canvas) { paintBodies(canvas, Sex::Woman, 0); }},
    {{"female_bodies10.png", kColumns* kBodyW, kStyles* kBodyH, Layout::grid(kColumns, kStyles)},
     [](Canvas& canvas) { paintBodies(canvas, Sex::Woman, 2); }},
};

}  // namespace
}  // namespace greenmoot::artgen::visitors
