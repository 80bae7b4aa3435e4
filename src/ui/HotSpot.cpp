/*
 * A HotSpot keeps its area in its tooltip, relative to the parent screen's area. toDisplay
 * converts such rectangles by adding the parent's top-left corner. Size, moving and activation all
 * go through the tooltip. Drawn controls use the protected constructor, which leaves the tooltip's
 * area empty.
 */
#include "ui/HotSpot.h"

#include "ui/Screen.h"

namespace greenmoot {

HotSpot::HotSpot(int id, Screen* parent) : Control(id), parent_(parent), tooltip_(id, parent) {}

HotSpot::HotSpot(int id, const Rect& area, Screen* parent, std::string_view text,
                 const Colour& textColour, const Font* font, FrameDrawer* frameDrawer)
    : HotSpot(id, parent) {
  tooltip_.setArea(area);
  tooltip_.setText(text, textColour, font, frameDrawer);
}

void HotSpot::setTooltip(std::string_view text, const Colour& textColour, const Font* font,
                         FrameDrawer* frameDrawer) {
  tooltip_.setText(text, textColour, font, frameDrawer);
}

// Without a parent the origin is (0, 0), so control rectangles are already in display coordinates.
PixelPoint HotSpot::origin() const {
  if (parent_ == nullptr) {
    return PixelPoint{};
  }
  const Rect area = parent_->getArea();
  return PixelPoint{area.left, area.top};
}

// Example: with the parent's area at (100, 50), a rectangle (10, 10, 30, 20) becomes (110, 60,
// 130, 70).
Rect HotSpot::toDisplay(const Rect& rect) const {
  const PixelPoint corner = origin();
  return Rect{rect.left + corner.x, rect.top + corner.y, rect.right + corner.x,
              rect.bottom + corner.y};
}

// Moves the area's top-left corner to (x, y) and keeps its width and height.
void HotSpot::moveTo(int x, int y) {
  const Rect& area = tooltip_.area();
  tooltip_.setArea(Rect{x, y, x + area.width(), y + area.height()});
}

Rect HotSpot::getRect() const { return toDisplay(tooltip_.area()); }

int HotSpot::width() const { return tooltip_.area().width(); }

int HotSpot::height() const { return tooltip_.area().height(); }

void HotSpot::setActive(bool active) { tooltip_.setActive(active); }

}  // namespace greenmoot
