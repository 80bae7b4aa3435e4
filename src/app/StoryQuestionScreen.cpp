#include "app/StoryQuestionScreen.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/SoundManager.h"
#include "plants/StarterPlants.h"
#include "records/GameSpeed.h"
#include "state/GameState.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

// Texts 151..156 (the last four are empty).
constexpr std::array<FadingScreen::TextLine, 6> kLines{{
    {151, 350, 490},
    {152, 350, 530},
    {153, 350, 570},
    {154, 350, 610},
    {155, 350, 650},
    {156, 350, 690},
}};

constexpr Colour kCaptionColour{255, 255, 255, 255};
constexpr int kYesCaption = 15;
constexpr int kNoCaption = 16;

}  // namespace

StoryQuestionScreen::StoryQuestionScreen() : FadingScreen(kBackground, SCREEN_GREENHOUSE, kLines) {
  const StripImage* picture = images_.strip(kButtonPicture);
  yesStore_ = std::make_unique<Button>(kYesId, picture, 228, 560, this);
  yesStore_->setCaption(texts_.text(kYesCaption), kCaptionColour, kCaptionColour, kCaptionColour);
  noStore_ = std::make_unique<Button>(kNoId, picture, 428, 560, this);
  noStore_->setCaption(texts_.text(kNoCaption), kCaptionColour, kCaptionColour, kCaptionColour);
  yes_ = yesStore_.get();
  no_ = noStore_.get();
}

StoryQuestionScreen::~StoryQuestionScreen() {
  // The buttons draw from the bank's strip, so they go first.
  deleteChildren();
  yesStore_.reset();
  noStore_.reset();
  if (ImageBank::exists()) {
    images_.release(kButtonPicture, false);
  }
}

bool StoryQuestionScreen::showsAnswers() const { return findChild(kYesId) != nullptr; }

// Whatever the page before left in the back buffer, this page starts from black.
void StoryQuestionScreen::onFadeStart() { display().fillRect(kOverlay, 0.0f, 0.0f, 0.0f, 1.0f); }

void StoryQuestionScreen::onFadedIn() {
  if (yesStore_) {
    addChild(std::move(yesStore_));
  }
  if (noStore_) {
    addChild(std::move(noStore_));
  }
}

bool StoryQuestionScreen::onNotify(int code, int argument) {
  if (code != MSG_CLICKED || (argument != kYesId && argument != kNoId) || !showsAnswers()) {
    return false;
  }
  answer(argument == kYesId);
  return true;
}

void StoryQuestionScreen::answer(bool helpWanted) {
  auto& flags = state_.player.tutorialPending;
  if (helpWanted) {
    std::fill(flags.begin(), flags.end(), std::uint8_t{0});
    std::fill(flags.begin() + kFirstTutorialFlag, flags.begin() + kLastTutorialFlag + 1,
              std::uint8_t{1});
    state_.player.gameSpeed = kFastSpeed;
    sound_.play(kButtonSound);
  } else {
    flags[kWelcomeFlag] = 1;
    std::fill(flags.begin() + kFirstRewardFlag, flags.begin() + kLastRewardFlag + 1,
              std::uint8_t{1});
  }
  // Kept, not destroyed: one of them is the button whose click is being handled.
  yesStore_.reset(static_cast<Button*>(removeChild(yes_).release()));
  noStore_.reset(static_cast<Button*>(removeChild(no_).release()));
  plantStarterPlants(state_);
  // A start time of 0 would mean "not started", so a game begun at the clock's very first
  // second starts at second 1.
  state_.player.gameStartTime = std::max(state_.clockSeconds(), std::int32_t{1});
  requestExit();
  sound_.play(kButtonSound);
}

// The menu music goes on playing through the story.
void StoryQuestionScreen::afterUpdate() { sound_.updateMusic(true, true); }

}  // namespace greenmoot
