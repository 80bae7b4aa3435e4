/*
 * CheckFace is the mouse-facing part of a CheckBox. It feeds each event to a PressTracker to
 * decide the look (normal, pointed at, pressed) and whether a click happened. A click toggles a
 * plain box, or checks a radio box and unchecks the rest of its ring, then notifies the parent.
 * Drawing picks a strip frame from the look and the checked flag and puts the label to the right.
 * CheckBox owns the face, and its setActive registers the face with the InputRouter.
 */
#include "ui/CheckBox.h"

#include <algorithm>
#include <vector>

#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Picture.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/Screen.h"

namespace greenmoot {

// framesPerState_ example: a 6-frame strip gives 3 frames per state (unchecked 0 to 2, checked 3
// to 5); a 1-frame strip or a null picture gives 1.
CheckFace::CheckFace(CheckBox& owner, int id, const StripImage* picture, int x, int y,
                     Screen* parent, std::string_view label, const Colour& labelColour,
                     const Font* font)
    : owner_(owner),
      id_(id),
      x_(x),
      y_(y),
      parent_(parent),
      // A strip of an odd count still has one frame per state.
      framesPerState_(picture != nullptr ? std::max(picture->frameCount() / 2, 1) : 1),
      picture_(picture),
      label_(label),
      font_(font),
      labelColour_(labelColour) {
  // rect_ gets its size from the first frame here, so the box has its hit area as soon as it is
  // built.
  moveTo(x, y);
}

// exists() is checked first because instance() would build a fresh router after shutdown.
CheckFace::~CheckFace() {
  if (active_ && InputRouter::exists()) {
    InputRouter::instance().remove(this);
  }
}

// Uses the box's own font, else the default font; null when there is neither.
const Font* CheckFace::face() const {
  if (font_ != nullptr) {
    return font_;
  }
  const Graphics* graphics = Graphics::instance();
  return graphics != nullptr ? graphics->defaultFont() : nullptr;
}

void CheckFace::moveTo(int x, int y) {
  x_ = x;
  y_ = y;
  Rect frame;
  if (picture_ != nullptr && picture_->picture().loaded()) {
    frame = picture_->frameRect(0);
  }
  // With no loaded picture the rectangle has zero size at (x, y); it never includes the label.
  rect_ = Rect{x, y, x + frame.width(), y + frame.height()};
}

int CheckFace::width() const {
  const int frameWidth = rect_.width();
  const Font* font = face();
  if (label_.empty() || font == nullptr) {
    return frameWidth;
  }
  // The label's width is added, plus a gap of half the picture width, which matches where draw()
  // puts it.
  return frameWidth + font->textWidth(label_) + frameWidth / 2;
}

void CheckFace::setActive(bool active) {
  active_ = active;
  if (active) {
    InputRouter::instance().add(this, MASK_MOUSE);
  } else if (InputRouter::exists()) {
    InputRouter::instance().remove(this);
  }
  // Activating and deactivating both reset the look and the press, so an old press does not carry
  // over.
  state_ = 0;
  press_.reset();
}

// Moves return false, so other elements still get them.
bool CheckFace::onMouse(int type, int x, int y) {
  const int previous = state_;
  // rect_ is relative to the parent's area, so the display point is shifted by the parent's origin
  // before the test.
  const PixelPoint corner = owner_.origin();
  const PressStep step =
      press_.track(type, rect_.contains(x - corner.x, y - corner.y), owner_, x, y);
  if (step == PressStep::kOutside) {
    state_ = 0;
    return false;
  }
  if (step == PressStep::kClicked) {
    // A radio button stays checked when clicked again; a plain box toggles.
    checked_ = next_ != nullptr ? true : !checked_;
    // The clicked box is seen from the start, so it stays checked. The walk stops at null or at
    // the first box met twice. For a ring A, B, C, clicking B unchecks C and A, then stops at B.
    std::vector<const CheckBox*> seen{&owner_};
    for (CheckBox* box = next_;
         box != nullptr && std::find(seen.begin(), seen.end(), box) == seen.end();
         box = box->face_.next_) {
      seen.push_back(box);
      box->face_.checked_ = false;
    }
  }
  state_ = press_.pressed() ? 2 : 1;
  // The hover sound plays only when the look moves from normal to pointed at.
  if (previous == 0 && state_ == 1) {
    playControlSound(hoverSound_);
  }
  if (step == PressStep::kClicked && parent_ != nullptr) {
    // Last, because the parent may destroy this box while handling the click.
    playControlSound(clickSound_);
    parent_->onNotify(MSG_CLICKED, id_);
  }
  // A release after a press elsewhere is taken and ignored.
  return type == MOUSE_PRESS || type == MOUSE_RELEASE;
}

void CheckFace::draw() {
  Graphics* graphics = Graphics::instance();
  if (!active_ || graphics == nullptr) {
    return;
  }
  const Rect area = owner_.toDisplay(rect_);
  if (picture_ != nullptr) {
    // Example: with 3 frames per state, pressed and checked gives frame 2 + 3 = 5; with 1 frame
    // per state, every look gives frame 0, or 1 when checked.
    const int frame = std::min(state_, framesPerState_ - 1) + (checked_ ? framesPerState_ : 0);
    graphics->drawStripFrame(*picture_, area.left, area.top, frame);
  }
  const Font* font = face();
  if (label_.empty() || font == nullptr) {
    return;
  }
  // The label starts half a picture width to the right of the picture and is centred on its
  // height.
  graphics->drawText(label_, area.right + area.width() / 2,
                     area.top + (area.height() - font->lineHeight()) / 2, labelColour_, font);
}

CheckBox::CheckBox(int id, const StripImage* picture, int x, int y, Screen* parent,
                   std::string_view label, const Colour& labelColour, const Font* font)
    : HotSpot(id, parent), face_(*this, id, picture, x, y, parent, label, labelColour, font) {}

void CheckBox::setSounds(int clickSound, int hoverSound) {
  face_.clickSound_ = clickSound;
  face_.hoverSound_ = hoverSound;
}

// Hiding the tooltip keeps it from staying on screen after the box stops taking input.
void CheckBox::setActive(bool active) {
  face_.setActive(active);
  if (!active) {
    hideTooltip();
  }
}

}  // namespace greenmoot
