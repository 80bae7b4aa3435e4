/*
 * Turns a bug's group, state, facing and speed into the sprites it shows on each layer, and draws
 * them. bugSprites() rejects absent or invalid bugs and wraps the output in a SpriteList.
 * backLayer() or frontLayer() then picks frames from the kind's six on the sheet, and Bug::draw()
 * walks the result in order.
 */
#include "bugs/BugDrawing.h"

#include "bugs/Bug.h"
#include "bugs/BugKinds.h"
#include "media/ImageBank.h"

namespace greenmoot {
namespace {

// Within a kind's six frames: 0 and 1 the wing or leg beat facing right, 3 and 4 facing
// left, 2 and 5 the special pose (folded wings, flying beetle, dropping spider) right and left.
constexpr int kLeftFrames = 3;
constexpr int kPoseRight = 2;
constexpr int kPoseLeft = 5;

// Stamps the bug's position on each sprite, turns the opacity percent into a fraction once (40
// gives 0.4) and adds frame offsets to the base 6 × kind.
class SpriteList {
 public:
  SpriteList(const Bug& bug, std::vector<BugSprite>& out)
      : bug_(bug), out_(out), opacity_(static_cast<float>(bug.opacity()) / 100.0f) {}

  void shadow() { out_.push_back({kBugShadowImage, 0, bug_.x(), bug_.y(), opacity_, 100}); }
  void frame(int offset, int scalePercent = 100) {
    out_.push_back(
        {kBugSheetImage, 6 * bug_.kind() + offset, bug_.x(), bug_.y(), opacity_, scalePercent});
  }

 private:
  const Bug& bug_;
  std::vector<BugSprite>& out_;
  float opacity_;
};

void backLayer(const Bug& bug, SpriteList& list) {
  const int beat = bug.wingFrame() + (bug.facingLeft() ? kLeftFrames : 0);
  switch (bugGroup(bug.kind())) {
    case BugGroup::kBeetle:
      // A leaving beetle shows its special pose on the front layer, so nothing is drawn here.
      if (bug.state() == Bug::kLeaving) {
        return;
      }
      list.shadow();
      if (bug.state() == Bug::kHiding) {
        list.frame(bug.facingLeft() ? kPoseLeft : kPoseRight, 50);
      } else {
        list.frame(beat);
      }
      return;
    case BugGroup::kSpider:
      // Walked 30 keeps scale 100, walked 60 gives (92 − 60) × 2 = 64 and walked 90 gives 4; from
      // walked 21 on there is no shadow.
      if (bug.state() == Bug::kDropping && bug.walked() >= 21) {
        // Lower on its thread it seems to shrink away until it is gone.
        list.frame(kPoseRight, bug.walked() < 51 ? 100 : (92 - bug.walked()) * 2);
      } else {
        list.shadow();
        list.frame(beat);
      }
      return;
    case BugGroup::kButterfly:
    case BugGroup::kDragonfly: return;
  }
}

void frontLayer(const Bug& bug, SpriteList& list) {
  switch (bugGroup(bug.kind())) {
    case BugGroup::kBeetle:
      if (bug.state() == Bug::kLeaving) {
        list.frame(bug.facingLeft() ? kPoseLeft : kPoseRight);
      }
      return;
    case BugGroup::kButterfly:
      if (bug.state() == Bug::kResting && restsWithFoldedWings(bug.kind())) {
        list.frame(kPoseRight);
      } else {
        // Butterflies face by the sign of dx, not facingLeft, so a dx of 0 counts as right.
        list.frame(bug.wingFrame() + (bug.dx() < 0 ? kLeftFrames : 0));
      }
      return;
    case BugGroup::kDragonfly:
      if (bug.state() == Bug::kResting) {
        list.frame(0);
      } else {
        list.frame(bug.dx() < 0 ? kPoseLeft : kPoseRight);
      }
      return;
    case BugGroup::kSpider: return;
  }
}

}  // namespace

std::vector<BugSprite> bugSprites(const Bug& bug, int layer) {
  std::vector<BugSprite> sprites;
  // An empty list also comes back for a kind outside 0..47 and for layer numbers other than 0 and
  // 1.
  if (!bug.present() || !isBugKind(bug.kind())) {
    return sprites;
  }
  SpriteList list(bug, sprites);
  if (layer == 0) {
    backLayer(bug, list);
  } else if (layer == 1) {
    frontLayer(bug, list);
  }
  return sprites;
}

void Bug::draw(int layer) {
  if (!present_) {
    return;
  }
  ImageBank& bank = ImageBank::instance();
  for (const BugSprite& sprite : bugSprites(*this, layer)) {
    bank.drawFrameAt(sprite.image, sprite.frame, sprite.x, sprite.y, sprite.opacity,
                     sprite.scalePercent);
  }
}

}  // namespace greenmoot
