#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/HelpScreen.h"
#include "ui/KeyTable.h"
#include "app/StartScreensTestSupport.h"
#include "state/ScreenId.h"
#include "ui/Button.h"
#include "ui/Events.h"

namespace greenmoot {
namespace {

// Each page a picture of its own colour; the green plates 149 x 40, the arrows 59 x 50.
class HelpScreenTest : public test::StartScreenTest {
 protected:
  void SetUp() override {
    StartScreenTest::SetUp();
    for (std::size_t page = 0; page < HelpScreen::kPageNames.size(); ++page) {
      writeSolid(std::string(HelpScreen::kPageNames[page]), 200, 200, pageRgb(page));
    }
    writeSolid("wideGMButton.png", 450, 40, 0x306030);
    writeSolid("leftarrow.png", 180, 50, 0x808000);
    writeSolid("rightarrow.png", 180, 50, 0x008080);
  }

  static std::uint32_t pageRgb(std::size_t page) {
    return 0x101010u * static_cast<std::uint32_t>(page + 1);
  }
  // The page shown, told by the colour at a point no control covers.
  static int shownPage() {
    const Colour colour = pixel(100, 100);
    for (std::size_t page = 0; page < 7; ++page) {
      if (colour.red == (pageRgb(page) & 0xFF)) {
        return static_cast<int>(page);
      }
    }
    return -1;
  }

  HelpScreen& help() { return static_cast<HelpScreen&>(*screen_); }
  // Arrows shown, left then right.
  std::pair<bool, bool> arrows() { return {help().showsLeftArrow(), help().showsRightArrow()}; }

  static void click(int x, int y) {
    InputRouter::instance().mouse(MOUSE_PRESS, x, y);
    InputRouter::instance().mouse(MOUSE_RELEASE, x, y);
  }
  static void clickMenu() { click(28 + 70, 553 + 20); }
  static void clickCredits() { click(610 + 70, 553 + 20); }
  static void clickLeft() { click(345 + 30, 541 + 25); }
  static void clickRight() { click(428 + 30, 541 + 25); }

  // Ticks enough for the arrows to settle.
  void settle() {
    for (int i = 0; i < 3; ++i) {
      tick();
    }
  }

