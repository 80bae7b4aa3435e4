#pragma once

#include <string_view>
#include <vector>

namespace greenmoot {

// A point of a part relative to its pivot (x to the right, y downwards), with its flags.
struct DesignPoint {
  int x = 0;
  int y = 0;
  int flags = 0;
};

// One part of a plant type as designed: how far its picture reaches around the pivot, where
// children and flowers attach, and what the picture generator paints there. The game and
// the generator both read it, so a part's picture and its geometry cannot drift apart.
struct PartDesign {
  int id = 0;
  std::string_view shape{};  // the painter's name for the piece ("runner", "leaf", ...)
  bool visible = true;       // false: an invisible carrier of connection points
  bool witherable = false;
  // The picture's box around the pivot: x from -left to right, y from -top to bottom.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  std::vector<DesignPoint> connections{};  // at most 10
  std::vector<DesignPoint> flowers{};      // at most 6
  DesignPoint tip{};                       // where the piece's main line ends (a painter's hint)
  int tone = 0;                            // the painter's variant of the shape
};

// A plant type's sheet and parts, in table order.
struct PlantDesign {
  int foliageKind = 0;
  std::string_view name{};   // the foliage name, for review pictures
  std::string_view sheet{};  // picture file; the highlight and dead twins add "_mask" / "_dead"
  int imageId = 0;           // image bank ids of the sheet and its twins
  int maskId = 0;
  int deadId = 0;
  std::vector<PartDesign> parts{};
};

}  // namespace greenmoot
