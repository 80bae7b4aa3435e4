/*
 * Tests the two story pages and the ending, which all share FadingScreen, by ticking the screen
 * held in screen_ and reading back pixels, fade counters, sound and GameState. Before each test
 * the fixture writes plain grey 800 x 600 backgrounds and a button picture, and sets the game
 * speed to 10. Its TearDown destroys the screen before it releases PlantManager and the base
 * fixture. A parameterised suite runs the shared fade rules over all three screens, with each case
 * giving the next screen and whether a plain press leaves. Further tests cover text placement, the
 * answer buttons, the tutorial set-up an answer triggers, and the first frame's black fill.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/EndingScreen.h"
#include "app/StartScreensTestSupport.h"
#include "app/StoryPageScreen.h"
#include "app/StoryQuestionScreen.h"
#include "plants/PlantManager.h"
#include "state/ScreenId.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/TextBox.h"

namespace greenmoot {
namespace {

using test::kBlack;

// Same grey as kBackground, since 0xC8 is 200 in each channel. A fully faded-in probe pixel
// therefore compares equal to kBackground.
constexpr std::uint32_t kBackgroundRgb = 0xC8C8C8;
constexpr Colour kBackground{200, 200, 200, 255};
// A point of the background that no text or button covers.
constexpr int kProbeX = 400;
constexpr int kProbeY = 100;

// The story pages and the ending over pictures of the test's own: each background a plain
// light grey, the answer buttons 129 x 33.
class StoryScreensTest : public test::StartScreenTest {
 protected:
  // All three background files get the same grey, so one probe point and one expected colour serve
  // every screen.
  void SetUp() override {
    StartScreenTest::SetUp();
    for (const char* name : {"story1_bg.jpg", "story2_bg.jpg", "gamewin_bg.jpg"}) {
      writeSolid(name, 800, 600, kBackgroundRgb);
    }
    writeSolid("wideGMButton02.png", 390, 34, 0x804020);
    // The answer tests expect gameSpeed to be 2 after Yes and 10 after No, so it starts from a
    // known value.
    GameState::instance().player.gameSpeed = 10;
  }
  void TearDown() override {
    // The screen is dropped first, then PlantManager, then whatever the base fixture tears down.
    screen_.reset();
    PlantManager::release();
    StartScreenTest::TearDown();
  }

  // This is valid for every screen that showCase and the single tests show, since each is a
  // FadingScreen.
  FadingScreen& fading() { return static_cast<FadingScreen&>(*screen_); }

  // Ticks until the screen has left (at most `limit`); how many it took.
  int ticksToLeave(int id, int limit = 500) {
    int ticks = 0;
    while (currentScreen() == id && ticks < limit) {
      tick();
      ++ticks;
    }
    return ticks;
  }

  // The result is whether the router handled the press. click sends a press and then a release at
  // the same point.
  static bool press(int x, int y) { return InputRouter::instance().mouse(MOUSE_PRESS, x, y); }
  static void click(int x, int y) {
    InputRouter::instance().mouse(MOUSE_PRESS, x, y);
    InputRouter::instance().mouse(MOUSE_RELEASE, x, y);
  }

  // This counts the voices in audio_ that played this effect's file, so the count adds up over the
  // whole test.
  int effectPlays(int id) const {
    const std::string file(SoundManager::effectFile(id));
    return static_cast<int>(std::count_if(audio_.voices.begin(), audio_.voices.end(),
                                          [&](const auto& voice) { return voice.file == file; }));
  }
};

// clickLeaves is whether a bare press on the page asks to leave. It is false for the question
// page, which leaves only through its answers.
struct FadingCase {
  const char* name;
  int id;
  int next;
  bool clickLeaves;
};

class FadingScreenTest : public StoryScreensTest, public ::testing::WithParamInterface<FadingCase> {
 protected:
  // Any id other than the two intro pages shows the EndingScreen under SCREEN_ENDING.
  FadingScreen& showCase() {
    switch (GetParam().id) {
      case SCREEN_INTRO_1: return show<StoryPageScreen>(SCREEN_INTRO_1);
      case SCREEN_INTRO_2: return show<StoryQuestionScreen>(SCREEN_INTRO_2);
      default: return show<EndingScreen>(SCREEN_ENDING);
    }
  }
};

// The overlay falls by 0.02 a tick, so after tick 10 it is 0.8, and it is exactly 0 at kFadeTicks.
// After that the screen waits without input for another 200 ticks.
TEST_P(FadingScreenTest, FadesInFromBlackOverFiftyTicksAndWaits) {
  FadingScreen& page = showCase();
  EXPECT_FLOAT_EQ(page.overlayAlpha(), 1.0f);  // black until the first update
  int lastGrey = -1;
  for (int i = 1; i <= FadingScreen::kFadeTicks; ++i) {
    tick();
    // The last tick is checked after the loop for an exact 0 and fadeInDone, not against the
    // formula.
    if (i < FadingScreen::kFadeTicks) {
      ASSERT_FALSE(page.fadeInDone()) << "tick " << i;
      ASSERT_NEAR(page.overlayAlpha(), 1.0f - 0.02f * static_cast<float>(i), 1e-5f) << i;
    }
    const int grey = pixel(kProbeX, kProbeY).red;
    // lastGrey starts at -1, so the first tick only needs a channel of 0 or more. After that the
    // grey must rise strictly on every tick.
    ASSERT_GT(grey, lastGrey) << "tick " << i;
    lastGrey = grey;
  }
  EXPECT_TRUE(page.fadeInDone());
  EXPECT_EQ(page.overlayAlpha(), 0.0f);
  EXPECT_EQ(pixel(kProbeX, kProbeY), kBackground);
  for (int i = 0; i < 200; ++i) {
    tick();
  }
  EXPECT_EQ(currentScreen(), GetParam().id);
  EXPECT_EQ(pixel(kProbeX, kProbeY), kBackground);
}

// A click during the fade-in is kept: the fade-out follows as soon as the page is fully in.
TEST_P(FadingScreenTest, AClickDuringTheFadeInLeavesAsSoonAsItIsComplete) {
  FadingScreen& page = showCase();
  for (int i = 0; i < 10; ++i) {
    tick();
  }
  // A move and a release are never handled. Only the press counts, and its result matches
  // clickLeaves.
  EXPECT_FALSE(InputRouter::instance().mouse(MOUSE_MOVE, 300, 300));
  EXPECT_FALSE(InputRouter::instance().mouse(MOUSE_RELEASE, 300, 300));
  EXPECT_EQ(press(300, 300), GetParam().clickLeaves);
  EXPECT_EQ(page.exitRequested(), GetParam().clickLeaves);
  if (!GetParam().clickLeaves) {
    // The question page ignores the press, so the count runs out at its limit.
    EXPECT_EQ(ticksToLeave(GetParam().id), 500);
    return;
  }
  // Starting at 11 makes 49 ticks in all, one short of completing the fade-in.
  for (int i = 11; i < FadingScreen::kFadeTicks; ++i) {
    tick();
  }
  ASSERT_FALSE(page.fadeInDone());
  // The tick that completes the fade-in starts the fade-out from a clear page.
  tick();
  EXPECT_TRUE(page.fadeInDone());
  EXPECT_EQ(page.fadeOutTicks(), 1);
  EXPECT_EQ(pixel(kProbeX, kProbeY), kBackground);
  int lastGrey = 256;
  // 256 is above any 8-bit channel, so the first fade-out tick only has to be below it.
  for (int i = 2; i < FadingScreen::kFadeTicks; ++i) {
    tick();
    // Fade-out tick i has an alpha of 0.02 * (i - 1), so tick 11 is at 0.2, because the fade-out
    // counter is one behind the loop index.
    ASSERT_NEAR(page.overlayAlpha(), 0.02f * static_cast<float>(i - 1), 1e-5f) << i;
    const int grey = pixel(kProbeX, kProbeY).red;
    ASSERT_LT(grey, lastGrey) << "fade-out tick " << i;
    lastGrey = grey;
  }
  // After the completing tick and 48 more, the screen is still shown. The next tick hands over to
  // the case's next screen.
  ASSERT_EQ(currentScreen(), GetParam().id);
  tick();
  EXPECT_EQ(currentScreen(), GetParam().next);
  EXPECT_FALSE(page.isActive());
  EXPECT_EQ(pixel(kProbeX, kProbeY), kBlack);
  // Everything is back as it was for the next visit.
  EXPECT_FALSE(page.fadeStarted());
  EXPECT_FALSE(page.fadeInDone());
  EXPECT_FALSE(page.exitRequested());
  EXPECT_EQ(page.fadeInTicks(), 0);
  EXPECT_EQ(page.fadeOutTicks(), 0);
  EXPECT_FLOAT_EQ(page.overlayAlpha(), 1.0f);
}

// After 80 ticks the fade-in is over, so a press that leaves takes exactly the 50 fade-out ticks.
TEST_P(FadingScreenTest, AClickAfterTheFadeInFadesOutOverFiftyTicks) {
  showCase();
  for (int i = 0; i < 80; ++i) {
    tick();
  }
  press(300, 300);
  EXPECT_EQ(ticksToLeave(GetParam().id), GetParam().clickLeaves ? 50 : 500);
}

// The story keeps the menu music, even over a game track; the ending leaves the music be.
TEST_P(FadingScreenTest, TheStoryForcesTheMenuMusicOnEveryUpdate) {
  SoundManager& sound = SoundManager::instance();
  // Both flags false makes track 1 current, as asserted, giving the story a track other than the
  // menu's to replace.
  sound.updateMusic(false, false);
  ASSERT_EQ(sound.currentTrack(), 1);
  showCase();
  tick();
  const bool story = GetParam().id != SCREEN_ENDING;
  EXPECT_EQ(sound.currentTrack(), story ? SoundManager::kMenuTrack : 1);
  // The second tick shows that the story restarts menu.ogg on each update, while the ending starts
  // nothing.
  audio_.endMusic();  // whatever plays has come to its end
  tick();
  EXPECT_EQ(audio_.playingFile(), story ? "menu.ogg" : "");
}

// The name field becomes each instance's test name suffix.
INSTANTIATE_TEST_SUITE_P(
    Screens, FadingScreenTest,
    ::testing::Values(FadingCase{"StoryPage", SCREEN_INTRO_1, SCREEN_INTRO_2, true},
                      FadingCase{"StoryQuestion", SCREEN_INTRO_2, SCREEN_GREENHOUSE, false},
                      FadingCase{"Ending", SCREEN_ENDING, SCREEN_GREENHOUSE, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoryScreensTest, TextLinesAreBlackAndCentredWhereTheirPageSaysInTheTextFont) {
  // The white font is in use, yet the glyphs must still come out black.
  useWhiteFont();
  struct Expected {
    int id;
    std::vector<std::pair<int, int>> places;  // centre x, top of each non-empty line
  };
  const Expected pages[] = {
      {SCREEN_INTRO_1, {{350, 490}, {350, 530}, {350, 570}}},
      {SCREEN_INTRO_2, {{350, 490}, {350, 530}}},
      {SCREEN_ENDING, {{387, 412}, {390, 450}, {390, 490}, {390, 530}, {390, 570}}},
  };
  for (const Expected& expected : pages) {
    SCOPED_TRACE(expected.id);
    if (expected.id == SCREEN_INTRO_1) {
      show<StoryPageScreen>(expected.id);
    } else if (expected.id == SCREEN_INTRO_2) {
      show<StoryQuestionScreen>(expected.id);
    } else {
      show<EndingScreen>(expected.id);
    }
    std::vector<std::pair<int, int>> places;
    // Every child must be a TextBox. Lines with empty text are skipped, so places lists only the
    // non-empty lines.
    for (Control* child : screen_->children()) {
      auto* label = dynamic_cast<TextBox*>(child);
      ASSERT_NE(label, nullptr);
      if (!label->text().empty()) {
        const Rect area = label->area();
        places.emplace_back(area.left + area.width() / 2, area.top);
      }
    }
    std::reverse(places.begin(), places.end());  // children are newest first
    EXPECT_EQ(places, expected.places);
    // Sixty ticks finish the fade-in before the pixel read. The +5 lands inside the first line's
    // glyph boxes.
    for (int i = 0; i < 60; ++i) {
      tick();
    }
    // Black glyph boxes on the grey background at the first line's centre.
    EXPECT_EQ(pixel(expected.places[0].first, expected.places[0].second + 5), kBlack);
  }
}

TEST_F(StoryScreensTest, TheFirstPageFadesInAgainOnEveryVisit) {
  auto& page = show<StoryPageScreen>(SCREEN_INTRO_1);
  for (int i = 0; i < 60; ++i) {
    tick();
  }
  ASSERT_TRUE(page.fadeInDone());
  // Left some other way and entered again: started is cleared on activation...
  page.setActive(false);
  page.setActive(true);
  EXPECT_FALSE(page.fadeStarted());
  // ...and by the controller's role call.
  tick();
  EXPECT_TRUE(page.fadeStarted());
  // clearFadeStarted is reached through FadingPage, the type that declares it.
  static_cast<FadingPage&>(page).clearFadeStarted();
  EXPECT_FALSE(page.fadeStarted());
  tick();
  EXPECT_TRUE(page.fadeStarted());
}

// Effect 13 plays on the tick that completes the fade-in, tick 50, and not again in the 60 ticks
// after.
TEST_F(StoryScreensTest, TheEndingChimesWhenItIsFullyIn) {
  show<EndingScreen>(SCREEN_ENDING);
  for (int i = 1; i < FadingScreen::kFadeTicks; ++i) {
    tick();
  }
  EXPECT_EQ(effectPlays(13), 0);
  tick();
  EXPECT_EQ(effectPlays(13), 1);
  for (int i = 0; i < 60; ++i) {
    tick();
  }
  EXPECT_EQ(effectPlays(13), 1);
}

// The answer buttons of the second page.
constexpr int kYesX = 228 + 60;
// Each point is the button's left + 60 and top + 15, well inside the rects checked below.
constexpr int kNoX = 428 + 60;
constexpr int kButtonY = 560 + 15;

// During ticks 1 to 49 there are no answer buttons, so a click at Yes leaves gameStartTime at 0.
// Tick 50 adds them.
TEST_F(StoryScreensTest, TheAnswerButtonsAppearOnlyOnceTheFadeInIsComplete) {
  useWhiteFont();
  auto& page = show<StoryQuestionScreen>(SCREEN_INTRO_2);
  for (int i = 1; i < FadingScreen::kFadeTicks; ++i) {
    tick();
    ASSERT_FALSE(page.showsAnswers()) << "tick " << i;
  }
  click(kYesX, kButtonY);  // nothing there yet
  EXPECT_EQ(GameState::instance().player.gameStartTime, 0);
  tick();
  ASSERT_TRUE(page.showsAnswers());
  const auto* yes = dynamic_cast<const Button*>(page.findChild(StoryQuestionScreen::kYesId));
  const auto* no = dynamic_cast<const Button*>(page.findChild(StoryQuestionScreen::kNoId));
  ASSERT_NE(yes, nullptr);
  ASSERT_NE(no, nullptr);
  EXPECT_EQ(yes->getRect(), (Rect{228, 560, 357, 594}));
  EXPECT_EQ(no->getRect(), (Rect{428, 560, 557, 594}));
  EXPECT_EQ(yes->caption(), "Yes");
  EXPECT_EQ(no->caption(), "No");
  // White captions in the middle of the brown plates.
  EXPECT_EQ(pixel(kYesX, kButtonY), test::kWhite);
}

// x is where the answer is clicked, and pending lists the flags expected in ascending order.
// keepsOtherFlags says whether the preset flag 10 survives, speed is the expected gameSpeed, and
// chimes is how often effect 13 plays after the click.
struct AnswerCase {
  const char* name;
  int x;
  std::vector<int> pending;  // tutorial flags set afterwards, beyond those kept
  bool keepsOtherFlags;
  int speed;
  int chimes;
};

class StoryAnswerTest : public StoryScreensTest,
                        public ::testing::WithParamInterface<AnswerCase> {};

// After the answer, the buttons are gone, leaving 6 text children, and exit is requested. The
// start time, speed, tutorial flags, the first four planted pots and lastPlantUpdate are all set.
// A second click changes nothing, and the page leaves for the greenhouse 50 ticks later.
TEST_P(StoryAnswerTest, TheAnswerSetsUpTheTutorialPlantsAndStartsTheGame) {
  const AnswerCase& answer = GetParam();
  PlayerBlock& player = GameState::instance().player;
  player.tutorialPending.fill(0);
  player.tutorialPending[10] = 1;   // left over from before: only help clears it
  player.tutorialPending[170] = 0;  // part of the whole tutorial
  player.noTutorialFlag = 1;
  auto& page = show<StoryQuestionScreen>(SCREEN_INTRO_2);
  for (int i = 0; i < 70; ++i) {
    tick();
  }
  // The jump makes "now" a nonzero clock second, unlike the 0 an unstarted game has.
  clock_->jump(3600);
  const std::int32_t now = GameState::instance().clockSeconds();
  click(answer.x, kButtonY);

  EXPECT_FALSE(page.showsAnswers());
  EXPECT_EQ(page.children().size(), 6u);  // the text lines
  EXPECT_TRUE(page.exitRequested());
  EXPECT_EQ(player.gameStartTime, now);
  EXPECT_EQ(player.gameSpeed, answer.speed);
  EXPECT_EQ(effectPlays(13), answer.chimes);
  std::vector<int> pending;
  for (int id = 0; id < kTutorialMessages; ++id) {
    if (player.tutorialPending[static_cast<std::size_t>(id)] != 0) {
      pending.push_back(id);
    }
  }
  std::vector<int> expected = answer.pending;
  // Yes clears flag 10 along with every other flag. No keeps it, and it goes first because 10 is
  // below every other expected id, matching the ascending scan above.
  if (answer.keepsOtherFlags) {
    expected.insert(expected.begin(), 10);
  }
  EXPECT_EQ(pending, expected);
  EXPECT_EQ(player.noTutorialFlag, 1);
  for (int pot = 0; pot < kPotCount; ++pot) {
    EXPECT_EQ(player.pots[static_cast<std::size_t>(pot)].planted, pot < 4 ? 1 : 0) << pot;
  }
  EXPECT_EQ(player.lastPlantUpdate, now);

  // A second click finds no button.
  click(answer.x, kButtonY);
  EXPECT_EQ(effectPlays(13), answer.chimes);
  EXPECT_EQ(ticksToLeave(SCREEN_INTRO_2), 50);
  EXPECT_EQ(currentScreen(), SCREEN_GREENHOUSE);
  EXPECT_FALSE(page.isActive());
}

// Both ends are included, so range(199, 205) gives seven ids. first > last gives an empty vector.
std::vector<int> range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) {
    ids.push_back(id);
  }
  return ids;
}

// This is 195 followed by 199 to 205: eight ids, already in ascending order.
std::vector<int> withoutHelp() {
  std::vector<int> ids{195};
  const std::vector<int> rewards = range(199, 205);
  ids.insert(ids.end(), rewards.begin(), rewards.end());
  return ids;
}

// Yes expects flags 162 to 208, which is 47 ids.
INSTANTIATE_TEST_SUITE_P(Answers, StoryAnswerTest,
                         ::testing::Values(AnswerCase{"Yes", kYesX, range(162, 208), false, 2, 2},
                                           AnswerCase{"No", kNoX, withoutHelp(), true, 10, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

// The clock's reference moves to "now" when the system clock goes back; a game begun in
// that very second must still count as started.
TEST_F(StoryScreensTest, AGameBegunAtClockSecondZeroStillCountsAsStarted) {
  show<StoryQuestionScreen>(SCREEN_INTRO_2);
  for (int i = 0; i < 60; ++i) {
    tick();
  }
  // Going back 100 seconds makes the clock read 0. The start time is stored as 1, so it still
  // differs from the 0 that the button test reads as "not started".
  clock_->jump(-100);
  ASSERT_EQ(GameState::instance().clockSeconds(), 0);
  click(kNoX, kButtonY);
  EXPECT_EQ(GameState::instance().player.gameStartTime, 1);
}

// Both updates follow the same white fill, but only the first leaves the probe black.
TEST_F(StoryScreensTest, TheSecondPageStartsFromABlackFrame) {
  show<StoryQuestionScreen>(SCREEN_INTRO_2);
  Graphics::instance()->fillRect(Rect{0, 0, 800, 600}, 1.0f, 1.0f, 1.0f, 1.0f);
  screen_->update();
  EXPECT_EQ(pixel(kProbeX, kProbeY), kBlack);
  Graphics::instance()->fillRect(Rect{0, 0, 800, 600}, 1.0f, 1.0f, 1.0f, 1.0f);
  screen_->update();
  EXPECT_EQ(pixel(kProbeX, kProbeY), test::kWhite);  // the first tick only
}

}  // namespace
}  // namespace greenmoot
