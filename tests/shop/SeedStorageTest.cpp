#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "media/ImageBank.h"
#include "shop/SeedStorage.h"
#include "shop/SeedStorageScreen.h"
#include "support/PlayScreenTest.h"
#include "ui/KeyTable.h"
#include "ui/Tooltip.h"

namespace greenmoot {
namespace {

constexpr int kClickSound = 12;
constexpr int kSeedSound = 13;
constexpr int kCoinSound = 35;
constexpr int kBellSound = 42;
constexpr int kWelcomeNotice = 184;
constexpr int kUnknownPicture = 79;  // "unknown.png"
constexpr int kBackground = 27;      // "SeedBox_BG.jpg"

using storage::storagePlace;

// Kinds and presence of a seed.
auto kindsOf(const SeedRecord& seed) {
  return std::make_tuple(static_cast<int>(seed.occupied), seed.foliageKind, seed.flowerKind);
}

bool isEmptyRecord(const SeedRecord& seed) {
  const SeedRecord empty = SeedRecord::empty();
  return seed.occupied == 0 && seed.foliageKind == empty.foliageKind &&
         seed.flowerKind == empty.flowerKind && seed.parentAFoliage == empty.parentAFoliage &&
         seed.picture == empty.picture && seed.value == empty.value;
}

// Every seed storage play test: a new game with no seeds anywhere and only the first seed
// box, the storage screen shown as the current screen with its first frame run.
class SeedStorageTest : public test::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    player().seeds.fill(SeedRecord::empty());
    screen_ = show<SeedStorageScreen>(SCREEN_SEED_STORAGE);
  }

  static SeedRecord& at(int place) { return seedPlace(place); }
  static PixelPoint centre(int place) {
    const Rect box = storage::slotBox(place);
    return PixelPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  }
  static void ownSeedBoxes(int tier) {
    for (int t = 1; t <= 2; ++t) {
      player().catalogue[static_cast<std::size_t>(5 * t + 4)].owned = t <= tier ? 1 : 0;
    }
  }
  // The player goes to the greenhouse and comes back.
  void reenter() {
    key(kKeyEscape);
    ASSERT_FALSE(screen_->isActive());
    enter();
  }
  void settle() {
    stepUntil([this] { return !screen_->isGliding(); }, 60, "the glide");
  }
  // Every fourth pixel of a display area, as drawn by the last frame.
  static std::vector<Colour> pixels(const Rect& area) {
    std::vector<Colour> seen;
    for (int y = area.top; y < area.bottom; y += 4) {
      for (int x = area.left; x < area.right; x += 4) {
        seen.push_back(Graphics::instance()->readPixel(x, y));
      }
    }
    return seen;
  }

  static constexpr PixelPoint kTrash{200, 560};
  static constexpr PixelPoint kFloor{700, 520};  // under the boxes, above the buttons

  SeedStorageScreen* screen_ = nullptr;
};

struct MoveCase {
  const char* name;
  int from;
  int to;
};

// A seed dragged to an empty slot moves there and leaves an empty slot behind, so the tray
// can be left with gaps.
TEST_F(SeedStorageTest, DraggingToAnEmptySlotEmptiesTheOldOne) {
  const MoveCase cases[] = {
      {"tray to storage", 0, storagePlace(0, 0)},
      {"storage to tray", storagePlace(2, 5), 3},
      {"storage to storage", storagePlace(0, 9), storagePlace(3, 0)},
      {"tray to tray", 1, 6},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    forgetSounds();
    at(c.from) = seedOf(4, 7, 5);
    drag(centre(c.from), centre(c.to));
    EXPECT_EQ(kindsOf(at(c.to)), std::make_tuple(1, 4, 7));
    EXPECT_EQ(at(c.to).value, 5);
    EXPECT_TRUE(isEmptyRecord(at(c.from)));
    EXPECT_EQ(held(), 0);
    EXPECT_FALSE(screen_->isGliding());
    EXPECT_EQ(timesPlayed(kSeedSound), 2);  // picked up, put down
    at(c.to) = SeedRecord::empty();
  }
}

