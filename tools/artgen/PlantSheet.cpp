/*
 * Builds three painters per plant type from its design and sheet layout (the living sheet, a
 * "_mask" twin and a "_dead" twin) and registers them together. Each part is painted clipped to
 * its sheet box with the origin at its pivot, using an Rng seeded from the sheet name and part id,
 * so the living and dead passes make the same random choices. The mask is painted like the living
 * sheet and then recoloured pixel by pixel, keeping only opacity. drawPlantProofs reads written
 * sheets back and draws enlarged review PNGs with each part's box, pivot, connection and flower
 * points.
 */
#include "PlantSheet.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Registry.h"
#include "plants/parts/PlantDesigns.h"
#include "platform/ImageFile.h"

namespace greenmoot::artgen {
namespace {

enum class SheetKind { Living, Mask, Dead };

const Rgba kDryBrown = hex(0x8A6238);
const Rgba kMaskColour = hex(0xFFF6C8);  // pale yellow, pulsed over the part by the game

void paintParts(Canvas& canvas, int foliageKind, const PartPainter& paint, bool dead) {
  const PlantDesign& design = plantDesign(foliageKind);
  const SheetLayout& layout = sheetLayout(foliageKind);
  cairo_t* cr = canvas.cr();
  for (std::size_t i = 0; i < design.parts.size(); ++i) {
    const PartDesign& part = design.parts[i];
    if (!part.visible) {
      continue;
    }
    // layout.parts is indexed with the same i as design.parts, so both lists must be in the same
    // order and layout.parts at least as long.
    const SheetPlacement& place = layout.parts[i];
    // The seed uses design.sheet, not the twin's name, e.g. "<sheet>#7" for part 7 in both passes.
    Rng rng(std::string(design.sheet) + "#" + std::to_string(part.id));
    // save/restore drop this part's clip and translation, so the next part starts from the sheet's
    // origin.
    cairo_save(cr);
    cairo_rectangle(cr, place.x, place.y, place.width, place.height);
    cairo_clip(cr);
    cairo_translate(cr, place.pivotX, place.pivotY);
    paint(cr, part, PartLook{dead}, rng);
    cairo_restore(cr);
  }
}

// The highlight twin: the living picture's silhouette in one pale colour.
void turnIntoMask(Canvas& canvas) {
  cairo_surface_t* surface = canvas.surface();
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Writes the mask colour premultiplied by the pixel's own opacity, as cairo stores it: a
  // component of 1.0 at a=128 gives 128.5, rounded down to 128.
  const auto channel = [](double c, std::uint32_t a) {
    return static_cast<std::uint32_t>(c * 255.0 * a / 255.0 + 0.5);
  };
  for (int y = 0; y < canvas.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t a = row[x] >> 24;
      row[x] = (a << 24) | (channel(kMaskColour.r, a) << 16) | (channel(kMaskColour.g, a) << 8) |
               channel(kMaskColour.b, a);
    }
  }
  // Needed after the direct writes, so that later cairo reads and writes see the mask pixels.
  cairo_surface_mark_dirty(surface);
}

Painter sheetPainter(int foliageKind, const PartPainter& paint, SheetKind kind) {
  const PlantDesign& design = plantDesign(foliageKind);
  const SheetLayout& layout = sheetLayout(foliageKind);
  std::string name(design.sheet);
  if (kind == SheetKind::Mask) {
    name = twinSheetName(design.sheet, "_mask");
  } else if (kind == SheetKind::Dead) {
    name = twinSheetName(design.sheet, "_dead");
  }
  PictureSpec spec{name, layout.width, layout.height, Layout::single()};
  // Captures by value, so the returned painter keeps working after this call returns.
  return {spec, [foliageKind, paint, kind](Canvas& canvas) {
            // The mask is painted with dead false, so its silhouette is the living one.
            paintParts(canvas, foliageKind, paint, kind == SheetKind::Dead);
            if (kind == SheetKind::Mask) {
              turnIntoMask(canvas);
            }
          }};
}

void mark(cairo_t* cr, double x, double y, double radius, const Rgba& colour, bool ring) {
  cairo_new_path(cr);
  // 6.2832 is a full turn in radians; new_path drops any leftover path, so only this circle is
  // filled or stroked.
  cairo_arc(cr, x, y, radius, 0, 6.2832);
  setColour(cr, colour);
  if (ring) {
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void label(cairo_t* cr, double x, double y, const std::string& text, const Rgba& colour) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 10);
  setColour(cr, colour);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// Returns false only if the living sheet fails to load or the PNG write fails; a missing dead
// sheet leaves the lower half as plain background. For a 200×150 layout the target is 400 by
// 300*2+30 = 630: 24 px for the title, the living copy, a 6 px gap, then the dead copy.
bool drawProof(int foliageKind, const std::filesystem::path& folder,
               const std::filesystem::path& proofFolder) {
  const PlantDesign& design = plantDesign(foliageKind);
  const SheetLayout& layout = sheetLayout(foliageKind);
  const ImageFile living = loadImageFile(folder / std::string(design.sheet));
  const ImageFile dead = loadImageFile(folder / twinSheetName(design.sheet, "_dead"));
  if (living.status != ImageFileStatus::kLoaded) {
    return false;
  }
  constexpr double kZoom = 2.0;
  const int w = static_cast<int>(layout.width * kZoom);
  const int h = static_cast<int>(layout.height * kZoom);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h * 2 + 30);
  cairo_t* cr = cairo_create(target);
  setColour(cr, hex(0xC9C4B8));
  cairo_paint(cr);
  label(cr, 6, 16, std::string(design.name) + "  " + std::string(design.sheet), palette::kInk);
  const ImageFile* sheets[] = {&living, &dead};
  for (int s = 0; s < 2; ++s) {
    if (sheets[s]->status != ImageFileStatus::kLoaded) {
      continue;
    }
    cairo_surface_t* picture = loadedPictureSurface(*sheets[s]);
    cairo_save(cr);
    cairo_translate(cr, 0, 24 + s * (h + 6));
    cairo_scale(cr, kZoom, kZoom);
    cairo_set_source_surface(cr, picture, 0, 0);
    // Nearest filtering keeps zoomed pixels as hard squares instead of blurring them.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
  }
  // Marks go over the upper, living copy only: this skips the title strip, and coordinates are
  // multiplied by kZoom by hand.
  cairo_translate(cr, 0, 24);
  for (std::size_t i = 0; i < design.parts.size(); ++i) {
    const PartDesign& part = design.parts[i];
    const SheetPlacement& place = layout.parts[i];
    const auto at = [&](const DesignPoint& p) {
      return std::pair<double, double>{(place.pivotX + p.x) * kZoom, (place.pivotY + p.y) * kZoom};
    };
    // The half-pixel offset and one pixel less in size put the 1 px line on whole pixels inside
    // the box; invisible parts get a red box.
    cairo_rectangle(cr, place.x * kZoom + 0.5, place.y * kZoom + 0.5, place.width * kZoom - 1,
                    place.height * kZoom - 1);
    setColour(cr, part.visible ? hex(0x6E6A60, 0.8) : hex(0xC03030, 0.9));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    label(cr, place.x * kZoom + 3, place.y * kZoom + 11,
          std::to_string(part.id) + (part.witherable ? " w" : ""), hex(0x303030));
    const auto pivot = at(DesignPoint{});
    mark(cr, pivot.first, pivot.second, 3.5, hex(0xE02020), false);
    for (std::size_t c = 0; c < part.connections.size(); ++c) {
      const auto p = at(part.connections[c]);
      // Flag bit 0x40 picks magenta instead of blue.
      const bool steering = (part.connections[c].flags & 0x40) != 0;
      mark(cr, p.first, p.second, 3, steering ? hex(0xC020C0) : hex(0x2050E0), false);
      label(cr, p.first + 3, p.second - 2, std::to_string(c), hex(0x1030A0));
    }
    for (const DesignPoint& flower : part.flowers) {
      const auto p = at(flower);
      // Flag bit 0x100 picks the larger ring.
      mark(cr, p.first, p.second, (flower.flags & 0x100) ? 6 : 4.5, hex(0xF0A000), true);
    }
  }
  cairo_destroy(cr);
  std::filesystem::create_directories(proofFolder);
  char name[64];
  // Kind 7 writes "plant-07.png".
  std::snprintf(name, sizeof name, "plant-%02d.png", foliageKind);
  const bool ok =
      cairo_surface_write_to_png(target, (proofFolder / name).c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(target);
  return ok;
}

}  // namespace

// Dead colours: the weighted brightness lightens the brown when above 0.35, or darkens it when
// below, and the result is mixed with the living colour at 0.12 and given its opacity. E.g.
// (0.2,0.6,0.2) has light 0.436: lighter by 0.103, darker by 0.
Rgba PartLook::colour(const Rgba& living) const {
  if (!dead) {
    return living;
  }
  // Keep the light and shade of the living colour, lose its green.
  const double light = 0.3 * living.r + 0.59 * living.g + 0.11 * living.b;
  const Rgba dry = kDryBrown.lighter(std::clamp((light - 0.35) * 1.2, 0.0, 0.6));
  return mix(dry.darker(std::clamp((0.35 - light) * 1.5, 0.0, 0.5)), living, 0.12)
      .withAlpha(living.a);
}

// Registers in the order living, mask, dead.
RegisterPlantSheet::RegisterPlantSheet(int foliageKind, PartPainter paint) {
  RegisterPainters{sheetPainter(foliageKind, paint, SheetKind::Living),
                   sheetPainter(foliageKind, paint, SheetKind::Mask),
                   sheetPainter(foliageKind, paint, SheetKind::Dead)};
}

bool drawPlantProofs(const std::filesystem::path& folder,
                     const std::filesystem::path& proofFolder) {
  bool any = false;
  for (int kind = 1; kind <= 23; ++kind) {
    // drawProof comes first so it runs for every kind even after one succeeds; `any` is true if at
    // least one proof was written.
    any = drawProof(kind, folder, proofFolder) || any;
  }
  return any;
}

}  // namespace greenmoot::artgen
