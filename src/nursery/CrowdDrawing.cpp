/*
 * Draws the crowd from pictures loaded on first use. drawFigure picks one of four looks for a
 * visitor: plain and translucent while fading, the hop, a table-driven action pose, or the
 * ordinary walk/stand cell. drawVisitors and drawThoughts both follow drawOrder_, so figures
 * further back are drawn first. drawThoughts also clears thoughts that have expired, and visitorAt
 * depends on that.
 */
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "nursery/Crowd.h"
#include "nursery/CrowdPictures.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

// Image bank pictures.
constexpr int kShadow = 176;         // "peep_shadow1.png"
constexpr int kIdeas = 183;          // "idea_grid.png"
constexpr int kThoughtBubble = 197;  // "thought_bubble_low.png"
constexpr int kBubbleLeft = 166;     // "thoughtBubLeft.png", loaded only
constexpr int kBubbleRight = 167;    // "thoughtBubRight.png", loaded only

// Where an action pose is drawn: its column of the actions sheet and the offsets of the
// body and head from the visitor's corner.
struct PoseDrawing {
  // The pose code that Visitor::pose is matched against.
  int pose;
  // The column in the actions sheet. The row is the visitor's body style.
  int column;
  int bodyX;
  int bodyY;
  int headX;
  int headY;
};
constexpr PoseDrawing kPoseDrawings[] = {
    {2, 8, 3, 2, 0, -6},   {6, 3, -3, 8, -4, 0},  {7, 0, 1, 10, 0, 2},
    {8, 1, 2, 12, 2, 1},   {9, 2, 0, 13, -3, 1},  {15, 7, -2, 7, -4, 0},
    {16, 4, -2, 7, -4, 0}, {17, 5, -2, 7, -4, 0}, {18, 6, -2, 7, -4, 0},
};
constexpr int kWomanLookDownDrop = 3;  // her back-view bend sits lower

// Linear search of the table. A null result means the pose has no entry, and drawFigure then uses
// the walk/stand drawing.
const PoseDrawing* poseDrawing(int pose) {
  for (const PoseDrawing& drawing : kPoseDrawings) {
    if (drawing.pose == pose) {
      return &drawing;
    }
  }
  return nullptr;
}

}  // namespace

CrowdPictures::CrowdPictures()
    : maleBodies("male_bodies", ".png", 2, 1, 32, 10),
      femaleBodies("female_bodies", ".png", 2, 1, 32, 10),
      maleHeads("male_heads.png", 7, 30),
      femaleHeads("female_heads.png", 7, 30),
      maleActions("male_actions00.png", 9, 10),
      femaleActions("female_actions00.png", 9, 10),
      maleHeadsOld("male_heads_old.png", 7, 30),
      femaleHeadsOld("female_heads_old.png", 7, 30),
      ideaOne("Idea1.png"),
      ideaTwo("idea2.png") {
  ImageBank& images = ImageBank::instance();
  // Only requested from the image bank, so these pictures get loaded, not drawn.
  for (const int id : {kBubbleLeft, kBubbleRight}) {
    images.image(id);
  }
}

CrowdPictures& Crowd::pictures() {
  // Created on first draw, so nothing is loaded until the crowd appears.
  if (!pictures_) {
    pictures_ = std::make_unique<CrowdPictures>();
  }
  return *pictures_;
}