// A seed dropped on another trades places with it: the other one glides from the slot it
// lost to the dragged seed's old slot, drawn there by that slot's key.
TEST_F(SeedStorageTest, DroppingOnASeedSwapsAndTheOtherGlidesHome) {
  ownSeedBoxes(2);
  const MoveCase cases[] = {
      {"tray onto storage", 0, storagePlace(1, 2)},
      {"storage onto tray", storagePlace(11, 9), 7},
      {"storage onto storage", storagePlace(0, 0), storagePlace(6, 4)},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    at(c.from) = seedOf(4, 7);
    at(c.to) = seedOf(9, 2);
    drag(centre(c.from), centre(c.to));
    EXPECT_EQ(kindsOf(at(c.to)), std::make_tuple(1, 4, 7));
    EXPECT_EQ(kindsOf(at(c.from)), std::make_tuple(1, 9, 2));
    EXPECT_EQ(held(), 0);
    ASSERT_TRUE(screen_->isGliding());
    EXPECT_EQ(screen_->glideKey(), storage::drawingKeyOf(c.from));
    const PixelPoint start = screen_->glidePosition();
    EXPECT_EQ(start.x, storage::slotPosition(c.to).x);
    EXPECT_EQ(start.y, storage::slotPosition(c.to).y);
    // It closes in on the middle of the 4 x 4 box at its slot every frame until it is there.
    const PixelPoint home{storage::slotPosition(c.from).x + 2, storage::slotPosition(c.from).y + 2};
    int distance = std::abs(start.x - home.x) + std::abs(start.y - home.y);
    while (screen_->isGliding()) {
      frame();
      const PixelPoint now = screen_->glidePosition();
      const int left = std::abs(now.x - home.x) + std::abs(now.y - home.y);
      ASSERT_LT(left, distance) << "the glide stalled at " << now;
      distance = left;
    }
    EXPECT_EQ(distance, 0);
    at(c.from) = at(c.to) = SeedRecord::empty();
  }
}

// Let go of where it was picked up, a seed simply stays.
TEST_F(SeedStorageTest, DroppingOnItsOwnSlotKeepsIt) {
  for (const int place : {2, storagePlace(1, 1)}) {
    SCOPED_TRACE(place);
    at(place) = seedOf(6, 6, 3);
    drag(centre(place), PixelPoint{centre(place).x + 5, centre(place).y - 3});
    EXPECT_EQ(kindsOf(at(place)), std::make_tuple(1, 6, 6));
    EXPECT_EQ(at(place).value, 3);
    EXPECT_EQ(held(), 0);
    settle();
    EXPECT_EQ(kindsOf(at(place)), std::make_tuple(1, 6, 6));
  }
}

struct ReturnCase {
  const char* name;
  PixelPoint to;
  PixelPoint glideFrom;  // the drag position
};

// A seed let go of anywhere but a usable slot or the trash glides back from the pointer; it
// never left its slot. With only the first box, the rows of the others count as nowhere.
TEST_F(SeedStorageTest, ASeedLetGoOfElsewhereGlidesBack) {
  const int place = storagePlace(0, 4);
  const ReturnCase cases[] = {
      {"over the floor", kFloor, kFloor},
      {"over the second box", centre(storagePlace(4, 3)), centre(storagePlace(4, 3))},
      {"over the third box", centre(storagePlace(11, 9)), centre(storagePlace(11, 9))},
      {"at the bottom edge", {150, 599}, {150, 585}},
  };
  for (const ReturnCase& c : cases) {
    SCOPED_TRACE(c.name);
    at(place) = seedOf(3, 8);
    drag(centre(place), c.to);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(kindsOf(at(place)), std::make_tuple(1, 3, 8));
    EXPECT_TRUE(isEmptyRecord(at(storagePlace(4, 3))));
    ASSERT_TRUE(screen_->isGliding());
    EXPECT_EQ(screen_->glideKey(), storage::codeOf(place));
    // From where the seed hung under the pointer, so it does not jump when let go.
    EXPECT_EQ(screen_->glidePosition().x, c.glideFrom.x - storage::kHeldSeedGrip.x);
    EXPECT_EQ(screen_->glidePosition().y, c.glideFrom.y - storage::kHeldSeedGrip.y);
    settle();
  }
}

struct LockedRowCase {
  int tier;
  int row;
  bool picksUp;
};

// The rows of a box not yet bought take no presses, even over a seed a damaged save left
// there.
TEST_F(SeedStorageTest, PressesOnRowsOfBoxesNotBoughtAreIgnored) {
  const LockedRowCase cases[] = {
      {0, 3, true}, {0, 4, false}, {0, 11, false}, {1, 7, true}, {1, 8, false}, {2, 11, true},
  };
  for (const LockedRowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "tier " << c.tier << " row " << c.row);
    ownSeedBoxes(c.tier);
    const int place = storagePlace(c.row, 2);
    at(place) = seedOf(5, 5);
    forgetSounds();
    move(centre(place));
    press(centre(place));
    frame();
    EXPECT_EQ(held(), c.picksUp ? storage::codeOf(place) : 0);
    EXPECT_EQ(played(kSeedSound), c.picksUp);
    release(centre(place));
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(kindsOf(at(place)), std::make_tuple(1, 5, 5));
    at(place) = SeedRecord::empty();
  }
}

