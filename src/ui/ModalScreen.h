#pragma once

#include "ui/Screen.h"

namespace greenmoot {

// A screen that runs its own frame loop over a parent screen until it is finished.
class ModalScreen : public Screen {
 public:
  // Runs until isFinished() or the program is quitting; returns result().
  int run(Screen* parent, bool passThrough);

  void update() override;
  void draw() override;

  // Centres a box of this size on the display.
  void centre(int width, int height);
  virtual void moveTo(int x, int y);

  virtual bool isFinished() const = 0;
  virtual int result() const = 0;

 protected:
  Screen* parent() const { return parent_; }
  bool passThrough() const { return passThrough_; }

 private:
  Screen* parent_ = nullptr;
  // The parent keeps updating and receiving input and is not darkened.
  bool passThrough_ = false;
};

}  // namespace greenmoot
