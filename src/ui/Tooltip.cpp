/*
 * Shows a delayed text box near the mouse while the cursor rests over an area. An active tooltip
 * registers for mouse events, and onMouse calls show when the cursor is inside area_ with no
 * button held, and hide otherwise. show fixes the anchor and the time after which the tip appears.
 * isVisible also requires the tooltip to be enabled and its text non-empty. draw builds the box
 * either with a FrameDrawer or from two filled rectangles, pushes it back onto the display, and
 * draws the text.
 */
#include "ui/Tooltip.h"

#include "media/Font.h"
#include "media/Graphics.h"
#include "ui/Events.h"
#include "ui/FrameDrawer.h"
#include "ui/InputRouter.h"
#include "ui/Screen.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

PixelPoint& sharedOffset() {
  static PixelPoint offset{34, 0};
  return offset;
}

// Moves the rectangle back onto the display where it sticks out.
void keepOnDisplay(Rect& rect, int displayWidth, int displayHeight) {
  if (rect.left < 0) {
    rect.right -= rect.left;
    rect.left = 0;
  }
  if (rect.right > displayWidth) {
    const int excess = rect.right - displayWidth;
    rect.left -= excess;
    rect.right -= excess;
  }
  if (rect.top < 0) {
    rect.bottom -= rect.top;
    rect.top = 0;
  }
  if (rect.bottom > displayHeight) {
    const int excess = rect.bottom - displayHeight;
    rect.top -= excess;
    rect.bottom -= excess;
  }
}

Rect grown(const Rect& rect, int by) {
  return Rect{rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

}  // namespace

void Tooltip::setDefaultOffset(int x, int y) { sharedOffset() = PixelPoint{x, y}; }

PixelPoint Tooltip::defaultOffset() { return sharedOffset(); }

// The shared default offset is copied here, so a later setDefaultOffset does not move existing
// tooltips.
Tooltip::Tooltip(int id, Screen* parent) : id_(id), parent_(parent), offset_(sharedOffset()) {
  setText({});
}

Tooltip::~Tooltip() {
  if (active_ && InputRouter::exists()) {
    InputRouter::instance().remove(this);
  }
}

const Font* Tooltip::face() const {
  if (font_ != nullptr) {
    return font_;
  }
  const Graphics* graphics = Graphics::instance();
  return graphics != nullptr ? graphics->defaultFont() : nullptr;
}

void Tooltip::setText(std::string_view text, const Colour& textColour, const Font* font,
                      FrameDrawer* frameDrawer) {
  text_ = text;
  textColour_ = textColour;
  font_ = font;
  frameDrawer_ = frameDrawer;
  const Font* measure = face();
  const int width = measure != nullptr ? measure->textWidth(text_) : 0;
  const int height = measure != nullptr ? measure->textHeight(text_) : 0;
  // The box is relative to the anchor and reaches 2 pixels past the text: text 40 by 12 gives -2,
  // -2, 42, 14.
  box_ = Rect{-2, -2, width + 2, height + 2};
}

void Tooltip::setBoxColours(const Colour& border, const Colour& fill) {
  borderColour_ = border;
  fillColour_ = fill;
}

void Tooltip::show(int x, int y) {
  // While showing, further moves keep the first anchor and delay, so the tip does not follow the
  // cursor.
  if (showing_) {
    return;
  }
  showing_ = true;
  showAt_ = UiClock::now() + static_cast<std::uint32_t>(delay_);
  anchor_ = PixelPoint{x + offset_.x, y + offset_.y};
}

void Tooltip::setActive(bool active) {
  active_ = active;
  if (active) {
    InputRouter::instance().add(this, MASK_MOUSE);
  } else {
    if (InputRouter::exists()) {
      InputRouter::instance().remove(this);
    }
    hide();
  }
}

bool Tooltip::onMouse(int, int x, int y) {
  // area_ is relative to the parent's area; without a parent it is taken as display coordinates.
  const Rect origin = parent_ != nullptr ? parent_->getArea() : Rect{};
  const bool buttonUp = !InputRouter::instance().isPressed();
  if (buttonUp && area_.contains(x - origin.left, y - origin.top)) {
    show(x, y);
  } else {
    hide();
  }
  // The event is never claimed, so other handlers still receive it.
  return false;
}

bool Tooltip::isVisible() const {
  return enabled_ && !text_.empty() && showing_ && UiClock::reached(UiClock::now(), showAt_);
}

void Tooltip::draw() {
  Graphics* graphics = Graphics::instance();
  if (graphics == nullptr || !isVisible()) {
    return;
  }
  Rect rect{box_.left + anchor_.x, box_.top + anchor_.y, box_.right + anchor_.x,
            box_.bottom + anchor_.y};
  if (frameDrawer_ != nullptr) {
    // The frame may round the size up. Example: a 44 by 16 box with 16-pixel tiles gives a 48 by
    // 32 frame, and margins of 2 and 8.
    frameDrawer_->setSize(box_.width(), box_.height());
    rect = Rect{anchor_.x, anchor_.y, anchor_.x + frameDrawer_->width(),
                anchor_.y + frameDrawer_->height()};
    keepOnDisplay(rect, graphics->width(), graphics->height());
    frameDrawer_->draw(rect.left, rect.top, 1.0f);
    // The frame is rounded up to whole tiles: centre the text in it.
    const int marginX = (rect.width() - box_.width()) / 2;
    const int marginY = (rect.height() - box_.height()) / 2;
    rect =
        Rect{rect.left + marginX, rect.top + marginY, rect.right - marginX, rect.bottom - marginY};
  } else {
    // The box grows by 8 for padding, its outer 2 pixels take the border colour and the inside the
    // fill colour. Shrinking by 8 then returns to the box position after any shift made by
    // keepOnDisplay.
    rect = grown(rect, 8);
    keepOnDisplay(rect, graphics->width(), graphics->height());
    graphics->fillRect(rect, borderColour_);
    graphics->fillRect(grown(rect, -2), fillColour_);
    rect = grown(rect, -8);
  }
  graphics->drawText(text_, rect.left, rect.top, textColour_, font_);
}

}  // namespace greenmoot
