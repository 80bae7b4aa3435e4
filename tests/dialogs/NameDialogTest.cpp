/*
 * Drives the name-entry dialog through the shared dialog fixture, by scripting frames on the host
 * or by typing, clicking and pressing keys, and then checks the game state and save files it
 * leaves. A confirmed name fills slot 1, makes it current and writes its save. OK on an empty
 * field keeps the dialog open, and Cancel or Escape leave every slot unused. The layout test pins
 * the field and both buttons to offsets inside a frame centred on the 800 x 600 display.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/DialogTestSupport.h"
#include "dialogs/NameDialog.h"
#include "ui/Button.h"
#include "ui/TextBox.h"

namespace greenmoot {
namespace {

class NameDialogTest : public test::DialogsTest {
 protected:
  static GameState& state() { return GameState::instance(); }
  // Looks a button up by its id among the dialog's children and dereferences it, so an id the
  // dialog lacks is not checked here.
  static const Control& button(NameDialog& dialog, int id) { return *dialog.findChild(id); }
};

// Run as the main menu runs it: the player types at once, without clicking the field.
TEST_F(NameDialogTest, ANameStartsTheFirstGameInSlotOne) {
  state().player.gameSpeed = 15 + 9999;  // time stopped
  NameDialog dialog(true);
  host_->onFrame = [&dialog](int frame) {
    if (frame == 2) {
      type("Ann");
    } else if (frame == 3) {
      click(button(dialog, NameDialog::kOkId));
    }
  };
  EXPECT_EQ(dialog.run(nullptr, false), 0);
  // The name is typed on frame 2 and the click on frame 3 ends the run within that same frame.
  EXPECT_EQ(host_->frames, 3);
  EXPECT_EQ(state().settings.currentSlot, 1);
  EXPECT_TRUE(state().slotIsUsed(1));
  EXPECT_EQ(state().slotName(1), "Ann");
  EXPECT_EQ(state().playerName(), "Ann");
  // The stopped speed of 15 + 9999 comes back as 10, so the new game starts running.
  EXPECT_EQ(state().player.gameSpeed, 10);
  EXPECT_TRUE(std::filesystem::exists(savePath(1)));
  EXPECT_TRUE(std::filesystem::exists(savePath(0)));
}

TEST_F(NameDialogTest, OkWithAnEmptyFieldKeepsItOpen) {
  NameDialog dialog(false);
  open(dialog);
  EXPECT_TRUE(dialog.field().isEditing());
  click(button(dialog, NameDialog::kOkId));
  pressEnter();
  EXPECT_FALSE(dialog.isFinished());
  EXPECT_EQ(state().settings.currentSlot, 0);
  EXPECT_FALSE(state().slotIsUsed(1));

  type("Bo");
  pressEnter();
  EXPECT_TRUE(dialog.isFinished());
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(state().slotName(1), "Bo");
}

TEST_F(NameDialogTest, CancelAndEscapeCreateNobody) {
  for (const bool escape : {true, false}) {
    NameDialog dialog(true);
    open(dialog);
    type("Ann");
    escape ? pressEscape() : click(button(dialog, NameDialog::kCancelId));
    EXPECT_TRUE(dialog.isFinished());
    EXPECT_EQ(dialog.result(), -1);
    EXPECT_FALSE(state().slotIsUsed(1));
    EXPECT_EQ(state().settings.currentSlot, 0);
    EXPECT_FALSE(std::filesystem::exists(savePath(1)));
  }
}

TEST_F(NameDialogTest, Layout) {
  NameDialog dialog(true);
  const Rect frame = dialog.frameArea();
  // 360 x 200 rounds up to 384 x 256, and (800 - 384) / 2 = 208 and (600 - 256) / 2 = 172 centre
  // it.
  EXPECT_EQ(frame, (Rect{208, 172, 592, 428}));  // 360 x 200 in whole 64-pixel tiles
  EXPECT_EQ(dialog.field().getRect(),
            (Rect{frame.left, frame.top + 100, frame.right, frame.top + 121}));
  // "OK" and "Cancel" together are centred, 24 pixels in from the two and a half buttons.
  const int x0 = (384 - 5 * 149 / 2) / 2;
  // With 5 * 149 / 2 = 372, x0 = (384 - 372) / 2 = 6, so OK sits at 208 + 6 + 24 = 238, Cancel at
  // 208 + 6 + 223 - 24 = 413, and both tops at 172 + 256 - 60 = 368.
  const int top = frame.top + 256 - 3 * 40 / 2;
  EXPECT_EQ(button(dialog, NameDialog::kOkId).getRect().left, frame.left + x0 + 24);
  EXPECT_EQ(button(dialog, NameDialog::kCancelId).getRect().left,
            frame.left + x0 + 3 * 149 / 2 - 24);
  EXPECT_EQ(button(dialog, NameDialog::kOkId).getRect().top, top);
  EXPECT_EQ(button(dialog, NameDialog::kCancelId).getRect().top, top);
}

}  // namespace
}  // namespace greenmoot
