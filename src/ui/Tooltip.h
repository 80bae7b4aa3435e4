#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "media/Colour.h"
#include "media/Rect.h"
#include "platform/PlatformEvent.h"
#include "ui/Element.h"

namespace greenmoot {

class Font;
class FrameDrawer;
class Screen;

// A line of text in a box that appears beside the pointer once it has rested over a
// control for a while; drawn in the overlay pass, above everything else.
class Tooltip final : public Element {
 public:
  static constexpr int kDefaultDelay = 500;  // milliseconds
  static constexpr Colour kDefaultTextColour{0, 0, 0, 255};
  static constexpr Colour kDefaultBorderColour{0, 0, 0, 102};
  static constexpr Colour kDefaultFillColour{255, 255, 255, 153};

  // The offset from the pointer given to every tooltip built from now on; (34, 0) at first.
  static void setDefaultOffset(int x, int y);
  static PixelPoint defaultOffset();

  // An empty tooltip; `parent` (may be null) is the screen whose area the area is in.
  Tooltip(int id, Screen* parent);
  ~Tooltip() override;
  Tooltip(const Tooltip&) = delete;
  Tooltip& operator=(const Tooltip&) = delete;

  // Replaces the text (kept as a copy) and sizes the box to it in `font` (the default font
  // when null). A frame drawer, when given, is drawn instead of the plain box; not owned.
  void setText(std::string_view text, const Colour& textColour = kDefaultTextColour,
               const Font* font = nullptr, FrameDrawer* frameDrawer = nullptr);
  // Where the pointer makes it appear, relative to the parent's area (plain hot spots).
  void setArea(const Rect& area) { area_ = area; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  void setDelay(int milliseconds) { delay_ = milliseconds; }
  void setOffset(int x, int y) { offset_ = PixelPoint{x, y}; }
  void setBoxColours(const Colour& border, const Colour& fill);

  // The pointer came to rest at display point (x, y); a tooltip already showing stays put.
  void show(int x, int y);
  void hide() { showing_ = false; }

  // Registers with the router to watch the pointer itself (plain hot spots only).
  void setActive(bool active);
  bool onMouse(int type, int x, int y) override;

  // Draws the box and text once the delay has passed since it was shown.
  void draw();
  // Whether draw would show it now.
  bool isVisible() const;

  int id() const { return id_; }
  const Rect& area() const { return area_; }
  // The text's box around (0, 0): 2 pixels beyond the text on every side.
  const Rect& box() const { return box_; }
  const PixelPoint& anchor() const { return anchor_; }
  const PixelPoint& offset() const { return offset_; }
  const std::string& text() const { return text_; }
  bool isShowing() const { return showing_; }
  bool isEnabled() const { return enabled_; }
  bool isActive() const { return active_; }
  int delay() const { return delay_; }
  std::uint32_t showAt() const { return showAt_; }

 private:
  const Font* face() const;

  int id_;
  Rect area_;
  Rect box_;
  Screen* parent_;
  FrameDrawer* frameDrawer_ = nullptr;
  bool active_ = false;
  bool enabled_ = true;
  bool showing_ = false;
  std::uint32_t showAt_ = 0;  // UiClock time from which it is drawn
  int delay_ = kDefaultDelay;
  PixelPoint anchor_;  // the box's top-left corner on the display
  PixelPoint offset_;
  std::string text_;
  const Font* font_ = nullptr;
  Colour textColour_ = kDefaultTextColour;
  Colour borderColour_ = kDefaultBorderColour;
  Colour fillColour_ = kDefaultFillColour;
};

}  // namespace greenmoot
