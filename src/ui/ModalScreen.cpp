/*
 * Keeps a process-wide stack of running modal screens, so nested dialogs can be found through
 * innermost() and counted through openCount(). run() pushes the screen, activates it and loops
 * update, draw and endFrame until it finishes or a quit is requested, then deactivates it and pops
 * it. Unless it passes through, draw() paints the parent, a black veil and then this screen.
 */
#include "ui/ModalScreen.h"

#include <vector>

#include "media/Graphics.h"
#include "ui/InputRouter.h"

namespace greenmoot {
namespace {

// A function-local static is built on first use, so any caller gets a ready stack. A modal started
// inside another's update() pushes on top and pops before the outer loop resumes.
std::vector<const ModalScreen*>& running() {
  static std::vector<const ModalScreen*> stack;
  return stack;
}

}  // namespace

const ModalScreen* ModalScreen::innermost() {
  return running().empty() ? nullptr : running().back();
}

int ModalScreen::openCount() { return static_cast<int>(running().size()); }

int ModalScreen::run(Screen* parent, bool passThrough) {
  parent_ = parent;
  passThrough_ = passThrough;
  // Push before activating, so innermost() already reports this screen while its activation
  // handlers run.
  running().push_back(this);
  setActive(true);
  if (!passThrough) {
    InputRouter::instance().setBarrier(this);
  }
  Graphics& graphics = display();
  // Each pass drives one frame. A quit request ends the loop even when the screen has not
  // finished, and result() is still returned.
  while (!isFinished() && !graphics.isQuitRequested()) {
    update();
    draw();
    graphics.endFrame();
  }
  setActive(false);
  running().pop_back();
  return result();
}

void ModalScreen::update() {
  if (parent_ != nullptr && passThrough_) {
    parent_->update();
  }
  Screen::update();
}

void ModalScreen::draw() {
  if (parent_ != nullptr) {
    parent_->draw();
  }
  if (!passThrough_) {
    Graphics& graphics = display();
    const Rect whole{0, 0, graphics.width(), graphics.height()};
    // With a parent, a quarter-opaque black dims it. With no parent, the black is fully opaque and
    // hides whatever was drawn before.
    graphics.fillRect(whole, 0.0f, 0.0f, 0.0f, parent_ != nullptr ? 0.25f : 1.0f);
  }
  Screen::draw();
}

void ModalScreen::centre(int width, int height) {
  const Graphics* graphics = Graphics::instance();
  // Without a Graphics instance this assumes 800x600. For example, a 300x200 box gives left
  // (800-300)/2 = 250 and top (600-200)/2 = 200, so the area is 250,200 to 550,400.
  const int displayWidth = graphics != nullptr ? graphics->width() : 800;
  const int displayHeight = graphics != nullptr ? graphics->height() : 600;
  const int left = (displayWidth - width) / 2;
  const int top = (displayHeight - height) / 2;
  setArea(left, top, left + width, top + height);
}

void ModalScreen::moveTo(int x, int y) {
  // Keeps the current width and height and only moves the corner.
  const Rect area = getArea();
  setArea(x, y, x + area.width(), y + area.height());
}

}  // namespace greenmoot
