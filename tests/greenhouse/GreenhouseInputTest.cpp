/*
 * Drives the greenhouse screen with simulated pointer moves, presses, releases, typed characters
 * and key codes, then checks the selection, the held object, the status line, sounds, dialogs and
 * the current screen. Most behaviours are table-driven: each case struct carries a name that both
 * PrintTo and the instantiation's name generator use, so test names and failure messages read by
 * case. Helpers such as plantIn and soilIn set up pots before any input is sent. frame, stepUntil
 * and settle then let timed effects run before the later checks.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "greenhouse/GreenhouseTestSupport.h"
#include "platform/Key.h"
#include "ui/KeyTable.h"

namespace greenmoot {
namespace {

using test::PlantSpec;

// Sound expected only when a hot key or button actually leaves the greenhouse for another screen.
constexpr int kClickSound = 12;

class GreenhouseInputTest : public test::GreenhouseTest {
 protected:
  // The sell button's caption follows the selected pot: "Sell" while it is off sale, "Selling"
  // while it is on sale.
  const std::string& sellCaption() const {
    return button(GreenhouseScreen::kSellCommand).caption();
  }
};

// framesBetween 7 puts the press about 233 ms after the release, inside the 250 ms window; 8
// frames make about 267 ms, too slow.
struct DoubleClickCase {
  const char* name;
  int secondPot;
  int framesBetween;  // from the first release to the second press, 1/30 s each
  bool glows;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const DoubleClickCase& c, std::ostream* out) { *out << c.name; }

class DoubleClickTest : public GreenhouseInputTest,
                        public ::testing::WithParamInterface<DoubleClickCase> {};

// A second press on the selected pot within 250 ms of a release shows which seed the plant
// grew from: its picture glows in and fades out again.
TEST_P(DoubleClickTest, ASecondQuickPress) {
  const DoubleClickCase& c = GetParam();
  plantIn(4);
  plantIn(5);
  // The ten frames, about 333 ms, keep the second click from counting as a quick second press, so
  // the window opens only from that click's release.
  click(potCentre(4));
  frame(10);
  click(potCentre(4));
  frame(c.framesBetween);
  // Press and release follow each other with no frame between them, so the gap tested is exactly
  // framesBetween.
  press(potCentre(c.secondPot));
  release(potCentre(c.secondPot));
  EXPECT_EQ(selected(), c.secondPot);
  EXPECT_EQ(pot(4).glowState, c.glows ? 1 : 0);
  EXPECT_EQ(pot(5).glowState, 0);
  // The glow case expects status 397 in white; both other cases expect 114.
  EXPECT_EQ(statusId(), c.glows ? 397 : 114);
  if (c.glows) {
    EXPECT_EQ(statusStyle(), StatusLine::kWhite);
    // glowState goes 1 while glowing in, 2 at full glow, and 0 once faded. The full glow must take
    // at least 60 of the 80 allowed frames, and the fade at least 190 of 220.
    ASSERT_GE(stepUntil([] { return pot(4).glowState == 2; }, 80, "the full glow"), 60);
    EXPECT_GT(pot(4).glowLevel, 2.0f);
    ASSERT_GE(stepUntil([] { return pot(4).glowState == 0; }, 220, "the fade"), 190);
    EXPECT_EQ(pot(4).glowLevel, 0.0f);
  }
}

// gtest accepts only letters, digits and underscores in generated names, so each case's name is
// one camel-case word.
INSTANTIATE_TEST_SUITE_P(Presses, DoubleClickTest,
                         ::testing::Values(DoubleClickCase{"OnTheSelectedPot", 4, 7, true},
                                           DoubleClickCase{"TooSlow", 4, 8, false},
                                           DoubleClickCase{"OnAnotherPotSelectsIt", 5, 2, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Squared offsets: Wobble 49+49=98 and ShortUpward 81 stay within 99, while JustFarEnough 100 and
// Diagonal 64+64=128 pass it.
struct DragStartCase {
  const char* name;
  int dx;
  int dy;
  bool drags;
};

void PrintTo(const DragStartCase& c, std::ostream* out) { *out << c.name; }

class DragStartTest : public GreenhouseInputTest,
                      public ::testing::WithParamInterface<DragStartCase> {};

// A pot is picked up once the pointer has moved more than a squared distance of 99 with
// the button down; a smaller wobble stays a plain click that selects it.
TEST_P(DragStartTest, MovingWithTheButtonDown) {
  const DragStartCase& c = GetParam();
  plantIn(7);
  const PixelPoint at = potCentre(7);
  move(at);
  press(at);
  frame();
  move(at.x + c.dx, at.y + c.dy);
  // A pot in the hand is coded as kFirstPot plus its index.
  EXPECT_EQ(held(), c.drags ? held::kFirstPot + 7 : held::kNothing);
  release(at.x + c.dx, at.y + c.dy);
  // Either way the hand empties and pot 7 stays selected; a dragged pot let go on its own place
  // goes back.
  EXPECT_EQ(held(), held::kNothing);
  EXPECT_EQ(selected(), 7);
  EXPECT_EQ(played(10), c.drags);  // the clay pot set down
  settle();
  // The foliage kind still reads 1 after settling, so the pot came back intact.
  EXPECT_EQ(pot(7).foliageKind, 1);
}

INSTANTIATE_TEST_SUITE_P(Moves, DragStartTest,
                         ::testing::Values(DragStartCase{"Wobble", 7, 7, false},
                                           DragStartCase{"ShortUpward", 0, -9, false},
                                           DragStartCase{"JustFarEnough", 10, 0, true},
                                           DragStartCase{"Diagonal", -8, 8, true}),
                         [](const auto& param) { return std::string(param.param.name); });

class SendHomeTest : public GreenhouseInputTest, public ::testing::WithParamInterface<int> {};

// Whatever tool or chemical the hand holds flies home on a press in the left panel.
TEST_P(SendHomeTest, APressInTheLeftPanel) {
  const int code = GetParam();
  // Chemical codes count up from kFirstChemical, so code minus kFirstChemical is the chemical
  // slot.
  click(held::isTool(code) ? toolSlot(code) : chemicalSlot(code - held::kFirstChemical));
  ASSERT_EQ(held(), code);
  // Right after the press the object is flying; after settle the hand is still empty, so it went
  // home and not back to the hand.
  click(kLeftPanel);
  EXPECT_EQ(held(), held::kNothing);
  EXPECT_TRUE(screen_->isFlying());
  settle();
  EXPECT_EQ(held(), held::kNothing);
}

INSTANTIATE_TEST_SUITE_P(Things, SendHomeTest,
                         ::testing::Values(held::kSoilBag, held::kWateringCan, held::kShears,
                                           held::kNet, held::kFirstChemical),
                         [](const auto& param) {
                           return std::string(param.param == held::kFirstChemical ? "Chemical"
                                                                                  : "Tool") +
                                  std::to_string(param.param);
                         });

// screenAfter is the screen expected once the key has been handled.
struct KeyCase {
  const char* name;
  const char* typed;  // null: the key `code`
  int code;
  int screenAfter;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class HotKeyTest : public GreenhouseInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HotKeyTest, LowerCaseKeysLeadToTheOtherScreens) {
  const KeyCase& c = GetParam();
  if (c.typed != nullptr) {
    type(c.typed);
  } else {
    key(c.code);
  }
  EXPECT_EQ(state().currentScreen(), c.screenAfter);
  // Leaving deactivates the greenhouse and plays the click; staying does neither.
  const bool left = c.screenAfter != SCREEN_GREENHOUSE;
  EXPECT_EQ(screen_->isActive(), !left);
  EXPECT_EQ(played(kClickSound), left);
}

// Only lowercase letters switch screens: "S" and "P" do nothing. Digits 2 and 5 act like s and n,
// while 1 and m stay.
INSTANTIATE_TEST_SUITE_P(
    Keys, HotKeyTest,
    ::testing::Values(KeyCase{"LowerSSeedStorage", "s", 0, SCREEN_SEED_STORAGE},
                      KeyCase{"UpperSNothing", "S", 0, SCREEN_GREENHOUSE},
                      KeyCase{"TwoSeedStorage", "2", 0, SCREEN_SEED_STORAGE},
                      KeyCase{"LowerPShop", "p", 0, SCREEN_SHOP},
                      KeyCase{"UpperPNothing", "P", 0, SCREEN_GREENHOUSE},
                      KeyCase{"LowerCCollection", "c", 0, SCREEN_BUG_COLLECTION},
                      KeyCase{"LowerNNursery", "n", 0, SCREEN_NURSERY},
                      KeyCase{"FiveNursery", "5", 0, SCREEN_NURSERY},
                      KeyCase{"LowerMStays", "m", 0, SCREEN_GREENHOUSE},
                      KeyCase{"OneStays", "1", 0, SCREEN_GREENHOUSE},
                      KeyCase{"EscapeMainMenu", nullptr, kKeyEscape, SCREEN_MAIN_MENU},
                      KeyCase{"F1Snapshot", nullptr, *keyCode(Key::F1), SCREEN_SNAPSHOT}),
    [](const auto& param) { return std::string(param.param.name); });

// A screen the game does not have is not switched to: the greenhouse stays and notes it.
TEST_F(GreenhouseInputTest, AScreenThatIsNotThereIsNotEntered) {
  // Every screen except seed storage counts as present. Both the hot key and the button are then
  // refused silently, with a log line, and the shop still opens afterwards.
  CurrentScreen::setAvailability([](int id) { return id != SCREEN_SEED_STORAGE; });
  type("s");
  click(buttonCentre(GreenhouseScreen::kSeedStorageCommand));
  EXPECT_EQ(state().currentScreen(), SCREEN_GREENHOUSE);
  EXPECT_TRUE(screen_->isActive());
  EXPECT_FALSE(played(kClickSound));
  EXPECT_NE(logText().find("Screen 10 is not part of this game yet"), std::string::npos);
  type("p");
  EXPECT_EQ(state().currentScreen(), SCREEN_SHOP);
}

// Stopped time is the speed plus kTimeStoppedOffset, so Space adds the offset and a second press
// removes it. A speed of only the offset restarts at kNormalSpeed; 390 comes with stopping and 391
// with restarting.
struct PauseCase {
  const char* name;
  int speed;
  int afterFirst;
  int firstMessage;
  int afterSecond;
};

void PrintTo(const PauseCase& c, std::ostream* out) { *out << c.name; }

class PauseKeyTest : public GreenhouseInputTest, public ::testing::WithParamInterface<PauseCase> {};

// Space stops time and starts it again at the speed it had.
TEST_P(PauseKeyTest, SpaceTogglesStoppedTime) {
  const PauseCase& c = GetParam();
  player().gameSpeed = c.speed;
  type(" ");
  EXPECT_EQ(player().gameSpeed, c.afterFirst);
  EXPECT_EQ(statusId(), c.firstMessage);
  EXPECT_EQ(statusStyle(), StatusLine::kWhite);
  type(" ");
  EXPECT_EQ(player().gameSpeed, c.afterSecond);
  EXPECT_EQ(statusId(), c.firstMessage == 390 ? 391 : 390);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, PauseKeyTest,
    ::testing::Values(
        PauseCase{"Normal", kNormalSpeed, kNormalSpeed + kTimeStoppedOffset, 390, kNormalSpeed},
        PauseCase{"Slow", kSlowSpeed, kSlowSpeed + kTimeStoppedOffset, 390, kSlowSpeed},
        PauseCase{"Fast", kFastSpeed, kFastSpeed + kTimeStoppedOffset, 390, kFastSpeed},
        PauseCase{"StoppedWithoutASpeedRestartsNormal", kTimeStoppedOffset, kNormalSpeed, 391,
                  kNormalSpeed + kTimeStoppedOffset}),
    [](const auto& param) { return std::string(param.param.name); });

// Six seconds outlast a plain message, but the paused notice stays while time is stopped.
TEST_F(GreenhouseInputTest, TimeStaysPausedOnTheStatusLine) {
  type(" ");
  frame(6 * kFramesPerSecond);  // longer than a message stays
  EXPECT_EQ(statusId(), StatusLine::kTimePaused);
}

struct PriceKeyCase {
  const char* name;
  int select;  // -1: nothing selected
  bool opens;
};

void PrintTo(const PriceKeyCase& c, std::ostream* out) { *out << c.name; }

class PriceKeyTest : public GreenhouseInputTest,
                     public ::testing::WithParamInterface<PriceKeyCase> {};

// F10 opens the price dialog for the selected plant, and does nothing without one.
TEST_P(PriceKeyTest, F10) {
  const PriceKeyCase& c = GetParam();
  plantIn(3);
  // Pot 4 holds only soil, so selecting it is the empty-pot case.
  soilIn(4, 300);
  if (c.select >= 0) {
    click(potCentre(c.select));
  }
  if (c.opens) {
    // The reply is queued before F10, because the dialog arrives as a modal screen; Escape closes
    // it.
    answerNext([](ModalScreen&) { sendKey(kKeyEscape, 27); });
  }
  key(*keyCode(Key::F10));
  frame();
  ASSERT_EQ(dialogs().size(), c.opens ? 1u : 0u);
  if (c.opens) {
    EXPECT_EQ(dialogs()[0].kind, "price");
  }
  EXPECT_EQ(state().currentScreen(), SCREEN_GREENHOUSE);
}

INSTANTIATE_TEST_SUITE_P(Selections, PriceKeyTest,
                         ::testing::Values(PriceKeyCase{"NothingSelected", -1, false},
                                           PriceKeyCase{"EmptyPotSelected", 4, false},
                                           PriceKeyCase{"PlantSelected", 3, true}),
                         [](const auto& param) { return std::string(param.param.name); });

struct SellCase {
  const char* name;
  PlantSpec plant;
  int message;  // the refusal; 0 when it goes on sale
};

void PrintTo(const SellCase& c, std::ostream* out) { *out << c.name; }

class SellTest : public GreenhouseInputTest, public ::testing::WithParamInterface<SellCase> {};

TEST_P(SellTest, TheSellButtonTogglesAMatureLivingPlant) {
  const SellCase& c = GetParam();
  plantIn(6, c.plant);
  click(potCentre(6));
  EXPECT_EQ(sellCaption(), "Sell");
  click(buttonCentre(GreenhouseScreen::kSellCommand));
  // A refusal shows in red and leaves both forSale and the caption unchanged.
  if (c.message != 0) {
    EXPECT_EQ(statusId(), c.message);
    EXPECT_EQ(statusStyle(), StatusLine::kRed);
    EXPECT_EQ(pot(6).forSale, 0);
    EXPECT_EQ(sellCaption(), "Sell");
    return;
  }
  EXPECT_EQ(pot(6).forSale, 1);
  EXPECT_EQ(sellCaption(), "Selling");
  click(buttonCentre(GreenhouseScreen::kSellCommand));
  EXPECT_EQ(pot(6).forSale, 0);
  EXPECT_EQ(sellCaption(), "Sell");
}

INSTANTIATE_TEST_SUITE_P(Plants, SellTest,
                         ::testing::Values(SellCase{"Mature", PlantSpec{}, 0},
                                           SellCase{"TooYoung", PlantSpec{.age = 23.5f}, 92},
                                           SellCase{"Dead", PlantSpec{.health = 0}, 86}),
                         [](const auto& param) { return std::string(param.param.name); });

class SellAllTest : public GreenhouseInputTest, public ::testing::WithParamInterface<int> {};

// Sell All puts every mature living plant on sale; once all are, it takes all of them off.
TEST_P(SellAllTest, PutsEveryMatureLivingPlantOnSaleThenAllOff) {
  const int selectedPot = GetParam();
  plantIn(0);
  plantIn(1);
  // Pot 1 starts on sale, pot 2 is too young at age 10 and pot 3 is dead, so only pots 0 and 1
  // qualify.
  pot(1).forSale = 1;
  plantIn(2, PlantSpec{.age = 10.0f});
  plantIn(3, PlantSpec{.health = 0});
  click(potCentre(selectedPot));
  const bool selectedSells = selectedPot <= 1;

  // Pot 0 is not yet on sale, so this press puts pots 0 and 1 on sale; pot 1 being on sale already
  // does not toggle it off.
  click(buttonCentre(GreenhouseScreen::kSellAllCommand));
  for (const int index : {0, 1, 2, 3}) {
    EXPECT_EQ(pot(index).forSale, index <= 1 ? 1 : 0) << index;
  }
  EXPECT_EQ(sellCaption(), selectedSells ? "Selling" : "Sell");

  // Every qualifying pot is now on sale, so this press takes them all off.
  click(buttonCentre(GreenhouseScreen::kSellAllCommand));
  for (const int index : {0, 1, 2, 3}) {
    EXPECT_EQ(pot(index).forSale, 0) << index;
  }
  EXPECT_EQ(sellCaption(), "Sell");
}

INSTANTIATE_TEST_SUITE_P(Selections, SellAllTest, ::testing::Values(0, 2), [](const auto& param) {
  return std::string(param.param == 0 ? "MatureSelected" : "YoungSelected");
});

// A chemical slot's tooltip names the chemical and its doses once the pointer rests there,
// goes when the pointer leaves, and stays away over an empty slot or with the hand full.
TEST_F(GreenhouseInputTest, AChemicalSlotTellsItsNameAndDoses) {
  // Each check rests the pointer for a second first, so a hidden tooltip means it never appeared,
  // not that it was still waiting.
  const auto visibleAfterRest = [this](int slot) {
    frame(kFramesPerSecond);  // longer than the tooltip's half-second delay
    return screen_->chemicalTip(slot).isVisible();
  };
  move(chemicalSlot(1));
  EXPECT_TRUE(visibleAfterRest(1));
  EXPECT_EQ(screen_->chemicalTip(1).text(), "Plant Food\nRemaining uses: 15");
  move(PixelPoint{500, 300});
  EXPECT_FALSE(visibleAfterRest(1));
  move(chemicalSlot(3));  // a new game leaves the fourth slot empty
  EXPECT_FALSE(visibleAfterRest(3));
  // With the soil bag in the hand, even an occupied slot shows no tooltip.
  click(toolSlot(held::kSoilBag));
  move(chemicalSlot(0));
  EXPECT_FALSE(visibleAfterRest(0));
}

}  // namespace
}  // namespace greenmoot
