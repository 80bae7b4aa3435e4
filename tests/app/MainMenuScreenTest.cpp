/*
 * Tests the main menu screen in the start-screen fixture, over solid-colour button and background
 * pictures so that a pixel shows which picture is drawn. Input goes through the input router as
 * mouse events. Results are read from the menu's children and labels, the fake audio's voices, the
 * game state's current screen, the effect pool and the image bank's use counts. Tests that need a
 * named player set it in the game state before the menu is shown, or between deactivating and
 * reactivating it, since the menu picks that state up on activation.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainMenuScreen.h"
#include "app/StartScreensTestSupport.h"
#include "bugs/Effect.h"
#include "bugs/EffectPool.h"
#include "media/ImageBank.h"
#include "state/ScreenId.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/TextBox.h"

namespace greenmoot {
namespace {

using test::kWhite;

// The menu over pictures of one colour each, so a pixel tells which picture is drawn.
class MainMenuTest : public test::StartScreenTest {
 protected:
  // Distinct colours for the quit and options pictures, so the test can tell which picture each
  // button wears.
  static constexpr std::uint32_t kQuitPictureColour = 0xC02020;
  static constexpr std::uint32_t kOptionsPictureColour = 0x2020C0;

  void SetUp() override {
    StartScreenTest::SetUp();
    writeSolid("Menu_BG.jpg", 800, 600, 0x204020);
    writeSolid("playername_button.png", 498, 45, 0x806040);
    for (const char* name :
         {"play_button.png", "startover_button.png", "help_button.png", "change_button.png"}) {
      // The other four strip pictures share one colour; only their frame size matters to the
      // tests.
      writeSolid(name, 360, 30, 0x504070);
    }
    writeSolid("quit_button.png", 360, 30, kQuitPictureColour);
    writeSolid("options_button.png", 360, 30, kOptionsPictureColour);
  }

  void TearDown() override {
    // The screen goes before the effect pool is released, so the menu is destroyed while the pool
    // still exists, and both go before the fixture's own teardown.
    screen_.reset();
    EffectPool::release();
    StartScreenTest::TearDown();
  }

  MainMenuScreen& showMenu() { return show<MainMenuScreen>(SCREEN_MAIN_MENU); }

  static void move(int x, int y) { InputRouter::instance().mouse(MOUSE_MOVE, x, y); }
  static void click(int x, int y) {
    InputRouter::instance().mouse(MOUSE_PRESS, x, y);
    InputRouter::instance().mouse(MOUSE_RELEASE, x, y);
  }
  // Counts how many voices the fake audio started for a file, which is how many times it was
  // played.
  int plays(const std::string& file) const {
    return static_cast<int>(std::count_if(audio_.voices.begin(), audio_.voices.end(),
                                          [&](const auto& voice) { return voice.file == file; }));
  }

  // Makes slot 1 the current slot and gives the slot and the player one name; a gameStartTime of 0
  // stands for a game not yet started.
  static void makePlayer(const std::string& name, std::int32_t gameStartTime) {
    GameState& state = GameState::instance();
    state.settings.currentSlot = 1;
    state.setSlotName(1, name);
    state.settings.slotUsed[0] = 1;
    state.setPlayerName(name);
    state.player.gameStartTime = gameStartTime;
  }
};

// A series of pointer moves, with the number of hover sounds and the area index they must leave
// behind; index 0 is no area.
struct HoverCase {
  const char* name;
  std::vector<PixelPoint> moves;
  int sounds;     // "click_3.ogg" plays
  int lastHover;  // area index after the last move
};
std::ostream& operator<<(std::ostream& out, const HoverCase& c) { return out << c.name; }

class MainMenuHoverTest : public MainMenuTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(MainMenuHoverTest, PlaysTheHoverSoundOncePerChangeOfArea) {
  showMenu();
  for (const PixelPoint& point : GetParam().moves) {
    move(point.x, point.y);
  }
  // A sound plays only on entering an area other than the last one hovered; moving out to no area
  // is silent, so OutAndBackIn counts the return as a second sound.
  EXPECT_EQ(plays("click_3.ogg"), GetParam().sounds);
  EXPECT_EQ(dynamic_cast<MainMenuScreen&>(*screen_).hoveredArea(), GetParam().lastHover);
}

// The Play area spans x 434 to 554 and y 337 to 367, both edges included, as WithinOneArea's last
// move and JustOutside show.
INSTANTIATE_TEST_SUITE_P(
    Moves, MainMenuHoverTest,
    ::testing::Values(
        HoverCase{"WithinOneArea", {{440, 340}, {450, 350}, {554, 367}}, 1, 1},
        HoverCase{"FromAreaToArea", {{440, 340}, {220, 260}, {440, 340}, {520, 50}}, 4, 3},
        HoverCase{"OutAndBackIn", {{440, 340}, {10, 10}, {440, 340}}, 2, 1},
        HoverCase{"NowhereNear", {{10, 10}, {700, 200}}, 0, 0},
        // The Play area starts a pixel right of its button; edges belong to the areas.
        HoverCase{"JustOutside", {{433, 337}, {555, 367}, {434, 368}}, 0, 0},
        HoverCase{"Corners", {{434, 337}, {304, 551}, {734, 509}, {199, 414}}, 4, 4}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MainMenuTest, TheNamePlateShowsOnlyWithACurrentPlayer) {
  MainMenuScreen& menu = showMenu();
  // Without a current player there is neither a name plate nor a Change button.
  EXPECT_FALSE(menu.showsNamePlate());
  EXPECT_EQ(menu.findChild(MainMenuScreen::kChangeId), nullptr);

  // The menu takes up the player only when it is activated again, so each state change is wrapped
  // in a deactivate and activate.
  menu.setActive(false);
  makePlayer("Ada", 0);
  menu.setActive(true);
  EXPECT_TRUE(menu.showsNamePlate());
  ASSERT_NE(menu.findChild(MainMenuScreen::kChangeId), nullptr);
  EXPECT_EQ(menu.nameLabel().text(), "Ada");
  // Centred on x = 670 once it knows its text.
  useWhiteFont();
  // Activated again after the font is set, so the label is laid out with the font's text widths.
  menu.setActive(false);
  menu.setActive(true);
  const Rect label = menu.nameLabel().area();
  EXPECT_EQ(label.top, 440);
  EXPECT_NEAR((label.left + label.right) / 2, 670, 1);

  menu.setActive(false);
  GameState::instance().settings.currentSlot = 0;
  menu.setActive(true);
  EXPECT_FALSE(menu.showsNamePlate());
  EXPECT_EQ(menu.findChild(MainMenuScreen::kChangeId), nullptr);
}

TEST_F(MainMenuTest, TheButtonsWearTheirOwnPicturesAndCaptions) {
  useWhiteFont();
  makePlayer("Ada", 0);
  MainMenuScreen& menu = showMenu();
  struct Expected {
    int id;
    const char* caption;
  };
  for (const Expected& e : {Expected{1, "Play"}, Expected{6, "Start Over"}, Expected{3, "Options"},
                            Expected{4, "Help"}, Expected{5, "Quit"}, Expected{2, "Change"}}) {
    // Each button is found by id among the menu's children.
    const auto* button = dynamic_cast<const Button*>(menu.findChild(e.id));
    ASSERT_NE(button, nullptr) << e.caption;
    EXPECT_EQ(button->caption(), e.caption);
  }
  // A strip frame is one column narrower than a third of the picture.
  EXPECT_EQ(menu.findChild(1)->getRect(), (Rect{433, 337, 552, 367}));
  EXPECT_EQ(menu.versionLabel().text(), "Version 1.01");

  tick();
  // Options shows the quit picture and Quit the options picture.
  const Colour quitColour{0xC0, 0x20, 0x20, 255};
  const Colour optionsColour{0x20, 0x20, 0xC0, 255};
  EXPECT_EQ(pixel(515, 46), quitColour);
  EXPECT_EQ(pixel(306, 523), optionsColour);
  EXPECT_EQ(pixel(5, 500), (Colour{0x20, 0x40, 0x20, 255}));    // the background
  EXPECT_EQ(pixel(590, 433), (Colour{0x80, 0x60, 0x40, 255}));  // the name plate
}

TEST_F(MainMenuTest, CaptionsLightUpUnderThePointer) {
  useWhiteFont();
  showMenu();
  // The centre of the Play button, 60 right of and 15 below its top-left corner.
  const int centreX = 433 + 60;
  const int centreY = 337 + 15;
  move(10, 10);
  tick();
  // Away from the pointer the caption comes out tinted rather than white, even though every glyph
  // of the white font is white.
  EXPECT_EQ(pixel(centreX, centreY), (Colour{186, 185, 215, 255}));
  move(centreX, centreY);
  tick();
  EXPECT_EQ(pixel(centreX, centreY), kWhite);
  EXPECT_EQ(pixel(7, 585), (Colour{204, 204, 204, 255}));  // the version, in grey
}

TEST_F(MainMenuTest, HelpAndAStartedGameLeaveTheMenu) {
  struct Case {
    PixelPoint button;
    std::int32_t gameStartTime;
    int next;
  };
  // Each case shows a fresh menu, which replaces the screen left by the case before.
  for (const Case& c : {Case{{250, 425}, 0, SCREEN_HELP}, Case{{480, 350}, 3600, SCREEN_GREENHOUSE},
                        Case{{480, 350}, 0, SCREEN_INTRO_1}}) {
    makePlayer("Ada", c.gameStartTime);
    MainMenuScreen& menu = showMenu();
    const int before = plays("rollover_2.ogg");
    click(c.button.x, c.button.y);
    EXPECT_EQ(currentScreen(), c.next);
    EXPECT_FALSE(menu.isActive());
    // Each click plays one rollover sound, whichever screen it leads to.
    EXPECT_EQ(plays("rollover_2.ogg"), before + 1);
  }
}

TEST_F(MainMenuTest, QuitAsksTheWindowToClose) {
  showMenu();
  ASSERT_FALSE(Graphics::instance()->isQuitRequested());
  // The Quit button leaves the menu showing and only sets the window's quit request.
  click(360, 535);
  EXPECT_TRUE(Graphics::instance()->isQuitRequested());
  EXPECT_EQ(currentScreen(), SCREEN_MAIN_MENU);
}

TEST_F(MainMenuTest, PlaysTheMenuMusic) {
  showMenu();
  tick();
  EXPECT_EQ(audio_.playingFile(), "menu.ogg");
}

TEST_F(MainMenuTest, MagicDustFollowsTheMouse) {
  // A fixed seed keeps the puffs' random offsets and wind reproducible.
  std::srand(11);
  MainMenuScreen& menu = showMenu();
  EffectPool& pool = EffectPool::instance();
  // Two moves give the menu a 30-pixel step to the right to turn into wind.
  move(300, 200);
  move(330, 200);
  InputRouter::instance().mouse(MOUSE_PRESS, 330, 200);
  ASSERT_TRUE(menu.isButtonHeld());
  tick();
  // One tick with the button held starts three puffs.
  ASSERT_EQ(pool.activeCount(), 3);
  for (int slot = 0; slot < 3; ++slot) {
    const Effect& puff = pool.effect(slot);
    EXPECT_EQ(puff.type, kEffectMagicDust);
    EXPECT_EQ(puff.motion, EffectMotion::kWind);
    EXPECT_EQ(puff.ticksPerFrame, 13);
    EXPECT_FALSE(puff.loop);
    // 20..29 pixels right of and below the mouse, drawn 22 up and left of that.
    EXPECT_GE(puff.x, 330 - 2);
    EXPECT_LE(puff.x, 330 + 7);
    EXPECT_GE(puff.y, 200 - 2);
    EXPECT_LE(puff.y, 200 + 7);
  }
  // The last puff's wind: the 30-pixel move plus -3..3, halved to 6..8; across -3..3.
  EXPECT_GE(pool.windX(), 6);
  EXPECT_LE(pool.windX(), 8);
  EXPECT_GE(pool.windY(), -3);
  EXPECT_LE(pool.windY(), 3);

  // Released, about one tick in five starts one puff (none ends within 100 ticks).
  InputRouter::instance().mouse(MOUSE_RELEASE, 330, 200);
  // The held puffs are cleared, so only puffs started after the release are counted; at one in
  // five about 20 start, and 8 to 35 allows for chance.
  pool.clearAll();
  for (int i = 0; i < 100; ++i) {
    tick();
  }
  EXPECT_GE(pool.activeCount(), 8);
  EXPECT_LE(pool.activeCount(), 35);
}

TEST_F(MainMenuTest, EnteringTheMenuClearsEffectsLeftByOtherScreens) {
  // Looping flies of another screen, which showing the menu must remove.
  EffectPool::instance().start(kEffectFlies, 100, 100, 2, true, EffectMotion::kNone);
  showMenu();
  EXPECT_EQ(EffectPool::instance().activeCount(), 0);
}

TEST(MainMenuWind, IsHalvedUntilWithinTen) {
  const std::vector<std::pair<int, int>> cases{{0, 0},    {10, 10},  {-10, -10}, {11, 5},
                                               {-11, -5}, {25, 6},   {40, 10},   {-41, -10},
                                               {170, 10}, {-21, -10}};
  // calmWind halves, with division toward zero, while the value lies outside -10 to 10: 170 goes
  // to 85, 42, 21 and 10, and 25 goes to 12 and 6.
  for (const auto& [value, calm] : cases) {
    EXPECT_EQ(MainMenuScreen::calmWind(value), calm) << value;
  }
}

TEST_F(MainMenuTest, ReleasesItsPicturesWhenItGoes) {
  showMenu();
  ImageBank& bank = ImageBank::instance();
  // While shown, the menu holds pictures from the bank; once it is destroyed, none of these ids
  // has a user left.
  EXPECT_GT(bank.useCount(12), 0);
  EXPECT_GT(bank.useCount(7), 0);
  screen_.reset();
  for (int id : {7, 12, 20, 21, 22, 23, 24, 25, 26}) {
    EXPECT_EQ(bank.useCount(id), 0) << id;
  }
}

}  // namespace
}  // namespace greenmoot
