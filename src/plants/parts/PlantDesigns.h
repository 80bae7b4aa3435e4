#pragma once

#include <string>
#include <vector>

#include "plants/parts/PartDesign.h"
#include "plants/parts/PartTemplate.h"

namespace greenmoot {

// Where each part of a type lies on its sheet, and the sheet's size.
struct SheetPlacement {
  int x = 0;  // top-left of the part's box
  int y = 0;
  int width = 0;
  int height = 0;
  int pivotX = 0;
  int pivotY = 0;
};
struct SheetLayout {
  int width = 0;
  int height = 0;
  std::vector<SheetPlacement> parts;  // in the design's part order
};

// The design of foliage kind 1..23 (kinds outside wrap round as the plant factory does).
const PlantDesign& plantDesign(int foliageKind);
const SheetLayout& sheetLayout(int foliageKind);
// The part table the game draws from, built from the design and its sheet layout.
const PartTable& partTable(int foliageKind);

// Parts are laid out row by row in table order, kSheetGap pixels apart.
inline constexpr int kSheetGap = 2;
SheetLayout layoutSheet(const PlantDesign& design);
PartTable buildPartTable(const PlantDesign& design, const SheetLayout& layout);

// "name.png" -> "name_mask.png" / "name_dead.png".
std::string twinSheetName(std::string_view sheet, std::string_view suffix);

}  // namespace greenmoot
