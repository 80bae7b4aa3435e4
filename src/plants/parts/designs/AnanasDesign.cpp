#include <algorithm>
#include <cmath>

#include "plants/parts/DesignCatalogue.h"
#include "plants/parts/DesignKit.h"

namespace greenmoot {
namespace {

// A stiff sword leaf from its base (the pivot) to a tip `length` away at `angle` degrees from
// upright, arching outwards by `bow` percent of its length; the painter follows the same
// curve (tone = bow). Its one flower point sits on the blade a little towards the tip.
PartDesign swordLeaf(int id, int angle, int length, int bow) {
  const double a = angle * kDesignPi / 180.0;
  const double ux = std::sin(a);
  const double uy = -std::cos(a);
  const double side = angle >= 0 ? 1.0 : -1.0;
  const double wx = side * uy;
  const double wy = -side * ux;
  const double b = bow / 100.0;
  const double len = length;
  const auto at = [&](double t, double droop) {
    const double p1x = ux * len * 0.33 + wx * len * b;
    const double p1y = uy * len * 0.33 + wy * len * b;
    const double p2x = ux * len * 0.7 + wx * len * b * 0.9;
    const double p2y = uy * len * 0.7 + wy * len * b * 0.9 + droop * 0.5;
    const double p3x = ux * len;
    const double p3y = uy * len + droop;
    const double u = 1 - t;
    return std::pair{3 * u * u * t * p1x + 3 * u * t * t * p2x + t * t * t * p3x,
                     3 * u * u * t * p1y + 3 * u * t * t * p2y + t * t * t * p3y};
  };
  DesignReach reach;
  for (int i = 0; i <= 40; ++i) {
    for (const double droop : {0.0, len * 0.12}) {  // the dead leaf hangs lower
      const auto [x, y] = at(i / 40.0, droop);
      reach.include(x, y);
    }
  }
  const auto [fx, fy] = at(0.72, 0);
  const auto [tx, ty] = at(1.0, 0);
  constexpr int kMargin = 6;  // blade width, edge spines and the shadow
  PartDesign part{.id = id,
                  .shape = "sword",
                  .witherable = true,
                  .connections = {},
                  .flowers = {roundedPoint(fx, fy)},
                  .tip = roundedPoint(tx, ty),
                  .tone = bow};
  reach.sizeBox(part, kMargin);
  return part;
}

}  // namespace

// A pineapple: a rosette of grey-green sword leaves around a stalk that carries the fruit
// with its leafy top and a second, higher ring of leaves.
PlantDesign ananasDesign() {
  PlantDesign design{
      .foliageKind = 8,
      .name = "Ananas",
      .sheet = "Ananas.png",
      .imageId = 75,
      .maskId = 102,
      .deadId = 132,
      .parts = {
          // The heart of the rosette in the soil; cp 3 carries the fruit stalk.
          {.id = 0,
           .shape = "heart",
           .left = 27,
           .top = 26,
           .right = 28,
           .bottom = 5,
           .connections = {{-9, -6},
                           {-7, -9},
                           {7, -9},
                           {0, -10},
                           {5, -12},
                           {-5, -12},
                           {-3, -14},
                           {3, -14},
                           {0, -16}},
           .flowers = {}},
          // The fruit on its stalk; the upper ring of leaves grows from the stalk below it.
          {.id = 1,
           .shape = "crown",
           .left = 26,
           .top = 134,
           .right = 28,
           .bottom = 7,
           .connections =
               {{-3, -10}, {3, -13}, {-3, -16}, {3, -8}, {-2, -20}, {2, -22}, {3, -6}, {0, -26}},
           .flowers = {{-18, -72}, {18, -88}}},
      }};
  // Sword leaves by direction: {2-4} and {5-8} half left and right, {9-11} and {16-18}
  // steep, {12-15} nearly upright, 19 and 21 wide, 23 and 24 low and drooping; 20 and 22
  // are small spares.
  struct Leaf {
    int id, angle, length, bow;
  };
  constexpr Leaf kLeaves[] = {
      {2, -40, 76, 14}, {3, -46, 68, 18}, {4, -34, 58, 12},  {5, 40, 76, 14},   {6, 46, 68, 18},
      {7, 34, 58, 12},  {8, 52, 72, 20},  {9, -22, 74, 10},  {10, -27, 64, 12}, {11, -17, 56, 8},
      {12, -9, 66, 8},  {13, 9, 64, 8},   {14, -5, 54, 6},   {15, 13, 70, 10},  {16, 22, 74, 10},
      {17, 27, 64, 12}, {18, 17, 56, 8},  {19, -64, 72, 20}, {20, -45, 34, 12}, {21, 64, 72, 20},
      {22, 45, 34, 12}, {23, 86, 62, 28}, {24, -86, 62, 28}};
  for (const Leaf& leaf : kLeaves) {
    design.parts.push_back(swordLeaf(leaf.id, leaf.angle, leaf.length, leaf.bow));
  }
  return design;
}

}  // namespace greenmoot