// A seed dropped in the trash is sold for its value, and the price shows for five seconds.
TEST_F(SeedStorageTest, TheTrashSellsASeed) {
  const int place = storagePlace(2, 2);
  at(place) = seedOf(7, 1, 10);
  const int money = player().money;
  const int earned = player().otherMoneyEarned;
  frame();
  const std::vector<Colour> quiet = pixels(Rect{420, 510, 600, 526});
  drag(centre(place), kTrash);
  EXPECT_EQ(player().money, money + 10);
  EXPECT_EQ(player().otherMoneyEarned, earned + 10);
  EXPECT_TRUE(isEmptyRecord(at(place)));
  EXPECT_EQ(held(), 0);
  EXPECT_TRUE(played(kCoinSound));
  frame();
  EXPECT_EQ(screen_->soldNotice(), std::optional<int>(10));
  EXPECT_NE(pixels(Rect{420, 510, 600, 526}), quiet) << "the price is not drawn";
  const int shownFor = stepUntil([this] { return !screen_->soldNotice().has_value(); }, 200,
                                 "the end of the notice");
  EXPECT_GT(shownFor, 4 * kFramesPerSecond);
  EXPECT_LE(shownFor, 5 * kFramesPerSecond);
  EXPECT_EQ(pixels(Rect{420, 510, 600, 526}), quiet);
}

// Ten seeds sold in a row: the prices of the last eight show in turn, five seconds each.
TEST_F(SeedStorageTest, TenQuickSalesShowTheLastEight) {
  for (int column = 0; column < 10; ++column) {
    at(storagePlace(0, column)) = seedOf(2, 3, column + 1);
  }
  for (int column = 0; column < 10; ++column) {
    drag(centre(storagePlace(0, column)), kTrash);
  }
  EXPECT_EQ(player().otherMoneyEarned, 55);
  std::vector<int> shown;
  std::vector<int> frames;
  for (int count = 0; count < 50 * kFramesPerSecond && screen_->soldNotice(); ++count) {
    const int value = *screen_->soldNotice();
    if (shown.empty() || shown.back() != value) {
      shown.push_back(value);
      frames.push_back(0);
    }
    ++frames.back();
    frame();
  }
  EXPECT_EQ(shown, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10}));
  for (std::size_t index = 1; index < frames.size(); ++index) {
    EXPECT_NEAR(frames[index], 5 * kFramesPerSecond, 1) << "price " << shown[index];
  }
}

struct SwitchCase {
  const char* name;
  int character;  // typed, or 0
  int keyCode;    // pressed, or 0
  int button;     // the button with the same effect, or 0
  int screen;
};

// Keys and buttons lead to the other screens; Escape and "Main" to the greenhouse.
TEST_F(SeedStorageTest, KeysAndButtonsSwitchScreens) {
  const SwitchCase cases[] = {
      {"1", '1', 0, SeedStorageScreen::kMainCommand, SCREEN_GREENHOUSE},
      {"m", 'm', 0, 0, SCREEN_GREENHOUSE},
      {"3", '3', 0, SeedStorageScreen::kShopCommand, SCREEN_SHOP},
      {"p", 'p', 0, 0, SCREEN_SHOP},
      {"4", '4', 0, SeedStorageScreen::kCollectionCommand, SCREEN_BUG_COLLECTION},
      {"c", 'c', 0, 0, SCREEN_BUG_COLLECTION},
      {"5", '5', 0, SeedStorageScreen::kNurseryCommand, SCREEN_NURSERY},
      {"n", 'n', 0, 0, SCREEN_NURSERY},
      {"Escape", 0, kKeyEscape, 0, SCREEN_GREENHOUSE},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.character != 0) {
      type(std::string(1, static_cast<char>(c.character)));
    } else {
      key(c.keyCode);
    }
    EXPECT_EQ(state().currentScreen(), c.screen);
    EXPECT_FALSE(screen_->isActive());
    enter();
    if (c.button != 0) {
      forgetSounds();
      click(buttonCentre(c.button));
      EXPECT_EQ(state().currentScreen(), c.screen);
      EXPECT_FALSE(screen_->isActive());
      EXPECT_TRUE(played(kClickSound));
      enter();
    }
  }
  // Other letters do nothing here.
  type("s");
  EXPECT_EQ(state().currentScreen(), SCREEN_SEED_STORAGE);
}

