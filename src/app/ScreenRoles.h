#pragma once

namespace greenmoot {

// Roles that particular screens play for the game controller.

// The loading screen: shows how far loading has come.
class ProgressMeter {
 public:
  virtual ~ProgressMeter() = default;
  virtual void setProgress(int percent) = 0;
};

// The first intro story page, which fades in again each time it is entered.
class FadingPage {
 public:
  virtual ~FadingPage() = default;
  virtual void clearFadeStarted() = 0;
};

}  // namespace greenmoot
