#pragma once

#include <memory>

#include "app/FadingScreen.h"

namespace greenmoot {

class Button;

// The second page of the intro story, which asks whether the player wants help: the
// answer sets up the tutorial, plants the starter plants, starts the game's clock and
// fades out to the greenhouse.
class StoryQuestionScreen final : public FadingScreen {
 public:
  static constexpr int kBackground = 11;      // "story2_bg.jpg"
  static constexpr int kButtonPicture = 182;  // "wideGMButton02.png"
  static constexpr int kYesId = 1;
  static constexpr int kNoId = 2;
  // Tutorial notices: all of them with help, only the welcome, the collection prize and
  // the magic-plant messages without.
  static constexpr int kFirstTutorialFlag = 162;
  static constexpr int kLastTutorialFlag = 208;
  static constexpr int kWelcomeFlag = 195;
  static constexpr int kFirstRewardFlag = 199;
  static constexpr int kLastRewardFlag = 205;

  StoryQuestionScreen();
  ~StoryQuestionScreen() override;

  bool onNotify(int code, int argument) override;

  // The answer buttons are children only between the end of the fade-in and the answer.
  bool showsAnswers() const;

 protected:
  void onFadeStart() override;
  void onFadedIn() override;
  void afterUpdate() override;

 private:
  void answer(bool helpWanted);

  std::unique_ptr<Button> yesStore_;
  std::unique_ptr<Button> noStore_;
  Button* yes_;
  Button* no_;
};

}  // namespace greenmoot