void Crowd::drawFigure(const Visitor& visitor, bool shadow) {
  Graphics* graphics = Graphics::instance();
  if (graphics == nullptr) {
    return;
  }
  CrowdPictures& p = pictures();
  const bool man = visitor.gender != kGenderWoman;
  const TiledGridImage& bodies = man ? p.maleBodies : p.femaleBodies;
  const GridImage& heads = man ? p.maleHeads : p.femaleHeads;
  const GridImage& actions = man ? p.maleActions : p.femaleActions;
  const int x = visitor.x;
  const int y = visitor.y;
  // While fading, a figure is drawn with frame 0 of its body and head at its current opacity, and
  // without a shadow.
  if (visitor.fadingIn || visitor.fadingOut) {
    graphics->drawTiledGridCell(bodies, x, y + 3, visitor.bodyStyle, 0, visitor.opacity);
    graphics->drawGridCell(heads, x, y - 6, visitor.headStyle, 0, visitor.opacity);
    return;
  }
  if (shadow) {
    // Drawn twice: one pass of the soft picture is too faint on the gravel.
    ImageBank& images = ImageBank::instance();
    images.drawAt(kShadow, x - 13, y + 19);
    images.drawAt(kShadow, x - 13, y + 19);
  }
  if (visitor.pose == kPoseHop) {
    const int height = visitor.hopHeight;
    // The hop lifts the figure by hopHeight. Body frames start at walkFrame + 4, and the head uses
    // frame 1 on walk frame 3 and frame 3 otherwise.
    graphics->drawTiledGridCell(bodies, x, y - height + 13, visitor.bodyStyle,
                                visitor.walkFrame + 4);
    graphics->drawGridCell(heads, x, y - height + 5, visitor.headStyle,
                           visitor.walkFrame == 3 ? 1 : 3);
    return;
  }
  if (const PoseDrawing* drawing = poseDrawing(visitor.pose)) {
    // The drop applies only to women in pose 16.
    const int drop = drawing->pose == 16 && !man ? kWomanLookDownDrop : 0;
    graphics->drawGridCell(actions, x + drawing->bodyX, y + drawing->bodyY + drop,
                           visitor.bodyStyle, drawing->column);
    graphics->drawGridCell(heads, x + drawing->headX, y + drawing->headY, visitor.headStyle,
                           visitor.headFrame);
    return;
  }
  // The cell is walkFrame + 8 × facing. For example, facing 1 on walk frame 2 uses cell 10.
  graphics->drawTiledGridCell(bodies, x, y + 3, visitor.bodyStyle,
                              visitor.walkFrame + 8 * visitor.facing);
  graphics->drawGridCell(heads, x, y - 6, visitor.headStyle, visitor.headFrame);
}

void Crowd::drawHead(int gender, int style, int frame, int x, int y) {
  if (Graphics* graphics = Graphics::instance()) {
    CrowdPictures& p = pictures();
    graphics->drawGridCell(gender == kGenderWoman ? p.femaleHeads : p.maleHeads, x, y, style,
                           frame);
  }
}

void Crowd::drawClerk() {
  Graphics* graphics = Graphics::instance();
  if (graphics == nullptr) {
    return;
  }
  CrowdPictures& p = pictures();
  const int x = clerk_.x;
  const int y = clerk_.y;
  // Pose 17 uses the same column and offsets as its entry in kPoseDrawings, drawn from the men's
  // sheets.
  if (clerk_.pose == 17) {
    graphics->drawGridCell(p.maleActions, x - 2, y + 7, clerk_.bodyStyle, 5);
    graphics->drawGridCell(p.maleHeads, x - 4, y, clerk_.headStyle, clerk_.headFrame);
    return;
  }
  graphics->drawTiledGridCell(p.maleBodies, x, y + 3, clerk_.bodyStyle,
                              clerk_.walkFrame + 8 * clerk_.facing);
  graphics->drawGridCell(p.maleHeads, x, y - 6, clerk_.headStyle, clerk_.headFrame);
}

void Crowd::drawVisitors() {
  for (const int index : drawOrder_) {
    const Visitor& visitor = *visitors_[static_cast<std::size_t>(index)];
    if (visitor.present) {
      drawFigure(visitor, true);
    }
  }
}

void Crowd::drawThoughts() {
  const std::uint32_t now = UiClock::now();
  ImageBank& images = ImageBank::instance();
  for (const int index : drawOrder_) {
    Visitor& visitor = *visitors_[static_cast<std::size_t>(index)];
    if (!visitor.present || visitor.thoughtUntil == 0) {
      continue;
    }
    // Expired thoughts are cleared here, in the draw pass. That makes the visitor clickable again
    // in visitorAt.
    if (static_cast<std::int32_t>(now - visitor.thoughtUntil) > 0) {
      visitor.thoughtUntil = 0;
      continue;
    }
    images.drawAt(kThoughtBubble, visitor.x + 23, visitor.y - 29);
    // The idea frame is the visitor's thought number, drawn inside the bubble.
    images.drawFrameAt(kIdeas, visitor.thought, visitor.x + 40, visitor.y - 27);
  }
}

}  // namespace greenmoot
