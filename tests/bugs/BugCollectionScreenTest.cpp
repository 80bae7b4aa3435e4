#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bugs/BugCollectionTestSupport.h"
#include "bugs/BugKinds.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "ui/CurrentScreen.h"
#include "ui/KeyTable.h"

namespace greenmoot::test {
namespace {

constexpr int kClickSound = 12;
constexpr int kStatsSound = 13;
constexpr int kBell = 42;
constexpr int kWelcome = 190;

struct PlaceCase {
  int kind;
  JarPlace place;
};

TEST_F(BugCollectionTest, JarsAndLeavesSitWhereTheCasesHaveThem) {
  const std::vector<PlaceCase> cases = {
      {0, {0, 6, 2, 6}},          {5, {106, 101, 106, 100}},  {11, {190, 23, 191, 22}},
      {16, {269, 2, 270, 2}},     {27, {614, 3, 615, 3}},     {35, {447, 172, 448, 171}},
      {37, {559, 172, 561, 171}}, {39, {691, 173, 692, 171}}, {47, {734, 399, 735, 398}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.kind);
    const JarPlace place = jarPlace(c.kind);
    EXPECT_EQ(place.leafX, c.place.leafX);
    EXPECT_EQ(place.leafY, c.place.leafY);
    EXPECT_EQ(jar(c.kind).baseX, c.place.x);
    EXPECT_EQ(jar(c.kind).baseY, c.place.y);
    EXPECT_EQ(jar(c.kind).kind, c.kind);
  }
}

// Every bug starts at the bottom middle of its jar, still, its idle beat due at once;
// only the spider of the hour hangs in its web.
TEST_F(BugCollectionTest, BugsStartAtTheBottomOfTheirJars) {
  const int hanging = BugCollectionScreen::hangingSpiderAt(state().clockSeconds());
  for (int kind = 0; kind < kBugKindCount; ++kind) {
    SCOPED_TRACE(kind);
    const JarBug& bug = jar(kind);
    EXPECT_EQ(bug.vx, 0);
    EXPECT_EQ(bug.vy, 0);
    EXPECT_EQ(bug.mode, JarBug::kIdle);
    EXPECT_EQ(bug.scale, 1.0f);
    EXPECT_EQ(bug.hanging, kind == hanging);
    if (kind == hanging) {
      EXPECT_EQ(bug.offX, 2);
      EXPECT_EQ(bug.offY, 10);
      EXPECT_EQ(bug.frame, 2);
    } else {
      EXPECT_EQ(bug.offX, 9);
      EXPECT_EQ(bug.offY, 43);
    }
  }
}

struct ClockCase {
  std::int32_t seconds;
  int spider;
};

// The web moves to the next spider's jar every six hours of the game clock, round the
// twelve spiders; the screen reads the clock when it is built.
TEST_F(BugCollectionTest, TheHangingSpiderFollowsTheClock) {
  const std::vector<ClockCase> cases = {
      {0, 36},           {21'599, 36},      {21'600, 37},      {5 * 21'600 + 7, 41},
      {11 * 21'600, 47}, {12 * 21'600, 36}, {13 * 21'600, 37},
  };
  for (const ClockCase& c : cases) {
    EXPECT_EQ(BugCollectionScreen::hangingSpiderAt(c.seconds), c.spider) << c.seconds;
  }
  for (int hours = 0; hours < 78; hours += 6) {
    SCOPED_TRACE(hours);
    const int expected = 36 + state().clockSeconds() / 21'600 % 12;
    auto* built = build<BugCollectionScreen>(SCREEN_BUG_COLLECTION, nullptr);
    for (int kind = 36; kind < 48; ++kind) {
      EXPECT_EQ(built->jar(kind).hanging, kind == expected) << kind;
    }
    clock_->jump(6 * 3600);
  }
}

TEST_F(BugCollectionTest, AnEmptyCollectionCountsNone) {
  EXPECT_EQ(screen_->collectedCount(), 0);
  EXPECT_EQ(screen_->counterText(), "Collected: 0 out of 48");
  collect({0, 47, 20});
  EXPECT_EQ(screen_->counterText(), "Collected: 3 out of 48");
  collectAll();
  EXPECT_EQ(screen_->counterText(), "Collected: 48 out of 48");
}

// The first jar whose box holds the point answers, so the edge shared by the first two
// belongs to the first, which is empty here.
TEST_F(BugCollectionTest, ClickingAnEmptyJarDoesNothing) {
  collect({1});
  for (const PixelPoint at : {jarCentre(0), PixelPoint{53, 40}}) {
    click(at);
    frame();
    EXPECT_EQ(screen_->infoText(), "") << at;
    EXPECT_EQ(screen_->infoExpiry(), 0);
  }
  EXPECT_TRUE(shown().isActive());
  click(PixelPoint{54, 40});
  EXPECT_EQ(screen_->infoText(), "That is a common Mission Blue Butterfly");
}

struct NameCase {
  int kind;
  const char* text;
};

// A click anywhere in a collected bug's jar names it and its rarity for two seconds.
TEST_F(BugCollectionTest, ClickingACollectedBugNamesItForTwoSeconds) {
  const std::vector<NameCase> cases = {
      {47, "That is a rare Golden Spider"},
      {16, "That is an uncommon Hiding Beetle"},
      {0, "That is a common Blue Butterfly"},
      {35, "That is a rare Golden Dragonfly"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.kind);
    collect({c.kind});
    const Rect box = jar(c.kind).jarBox();
    const int clickedAt = state().clockSeconds();
    click(PixelPoint{box.left + 3, box.bottom - 2});
    EXPECT_EQ(screen_->infoText(), c.text);
    EXPECT_EQ(screen_->infoExpiry(), clickedAt + 2);
    const int frames = stepUntil([&] { return screen_->infoText().empty(); }, 3 * 30 + 2);
    EXPECT_GE(frames, 2 * 30 - 1);
  }
}

struct KeyCase {
  const char* name;
  int code;
  int character;
  int screen;  // where it leads; the collection for keys that do nothing here
  bool click;  // with the buttons' click
};

// The nursery is not part of this game yet: its key and button leave the player here.
TEST_F(BugCollectionTest, KeysLeadToTheOtherScreens) {
  CurrentScreen::setAvailability([](int id) { return id != SCREEN_NURSERY; });
  const std::vector<KeyCase> cases = {
      {"1", 0, '1', SCREEN_GREENHOUSE, true},
      {"m", 0, 'm', SCREEN_GREENHOUSE, true},
      {"2", 0, '2', SCREEN_SEED_STORAGE, true},
      {"s", 0, 's', SCREEN_SEED_STORAGE, true},
      {"3", 0, '3', SCREEN_SHOP, true},
      {"p", 0, 'p', SCREEN_SHOP, true},
      {"5", 0, '5', SCREEN_BUG_COLLECTION, false},
      {"n", 0, 'n', SCREEN_BUG_COLLECTION, false},
      {"4", 0, '4', SCREEN_BUG_COLLECTION, false},
      {"c", 0, 'c', SCREEN_BUG_COLLECTION, false},
      {"Escape", kKeyEscape, 0, SCREEN_GREENHOUSE, false},
      {"F1", 1018, 0, SCREEN_GREENHOUSE, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    enter();
    forgetSounds();
    key(c.code, c.character);
    frame();
    EXPECT_EQ(state().currentScreen(), c.screen);
    EXPECT_EQ(shown().isActive(), c.screen == SCREEN_BUG_COLLECTION);
    EXPECT_EQ(played(kClickSound), c.click);
  }
  EXPECT_NE(logText().find("Screen 11 is not part of this game yet"), std::string::npos);
}

struct ButtonCase {
  int id;
  const char* caption;
  int x;
  int y;
  int screen;
};

TEST_F(BugCollectionTest, TheButtonRowLeadsToTheOtherScreens) {
  CurrentScreen::setAvailability([](int id) { return id != SCREEN_NURSERY; });
  const std::vector<ButtonCase> cases = {
      {BugCollectionScreen::kMainCommand, "Main", 236, 540, SCREEN_GREENHOUSE},
      {BugCollectionScreen::kSeedStorageCommand, "Seeds", 349, 540, SCREEN_SEED_STORAGE},
      {BugCollectionScreen::kShopCommand, "Supplies", 462, 540, SCREEN_SHOP},
      {BugCollectionScreen::kNurseryCommand, "Nursery", 688, 540, SCREEN_BUG_COLLECTION},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.caption);
    enter();
    forgetSounds();
    EXPECT_EQ(button(c.id).caption(), c.caption);
    EXPECT_EQ(button(c.id).getRect().left, c.x);
    EXPECT_EQ(button(c.id).getRect().top, c.y);
    click(buttonCentre(c.id));
    frame();
    EXPECT_EQ(state().currentScreen(), c.screen);
    EXPECT_EQ(shown().isActive(), c.screen == SCREEN_BUG_COLLECTION);
    EXPECT_EQ(played(kClickSound), c.screen != SCREEN_BUG_COLLECTION);
  }
  EXPECT_NE(logText().find("Screen 11 is not part of this game yet"), std::string::npos);
  // The screen's own place in the row is the lit picture, not a button.
  for (const Control* child : shown().children()) {
    EXPECT_NE(child->getRect().left, 575);
  }
}

// Stats clears the name on show and hands the screen to the statistics, which run over it.
TEST_F(BugCollectionTest, StatsOpensTheStatisticsOverTheScreen) {
  EXPECT_EQ(button(BugCollectionScreen::kStatsCommand).caption(), "Stats");
  EXPECT_EQ(button(BugCollectionScreen::kStatsCommand).getRect().left, 59);
  EXPECT_EQ(button(BugCollectionScreen::kStatsCommand).getRect().top, 514);
  collect({20});
  click(jarCentre(20));
  ASSERT_FALSE(screen_->infoText().empty());
  forgetSounds();
  click(buttonCentre(BugCollectionScreen::kStatsCommand));
  ASSERT_EQ(statisticsOver_.size(), 1u);
  EXPECT_EQ(statisticsOver_[0], screen_);
  EXPECT_EQ(screen_->infoText(), "");
  EXPECT_TRUE(played(kStatsSound));
  EXPECT_FALSE(played(kClickSound));
  EXPECT_EQ(state().currentScreen(), SCREEN_BUG_COLLECTION);
  EXPECT_TRUE(shown().isActive());
}

TEST_F(BugCollectionTest, WithoutStatisticsStatsOnlyClicks) {
  screen_ = show<BugCollectionScreen>(SCREEN_BUG_COLLECTION, nullptr);
  forgetSounds();
  click(buttonCentre(BugCollectionScreen::kStatsCommand));
  frame();
  EXPECT_TRUE(played(kStatsSound));
  EXPECT_TRUE(shown().isActive());
  EXPECT_TRUE(statisticsOver_.empty());
}

// The first visit explains the collection once, with the bell; later visits say nothing.
TEST_F(BugCollectionTest, TheFirstVisitIsWelcomedOnce) {
  shown().setActive(false);
  player().tutorialPending[kWelcome] = 1;
  answerOk();
  enter();
  EXPECT_EQ(player().tutorialPending[kWelcome], 0);
  ASSERT_EQ(dialogs().size(), 1u);
  EXPECT_EQ(dialogs()[0].textId, kWelcome);
  EXPECT_TRUE(played(kBell));
  shown().setActive(false);
  enter();
  frame(5);
  EXPECT_EQ(dialogs().size(), 1u);
}

// Entering again clears a name still on show.
TEST_F(BugCollectionTest, EnteringClearsTheName) {
  collect({3});
  click(jarCentre(3));
  ASSERT_FALSE(screen_->infoText().empty());
  shown().setActive(false);
  enter();
  EXPECT_EQ(screen_->infoText(), "");
}

// F3 turns the game's own cursor on, the next press off (the system's shows), and so on.
TEST_F(BugCollectionTest, F3TogglesTheCustomCursor) {
  Graphics& graphics = *Graphics::instance();
  graphics.setCursor(ImageBank::instance().image(15), 0, 0);  // the open hand
  graphics.enableCustomCursor(false);
  host_->pointer = PixelPoint{400, 300};
  frame();
  ASSERT_TRUE(host_->systemCursorShown);
  for (const bool own : {true, false, true}) {
    key(1020);
    frame();
    EXPECT_EQ(screen_->customCursorFlag(), own);
    EXPECT_EQ(host_->systemCursorShown, !own);
  }
  graphics.setCursor(nullptr, 0, 0);
  ImageBank::instance().release(15, false);
}

}  // namespace
}  // namespace greenmoot::test