  int chimes() const {
    return static_cast<int>(std::count_if(
        audio_.voices.begin(), audio_.voices.end(),
        [](const auto& voice) { return voice.file == SoundManager::effectFile(13); }));
  }
};

TEST_F(HelpScreenTest, ControlsStandWhereTheScreenSays) {
  auto& screen = show<HelpScreen>(SCREEN_HELP);
  const struct {
    int id;
    Rect rect;
    const char* caption;
  } expected[] = {
      {HelpScreen::kMenuId, {28, 553, 177, 593}, "Menu"},
      {HelpScreen::kCreditsId, {610, 553, 759, 593}, "Credits"},
      {HelpScreen::kLeftId, {345, 541, 404, 591}, ""},
      {HelpScreen::kRightId, {428, 541, 487, 591}, ""},
  };
  for (const auto& control : expected) {
    SCOPED_TRACE(control.id);
    const auto* button = dynamic_cast<const Button*>(screen.findChild(control.id));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getRect(), control.rect);
    EXPECT_EQ(button->caption(), control.caption);
  }
}

TEST_F(HelpScreenTest, TheArrowsTurnThePagesWithinTheSixHelpPages) {
  show<HelpScreen>(SCREEN_HELP);
  settle();
  EXPECT_EQ(shownPage(), 0);
  EXPECT_EQ(arrows(), std::make_pair(false, true));
  for (int page = 1; page <= 5; ++page) {
    clickRight();
    settle();
    EXPECT_EQ(help().page(), page);
    EXPECT_EQ(shownPage(), page);
    EXPECT_EQ(arrows(), std::make_pair(true, page < 5));
  }
  help().onNotify(MSG_CLICKED, HelpScreen::kRightId);  // hidden, but even so: no further
  EXPECT_EQ(help().page(), 5);
  for (int page = 4; page >= 0; --page) {
    clickLeft();
    settle();
    EXPECT_EQ(help().page(), page);
    EXPECT_EQ(arrows(), std::make_pair(page > 0, true));
  }
  help().onNotify(MSG_CLICKED, HelpScreen::kLeftId);
  EXPECT_EQ(help().page(), 0);
  EXPECT_EQ(chimes(), 12);
}

// At most one arrow appears or disappears per tick, the left one first.
TEST_F(HelpScreenTest, ArrowsChangeOneATick) {
  show<HelpScreen>(SCREEN_HELP);
  EXPECT_EQ(arrows(), std::make_pair(true, true));  // as built
  tick();
  EXPECT_EQ(arrows(), std::make_pair(false, true));

  clickCredits();  // from page 0: the left arrow comes first, then the right one goes
  tick();
  EXPECT_EQ(arrows(), std::make_pair(true, true));
  tick();
  EXPECT_EQ(arrows(), std::make_pair(true, false));

  clickLeft();  // back to page 0: the left arrow goes first, then the right one comes
  tick();
  EXPECT_EQ(arrows(), std::make_pair(false, false));
  tick();
  EXPECT_EQ(arrows(), std::make_pair(false, true));
  tick();
  EXPECT_EQ(arrows(), std::make_pair(false, true));
}

TEST_F(HelpScreenTest, CreditsAndBackToThePageTheyWereOpenedFrom) {
  show<HelpScreen>(SCREEN_HELP);
  for (int i = 0; i < 3; ++i) {
    clickRight();
    settle();
  }
  clickCredits();
  settle();
  EXPECT_EQ(help().page(), HelpScreen::kCreditsPage);
  EXPECT_EQ(shownPage(), 6);
  EXPECT_FALSE(help().showsCredits());
  EXPECT_EQ(arrows(), std::make_pair(true, false));
  clickLeft();
  settle();
  EXPECT_EQ(help().page(), 3);
  EXPECT_TRUE(help().showsCredits());
  EXPECT_EQ(arrows(), std::make_pair(true, true));
}

// The right arrow is still up for a tick after Credits; turning from there would lose the
// page to come back to and the Credits button with it.
TEST_F(HelpScreenTest, TheRightArrowDoesNotLeaveTheCreditsPage) {
  show<HelpScreen>(SCREEN_HELP);
  settle();
  clickCredits();
  ASSERT_TRUE(help().showsRightArrow());
  clickRight();
  EXPECT_EQ(help().page(), HelpScreen::kCreditsPage);
  settle();
  clickLeft();
  EXPECT_EQ(help().page(), 0);
  EXPECT_TRUE(help().showsCredits());
}

TEST_F(HelpScreenTest, EscapeOrMenuGoesBackToTheMainMenu) {
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "Menu");
    auto& screen = show<HelpScreen>(SCREEN_HELP);
    settle();
    audio_.voices.clear();
    EXPECT_FALSE(InputRouter::instance().key(KEY_UP, kKeyEscape, 0));
    EXPECT_FALSE(InputRouter::instance().key(KEY_DOWN, 1003, 0));  // Return
    EXPECT_EQ(currentScreen(), SCREEN_HELP);
    if (escape) {
      EXPECT_TRUE(InputRouter::instance().key(KEY_DOWN, kKeyEscape, 0));
    } else {
      clickMenu();
    }
    EXPECT_EQ(currentScreen(), SCREEN_MAIN_MENU);
    EXPECT_FALSE(screen.isActive());
    EXPECT_EQ(chimes(), escape ? 0 : 1);
  }
}

TEST_F(HelpScreenTest, TheNextVisitOpensOnThePageLastSeen) {
  auto& screen = show<HelpScreen>(SCREEN_HELP);
  for (int i = 0; i < 4; ++i) {
    clickRight();
    settle();
  }
  InputRouter::instance().key(KEY_DOWN, kKeyEscape, 0);
  tick();
  screen.setActive(true);
  GameState::instance().setScreen(SCREEN_HELP);
  settle();
  EXPECT_EQ(help().page(), 4);
  EXPECT_EQ(shownPage(), 4);
  EXPECT_EQ(arrows(), std::make_pair(true, true));
}

}  // namespace
}  // namespace greenmoot
