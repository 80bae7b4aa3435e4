/*
 * Renders every visitor body, pose and head through Crowd onto one offscreen back buffer and saves
 * it as a PNG. Graphics is created at the full gallery size first. Twenty body rows, one per
 * gender and body style, are drawn under a title line, then two blocks of heads. The crowd, image
 * bank and graphics are released afterwards in that order.
 */
#include "app/VisitorGallery.h"

#include <memory>
#include <string>

#include "media/Font.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/OffscreenWindow.h"
#include "nursery/Crowd.h"
#include "platform/ImageFile.h"

namespace greenmoot {
namespace {

constexpr int kBodyStyles = 10;
constexpr int kHeadStyles = 29;
constexpr int kHeadTurns = 7;
constexpr int kWalkCells = 32;  // four facings of eight frames
constexpr int kPoses[] = {2, 6, 7, 8, 9, 15, 16, 17, 18};
constexpr int kPoseCells = 9;
constexpr int kHopCells = 2;

constexpr int kLeft = 110;
constexpr int kTitle = 30;
constexpr int kCellW = 30;
constexpr int kRowH = 74;
constexpr int kGap = 10;  // between facings and before the poses
constexpr int kHeadCellW = 30;
constexpr int kHeadCellH = 26;

const Colour kInk{59, 42, 30, 255};
const Colour kGround{228, 214, 178, 255};
const Colour kBackdrop{246, 236, 210, 255};

// One cell per walk frame, pose and hop, plus five gaps: four after the facing groups and one
// before the hop. That gives 110 + 43 * 30 + 50 = 1450 pixels, wider than the heads' 110 + 29 * 30
// + 10 = 990.
int bodiesWidth() { return kLeft + (kWalkCells + kPoseCells + kHopCells) * kCellW + 5 * kGap; }
int bodiesHeight() { return kTitle + 2 * kBodyStyles * kRowH; }
// Bodies end at 30 + 20 * 74 = 1510, so heads start at 1530 and each gender's block is 7 * 26 + 30
// = 212 tall.
int headsTop() { return bodiesHeight() + 20; }
int headsHeight() { return 2 * (kHeadTurns * kHeadCellH + 30); }
int galleryWidth() { return std::max(bodiesWidth(), kLeft + kHeadStyles * kHeadCellW + 10); }
int galleryHeight() { return headsTop() + headsHeight() + 10; }

// A figure standing with its feet on the cell's ground line.
Visitor figure(int gender, int body, int head, int cellX, int rowY) {
  Visitor visitor;
  visitor.present = true;
  visitor.gender = gender;
  visitor.bodyStyle = body;
  visitor.headStyle = head;
  visitor.opacity = 1.0f;
  visitor.x = cellX + kCellW / 2 - 10;
  visitor.y = rowY + kRowH - 14 - 42;
  return visitor;
}

void drawBodyRow(Graphics& graphics, Crowd& crowd, int gender, int body, int rowY) {
  const char* who = gender == kGenderMan ? "man" : "woman";
  graphics.drawText(std::string(who) + " " + std::to_string(body), 6, rowY + kRowH / 2 - 8, kInk);
  graphics.fillRect(Rect{kLeft, rowY + kRowH - 16, bodiesWidth(), rowY + kRowH - 12}, kGround);
  // The body rows cycle through only heads 0 to 16, and women are shifted by one so that the same
  // body differs: body 4 gives 12 for men and 13 for women.
  const int head = (body * 3 + (gender == kGenderWoman ? 1 : 0)) % 17;
  int x = kLeft;
  for (int facing = 0; facing < 4; ++facing) {
    for (int frame = 0; frame < 8; ++frame) {
      Visitor visitor = figure(gender, body, head, x, rowY);
      visitor.facing = facing;
      // While walking, the head turn follows the facing, 0 to 3.
      visitor.headFrame = facing;
      visitor.walkFrame = frame;
      crowd.drawVisitor(visitor);
      x += kCellW;
    }
    x += kGap;
  }
  for (const int pose : kPoses) {
    Visitor visitor = figure(gender, body, head, x, rowY);
    visitor.pose = pose;
    // Each pose gets its own head turn.
    visitor.headFrame = pose == 2 || pose == 8 || pose == 17 ? 1
                        : pose == 7 || pose == 16            ? 0
                        : pose == 9 || pose == 18            ? 2
                                                             : 3;
    crowd.drawVisitor(visitor);
    x += kCellW;
  }
  x += kGap;
  // Two hop frames, 0 and 3, both drawn 18 pixels up.
  for (const int frame : {0, 3}) {
    Visitor visitor = figure(gender, body, head, x, rowY);
    visitor.pose = kPoseHop;
    visitor.walkFrame = frame;
    visitor.hopHeight = 18;
    crowd.drawVisitor(visitor);
    x += kCellW;
  }
}

void drawHeads(Graphics& graphics, Crowd& crowd, int gender, int top) {
  graphics.drawText(gender == kGenderMan ? "men's heads" : "women's heads", 6, top + 20, kInk);
  graphics.drawText("turns 0-6", 6, top + 40, kInk);
  for (int style = 0; style < kHeadStyles; ++style) {
    const int x = kLeft + style * kHeadCellW;
    graphics.drawText(std::to_string(style), x + 4, top, kInk);
    for (int turn = 0; turn < kHeadTurns; ++turn) {
      crowd.drawHead(gender, style, turn, x, top + 20 + turn * kHeadCellH);
    }
  }
}

}  // namespace

bool drawVisitorGallery(const std::filesystem::path& file) {
  Graphics& graphics =
      Graphics::create(std::make_unique<OffscreenWindow>(), galleryWidth(), galleryHeight(), true);
  const std::unique_ptr<Font> font = loadSmallFont();
  graphics.setDefaultFont(font.get());
  graphics.fillRect(Rect{0, 0, galleryWidth(), galleryHeight()}, kBackdrop);
  graphics.drawText(
      "Greenmoot visitors: facings 0, 1, 2, 3 walking, frames 0-7 each; poses 2 6 7 8 9 15 16 17 "
      "18; hop",
      8, 6, kInk);
  Crowd& crowd = Crowd::instance();
  for (int gender = kGenderMan; gender <= kGenderWoman; ++gender) {
    for (int body = 0; body < kBodyStyles; ++body) {
      // Each gender gets kBodyStyles consecutive rows, each kRowH tall, below the title band.
      const int row = (gender - kGenderMan) * kBodyStyles + body;
      drawBodyRow(graphics, crowd, gender, body, kTitle + row * kRowH);
    }
  }
  drawHeads(graphics, crowd, kGenderMan, headsTop());
  // Women's heads begin half the head area lower, at 1530 + 212 = 1742.
  drawHeads(graphics, crowd, kGenderWoman, headsTop() + headsHeight() / 2);
  const Surface& frame = graphics.backBuffer();
  const bool ok = writePngRgb(file, frame.pixels.data(), frame.width, frame.height);
  // The default font is cleared while `font` is still alive, so graphics never keeps a pointer to
  // it after it is freed on return.
  graphics.setDefaultFont(nullptr);
  Crowd::release();
  ImageBank::shutdown();
  Graphics::release();
  return ok;
}

}  // namespace greenmoot
