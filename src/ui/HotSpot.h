#pragma once

#include <string_view>

#include "media/Colour.h"
#include "media/Rect.h"
#include "platform/PlatformEvent.h"
#include "ui/Control.h"
#include "ui/Tooltip.h"

namespace greenmoot {

class Font;
class FrameDrawer;
class Screen;

// An invisible area of a screen that shows a tooltip while the pointer rests on it; also
// the base of the controls that draw something, which drive the tooltip themselves.
class HotSpot : public Control {
 public:
  // A plain hot spot over `area` (relative to the parent's area) whose tooltip watches
  // the pointer itself.
  HotSpot(int id, const Rect& area, Screen* parent, std::string_view text,
          const Colour& textColour = Tooltip::kDefaultTextColour, const Font* font = nullptr,
          FrameDrawer* frameDrawer = nullptr);

  // Replaces the tooltip's text and look; an empty text shows no tooltip.
  void setTooltip(std::string_view text, const Colour& textColour = Tooltip::kDefaultTextColour,
                  const Font* font = nullptr, FrameDrawer* frameDrawer = nullptr);
  // The pointer is over the control at display point (x, y).
  void showTooltip(int x, int y) { tooltip_.show(x, y); }
  void hideTooltip() { tooltip_.hide(); }
  Tooltip& tooltip() { return tooltip_; }
  const Tooltip& tooltip() const { return tooltip_; }
  Screen* parent() const { return parent_; }

  void moveTo(int x, int y) override;
  Rect getRect() const override;
  int width() const override;
  int height() const override;
  void setActive(bool active) override;
  void draw() override {}
  void drawOverlay() override { tooltip_.draw(); }

 protected:
  // The base of a drawn control: a tooltip with an empty area that the control drives.
  HotSpot(int id, Screen* parent);

  // The parent's area origin: control coordinates plus this are display coordinates.
  PixelPoint origin() const;
  Rect toDisplay(const Rect& rect) const;

 private:
  Screen* parent_;
  Tooltip tooltip_;
};

}  // namespace greenmoot
