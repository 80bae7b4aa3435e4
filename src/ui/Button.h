#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "media/Colour.h"
#include "media/Rect.h"
#include "ui/ControlSound.h"
#include "ui/Element.h"
#include "ui/HotSpot.h"
#include "ui/PressTracker.h"

namespace greenmoot {

class Button;
class Font;
class Screen;
class StripImage;

// The part of a button that takes the mouse, tracks its three looks and draws it.
class ButtonFace final : public Element {
 public:
  // Looks, which are also the frames of the picture.
  static constexpr int kNormal = 0;
  static constexpr int kPointedAt = 1;
  static constexpr int kPressed = 2;

  ButtonFace(Button& owner, int id, const StripImage* picture,
             std::unique_ptr<StripImage> ownedPicture, int x, int y, Screen* parent);
  ~ButtonFace() override;
  ButtonFace(const ButtonFace&) = delete;
  ButtonFace& operator=(const ButtonFace&) = delete;

  bool onMouse(int type, int x, int y) override;
  void setActive(bool active);
  void draw();
  void moveTo(int x, int y);

  void setCaption(std::string_view text, const Colour& normal, const Colour& pointedAt,
                  const Colour& pressed, const Font* font);
  void setSounds(int clickSound, int hoverSound);

  // Relative to the parent's area.
  const Rect& rect() const { return rect_; }
  int state() const { return state_; }
  bool isPressed() const { return press_.pressed(); }
  bool isActive() const { return active_; }
  bool ownsPicture() const { return ownedPicture_ != nullptr; }
  const StripImage* picture() const { return picture_; }
  const std::string& caption() const { return caption_; }
  int clickSound() const { return clickSound_; }
  int hoverSound() const { return hoverSound_; }

 private:
  Button& owner_;
  int id_;
  int x_;
  int y_;
  Rect rect_;
  Screen* parent_;
  bool active_ = false;
  int state_ = kNormal;
  PressTracker press_;
  std::unique_ptr<StripImage> ownedPicture_;
  const StripImage* picture_;  // three frames: normal, pointed at, pressed
  std::string caption_;
  const Font* font_ = nullptr;
  std::array<Colour, 3> captionColours_{};  // by look
  int clickSound_ = kNoSound;
  int hoverSound_ = kNoSound;
};

// A picture button with an optional caption: a click (press and release inside) sends
// notification 8 to the parent, a release over it after a press elsewhere sends 9.
class Button final : public HotSpot {
 public:
  // Loads images/`pictureFileName` as a three-frame strip and owns it.
  Button(int id, const std::string& pictureFileName, int x, int y, Screen* parent);
  // Uses a strip that someone else (the image bank) keeps alive.
  Button(int id, const StripImage* picture, int x, int y, Screen* parent);

  // The caption is centred in the button in the colour of its look and moved by (2, 2)
  // while pressed; the font is the default font when null.
  void setCaption(std::string_view text, const Colour& normal = Colour{},
                  const Colour& pointedAt = Colour{}, const Colour& pressed = Colour{},
                  const Font* font = nullptr) {
    face_.setCaption(text, normal, pointedAt, pressed, font);
  }
  void setSounds(int clickSound, int hoverSound) { face_.setSounds(clickSound, hoverSound); }

  int state() const { return face_.state(); }
  const std::string& caption() const { return face_.caption(); }
  ButtonFace& face() { return face_; }
  const ButtonFace& face() const { return face_; }

  void moveTo(int x, int y) override { face_.moveTo(x, y); }
  Rect getRect() const override { return toDisplay(face_.rect()); }
  int width() const override { return face_.rect().width(); }
  int height() const override { return face_.rect().height(); }
  void setActive(bool active) override;
  void draw() override { face_.draw(); }

 private:
  friend class ButtonFace;

  ButtonFace face_;
};

}  // namespace greenmoot
