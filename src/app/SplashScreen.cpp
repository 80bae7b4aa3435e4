/*
 * Shows the splash pictures one at a time, each for four game-clock seconds, then switches the
 * game to the loading screen. The constructor keeps only the named pictures whose image exists, so
 * index_ counts over those alone. The first update plays the opening effect and starts the timer.
 * A mouse press or typed character jumps ahead through skip, and onDraw draws pictures_[index_]
 * while it is in range.
 */
#include "app/SplashScreen.h"

#include <string>

#include "media/Graphics.h"
#include "media/SoundManager.h"
#include "state/GameState.h"
#include "state/ScreenId.h"
#include "ui/Events.h"

namespace greenmoot {

SplashScreen::SplashScreen() : state_(GameState::instance()), sound_(SoundManager::instance()) {
  for (std::string_view name : kPictureNames) {
    if (imageExists(std::string(name))) {
      pictures_.emplace_back(std::string(name));
    }
  }
}

void SplashScreen::onUpdate() {
  if (!started_) {
    sound_.setEffectsVolume(kOpeningEffectsVolume);
    sound_.play(kOpeningEffect);
    nextChange_ = state_.clockSeconds() + kSecondsPerPicture;
    started_ = true;
  }
  if (state_.clockSeconds() < nextChange_) {
    return;
  }
  ++index_;
  // When no picture was found, nothing is ever drawn, and the first timeout moves index_ to 1 and
  // leaves.
  if (index_ < pictureCount()) {
    nextChange_ = state_.clockSeconds() + kSecondsPerPicture;
  } else {
    leave();
  }
}

// Each skip shows the next picture that exists; past the last one the splash ends.
void SplashScreen::skip() {
  const int count = pictureCount();
  // For at most four pictures this means index_ + 1 < count: with three, a skip at index 1 goes to
  // 2, and one at index 2 leaves.
  if ((index_ == 0 && count >= 2) || (index_ == 1 && count > 2) || (index_ == 2 && count >= 4)) {
    ++index_;
    nextChange_ = state_.clockSeconds() + kSecondsPerPicture;
  } else {
    leave();
  }
}

void SplashScreen::leave() {
  setActive(false);
  state_.setScreen(SCREEN_LOADING);
}

bool SplashScreen::onMouse(int type, int /*x*/, int /*y*/) {
  if (type != MOUSE_PRESS) {
    return false;
  }
  skip();
  return true;
}

bool SplashScreen::onKey(int type, int /*code*/, int /*character*/) {
  if (type != KEY_CHAR) {
    return false;
  }
  skip();
  return true;
}

void SplashScreen::onDraw() {
  if (index_ < pictureCount()) {
    display().drawImage(pictures_[static_cast<std::size_t>(index_)], 0, 0);
  }
}

}  // namespace greenmoot
