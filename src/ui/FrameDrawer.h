#pragma once

namespace greenmoot {

// The background of a box (dialogs, tooltips), drawn at a position with an opacity.
class FrameDrawer {
 public:
  virtual ~FrameDrawer() = default;
  virtual void setSize(int width, int height) = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void draw(int x, int y, float alpha) = 0;
};

}  // namespace greenmoot
