#pragma once

#include <memory>

#include "ui/FrameDrawer.h"
#include "ui/ModalScreen.h"

namespace greenmoot {

class GridImage;

// A pop-up box over the screen that opened it, optionally fading in and out. Its
// content and controls appear only once it is fully faded in.
class Dialog : public ModalScreen {
 public:
  explicit Dialog(bool animated);

  // Gives the dialog its tiled background, sized (rounded up to whole tiles) and centred.
  void setFrame(const GridImage& tiles, int width, int height);
  // Starts the fade-out of an animated dialog; finishes a plain one at once.
  void close();
  void moveTo(int x, int y) override;

  bool isFinished() const override { return finished_; }
  float alpha() const { return alpha_; }
  bool isFadingIn() const { return fadingIn_; }
  bool isFadingOut() const { return fadingOut_; }
  const Rect& frameArea() const { return frameArea_; }
  int ownerScreen() const { return ownerScreen_; }

 protected:
  void onDraw() override;
  void onUpdate() override;
  void onActivate(bool active) override;
  virtual void drawContent() = 0;

  FrameDrawer* frame() const { return frame_.get(); }

 private:
  Rect frameArea_;
  int ownerScreen_;  // the screen that was current when the dialog was built
  std::unique_ptr<FrameDrawer> frame_;
  bool animated_;
  bool fadingIn_ = false;
  bool fadingOut_ = false;
  float alpha_ = 1.0f;
  bool finished_ = false;
};

}  // namespace greenmoot
