// The glazed case of pinned bugs the nursery puts on show once the collection is complete:
// a few kinds of each family, drawn with the bugs' own painters, in a standing frame. The
// nursery shows it at 60 %, so the bugs are large and the frame plain.
#include <vector>

#include "ArtKit.h"
#include "CollectionKit.h"
#include "PlayScreensKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using collection::Specimen;

constexpr int kWidth = 160;
constexpr int kHeight = 112;

void paintBugCase(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // Two small feet under the frame, in the shadow it casts on the table.
  ellipse(cr, 82, 106, 72, 4);
  setColour(cr, palette::kInk.withAlpha(0.3));
  cairo_fill(cr);
  for (double fx : {18.0, 126.0}) {
    roundedRect(cr, fx, 98, 16, 9, 2);
    fillLit(cr, palette::kWoodDark, 98, 107, 1);
  }
  const std::vector<Specimen> specimens{
      {11, 28, 27, 0.86}, {35, 62, 27, 0.86}, {0, 96, 27, 0.86},  {26, 130, 27, 0.86},
      {23, 28, 65, 0.86}, {47, 62, 65, 0.86}, {19, 96, 65, 0.86}, {45, 130, 65, 0.86},
  };
  collection::paintSpecimenCase(cr, 3, 2, 152, 98, specimens, 9);
  playscreens::nail(cr, 79, 6, 1.8);
}

const RegisterPainters kRegistered{
    {{"bug-case.png", kWidth, kHeight, Layout::grid(1, 1)}, paintBugCase},
};

}  // namespace
}  // namespace greenmoot::artgen
