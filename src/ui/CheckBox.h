#pragma once

#include <string>
#include <string_view>

#include "media/Colour.h"
#include "media/Rect.h"
#include "ui/ControlSound.h"
#include "ui/Element.h"
#include "ui/HotSpot.h"
#include "ui/PressTracker.h"

namespace greenmoot {

class CheckBox;
class Font;
class Screen;
class StripImage;

// The part of a check box that takes the mouse, keeps the checked flag and draws it.
class CheckFace final : public Element {
 public:
  CheckFace(CheckBox& owner, int id, const StripImage* picture, int x, int y, Screen* parent,
            std::string_view label, const Colour& labelColour, const Font* font);
  ~CheckFace() override;
  CheckFace(const CheckFace&) = delete;
  CheckFace& operator=(const CheckFace&) = delete;

  bool onMouse(int type, int x, int y) override;
  void setActive(bool active);
  void draw();
  void moveTo(int x, int y);
  int width() const;
  int height() const { return rect_.height(); }

  // Relative to the parent's area; the picture only, without the label.
  const Rect& rect() const { return rect_; }
  int state() const { return state_; }
  bool isPressed() const { return press_.pressed(); }
  bool isActive() const { return active_; }
  int framesPerState() const { return framesPerState_; }
  const std::string& label() const { return label_; }

 private:
  friend class CheckBox;

  const Font* face() const;

  CheckBox& owner_;
  CheckBox* next_ = nullptr;  // the next box of its radio ring; null for a plain box
  int id_;
  int x_;
  int y_;
  Rect rect_;
  Screen* parent_;
  bool active_ = false;
  bool checked_ = false;
  int framesPerState_;
  int state_ = 0;  // 0 normal, 1 pointed at, 2 pressed
  PressTracker press_;
  // Unchecked frames first, then as many checked ones; given, never owned.
  const StripImage* picture_;
  std::string label_;
  const Font* font_;
  Colour labelColour_;
  int clickSound_ = kNoSound;
  int hoverSound_ = kNoSound;
};

// A box that a click checks and unchecks, or, linked into a ring with setNext, one radio
// button of a group in which exactly the clicked one is checked. A click sends
// notification 8 to the parent.
class CheckBox final : public HotSpot {
 public:
  CheckBox(int id, const StripImage* picture, int x, int y, Screen* parent,
           std::string_view label = {}, const Colour& labelColour = Colour{},
           const Font* font = nullptr);

  // Links the box to the next one of its radio ring; the last box links back to the first.
  void setNext(CheckBox* next) { face_.next_ = next; }
  CheckBox* next() const { return face_.next_; }
  void setChecked(bool checked) { face_.checked_ = checked; }
  bool isChecked() const { return face_.checked_; }
  void setSounds(int clickSound, int hoverSound);

  int state() const { return face_.state(); }
  CheckFace& face() { return face_; }
  const CheckFace& face() const { return face_; }

  void moveTo(int x, int y) override { face_.moveTo(x, y); }
  Rect getRect() const override { return toDisplay(face_.rect()); }
  int width() const override { return face_.width(); }
  int height() const override { return face_.height(); }
  void setActive(bool active) override;
  void draw() override { face_.draw(); }

 private:
  friend class CheckFace;

  CheckFace face_;
};

}  // namespace greenmoot
