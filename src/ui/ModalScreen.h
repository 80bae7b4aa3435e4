#pragma once

#include "ui/Screen.h"

namespace greenmoot {

// What a running dialog is, for testers and the headless dump: a kind, the text it shows
// and, for a dialog about one thing (a good in the shop), that thing's number.
struct ModalDescription {
  const char* kind = "dialog";
  int textId = 0;    // 0 when it shows no text of the string table
  int subject = -1;  // -1 when it is about nothing in particular
};

// A screen that runs its own frame loop over a parent screen until it is finished.
class ModalScreen : public Screen {
 public:
  // Runs until isFinished() or the program is quitting; returns result().
  int run(Screen* parent, bool passThrough);
  // The innermost one running, or null; how many run inside each other.
  static const ModalScreen* innermost();
  static int openCount();
  virtual ModalDescription describe() const { return {}; }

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
