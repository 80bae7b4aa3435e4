#pragma once

#include "media/Rect.h"

namespace greenmoot {

// A child of a screen: buttons, check boxes, text boxes, hot spots. Its own rectangle is
// relative to the parent screen's area.
class Control {
 public:
  explicit Control(int id) : id_(id) {}
  virtual ~Control() = default;

  int id() const { return id_; }

  virtual void moveTo(int x, int y) = 0;
  // The control's rectangle in display coordinates.
  virtual Rect getRect() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Registers or unregisters the control's input part; called by the parent screen.
  virtual void setActive(bool active) = 0;
  virtual void draw() = 0;
  // The pass above everything else (tooltips).
  virtual void drawOverlay() = 0;

 private:
  int id_;  // -1 for controls without a meaningful id
};

}  // namespace greenmoot
