/*
 * Tests for the dialog that sets one price per plant species, run on the dialog test host. SetUp
 * plants two pots with the same foliage and flower kinds, selects the first one and sets that
 * species' price to 50, so each test starts with the field showing "50". Most tests open the
 * dialog, drive it with typed keys and clicks, and then check both the dialog's result and the
 * shared price table in the player state. The arrow tests also call the static step functions
 * directly to show that a click and the plain arithmetic agree.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/DialogTestSupport.h"
#include "dialogs/PriceDialog.h"
#include "ui/Button.h"
#include "ui/TextBox.h"

namespace greenmoot {
namespace {

constexpr int kPot = 7;       // shelf 1, pot 2
constexpr int kTwinPot = 12;  // shelf 2, pot 2: the same species
constexpr int kFoliage = 4;   // "Orchid"
constexpr int kFlower = 9;    // "Jalapa "

class PriceDialogTest : public test::DialogsTest {
 protected:
  // Both pots share one species, so the twin pot can later show a price written through the first
  // one.
  void SetUp() override {
    DialogsTest::SetUp();
    writeSolid("arrowup_strip.png", 72, 20, 0xFF00FF00u);
    writeSolid("arrowdown_strip.png", 72, 20, 0xFF00FF00u);
    state().setScreen(SCREEN_GREENHOUSE);
    plant(kPot, kFoliage, kFlower);
    plant(kTwinPot, kFoliage, kFlower);
    state().selectedPot = kPot;
    setPrice(50);
  }

  static GameState& state() { return GameState::instance(); }
  static void plant(int pot, int foliage, int flower) {
    PlantRecord& record = state().player.pots[pot];
    record.planted = 1;
    record.hasSoil = 1;
    record.health = 100;
    record.foliageKind = foliage;
    record.flowerKind = flower;
  }
  // The species price is read from the player table as [foliage][flower], not per pot.
  static int price() { return state().player.speciesPrice[kFoliage][kFlower]; }
  static void setPrice(int value) { state().player.speciesPrice[kFoliage][kFlower] = value; }
  // Six backspaces match the field's maximum length of six, so any text the field can hold is
  // emptied.
  static void clearField() { type("\b\b\b\b\b\b"); }
};

struct StepCase {
  int from;
  bool up;
  int to;
};

// Google Test calls this to name each case in failure output, as "49 up 54".
void PrintTo(const StepCase& step, std::ostream* out) {
  *out << step.from << (step.up ? " up " : " down ") << step.to;
}

// Each parameter is one arrow click from a start price, with the price expected afterwards.
class PriceStepTest : public PriceDialogTest, public ::testing::WithParamInterface<StepCase> {};

// The arrows write the species' price at once and show it; the steps grow with the price,
// down stops at 1, and nothing holds them to 9999.
TEST_P(PriceStepTest, ArrowStepsThePrice) {
  const StepCase& step = GetParam();
  // This is set before the dialog is built, because the field takes its first text from the stored
  // price.
  setPrice(step.from);
  PriceDialog dialog;
  open(dialog);
  click(dialog.button(step.up ? PriceDialog::kUpId : PriceDialog::kDownId));
  EXPECT_EQ(price(), step.to);
  EXPECT_EQ(dialog.field().text(), std::to_string(step.to));
  // An arrow click changes the price but never ends the dialog.
  EXPECT_FALSE(dialog.isFinished());
  EXPECT_EQ((step.up ? PriceDialog::stepUp : PriceDialog::stepDown)(step.from), step.to);
}

// The cases set out the steps: 1 below 10, 5 from 10, 10 from 50, 25 from 200 and 100 from 500.
// For example, 49 up gives 54, while 50 up gives 60. Going down, the step is chosen from the start
// price, so 50 down gives 40 and 10 down gives 5. Any start at 2 or below, including negatives,
// ends at 1.
INSTANTIATE_TEST_SUITE_P(
    Steps, PriceStepTest,
    ::testing::Values(StepCase{0, true, 1}, StepCase{9, true, 10}, StepCase{10, true, 15},
                      StepCase{49, true, 54}, StepCase{50, true, 60}, StepCase{199, true, 209},
                      StepCase{200, true, 225}, StepCase{499, true, 524}, StepCase{500, true, 600},
                      StepCase{9999, true, 10099}, StepCase{-5, false, 1}, StepCase{0, false, 1},
                      StepCase{1, false, 1}, StepCase{2, false, 1}, StepCase{9, false, 8},
                      StepCase{10, false, 5}, StepCase{49, false, 44}, StepCase{50, false, 40},
                      StepCase{199, false, 189}, StepCase{200, false, 175},
                      StepCase{499, false, 474}, StepCase{500, false, 400},
                      StepCase{20000, false, 19900}));

// The steps saturate instead of overflowing. 2147483600 plus a step of 100 would pass INT_MAX, so
// the result stops at 2147483647, and INT_MIN goes down to 1.
TEST_F(PriceDialogTest, StepsStayInsideTheIntRange) {
  EXPECT_EQ(PriceDialog::stepUp(2147483600), 2147483647);
  EXPECT_EQ(PriceDialog::stepDown(-2147483647 - 1), 1);
}

// Run as the greenhouse runs it: the field has the keyboard at once.
TEST_F(PriceDialogTest, OkKeepsAtMost9999) {
  PriceDialog dialog;
  EXPECT_EQ(dialog.field().text(), "50");
  // The host calls this each frame while run() loops. The field is replaced on frame 12 and OK is
  // clicked on frame 13.
  host_->onFrame = [&dialog](int frame) {
    if (frame == 12) {
      clearField();
      type("12345");
    } else if (frame == 13) {
      click(dialog.button(PriceDialog::kOkId));
    }
  };
  // A result of 0 means OK. The typed 12345 is stored as 9999, so the cap applies only when OK
  // takes the typed text.
  EXPECT_EQ(dialog.run(nullptr, false), 0);
  EXPECT_EQ(price(), 9999);
}

TEST_F(PriceDialogTest, FieldTakesSixDigitsOnly) {
  PriceDialog dialog;
  open(dialog);
  EXPECT_TRUE(dialog.field().isEditing());
  clearField();
  // Letters and the minus sign are dropped. The digits fill the six places, and the seventh digit
  // is refused.
  type("12a3-4567");
  EXPECT_EQ(dialog.field().text(), "123456");
}

TEST_F(PriceDialogTest, ArrowsThenCancelKeepTheChangedPrice) {
  PriceDialog dialog;
  open(dialog);
  // Each click adds 10, taking 50 to 60 and then to 70. Cancel returns -1 but does not undo them.
  click(dialog.button(PriceDialog::kUpId));
  click(dialog.button(PriceDialog::kUpId));
  click(dialog.button(PriceDialog::kCancelId));
  EXPECT_TRUE(finishes(dialog));
  EXPECT_EQ(dialog.result(), -1);
  EXPECT_EQ(price(), 70);
}

struct PriceKeyCase {
  const char* name;
  int code;
  int character;
  int result;
  int price;
};

void PrintTo(const PriceKeyCase& key, std::ostream* out) { *out << key.name; }

class PriceKeysTest : public PriceDialogTest, public ::testing::WithParamInterface<PriceKeyCase> {};

// Each key case types 77 and presses one key, then checks the result code and the stored price.
TEST_P(PriceKeysTest, KeysAnswer) {
  const PriceKeyCase& key = GetParam();
  PriceDialog dialog;
  open(dialog);
  clearField();
  type("77");
  press(key.code, key.character);
  EXPECT_TRUE(finishes(dialog));
  EXPECT_EQ(dialog.result(), key.result);
  EXPECT_EQ(price(), key.price);
}

// The code and character values are passed to press() as they stand. A result of 0 keeps the typed
// 77, and -1 keeps the 50 from SetUp.
INSTANTIATE_TEST_SUITE_P(Keys, PriceKeysTest,
                         ::testing::Values(PriceKeyCase{"EnterTakesTheTypedPrice", 1003, 13, 0, 77},
                                           PriceKeyCase{"EscapeKeepsTheOldPrice", 1000, 27, -1,
                                                        50}),
                         [](const auto& param) { return std::string(param.param.name); });

// One price per species: the other plant of the species shows the new price.
TEST_F(PriceDialogTest, PriceIsSharedByTheSpecies) {
  {
    PriceDialog dialog;
    open(dialog);
    clearField();
    type("120");
    click(dialog.button(PriceDialog::kOkId));
    EXPECT_TRUE(finishes(dialog));
  }
  // A new dialog built for the other pot reads the same table entry.
  state().selectedPot = kTwinPot;
  PriceDialog twin;
  EXPECT_EQ(twin.field().text(), "120");
  EXPECT_EQ(state().player.speciesPrice[kFlower][kFoliage], 0);  // not the mirrored species
}

struct NoPlantCase {
  const char* name;
  int selectedPot;
  int foliage;  // of the selected pot, when it is one
  int flower;
};

void PrintTo(const NoPlantCase& none, std::ostream* out) { *out << none.name; }

class PriceNoPlantTest : public PriceDialogTest,
                         public ::testing::WithParamInterface<NoPlantCase> {};

// Without a plant to price (or with a damaged save) the dialog ends at once, unchanged.
TEST_P(PriceNoPlantTest, NothingToPrice) {
  const NoPlantCase& none = GetParam();
  state().selectedPot = none.selectedPot;
  // Only selections that index a real pot write kinds into the record; the others test the
  // selection alone.
  if (none.selectedPot >= 0 && none.selectedPot < kPotCount) {
    PlantRecord& record = state().player.pots[none.selectedPot];
    record.foliageKind = none.foliage;
    record.flowerKind = none.flower;
  }
  const auto prices = state().player.speciesPrice;
  PriceDialog dialog;
  EXPECT_FALSE(dialog.hasPlant());
  // The dialog ends with -1 before any frame runs, and the price table must match what it was
  // before the dialog was built.
  EXPECT_EQ(dialog.run(nullptr, false), -1);
  EXPECT_EQ(host_->frames, 0);
  EXPECT_TRUE(state().player.speciesPrice == prices);
}

INSTANTIATE_TEST_SUITE_P(Pots, PriceNoPlantTest,
                         ::testing::Values(NoPlantCase{"NoneSelected", 99, 0, 0},
                                           NoPlantCase{"Negative", -1, 0, 0},
                                           NoPlantCase{"PastTheShelves", 15, 0, 0},
                                           NoPlantCase{"EmptyPot", 3, 0, 0},
                                           NoPlantCase{"FoliageOutOfRange", 3, 24, 5},
                                           NoPlantCase{"FlowerOutOfRange", 3, 5, 1000},
                                           NoPlantCase{"NegativeKind", 3, -2, 5}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PriceDialogTest, Layout) {
  PriceDialog dialog;
  const Rect frame = dialog.frameArea();
  // The frame is 384 by 256, which is six by four 64-pixel tiles. Since 208 + 592 = 800 and 172 +
  // 428 = 600, it is centred on (400, 300).
  EXPECT_EQ(frame, (Rect{208, 172, 592, 428}));  // 360 x 200 in whole 64-pixel tiles
  // Half of the 384 width is 192, so the field runs from the middle of the frame to its right
  // edge, 21 pixels tall and 100 down.
  const int centre = frame.left + 192;
  EXPECT_EQ(dialog.field().getRect(),
            (Rect{centre, frame.top + 100, frame.right, frame.top + 121}));
  EXPECT_EQ(dialog.field().maxLength(), 6);
  EXPECT_TRUE(dialog.field().isNumeric());

  // "OK" and "Cancel" sit 20 pixels in from the ends of two and a half buttons.
  const int x0 = (384 - 5 * 149 / 2) / 2;
  // With integer maths, 5 * 149 / 2 is 372, so x0 = (384 - 372) / 2 = 6. The row's top is
  // frame.top + 256 - 60 = frame.top + 196. OK's left is then 208 + 6 + 20 = 234, and Cancel's
  // left is 208 + 6 + 223 - 20 = 417.
  const int top = frame.top + 256 - 3 * 40 / 2;
  const Rect ok = dialog.button(PriceDialog::kOkId).getRect();
  const Rect cancel = dialog.button(PriceDialog::kCancelId).getRect();
  EXPECT_EQ(ok.left, frame.left + x0 + 20);
  EXPECT_EQ(cancel.left, frame.left + x0 + 3 * 149 / 2 - 20);
  EXPECT_EQ(ok.top, top);
  EXPECT_EQ(cancel.top, top);
  EXPECT_LT(ok.right, cancel.left);
  EXPECT_EQ(dialog.button(PriceDialog::kOkId).caption(), "OK");
  EXPECT_EQ(dialog.button(PriceDialog::kCancelId).caption(), "Cancel");

  // The arrows (23 x 20 frames) at the top right, one under the other.
  const Rect up = dialog.button(PriceDialog::kUpId).getRect();
  const Rect down = dialog.button(PriceDialog::kDownId).getRect();
  // Two 23-pixel widths in from the right edge gives 546. The down arrow sits one 20-pixel frame
  // below the up arrow.
  EXPECT_EQ(up.left, frame.right - 2 * 23);
  EXPECT_EQ(up.top, frame.top + 10);
  EXPECT_EQ(down.left, up.left);
  EXPECT_EQ(down.top, frame.top + 30);
}

}  // namespace
}  // namespace greenmoot
