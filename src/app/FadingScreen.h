#pragma once

#include <span>

#include "media/Rect.h"
#include "state/ScreenId.h"
#include "ui/Screen.h"

namespace greenmoot {

class GameState;
class ImageBank;
class SoundManager;
class TextService;

// A full-screen picture with lines of black text that fades in from black, waits for the
// player, and fades out to black before the game moves on: the story pages and the ending.
class FadingScreen : public Screen {
 public:
  static constexpr int kFadeTicks = 50;  // each way
  static constexpr float kFadeStep = 0.02f;
  static constexpr Rect kOverlay{0, 0, 800, 600};
  static constexpr int kButtonSound = 13;  // "rollover_2.ogg"

  // One line of text: a string id, centred on x with its top at y.
  struct TextLine {
    int stringId;
    int centreX;
    int top;
  };

  ~FadingScreen() override;

  bool fadeStarted() const { return started_; }
  bool fadeInDone() const { return fadeInDone_; }
  bool exitRequested() const { return exitRequested_; }
  int fadeInTicks() const { return fadeInTicks_; }
  int fadeOutTicks() const { return fadeOutTicks_; }
  float overlayAlpha() const { return overlayAlpha_; }  // 1 = black

 protected:
  FadingScreen(int background, ScreenId next, std::span<const TextLine> lines);

  // The fade-out starts once the fade-in is complete (at once if it already is).
  void requestExit() { exitRequested_ = true; }
  // The next update starts the fade-in afresh.
  void clearStarted() { started_ = false; }

  void onUpdate() override;
  void onDraw() override;

  // Hooks: the first tick of a fade-in, the tick it completes, and the end of every update.
  virtual void onFadeStart() {}
  virtual void onFadedIn() {}
  virtual void afterUpdate() {}

  GameState& state_;
  ImageBank& images_;
  SoundManager& sound_;
  TextService& texts_;

 private:
  void resetFade();

  int background_;  // image bank picture
  ScreenId next_;
  bool started_ = false;
  bool fadeInDone_ = false;
  bool exitRequested_ = false;
  int fadeInTicks_ = 0;
  int fadeOutTicks_ = 0;
  float overlayAlpha_ = 1.0f;
};

}  // namespace greenmoot
