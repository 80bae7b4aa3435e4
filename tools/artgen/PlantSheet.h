#pragma once

#include <cairo.h>
#include <filesystem>
#include <functional>

#include "ArtKit.h"
#include "plants/parts/PartDesign.h"

namespace greenmoot::artgen {

// Living or dead: the same part is painted twice, once green and once brown and dry, so the
// dead sheet lines up with the living one pixel for pixel.
struct PartLook {
  bool dead = false;

  // The colour to use for a living colour: unchanged, or turned to a dry brown.
  Rgba colour(const Rgba& living) const;
  // How much a dead part shrivels (1 for living parts): scale widths and curls by it.
  double shrivel() const { return dead ? 0.82 : 1.0; }
};

// Paints one part with the origin at its pivot (y downwards), inside the part's box.
// The Rng is seeded by the sheet and part, identically for the living and the dead pass.
using PartPainter = std::function<void(cairo_t*, const PartDesign&, const PartLook&, Rng&)>;

// Registers the three sheets of a plant type (living, "_mask" highlight, "_dead"), laid out
// from the type's design: `static const RegisterPlantSheet kSheet{13, paintMaplePart};`
struct RegisterPlantSheet {
  RegisterPlantSheet(int foliageKind, PartPainter paint);
};

// Review pictures: every sheet found in `folder` enlarged, with each part's box, pivot,
// connection points (numbered) and flower points marked; one PNG per type in `proofFolder`.
bool drawPlantProofs(const std::filesystem::path& folder, const std::filesystem::path& proofFolder);

}  // namespace greenmoot::artgen
