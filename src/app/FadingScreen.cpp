/*
 * Runs a fade-in, wait and fade-out cycle for a full-screen picture with text labels. The picture
 * is drawn under a black rectangle whose alpha falls from 1 to 0 and then rises again. onUpdate
 * advances one tick per frame, and subclasses call requestExit to begin the fade-out. When the
 * fade-out ends, the fade state is reset, the screen deactivates, and the game switches to the
 * next screen.
 */
#include "app/FadingScreen.h"

#include <memory>

#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/SoundManager.h"
#include "state/GameState.h"
#include "ui/TextBox.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr Colour kTextColour{0, 0, 0, 255};
constexpr Colour kClear{0, 0, 0, 0};

}  // namespace

FadingScreen::FadingScreen(int background, ScreenId next, std::span<const TextLine> lines)
    : state_(GameState::instance()),
      images_(ImageBank::instance()),
      sound_(SoundManager::instance()),
      texts_(TextService::instance()),
      background_(background),
      next_(next) {
  // The background is requested from the bank here and released by id in the destructor.
  images_.image(background_);
  for (const TextLine& line : lines) {
    auto label = std::make_unique<TextBox>(this, line.centreX, line.top, texts_.text(line.stringId),
                                           TextAlignment::kCentred, texts_.font());
    label->setColours(kTextColour, kClear);
    addChild(std::move(label));
  }
}

FadingScreen::~FadingScreen() {
  // At shutdown the bank may already be gone, and the release is skipped then.
  if (ImageBank::exists()) {
    images_.release(background_, false);
  }
}

void FadingScreen::resetFade() {
  started_ = false;
  fadeInDone_ = false;
  exitRequested_ = false;
  fadeInTicks_ = 0;
  fadeOutTicks_ = 0;
  overlayAlpha_ = 1.0f;
}

void FadingScreen::onUpdate() {
  if (!started_) {
    started_ = true;
    overlayAlpha_ = 1.0f;
    onFadeStart();
  }
  if (!fadeInDone_) {
    ++fadeInTicks_;
    // Example: after 25 ticks alpha is 1 − 0.02·25 = 0.5. At tick 50 the fade-in completes, and
    // alpha is pinned to exactly 0 against float rounding.
    overlayAlpha_ = 1.0f - kFadeStep * static_cast<float>(fadeInTicks_);
    if (fadeInTicks_ >= kFadeTicks || overlayAlpha_ <= 0.0f) {
      fadeInDone_ = true;
      overlayAlpha_ = 0.0f;
      onFadedIn();
    }
  }
  if (fadeInDone_ && exitRequested_) {
    // Alpha is set from the count before it is incremented. So the first fade-out tick draws 0,
    // and tick 49 draws 0.98 just before the switch.
    overlayAlpha_ = kFadeStep * static_cast<float>(fadeOutTicks_);
    ++fadeOutTicks_;
    if (fadeOutTicks_ >= kFadeTicks) {
      // Resetting before the switch lets the same screen fade in afresh whenever it is shown
      // again.
      resetFade();
      setActive(false);
      state_.setScreen(next_);
    }
  }
  afterUpdate();
}

void FadingScreen::onDraw() {
  images_.draw(background_);
  display().fillRect(kOverlay, 0.0f, 0.0f, 0.0f, overlayAlpha_);
}

}  // namespace greenmoot
