// The visitors' action poses, one column each, one row per body style. The game draws
// each pose at its own offset with the head at another; the joints below put the collar
// under that head's neck and the soles on the visitor's ground line (y + 42):
//
//   column  pose                          body at           head at     collar  soles
//   0       gesture at a plant, back      (x + 1, y + 10)   (x, y + 2)  (9, 9)   row 32
//   1       gesture, front-right          (x + 2, y + 12)   (x+2, y+1)  (10, 6)  row 30
//   2       gesture, front-left           (x, y + 13)       (x-3, y+1)  (7, 5)   row 29
//   3       gesture, back-left            (x - 3, y + 8)    (x-4, y)    (9, 9)   row 34
//   4       looking down, back            (x - 2, y + 7)*   (x-4, y)    (8, 10)  row 35
//   5       looking down, front-right     (x - 2, y + 7)    (x-4, y)    (8, 10)  row 35
//   6       looking down, front-left      (x - 2, y + 7)    (x-4, y)    (8, 10)  row 35
//   7       looking down, back-left       (x - 2, y + 7)    (x-4, y)    (8, 10)  row 35
//   8       idle, hands on hips           (x + 3, y + 2)    (x, y - 6)  (7, 9)   row 40
//
// * women's column 4 is drawn 3 pixels lower: collar (8, 7), soles on row 32.
// The gestures and looks bend at the knees and lean, so the head comes down with them.
// Column 5 is also the clerk leaning on the counter: both hands forward.
#include <array>

#include "Registry.h"
#include "VisitorsKit.h"

namespace greenmoot::artgen::visitors {
namespace {

constexpr int kColumns = 9;

struct PoseJoints {
  bool back;
  int dir;
  Pt collar;
  Pt pelvis;
  std::array<Pt, 2> foot;
  std::array<Pt, 2> knee;
  std::array<Pt, 2> elbow;
  std::array<Pt, 2> hand;
  std::array<bool, 2> armInFront;
};

// clang-format off
const std::array<PoseJoints, kColumns> kPoses = {{
    // 0: back view, bending to touch a plant ahead and to the right.
    {true, 1, {9, 9}, {9.5, 20.2},
     {{{7.3, 32}, {11.7, 32}}}, {{{7.0, 26.3}, {12.2, 26.0}}},
     {{{4.6, 15.8}, {16.6, 9.8}}}, {{{6.0, 20.6}, {20.6, 7.4}}}, {{true, false}}},
    // 1: front-right, reaching down to the right, the other hand on the thigh.
    {false, 1, {10, 6}, {9.2, 17.6},
     {{{6.0, 30}, {10.6, 30}}}, {{{6.6, 24.2}, {11.6, 23.8}}},
     {{{4.8, 12.6}, {17.6, 10.4}}}, {{{6.4, 17.2}, {21.2, 13.4}}}, {{true, false}}},
    // 2: front-left, leaning and reaching down to the left towards the viewer.
    {false, -1, {7, 5}, {9.6, 16.8},
     {{{9.8, 29}, {14.2, 29}}}, {{{8.9, 23.0}, {13.6, 22.9}}},
     {{{2.0, 10.0}, {13.8, 11.8}}}, {{{0.9, 14.0}, {13.2, 16.6}}}, {{false, true}}},
    // 3: back view, reaching up and left.
    {true, -1, {9, 9}, {10.6, 20.6},
     {{{10.8, 34}, {15.2, 34}}}, {{{10.0, 27.6}, {15.4, 27.4}}},
     {{{2.6, 8.8}, {16.6, 15.4}}}, {{{1.4, 5.2}, {15.6, 20.4}}}, {{false, true}}},
    // 4: back view, bent over a table, hands clasped behind.
    {true, 1, {8, 10}, {8.4, 21.0},
     {{{6.3, 35}, {10.5, 35}}}, {{{6.4, 28.2}, {10.5, 28.1}}},
     {{{3.6, 15.6}, {12.8, 15.4}}}, {{{7.3, 19.8}, {9.5, 19.9}}}, {{true, true}}},
    // 5: front-right, leaning forward with both hands on the table's edge (or the counter).
    {false, 1, {8, 10}, {7.0, 21.0},
     {{{4.9, 35}, {9.3, 35}}}, {{{5.2, 28.2}, {9.6, 28.0}}},
     {{{3.0, 16.4}, {13.4, 16.0}}}, {{{5.2, 22.6}, {12.2, 22.4}}}, {{true, true}}},
    // 6: front-left, the same mirrored.
    {false, -1, {8, 10}, {9.0, 21.0},
     {{{6.7, 35}, {11.1, 35}}}, {{{6.4, 28.0}, {10.8, 28.2}}},
     {{{2.6, 16.0}, {13.0, 16.4}}}, {{{3.8, 22.4}, {10.8, 22.6}}}, {{true, true}}},
    // 7: back-left, bent over a table, hands behind.
    {true, -1, {8, 10}, {9.0, 21.2},
     {{{7.2, 35}, {11.4, 35}}}, {{{7.3, 28.1}, {11.4, 28.2}}},
     {{{3.2, 15.4}, {12.4, 15.6}}}, {{{6.5, 19.9}, {8.7, 19.8}}}, {{true, true}}},
    // 8: front-right, standing with the hands on the hips.
    {false, 1, {7, 9}, {7, 23},
     {{{4.4, 40}, {9.8, 40}}}, {{{4.7, 31.6}, {9.5, 31.6}}},
     {{{0.9, 16.0}, {13.1, 16.0}}}, {{{3.3, 19.6}, {10.8, 19.6}}}, {{true, true}}},
}};
// clang-format on

void paintActions(Canvas& canvas, Sex sex) {
  for (int style = 0; style < kStyles; ++style) {
    const Outfit& outfit = outfitFor(sex, style);
    for (int column = 0; column < kColumns; ++column) {
      const Figure figure = actionFigure(sex, column);
      paintSprite(canvas.cr(), column * kActionW, style * kActionH, kActionW, kActionH,
                  [&](cairo_t* cr) { paintFigure(cr, outfit, figure, sex); });
    }
  }
}

const RegisterPainters kRegistered{
    {{"male_actions00.png", kColumns* kActionW, kStyles* kActionH, Layout::grid(kColumns, kStyles)},
     [](Canvas& canvas) { paintActions(canvas, Sex::Man); }},
    {{"female_actions00.png", kColumns* kActionW, kStyles* kActionH,
      Layout::grid(kColumns, kStyles)},
     [](Canvas& canvas) { paintActions(canvas, Sex::Woman); }},
};

}  // namespace

Figure actionFigure(Sex sex, int column) {
  const PoseJoints& p = kPoses[static_cast<std::size_t>(column)];
  const bool woman = sex == Sex::Woman;
  // Women's look at a table from behind is drawn lower by the game: lift the pose to match.
  const Pt shift{0, woman && column == 4 ? -3.0 : 0.0};
  Figure f;
  f.back = p.back;
  f.dir = p.dir;
  f.shoulders = woman ? 4.6 : 5.2;
  f.hips = woman ? 3.9 : 3.6;
  f.collar = p.collar + shift;
  f.pelvis = p.pelvis + shift;
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    f.foot[i] = p.foot[k] + shift;
    f.knee[i] = p.knee[k] + shift;
    f.elbow[i] = p.elbow[k] + shift;
    f.hand[i] = p.hand[k] + shift;
    f.armInFront[i] = p.armInFront[k];
  }
  f.nearLeg = p.dir > 0 ? 0 : 1;
  return f;
}

}  // namespace greenmoot::artgen::visitors
