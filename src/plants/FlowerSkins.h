#pragma once

#include <array>
#include <cstddef>

namespace greenmoot {

// The three flower and fruit sheets: A small flowers, B large flowers, C fruit.
enum class FlowerSheet { SmallFlowers, LargeFlowers, Fruit };

// How a flower kind is drawn: its sheet, its first frame (a blossom adds its variant 0..2)
// and the shift of the picture's centre from the flower point, scaled with the blossom.
struct FlowerSkin {
  FlowerSheet sheet;
  int firstFrame;
  int dx;
  int dy;
};

// Row 0 is the bud every kind shows between ages 21 and 24; rows 1..23 the flower kinds.
inline constexpr std::array<FlowerSkin, 24> kFlowerSkins{{
    {FlowerSheet::SmallFlowers, 15, 0, 0}, {FlowerSheet::SmallFlowers, 45, 0, 0},
    {FlowerSheet::LargeFlowers, 3, 0, 12}, {FlowerSheet::SmallFlowers, 21, 0, 0},
    {FlowerSheet::SmallFlowers, 3, 0, 0},  {FlowerSheet::SmallFlowers, 12, 0, 0},
    {FlowerSheet::SmallFlowers, 30, 0, 0}, {FlowerSheet::SmallFlowers, 36, 0, 0},
    {FlowerSheet::SmallFlowers, 57, 0, 0}, {FlowerSheet::LargeFlowers, 9, 0, 0},
    {FlowerSheet::SmallFlowers, 9, 0, 0},  {FlowerSheet::LargeFlowers, 30, 0, 0},
    {FlowerSheet::LargeFlowers, 18, 0, 0}, {FlowerSheet::LargeFlowers, 6, 0, 0},
    {FlowerSheet::Fruit, 3, 0, 0},         {FlowerSheet::SmallFlowers, 0, 0, 0},
    {FlowerSheet::Fruit, 0, 0, 0},         {FlowerSheet::Fruit, 9, 0, 0},
    {FlowerSheet::LargeFlowers, 0, 1, 7},  {FlowerSheet::SmallFlowers, 60, 0, 0},
    {FlowerSheet::LargeFlowers, 24, 0, 0}, {FlowerSheet::LargeFlowers, 21, 0, 0},
    {FlowerSheet::SmallFlowers, 18, 0, 0}, {FlowerSheet::Fruit, 12, 0, 0},
}};

// Image bank ids of a sheet and of its highlight twin.
struct FlowerSheetImages {
  int image;
  int mask;
};
inline constexpr FlowerSheetImages flowerSheetImages(FlowerSheet sheet) {
  switch (sheet) {
    case FlowerSheet::SmallFlowers: return {80, 106};
    case FlowerSheet::LargeFlowers: return {81, 107};
    case FlowerSheet::Fruit: return {82, 108};
  }
  return {80, 106};
}

inline constexpr bool usesSmallFlowers(int flowerKind) {
  return flowerKind >= 1 && flowerKind <= 23 &&
         kFlowerSkins[static_cast<std::size_t>(flowerKind)].sheet == FlowerSheet::SmallFlowers;
}

}  // namespace greenmoot