// A screen the game does not have is not switched to: the storage stays and notes it.
TEST_F(SeedStorageTest, AScreenThatIsNotThereIsNotEntered) {
  CurrentScreen::setAvailability(
      [](int id) { return id == SCREEN_GREENHOUSE || id == SCREEN_SEED_STORAGE; });
  type("pcn");
  click(buttonCentre(SeedStorageScreen::kShopCommand));
  EXPECT_EQ(state().currentScreen(), SCREEN_SEED_STORAGE);
  EXPECT_TRUE(screen_->isActive());
  const std::string log = logText();
  for (const int id : {SCREEN_SHOP, SCREEN_BUG_COLLECTION, SCREEN_NURSERY}) {
    EXPECT_NE(log.find("Screen " + std::to_string(id) + " is not part of this game yet"),
              std::string::npos)
        << id;
  }
  type("m");
  EXPECT_EQ(state().currentScreen(), SCREEN_GREENHOUSE);
}

// Entering empties the hand and forgets the hovered seed; the first visit welcomes the
// player once.
TEST_F(SeedStorageTest, EnteringEmptiesTheHandAndWelcomesOnce) {
  at(3) = seedOf(2, 2);
  move(centre(3));
  ASSERT_EQ(screen_->hoveredCode(), 13);
  reenter();
  player().heldObject = 14;
  reenter();
  EXPECT_EQ(held(), 0);
  EXPECT_EQ(screen_->hoveredCode(), storage::kNoHover);
  EXPECT_TRUE(dialogs().empty());

  player().tutorialPending[kWelcomeNotice] = 1;
  answerOk();
  reenter();
  ASSERT_EQ(dialogs().size(), 1u);
  EXPECT_EQ(dialogs().front().textId, kWelcomeNotice);
  EXPECT_TRUE(played(kBellSound));
  EXPECT_EQ(player().tutorialPending[kWelcomeNotice], 0);
  reenter();
  frame(5);
  EXPECT_EQ(dialogs().size(), 1u);
}

// The places of boxes not yet bought say that the shop sells them.
TEST_F(SeedStorageTest, UpgradeTipsShowOverBoxesNotBought) {
  const std::tuple<int, bool, bool> cases[] = {
      {0, true, true}, {1, false, true}, {2, false, false}};
  for (const auto& [tier, second, third] : cases) {
    SCOPED_TRACE(tier);
    ownSeedBoxes(tier);
    reenter();
    EXPECT_EQ(screen_->boxTip(SeedStorageScreen::kSecondBoxTip).isEnabled(), second);
    EXPECT_EQ(screen_->boxTip(SeedStorageScreen::kThirdBoxTip).isEnabled(), third);
  }
  ownSeedBoxes(0);
  reenter();
  move(500, 260);
  frame(kFramesPerSecond);
  const Tooltip& tip = screen_->boxTip(SeedStorageScreen::kSecondBoxTip);
  EXPECT_TRUE(tip.isVisible());
  EXPECT_EQ(tip.text(), "Seedbox is upgradable from the shop");
}

// Pointing at a seed shows its parents: question marks for a bought seed, the plants for a
// bred one.
TEST_F(SeedStorageTest, HoveringASeedShowsItsParents) {
  const int bought = storagePlace(0, 3);
  const int bred = storagePlace(0, 4);
  at(bought) = seedOf(4, 4);
  at(bred) = seedOf(5, 3);
  at(bred).parentAFoliage = 5;
  at(bred).parentAFlower = 8;
  at(bred).parentBFoliage = 12;
  at(bred).parentBFlower = 3;

  ImageBank& images = ImageBank::instance();
  const int width = images.frameWidth(kUnknownPicture);
  const int height = images.frameHeight(kUnknownPicture);
  const Rect parentA{5, 320, 5 + width, 320 + height};
  const Rect parentB{112, 320, 112 + width, 320 + height};
  // The question marks over the bare background, drawn here by hand.
  images.drawAt(kBackground, 0, 0);
  images.drawAt(kUnknownPicture, 5, 320);
  images.drawAt(kUnknownPicture, 112, 320);
  const std::vector<Colour> questionA = pixels(parentA);
  const std::vector<Colour> questionB = pixels(parentB);

  move(kFloor);
  frame();
  EXPECT_EQ(screen_->hoveredCode(), storage::kNoHover);
  EXPECT_NE(pixels(parentA), questionA);

  move(centre(bought));
  frame();
  EXPECT_EQ(screen_->hoveredCode(), storage::codeOf(bought));
  EXPECT_EQ(pixels(parentA), questionA);
  EXPECT_EQ(pixels(parentB), questionB);

  move(centre(bred));
  frame();
  EXPECT_EQ(screen_->hoveredCode(), storage::codeOf(bred));
  EXPECT_NE(pixels(parentA), questionA);
  EXPECT_NE(pixels(parentB), questionB);

  // An empty slot, even in a box not bought, is not a seed to point at.
  for (const int empty : {storagePlace(0, 5), storagePlace(9, 0)}) {
    move(centre(empty));
    EXPECT_EQ(screen_->hoveredCode(), storage::kNoHover);
  }
}

}  // namespace
}  // namespace greenmoot
