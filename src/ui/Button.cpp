/*
 * Draws and drives a button. Button is a HotSpot owning one ButtonFace, which holds the position,
 * picture strip, caption, sounds and a press tracker. While active, the face is registered with
 * the InputRouter for mouse events. onMouse feeds each event to the tracker and sets a state that
 * picks both the strip frame and the caption colour. It plays sounds and notifies the parent
 * screen of clicks and drops. The face's rect is kept in owner coordinates, and draw converts it
 * to the display.
 */
#include "ui/Button.h"

#include <utility>

#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Picture.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/Screen.h"

namespace greenmoot {
namespace {

// Frame 0 of the strip, or nothing for a missing picture.
Rect frameZero(const StripImage* picture) {
  if (picture == nullptr || !picture->picture().loaded()) {
    return Rect{};
  }
  return picture->frameRect(0);
}

}  // namespace

// picture_ prefers the owned strip, so one Button constructor draws from a strip it loads itself
// and the other from a caller's strip it does not own.
ButtonFace::ButtonFace(Button& owner, int id, const StripImage* picture,
                       std::unique_ptr<StripImage> ownedPicture, int x, int y, Screen* parent)
    : owner_(owner),
      id_(id),
      x_(x),
      y_(y),
      parent_(parent),
      ownedPicture_(std::move(ownedPicture)),
      picture_(ownedPicture_ ? ownedPicture_.get() : picture) {
  // A missing or unloaded picture gives a zero-size rect.
  moveTo(x, y);
}

ButtonFace::~ButtonFace() {
  // The router may already be gone at shutdown, and exists() guards the call.
  if (active_ && InputRouter::exists()) {
    InputRouter::instance().remove(this);
  }
}

void ButtonFace::moveTo(int x, int y) {
  x_ = x;
  y_ = y;
  const Rect frame = frameZero(picture_);
  rect_ = Rect{x, y, x + frame.width(), y + frame.height()};
}

void ButtonFace::setCaption(std::string_view text, const Colour& normal, const Colour& pointedAt,
                            const Colour& pressed, const Font* font) {
  caption_ = text;
  captionColours_ = {normal, pointedAt, pressed};
  font_ = font;
}

void ButtonFace::setSounds(int clickSound, int hoverSound) {
  clickSound_ = clickSound;
  hoverSound_ = hoverSound;
}

void ButtonFace::setActive(bool active) {
  active_ = active;
  if (active) {
    InputRouter::instance().add(this, MASK_MOUSE);
  } else if (InputRouter::exists()) {
    InputRouter::instance().remove(this);
  }
  // Whatever the change, the state resets and any press is forgotten, so a press begun earlier
  // cannot finish as a click after reactivation.
  state_ = kNormal;
  press_.reset();
}

bool ButtonFace::onMouse(int type, int x, int y) {
  const int previous = state_;
  const PixelPoint corner = owner_.origin();
  // The pointer is made owner-relative before the hit test, matching rect_'s coordinates.
  const PressStep step =
      press_.track(type, rect_.contains(x - corner.x, y - corner.y), owner_, x, y);
  if (step == PressStep::kOutside) {
    state_ = kNormal;
    return false;
  }
  if (step == PressStep::kClicked && parent_ != nullptr) {
    playControlSound(clickSound_);
    state_ = kPointedAt;
    // The parent may destroy this button while handling the click: touch nothing after.
    parent_->onNotify(MSG_CLICKED, id_);
    return true;
  }
  state_ = press_.pressed() ? kPressed : kPointedAt;
  // The hover sound plays only when coming from normal, not on each move while pointed at.
  if (previous == kNormal && state_ == kPointedAt) {
    playControlSound(hoverSound_);
  }
  if (step == PressStep::kReleasedHere) {
    return parent_ != nullptr && parent_->onNotify(MSG_DROPPED, id_);
  }
  return type == MOUSE_PRESS || step == PressStep::kClicked;
}

void ButtonFace::draw() {
  Graphics* graphics = Graphics::instance();
  if (!active_ || graphics == nullptr) {
    return;
  }
  const Rect area = owner_.toDisplay(rect_);
  if (picture_ != nullptr) {
    graphics->drawStripFrame(*picture_, area.left, area.top, state_);
  }
  const Font* font = font_ != nullptr ? font_ : graphics->defaultFont();
  if (caption_.empty() || font == nullptr) {
    return;
  }
  // Centred in the frame. With area width 100 and text width 40, x is left + 30; a pressed button
  // shifts the text 2 pixels right and down.
  int x = area.left + (area.width() - font->textWidth(caption_)) / 2;
  int y = area.top + (area.height() - font->lineHeight()) / 2;
  if (state_ == kPressed) {
    x += 2;
    y += 2;
  }
  // state_ indexes captionColours_ in setCaption's order (normal, pointed at, pressed) and also
  // picks the strip frame drawn above.
  graphics->drawText(caption_, x, y, captionColours_[static_cast<std::size_t>(state_)], font);
}

// Loads its own three-frame strip from the file.
Button::Button(int id, const std::string& pictureFileName, int x, int y, Screen* parent)
    : HotSpot(id, parent),
      face_(*this, id, nullptr, std::make_unique<StripImage>(pictureFileName, 3), x, y, parent) {}

Button::Button(int id, const StripImage* picture, int x, int y, Screen* parent)
    : HotSpot(id, parent), face_(*this, id, picture, nullptr, x, y, parent) {}

void Button::setActive(bool active) {
  face_.setActive(active);
  // Only deactivation hides the tooltip.
  if (!active) {
    hideTooltip();
  }
}

}  // namespace greenmoot
