/*
 * A Dialog notes the current screen when it is built and ends itself once that screen changes.
 * setFrame builds the tiled frame, centres the dialog and, if animated, starts a fade-in from
 * zero. Each onUpdate moves alpha by one step, activating the children at full opacity or
 * finishing at zero after close(). onDraw draws the frame at the current alpha and the content
 * only at full opacity.
 */
#include "ui/Dialog.h"

#include "media/Graphics.h"
#include "media/Picture.h"
#include "ui/CurrentScreen.h"
#include "ui/TileFrame.h"

namespace greenmoot {

Dialog::Dialog(bool animated) : ownerScreen_(CurrentScreen::id()), animated_(animated) {}

void Dialog::setFrame(const GridImage& tiles, int width, int height) {
  frame_ = std::make_unique<TileFrame>(tiles, width, height);
  centre(frame_->width(), frame_->height());
  // frameArea_ is taken after centring; moveTo refreshes it the same way.
  frameArea_ = getArea();
  if (animated_) {
    fadingIn_ = true;
    alpha_ = 0.0f;
    fadingOut_ = false;
  }
}

void Dialog::close() {
  if (animated_) {
    fadingOut_ = true;
  } else {
    finished_ = true;
  }
}

void Dialog::moveTo(int x, int y) {
  ModalScreen::moveTo(x, y);
  frameArea_ = getArea();
}

void Dialog::onUpdate() {
  if (CurrentScreen::id() != ownerScreen_) {
    // The game moved to another screen underneath: this dialog is over.
    setChildrenActive(false);
    finished_ = true;
    return;
  }
  // A late frame doubles the step, so the fade keeps its pace; a fade-in from 0 takes about ten
  // updates at 0.1.
  const float step = display().isFrameLate() ? 0.2f : 0.1f;
  if (fadingIn_) {
    alpha_ += step;
    if (alpha_ >= 1.0f) {
      alpha_ = 1.0f;
      setChildrenActive(true);
      fadingIn_ = false;
    }
    return;
  }
  if (fadingOut_) {
    // alpha_ is exactly 1.0 only on the first fade-out step, so the children are deactivated once.
    if (alpha_ == 1.0f) {
      setChildrenActive(false);
    }
    alpha_ -= step;
    if (alpha_ <= 0.0f) {
      alpha_ = 0.0f;
      finished_ = true;
    }
  }
}

void Dialog::onActivate(bool active) {
  if (active && animated_) {
    // Controls wake only when the fade-in completes.
    setChildrenActive(false);
  }
}

void Dialog::onDraw() {
  if (CurrentScreen::id() != ownerScreen_ || !frame_) {
    return;
  }
  // A pass-through dialog draws its frame at 70%: alpha 1.0 gives 0.7.
  const float drawAlpha = passThrough() ? alpha_ * 0.7f : alpha_;
  frame_->draw(frameArea_.left, frameArea_.top, drawAlpha);
  if (alpha_ == 1.0f) {
    drawContent();
  }
}

}  // namespace greenmoot
