#pragma once

#include <memory>

#include "platform/PlatformEvent.h"
#include "ui/Dialog.h"

namespace greenmoot {

class Button;
class GridImage;
class Image;
class TextBox;

// Which glowing arrow a message points with, and where its tip is.
enum class ArrowKind {
  kNone = 0,
  kUp = 1,     // "arrowglow.png": tip at the anchor, bobbing down and up below it
  kDown = 2,   // "arrowglowdown.png": tip at the anchor, bobbing above it
  kLeft = 3,   // "arrowleftglow.png": tip at the anchor, bobbing right of it
  kRight = 4,  // "arrowrightglow.png": tip at the anchor, bobbing left of it
};

// The green pop-up of the one-shot notices and tutorial steps: a text, "OK", and for a
// tutorial step a bobbing glowing arrow at a place on the screen beneath.
class MessageWindow final : public Dialog {
 public:
  static constexpr int kOkId = 2;
  static constexpr int kOpen = 1;  // result until "OK" is pressed
  static constexpr int kDone = 0;
  static constexpr double kStartAngle = -360.0;
  static constexpr double kVsyncStep = 8.0;  // degrees per drawn frame
  static constexpr double kStep = 5.0;

  // `arrowKind` 0..4 (anything else shows no arrow); (anchorX, anchorY) in display pixels.
  MessageWindow(int textId, int arrowKind, int anchorX, int anchorY);
  ~MessageWindow() override;

  bool onNotify(int code, int argument) override;
  int result() const override { return result_; }
  ModalDescription describe() const override { return {"message", textId_}; }

  // Where the arrow's picture goes at this bob angle (degrees), for a picture of w x h: its
  // place before bobbing, moved along its axis by truncate(cos(sin(angle)) x amplitude),
  // the amplitude a quarter of the picture along that axis.
  static PixelPoint arrowPlace(ArrowKind kind, int anchorX, int anchorY, int width, int height,
                               double angle);
  bool hasArrow() const { return arrow_ != nullptr; }
  // Where the arrow will be drawn next (the anchor when there is no arrow).
  PixelPoint arrowPosition() const;
  ArrowKind arrowKind() const { return kind_; }
  double angle() const { return angle_; }
  double angleStep() const { return step_; }

  int textWidth() const;
  int textHeight() const;
  const TextBox& text() const { return *text_; }
  const Button& okButton() const { return *ok_; }

 protected:
  void drawContent() override;

 private:
  std::unique_ptr<GridImage> tiles_;  // the frame draws from it
  std::unique_ptr<Image> arrow_;      // null without an arrow
  int textId_;
  ArrowKind kind_ = ArrowKind::kNone;
  int anchorX_;
  int anchorY_;
  double angle_ = kStartAngle;
  double step_ = kStep;
  TextBox* text_ = nullptr;
  Button* ok_ = nullptr;
  int result_ = kOpen;
};

}  // namespace greenmoot
