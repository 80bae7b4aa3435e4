/*
 * Tests the splash screen, which shows whichever of its pictures exist in turn and then hands over
 * to the loading screen. Each present picture is written in its own colour, so the pixel at the
 * centre of each frame names the picture shown. Frames are counted at 30 per second of the virtual
 * clock, and skips are sent as mouse and key events through the input router.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/SplashScreen.h"
#include "app/StartScreensTestSupport.h"
#include "state/ScreenId.h"
#include "ui/Events.h"

namespace greenmoot {
namespace {

using test::kBlack;

class SplashScreenTest : public test::StartScreenTest {
 protected:
  // The pictures present, each of its own colour.
  void writePictures(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      writeSolid(name, 800, 600, colourOf(name));
    }
  }
  // Each known name gets its own colour, and any other name shares one.
  static std::uint32_t colourOf(const std::string& name) {
    if (name == "SPLASH_BG.JPG") return 0xC00000;
    if (name == "SPLASH1_BG.JPG") return 0x00C000;
    if (name == "SPLASH2_BG.JPG") return 0x0000C0;
    return 0xC0C000;
  }
  static Colour shown(const std::string& name) {
    const std::uint32_t rgb = colourOf(name);
    return Colour{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb), 255};
  }

  // Ticks until the splash has left; the colour at the centre of every frame shown.
  std::vector<Colour> runToTheEnd() {
    std::vector<Colour> frames;
    // The limit of 1000 ticks stops a screen that never leaves; the tick on which it leaves is
    // recorded too, already black.
    for (int i = 0; i < 1000 && currentScreen() == SCREEN_SPLASH; ++i) {
      tick();
      frames.push_back(pixel(400, 300));
    }
    return frames;
  }
};

TEST_F(SplashScreenTest, ShowsThePicturesThatExistInTurnFourSecondsEach) {
  // SPLASH1_BG.JPG is left out, so the screen must pass over a missing picture and count three.
  writePictures({"SPLASH_BG.JPG", "SPLASH2_BG.JPG", "SPLASH3_BG.JPG"});
  auto& splash = show<SplashScreen>(SCREEN_SPLASH);
  ASSERT_EQ(splash.pictureCount(), 3);

  const std::vector<Colour> frames = runToTheEnd();
  ASSERT_EQ(frames.size(), 361u);  // 3 x 120 frames, then the tick that leaves
  for (std::size_t i = 0; i < 360; ++i) {
    const char* names[] = {"SPLASH_BG.JPG", "SPLASH2_BG.JPG", "SPLASH3_BG.JPG"};
    // Picture n fills frames 120 n to 120 n + 119.
    ASSERT_EQ(frames[i], shown(names[i / 120])) << "frame " << i;
  }
  EXPECT_EQ(frames.back(), kBlack);  // gone: an inactive screen draws nothing
  EXPECT_EQ(currentScreen(), SCREEN_LOADING);
  EXPECT_FALSE(splash.isActive());
}

TEST_F(SplashScreenTest, PlaysTheOpeningSoundOnceAtHalfVolume) {
  // The splash sets the effects volume itself, so the 0.9 set here is replaced by 0.5.
  SoundManager::instance().setEffectsVolume(0.9f);
  show<SplashScreen>(SCREEN_SPLASH);
  for (int i = 0; i < 10; ++i) {
    tick();
  }
  ASSERT_EQ(audio_.voices.size(), 1u);
  EXPECT_EQ(audio_.voices[0].file, "teachangelY.ogg");
  EXPECT_EQ(audio_.voices[0].volume, 127);  // 0.5 x 255
  EXPECT_FALSE(audio_.voices[0].loop);
  EXPECT_FLOAT_EQ(SoundManager::instance().effectsVolume(), 0.5f);
}

TEST_F(SplashScreenTest, WithoutPicturesItStillSoundsAndLeavesAfterFourSeconds) {
  show<SplashScreen>(SCREEN_SPLASH);
  const std::vector<Colour> frames = runToTheEnd();
  // With nothing to show, the screen still waits its 120 frames and leaves on the next tick.
  EXPECT_EQ(frames.size(), 121u);
  EXPECT_EQ(currentScreen(), SCREEN_LOADING);
  EXPECT_EQ(audio_.voices.size(), 1u);
}

// The game clock counts whole seconds, so a picture lasts between three and four.
TEST_F(SplashScreenTest, APictureStaysUntilTheFourthWholeSecondHasBegun) {
  writePictures({"SPLASH_BG.JPG", "SPLASH1_BG.JPG"});
  // The fixture starts the clock on a whole second, so 15 frames of 1/30 s put it at 0.5 s.
  for (int i = 0; i < 15; ++i) {
    clock_->waitForFrame();  // half a second into the game clock's first second
  }
  show<SplashScreen>(SCREEN_SPLASH);
  const std::vector<Colour> frames = runToTheEnd();
  // The first picture began in second 0 and ends when second 4 begins, 3.5 s or 105 frames later.
  // The second then runs from 4.0 s to 8.0 s, 120 frames, and one more tick leaves.
  EXPECT_EQ(frames.size(), 105u + 120u + 1u);
  EXPECT_EQ(frames[104], shown("SPLASH_BG.JPG"));
  EXPECT_EQ(frames[105], shown("SPLASH1_BG.JPG"));
}

// The pictures present and the number of skips that must take the screen to the loading screen:
// one per picture, or one when there is none.
struct SkipCase {
  std::vector<std::string> pictures;
  int skipsToLeave;
};
std::ostream& operator<<(std::ostream& out, const SkipCase& c) {
  out << c.pictures.size() << " pictures:";
  for (const std::string& name : c.pictures) {
    out << ' ' << name;
  }
  return out;
}

class SplashSkipTest : public SplashScreenTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SplashSkipTest, EachClickOrTypedCharacterShowsTheNextPictureOrLeaves) {
  writePictures(GetParam().pictures);
  auto& splash = show<SplashScreen>(SCREEN_SPLASH);
  ASSERT_EQ(splash.pictureCount(), static_cast<int>(GetParam().pictures.size()));
  tick();
  InputRouter& router = InputRouter::instance();
  for (int skip = 1; skip <= GetParam().skipsToLeave; ++skip) {
    ASSERT_EQ(currentScreen(), SCREEN_SPLASH) << "skip " << skip;
    // Neither pointer movement, releases nor plain key presses skip.
    EXPECT_FALSE(router.mouse(MOUSE_MOVE, 10, 10));
    EXPECT_FALSE(router.mouse(MOUSE_RELEASE, 10, 10));
    EXPECT_FALSE(router.key(KEY_DOWN, 1000, 0));
    // Odd skips are mouse presses and even skips typed characters, so both kinds are shown to
    // skip.
    const bool handled =
        skip % 2 == 1 ? router.mouse(MOUSE_PRESS, 10, 10) : router.key(KEY_CHAR, 0, 'a');
    EXPECT_TRUE(handled);
    if (skip < GetParam().skipsToLeave) {
      EXPECT_EQ(splash.pictureIndex(), skip);
      tick();
      EXPECT_EQ(pixel(400, 300), shown(GetParam().pictures[static_cast<std::size_t>(skip)]));
    }
  }
  EXPECT_EQ(currentScreen(), SCREEN_LOADING);
  EXPECT_FALSE(splash.isActive());
  // Leaving also removes the splash from the input router.
  EXPECT_FALSE(router.isRegistered(&splash));
}

INSTANTIATE_TEST_SUITE_P(
    PicturesPresent, SplashSkipTest,
    ::testing::Values(
        SkipCase{{}, 1}, SkipCase{{"SPLASH_BG.JPG"}, 1},
        SkipCase{{"SPLASH1_BG.JPG", "SPLASH3_BG.JPG"}, 2},
        SkipCase{{"SPLASH_BG.JPG", "SPLASH1_BG.JPG", "SPLASH2_BG.JPG"}, 3},
        SkipCase{{"SPLASH_BG.JPG", "SPLASH1_BG.JPG", "SPLASH2_BG.JPG", "SPLASH3_BG.JPG"}, 4}),
    [](const auto& param) { return std::to_string(param.param.pictures.size()) + "Pictures"; });

TEST_F(SplashScreenTest, ASkipGivesTheNextPictureItsFullFourSeconds) {
  writePictures({"SPLASH_BG.JPG", "SPLASH1_BG.JPG"});
  show<SplashScreen>(SCREEN_SPLASH);
  // 100 frames put the clock at 3 1/3 s, inside second 3.
  for (int i = 0; i < 100; ++i) {
    tick();
  }
  InputRouter::instance().mouse(MOUSE_PRESS, 400, 300);
  const std::vector<Colour> frames = runToTheEnd();
  // Skipped in game-clock second 3, so the second picture lasts until second 7.
  EXPECT_EQ(frames.size(), 111u);
  // The first frame after the click already shows the second picture.
  EXPECT_EQ(frames.front(), shown("SPLASH1_BG.JPG"));
}

}  // namespace
}  // namespace greenmoot
