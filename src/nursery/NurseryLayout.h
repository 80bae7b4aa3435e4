#pragma once

#include <array>

namespace greenmoot {

// Where things stand in the nursery, shared by the game and the picture generator that
// paints the ground and tables around them.
struct PlacePoint {
  int x;
  int y;
};

// The fifteen greenhouse pots as the nursery shows them (place = 5 x shelf + pot): the base
// of the pot sits on this point, on a table.
inline constexpr std::array<PlacePoint, 15> kPlacePoints{{
    {288, 94},
    {120, 206},
    {112, 309},
    {150, 422},
    {263, 475},
    {399, 434},
    {530, 484},
    {590, 484},
    {648, 424},
    {738, 341},
    {684, 297},
    {678, 234},
    {724, 200},
    {632, 96},
    {501, 91},
}};

// The six magic-plant stands: the Fabled Rose and the Magic Tree behind the visitors, the
// Rose of Joy, Fruit of Life, Golden Berries and Flower of Knowledge in front.
inline constexpr std::array<PlacePoint, 6> kStandPoints{{
    {318, 342},
    {478, 342},
    {340, 245},
    {460, 245},
    {275, 290},
    {525, 290},
}};

}  // namespace greenmoot
