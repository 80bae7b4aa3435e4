/*
 * Builds, on first use, the design, sheet layout and part table for each of the 23 foliage kinds,
 * and serves them by kind. layoutSheet packs a design's part boxes onto a sheet in rows.
 * buildPartTable turns each part's pivot-relative points into sheet coordinates using that layout.
 * allTypes runs both in that order for every maker and keeps the results for the program's
 * lifetime.
 */
#include "plants/parts/PlantDesigns.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "plants/parts/DesignCatalogue.h"

namespace greenmoot {
namespace {

constexpr int kTypeCount = 23;
constexpr int kRowWidth = 600;  // parts wrap onto a new row beyond this

// Wraps any kind, negative ones included, into 0..22: kind 1 gives 0, kind 24 gives 0, kind 0
// gives 22, kind -1 gives 21.
int typeIndex(int foliageKind) {
  return (((foliageKind - 1) % kTypeCount) + kTypeCount) % kTypeCount;
}

struct TypeData {
  PlantDesign design;
  SheetLayout layout;
  PartTable table;
};

// The function-local static is built once, on the first call; later calls return the same array.
const std::array<TypeData, kTypeCount>& allTypes() {
  static const std::array<TypeData, kTypeCount> types = [] {
    using Maker = PlantDesign (*)();
    // Position i serves foliage kind i + 1 through typeIndex, so reordering this list changes
    // which design each kind gets.
    constexpr std::array<Maker, kTypeCount> makers{
        reptansDesign,    scandensDesign,   grassDesign,    orchidDesign,    asteraDesign,
        gladiatusDesign,  fernDesign,       ananasDesign,   marantaDesign,   fanleafDesign,
        lemonbushDesign,  bambooDesign,     mapleDesign,    rareOakDesign,   pipeCactusDesign,
        pearCactusDesign, ballCactusDesign, glaberDesign,   tigerfernDesign, pitcherDesign,
        weeperDesign,     multifloraDesign, ridgeballDesign};
    std::array<TypeData, kTypeCount> built;
    for (int i = 0; i < kTypeCount; ++i) {
      TypeData& data = built[static_cast<std::size_t>(i)];
      data.design = makers[static_cast<std::size_t>(i)]();
      data.layout = layoutSheet(data.design);
      data.table = buildPartTable(data.design, data.layout);
    }
    return built;
  }();
  return types;
}

const TypeData& typeData(int foliageKind) {
  return allTypes()[static_cast<std::size_t>(typeIndex(foliageKind))];
}

// Design points are offsets from the part's pivot; adding the pivot places them on the sheet, with
// the flags carried unchanged.
PartPoint toSheet(const DesignPoint& point, const SheetPlacement& place) {
  return {place.pivotX + point.x, place.pivotY + point.y, point.flags};
}

}  // namespace

const PlantDesign& plantDesign(int foliageKind) { return typeData(foliageKind).design; }
const SheetLayout& sheetLayout(int foliageKind) { return typeData(foliageKind).layout; }
const PartTable& partTable(int foliageKind) { return typeData(foliageKind).table; }

SheetLayout layoutSheet(const PlantDesign& design) {
  SheetLayout layout;
  int x = kSheetGap;
  int y = kSheetGap;
  int rowHeight = 0;
  for (const PartDesign& part : design.parts) {
    // A part with no extent still takes a 1-pixel box.
    const int w = std::max(1, part.left + part.right);
    const int h = std::max(1, part.top + part.bottom);
    // A part never wraps while it is first on its row, so an oversized part overhangs rather than
    // looping. Example: x 560 and w 50 give 612 > 600, so the part starts a new row.
    if (x > kSheetGap && x + w + kSheetGap > kRowWidth) {
      x = kSheetGap;
      y += rowHeight + kSheetGap;
      rowHeight = 0;
    }
    layout.parts.push_back({x, y, w, h, x + part.left, y + part.top});
    x += w + kSheetGap;
    rowHeight = std::max(rowHeight, h);
    // x already includes the trailing gap, so the width keeps a right margin.
    layout.width = std::max(layout.width, x);
  }
  // An empty design yields width 0 and height 4.
  layout.height = y + rowHeight + kSheetGap;
  return layout;
}

PartTable buildPartTable(const PlantDesign& design, const SheetLayout& layout) {
  std::vector<PartTemplate> parts;
  // layout.parts must run parallel to design.parts, as layoutSheet produces it, because it is
  // indexed by the same i.
  for (std::size_t i = 0; i < design.parts.size(); ++i) {
    const PartDesign& part = design.parts[i];
    const SheetPlacement& place = layout.parts[i];
    // The point loops below rely on these limits holding.
    if (part.connections.size() > kMaxConnections || part.flowers.size() > kMaxFlowerPoints) {
      std::fprintf(stderr, "%.*s part %d has too many points\n",
                   static_cast<int>(design.name.size()), design.name.data(), part.id);
      std::abort();
    }
    PartTemplate entry;
    entry.id = part.id;
    entry.witherable = part.witherable ? 1 : 0;
    // Invisible parts get image ids of 0.
    entry.image = part.visible ? design.imageId : 0;
    entry.maskImage = part.visible ? design.maskId : 0;
    entry.deadImage = part.visible ? design.deadId : 0;
    entry.srcX = place.x;
    entry.srcY = place.y;
    entry.width = place.width;
    entry.height = place.height;
    entry.pivotX = place.pivotX;
    entry.pivotY = place.pivotY;
    entry.connectionCount = static_cast<std::int32_t>(part.connections.size());
    for (std::size_t c = 0; c < part.connections.size(); ++c) {
      entry.connections[c] = toSheet(part.connections[c], place);
    }
    entry.flowerCount = static_cast<std::int32_t>(part.flowers.size());
    for (std::size_t f = 0; f < part.flowers.size(); ++f) {
      entry.flowers[f] = toSheet(part.flowers[f], place);
    }
    parts.push_back(entry);
  }
  return PartTable(std::move(parts));
}

// For the input "Ananas.png" with "_dead", the result is "Ananas_dead.png". With no dot, substr
// takes the whole name and the suffix goes at the end.
std::string twinSheetName(std::string_view sheet, std::string_view suffix) {
  const std::size_t dot = sheet.rfind('.');
  std::string name(sheet.substr(0, dot));
  name += suffix;
  if (dot != std::string_view::npos) {
    name += sheet.substr(dot);
  }
  return name;
}

}  // namespace greenmoot
