// How a plant is drawn: its sections from the root outwards, blossoms, the highlight
// under the shears and the piece that falls after a cut.
#include <algorithm>
#include <cmath>

#include "media/ImageBank.h"
#include "plants/FlowerSkins.h"
#include "plants/PartPlacement.h"
#include "plants/Plant.h"

namespace greenmoot {
namespace {

// Scale passed to drawBody for a plant whose health is 0, so a dead plant is drawn smaller as a
// whole.
constexpr float kDeadScale = 0.85f;

// The pointer shared by every plant; it starts far off-screen so nothing counts as hovered before
// the first setPointer call.
struct Pointer {
  int x = -1000;
  int y = -1000;
  bool leftButtonDown = false;
};
Pointer gPointer;

// Truncates rather than rounds: 0.666 gives 66.
int percent(float scale) { return static_cast<int>(scale * 100.0f); }

}  // namespace

// Plants read this in draw, so the screen must call it before drawing the pots each frame.
void Plant::setPointer(int x, int y, bool leftButtonDown) { gPointer = {x, y, leftButtonDown}; }

// With detection on, the candidates are cleared, drawBody's walk sets them through drawPart and
// drawBlossom, and they are copied to the hover fields afterwards. With detection off or the
// button down, the hover fields are not written and keep the last frame's values, which is what
// cutHovered acts on while the button is pressed.
void Plant::draw(int x, int y, bool detectHover) {
  const float scale = record_.health == 0 ? kDeadScale : 1.0f;
  if (!detectHover || gPointer.leftButtonDown) {
    hoverEnabled_ = false;
  } else {
    // The highlight pulses once every 36 frames: the angle advances 10 degrees per frame, so alpha
    // runs from 0.6 at 0 degrees to 0.2 at 180.
    highlightAngle_ = (highlightAngle_ + 10) % 360;
    highlightAlpha_ =
        0.4f + 0.2f * static_cast<float>(std::cos(highlightAngle_ * 3.14159265358979 / 180.0));
    candidateSection_ = -1;
    candidateBlossom_ = -1;
    probeX_ = gPointer.x - 4;  // the tip of the shears
    probeY_ = gPointer.y - 16;
    hitThisFrame_ = false;
    hoverEnabled_ = true;
  }
  // Parts drawn later overwrite the candidate, so the topmost part under the probe wins: blossoms
  // over their section, children over their parent.
  drawBody(x, y, scale);
  if (hoverEnabled_) {
    hoverSection_ = candidateSection_;
    hoverBlossom_ = candidateBlossom_;
  }
  // drawFallingPiece turns hoverEnabled_ off, but only after this frame's hover was already taken.
  if (cutting_) {
    drawFallingPiece();
  }
}

void Plant::drawBody(int x, int y, float scale) {
  if (partTable_ != nullptr) {
    // drawn_ is cleared for each drawing so every section can be drawn once again; the root starts
    // unhighlighted.
    drawn_.reset();
    drawSection(0, *partTable_, x, y, scale, record_.age, false);
  }
}

void Plant::drawSection(int index, const PartTable& table, int x, int y, float scale, float age,
                        bool highlight) {
  if (index < 0 || index >= kMaxSections) {
    return;
  }
  PlantSection& section = record_.sections[static_cast<std::size_t>(index)];
  // Sections that are neither alive nor withered are skipped together with their whole subtree, so
  // a cut section hides everything that grew from it.
  if (!hasState(section, SectionState::Alive) && !hasState(section, SectionState::Withered)) {
    return;
  }
  const PartTemplate* part = table.find(section.partId);
  // Children receive this local age as their `age`, so a child's birthAge counts from its parent's
  // birth. Sections younger than one hour are not drawn.
  const float local = age - section.birthAge;
  if (part == nullptr || local < 1.0f || drawn_.test(static_cast<std::size_t>(index))) {
    return;
  }
  drawn_.set(static_cast<std::size_t>(index));
  float t = 1.0f;
  const float growth = sectionGrowthHours();
  // Linear growth from initialScale to 1: with 0.25 and 18 hours, a section 9 hours old gets 0.25
  // + 0.5 * 0.75 = 0.625.
  if (local < growth) {
    t = initialScale() + local / growth * (1.0f - initialScale());
  }
  // Because each child's scale builds on its parent's, capping the root caps the whole plant:
  // vigor 80 keeps it at most 0.8.
  if (index == 0) {
    // Vigor stays within 50..110 in play; a damaged save's value must not scale the plant
    // past what the placement maths can hold.
    t = std::min(t, static_cast<float>(std::clamp(record_.vigor, 50, 110)) / 100.0f);
  }
  const float s = scale * t;
  // A highlighted section passes its highlight to all descendants, since cutting it removes them
  // too.
  const bool highlighted = highlight || (index == hoverSection_ && hoverBlossom_ == -1);
  const bool dead = record_.health < 1 || hasState(section, SectionState::Withered);
  // drawPart reports whether the probe is over the part; the section becomes the candidate.
  if (drawPart(*part, x, y, s, dead, highlighted)) {
    candidateSection_ = index;
    candidateBlossom_ = -1;
    hitThisFrame_ = true;
  }
  // The drawn position and scale are kept in the record for use outside drawing;
  // randomBlossomPoint reads the blossom ones.
  section.drawnX = x;
  section.drawnY = y;
  section.drawnScale = s;

  // Bad connection indices and self-references are skipped here; longer loops are stopped by
  // drawn_.
  const int children = std::clamp(section.childCount, 0, kMaxConnections);
  for (int k = 0; k < children; ++k) {
    const SectionChild& child = section.children[static_cast<std::size_t>(k)];
    if (child.connection < 0 ||
        child.connection >= std::min(part->connectionCount, kMaxConnections) ||
        child.section == index) {
      continue;
    }
    int dx = 0;
    int dy = 0;
    // The child is anchored at the parent's connection point, placed at the parent's scale.
    pointOffset(*part, part->connections[static_cast<std::size_t>(child.connection)], s, dx, dy);
    drawSection(child.section, table, x + dx, y + dy, s, local, highlighted);
  }

  if (record_.health == 0) {
    return;
  }
  // Blossoms are drawn after the children, so they lie on top and their hit replaces the
  // section's.
  const int blossoms = std::clamp(section.blossomCount, 0, kMaxFlowerPoints);
  for (int i = 0; i < blossoms; ++i) {
    Blossom& blossom = section.blossoms[static_cast<std::size_t>(i)];
    // A blossom scale of 0 means the section's own scale.
    const float bs = blossom.scale != 0.0f ? s * blossom.scale : s;
    if (blossom.flowerPoint < 0 ||
        blossom.flowerPoint >= std::min(part->flowerCount, kMaxFlowerPoints)) {
      continue;
    }
    int dx = 0;
    int dy = 0;
    pointOffset(*part, part->flowers[static_cast<std::size_t>(blossom.flowerPoint)], bs, dx, dy);
    // A blossom is highlighted when it alone is hovered or when its whole section is.
    const bool blossomHighlighted =
        index == hoverSection_ && (hoverBlossom_ == i || hoverBlossom_ == -1);
    // Blossoms no longer shown (for example pruned ones) keep their slot in the count but are not
    // drawn or hit.
    if (!hasState(blossom, BlossomState::Shown)) {
      continue;
    }
    if (drawBlossom(x + dx, y + dy, blossom.variant, bs, blossomHighlighted)) {
      candidateSection_ = index;
      candidateBlossom_ = i;
      hitThisFrame_ = true;
    }
    blossom.drawnX = x + dx;
    blossom.drawnY = y + dy;
    blossom.drawnScale = bs;
  }
}

bool Plant::drawPart(const PartTemplate& part, int x, int y, float s, bool dead, bool highlight) {
  // A part without an image is neither drawn nor ever hovered.
  if (part.image == 0) {
    return false;
  }
  ImageBank& bank = ImageBank::instance();
  // Dead or withered parts use their dead image when one exists, else the normal one.
  const int picture = dead && part.deadImage != 0 ? part.deadImage : part.image;
  const Rect source{part.srcX, part.srcY, part.srcX + part.width, part.srcY + part.height};
  int left = 0;
  int top = 0;
  partTopLeft(part, x, y, s, left, top);
  const int scalePercent = s == 1.0f ? 100 : percent(s);
  bank.drawRegionAt(picture, source, left, top, 1.0f, scalePercent);
  // Hit testing happens only while hover is enabled; the mask is drawn over the part at the
  // pulsing alpha.
  const bool over = hoverEnabled_ &&
                    bank.regionCovers(picture, source, left, top, scalePercent, probeX_, probeY_);
  if (highlight) {
    bank.drawRegionAt(part.maskImage, source, left, top, highlightAlpha_, scalePercent);
  }
  return over;
}

// Flowers appear at age 21 as buds using skin 0, growing from half to full scale over 3 hours: at
// 22.5 the scale is 0.75. From 24 to 28 the real skin grows from 0.5 to 1 over 4 hours, capped at
// blossomSize/100: at 26 that is min(0.75, 0.7) = 0.7 when blossomSize is 70. From 28 on the full
// scale applies.
bool Plant::drawBlossom(int x, int y, int variant, float s, bool highlight) {
  const int kind = record_.flowerKind;
  const float age = record_.age;
  if (kind < 1 || kind > 23 || age < kFloweringAge) {
    return false;
  }
  const FlowerSkin* skin = &kFlowerSkins[static_cast<std::size_t>(kind)];
  if (age < kMatureAge) {
    s *= 0.5f + (age - kFloweringAge) * 0.5f / 3.0f;
    skin = &kFlowerSkins[0];
  } else if (age < 28.0f) {
    s *= std::min(0.5f + (age - kMatureAge) * 0.5f / 4.0f,
                  static_cast<float>(record_.blossomSize) / 100.0f);
  }
  const FlowerSheetImages images = flowerSheetImages(skin->sheet);
  ImageBank& bank = ImageBank::instance();
  // The variant picks one of consecutive frames after the skin's first; addOneBlossom chooses it
  // with randomBelow(3).
  const int frame = skin->firstFrame + variant;
  const int fw = bank.frameWidth(images.image);
  const int fh = bank.frameHeight(images.image);
  // The frame is centred on the flower point and shifted by the skin's offset at the blossom's
  // scale.
  const int left = x - (fw / 2 + roundHalf(static_cast<float>(-skin->dx) * s));
  const int top = y - (fh / 2 + roundHalf(static_cast<float>(-skin->dy) * s));
  const int scalePercent = s == 1.0f ? 100 : percent(s);
  bank.drawFrameAt(images.image, frame, left, top, 1.0f, scalePercent);
  const bool over = hoverEnabled_ && bank.frameCovers(images.image, frame, left, top, scalePercent,
                                                      probeX_, probeY_);
  if (highlight) {
    bank.drawFrameAt(images.mask, frame, left, top, highlightAlpha_, scalePercent);
  }
  return over;
}

// The cut piece falls faster by 0.12 per frame; once speed passes 4 it shrinks by 10% per frame
// and disappears below 0.2, which from a scale of 1 takes 16 shrinking frames.
void Plant::drawFallingPiece() {
  hoverEnabled_ = false;
  fallSpeed_ += 0.12f;
  if (fallSpeed_ > 4.0f) {
    cutScale_ *= 0.9f;
  }
  cutY_ += static_cast<int>(fallSpeed_);
  if (cutSection_ >= 0 && cutSection_ < kMaxSections && partTable_ != nullptr) {
    PlantSection& section = record_.sections[static_cast<std::size_t>(cutSection_)];
    // The cut section's state is swapped only for this call and restored afterwards; age 1000
    // makes every section in the piece full-grown, and drawn_ is cleared because drawBody has
    // already marked the sections this frame.
    if (cutBlossom_ == -1) {
      // The falling piece is drawn as it looked before the cut: green or withered.
      const std::int32_t state = section.state;
      setState(section, hasState(section, SectionState::Pruned) ? SectionState::Alive
                                                                : SectionState::Withered);
      drawn_.reset();
      drawSection(cutSection_, *partTable_, cutX_, cutY_, cutScale_, 1000.0f, false);
      section.state = state;
    } else if (cutBlossom_ >= 0 && cutBlossom_ < kMaxFlowerPoints) {
      Blossom& blossom = section.blossoms[static_cast<std::size_t>(cutBlossom_)];
      // The blossom is shown only for the drawing and then left as Pruned, whatever state it had
      // before.
      setState(blossom, BlossomState::Shown);
      drawBlossom(cutX_, cutY_, blossom.variant, cutScale_, false);
      setState(blossom, BlossomState::Pruned);
    }
  }
  if (cutScale_ < 0.2f) {
    cutting_ = false;
  }
}

}  // namespace greenmoot
