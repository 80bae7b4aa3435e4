/*
 * Drives the player-selection dialog over five save slots that are prepared by creating, saving
 * and switching players in the shared game state. The tests check which slot's name is listed,
 * highlighted, being edited or current, and what each click, typed name, delete answer or key
 * press does to the current slot, the stored player data and the save files. Deleting goes through
 * a question window whose answer is scripted beforehand. changedGame reports whether the loaded
 * game ended up different from the one the dialog opened on.
 */
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/DialogTestSupport.h"
#include "dialogs/PlayerDialog.h"
#include "ui/Button.h"
#include "ui/TextBox.h"

namespace greenmoot {
namespace {

class PlayerDialogTest : public test::DialogsTest {
 protected:
  // A saved player whose game began at `startTime`.
  static void makePlayer(int slot, const std::string& name, std::int32_t startTime) {
    GameState& state = GameState::instance();
    state.createPlayer(slot, name);
    state.player.gameStartTime = startTime;
    // Saving after each creation writes both the slot's file and the player list, so a later
    // switch can load this player back.
    state.saveAll();
  }
  // Ann in slot 1 (current), Bob in slot 3.
  static void annAndBob() {
    makePlayer(3, "Bob", 300);
    // Ann is created last, so she is the current player when the dialog opens.
    makePlayer(1, "Ann", 100);
  }
  std::unique_ptr<PlayerDialog> openPlayers() {
    auto dialog = std::make_unique<PlayerDialog>(true);
    open(*dialog);
    return dialog;
  }
  static GameState& state() { return GameState::instance(); }
  static int current() { return state().settings.currentSlot; }
  static bool saved(int slot) { return std::filesystem::exists(savePath(slot)); }
  static void clickDelete(PlayerDialog& dialog, int slot) {
    ASSERT_NE(dialog.deleteButton(slot), nullptr) << slot;
    click(*dialog.deleteButton(slot));
  }
};

TEST_F(PlayerDialogTest, ListsTheSlots) {
  annAndBob();
  auto dialog = openPlayers();
  const std::string names[] = {"Ann", "New Player", "Bob", "New Player", "New Player"};
  const Rect frame = dialog->frameArea();
  // 455 x 400 rounds up to 512 x 448, and (800 - 512) / 2 = 144 and (600 - 448) / 2 = 76 centre
  // it.
  EXPECT_EQ(frame, (Rect{144, 76, 656, 524}));  // 455 x 400 in whole 64-pixel tiles
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(dialog->field(slot).text(), names[slot - 1]) << slot;
    // Fields are 50 pixels apart, from 81 below the frame's top.
    EXPECT_EQ(dialog->field(slot).getRect().top, frame.top + 81 + 50 * (slot - 1)) << slot;
    const Button* remove = dialog->deleteButton(slot);
    ASSERT_EQ(remove != nullptr, slot == 1 || slot == 3) << slot;
    if (remove != nullptr) {
      EXPECT_EQ(remove->caption(), "Delete");
      // Delete buttons end 129 / 5 = 25 pixels in from the right edge, at 631.
      EXPECT_EQ(remove->getRect().right, frame.right - 129 / 5) << slot;
    }
  }
  EXPECT_EQ(dialog->field(1).tooltip().text(), "Click here to change player!");
  EXPECT_EQ(dialog->highlightedSlot(), 1);
  EXPECT_EQ(dialog->editingSlot(), -1);

  // The current player's name stands out.
  dialog->draw();
  // Counts the pixels inside the area that exactly match the colour.
  const auto inks = [](const Rect& area, const Colour& colour) {
    int found = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        found += pixel(x, y) == colour ? 1 : 0;
      }
    }
    return found;
  };
  const Rect ann = dialog->field(1).getRect();
  const Rect bob = dialog->field(3).getRect();
  EXPECT_GT(inks(ann, PlayerDialog::kCurrentNameColour), 0);
  EXPECT_EQ(inks(ann, PlayerDialog::kNameColour), 0);
  EXPECT_GT(inks(bob, PlayerDialog::kNameColour), 0);
  EXPECT_EQ(inks(bob, PlayerDialog::kCurrentNameColour), 0);
}

TEST_F(PlayerDialogTest, ClickingANamedSlotSwitchesToThatPlayer) {
  state().player.soundVolume = 0.9f;
  // Each player is saved with a different effects volume, so the switch can show that the loaded
  // player's own volume is applied.
  makePlayer(3, "Bob", 300);
  state().player.soundVolume = 0.2f;
  makePlayer(1, "Ann", 100);
  SoundManager::instance().setEffectsVolume(0.2f);
  state().player.money = 777;  // not saved yet: opening the dialog saves it
  auto dialog = openPlayers();

  click(dialog->field(3));
  EXPECT_EQ(current(), 3);
  EXPECT_EQ(state().settings.previousSlot, 1);
  EXPECT_EQ(state().playerName(), "Bob");
  EXPECT_EQ(state().player.gameStartTime, 300);
  // The live mixer volume follows the loaded player, changing from 0.2 to 0.9.
  EXPECT_EQ(SoundManager::instance().effectsVolume(), 0.9f);  // Bob's own option
  EXPECT_FALSE(dialog->field(3).isEditing());
  EXPECT_EQ(dialog->editingSlot(), -1);
  EXPECT_EQ(dialog->highlightedSlot(), 3);
  EXPECT_TRUE(dialog->changedGame());

  click(dialog->field(1));
  EXPECT_EQ(state().playerName(), "Ann");
  // The 777 set before the dialog opened is found again when Ann is loaded back.
  EXPECT_EQ(state().player.money, 777);
}

TEST_F(PlayerDialogTest, ClickingTheCurrentPlayerChangesNothing) {
  annAndBob();
  auto dialog = openPlayers();
  // Clicking the current player's field neither loads the player again nor starts editing.
  click(dialog->field(1));
  EXPECT_EQ(current(), 1);
  EXPECT_FALSE(dialog->changedGame());
  pressEnter();
  EXPECT_EQ(dialog->result(), 0);
  EXPECT_TRUE(finishes(*dialog));
}

// Clicking "New Player", typing nothing and confirming leaves the slot empty and the
// previous player current.
TEST_F(PlayerDialogTest, AnEmptyNameKeepsThePreviousPlayer) {
  annAndBob();
  auto dialog = openPlayers();
  click(dialog->field(2));
  EXPECT_EQ(dialog->editingSlot(), 2);
  EXPECT_TRUE(dialog->field(2).isEditing());
  EXPECT_EQ(dialog->field(2).text(), "");

  pressEnter();  // "OK" takes the field's name first
  EXPECT_EQ(dialog->result(), 0);
  EXPECT_TRUE(finishes(*dialog));
  EXPECT_FALSE(state().slotIsUsed(2));
  EXPECT_EQ(state().slotName(2), "New Player");
  // The field goes back to the placeholder text and no save file is written for the slot.
  EXPECT_EQ(dialog->field(2).text(), "New Player");
  EXPECT_EQ(current(), 1);
  EXPECT_EQ(state().playerName(), "Ann");
  EXPECT_FALSE(dialog->changedGame());
  EXPECT_FALSE(saved(2));
}

struct SpeedCase {
  std::int32_t before;
  std::int32_t after;
};

void PrintTo(const SpeedCase& speed, std::ostream* out) {
  *out << speed.before << " -> " << speed.after;
}

class NewPlayerTest : public PlayerDialogTest, public ::testing::WithParamInterface<SpeedCase> {};

// A new player starts a new game in the slot, at normal speed when time was stopped.
TEST_P(NewPlayerTest, ANameStartsANewGameInThatSlot) {
  annAndBob();
  state().player.money = 5000;
  state().player.gameSpeed = GetParam().before;
  auto dialog = openPlayers();
  click(dialog->field(4));
  // The carriage return ends the typing, just as Enter does.
  type("Cleo\r");

  EXPECT_EQ(dialog->editingSlot(), -1);
  EXPECT_TRUE(state().slotIsUsed(4));
  EXPECT_EQ(state().slotName(4), "Cleo");
  EXPECT_EQ(state().playerName(), "Cleo");
  EXPECT_EQ(current(), 4);
  // The fresh game starts with 250 and a start time of 0, whatever the previous player held.
  EXPECT_EQ(state().player.money, 250);
  EXPECT_EQ(state().player.gameStartTime, 0);
  // Speeds above 9999, which mean time is stopped, come back as 10, and running speeds are kept.
  EXPECT_EQ(state().player.gameSpeed, GetParam().after);
  EXPECT_TRUE(saved(4));
  EXPECT_NE(dialog->deleteButton(4), nullptr);
  EXPECT_EQ(dialog->highlightedSlot(), 4);
  EXPECT_EQ(dialog->field(4).text(), "Cleo");
  EXPECT_TRUE(dialog->changedGame());

  click(dialog->field(1));  // Ann's game was saved before the new one began
  // Loading Ann back shows that her 5000 was saved before Cleo's game replaced it.
  EXPECT_EQ(state().player.money, 5000);
}

INSTANTIATE_TEST_SUITE_P(Speeds, NewPlayerTest,
                         ::testing::Values(SpeedCase{10 + 9999, 10}, SpeedCase{15 + 9999, 10},
                                           SpeedCase{15, 15}, SpeedCase{2, 2}));

TEST_F(PlayerDialogTest, NamesKeepAtMost32Characters) {
  annAndBob();
  auto dialog = openPlayers();
  click(dialog->field(2));
  // Forty narrow letters fit inside the field, so only the 32-character limit can cut them.
  type(std::string(40, 'i'));  // narrow letters, so the field holds them all
  click(dialog->field(2));     // a second click ends the typing
  EXPECT_EQ(state().slotName(2), std::string(32, 'i'));
  EXPECT_EQ(state().playerName(), std::string(32, 'i'));
}

// Beginning to type in another slot finishes the name being typed first.
TEST_F(PlayerDialogTest, AnotherFieldTakesTheNameBeingTyped) {
  annAndBob();
  auto dialog = openPlayers();
  click(dialog->field(2));
  type("Dan");
  click(dialog->field(4));
  EXPECT_EQ(state().slotName(2), "Dan");
  EXPECT_EQ(current(), 2);
  EXPECT_EQ(dialog->editingSlot(), 4);
  EXPECT_FALSE(dialog->field(2).isEditing());
}

// Deleting asks first; refusing keeps everything.
TEST_F(PlayerDialogTest, RefusingTheDeleteQuestionKeepsThePlayer) {
  annAndBob();
  auto dialog = openPlayers();
  answerWith(1000, 27);
  clickDelete(*dialog, 1);
  // The question window stays up for more than 12 frames before the scripted answer arrives.
  EXPECT_GT(questionFrames_, 12);  // the question was shown and answered
  EXPECT_TRUE(state().slotIsUsed(1));
  EXPECT_EQ(current(), 1);
  EXPECT_EQ(state().playerName(), "Ann");
  EXPECT_TRUE(saved(1));
  EXPECT_NE(dialog->deleteButton(1), nullptr);
  EXPECT_FALSE(dialog->changedGame());
  EXPECT_FALSE(dialog->isFinished());
}

TEST_F(PlayerDialogTest, DeletingTheCurrentPlayerLoadsTheLowestRemaining) {
  makePlayer(5, "Cleo", 500);
  annAndBob();
  // Switching to Bob makes the slot being deleted the current one.
  state().switchPlayer(3);
  auto dialog = openPlayers();
  answerWith(1003, 13);
  clickDelete(*dialog, 3);

  EXPECT_FALSE(state().slotIsUsed(3));
  EXPECT_EQ(dialog->field(3).text(), "New Player");
  EXPECT_EQ(dialog->deleteButton(3), nullptr);
  EXPECT_FALSE(saved(3));
  // Slot 1 is the lowest remaining slot, so Ann is loaded ahead of Cleo in slot 5.
  EXPECT_EQ(current(), 1);
  EXPECT_EQ(state().playerName(), "Ann");
  EXPECT_EQ(dialog->highlightedSlot(), 1);
  EXPECT_TRUE(dialog->changedGame());

  dialog.reset();
  // Releasing and reopening the game state reads the player list back from disk, so the deletion
  // must have been written out.
  GameState::release();  // the player list was written
  EXPECT_FALSE(state().slotIsUsed(3));
  EXPECT_TRUE(state().slotIsUsed(5));
}

TEST_F(PlayerDialogTest, DeletingAnotherPlayerKeepsTheCurrentGame) {
  annAndBob();
  auto dialog = openPlayers();
  answerWith(1003, 13);
  clickDelete(*dialog, 3);
  EXPECT_FALSE(state().slotIsUsed(3));
  EXPECT_EQ(current(), 1);
  EXPECT_FALSE(dialog->changedGame());
}

// Deleting the only player leaves a fresh game that belongs to nobody.
TEST_F(PlayerDialogTest, DeletingTheOnlyPlayer) {
  makePlayer(1, "Ann", 100);
  auto dialog = openPlayers();
  answerWith(1003, 13);
  clickDelete(*dialog, 1);
  // With no player left the current slot drops to 0, noPlayer is set, and the game starts over
  // from a start time of 0.
  EXPECT_EQ(current(), 0);
  EXPECT_EQ(state().settings.noPlayer, 1);
  EXPECT_EQ(state().player.gameStartTime, 0);
  EXPECT_FALSE(saved(1));
  EXPECT_EQ(dialog->highlightedSlot(), -1);
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(dialog->field(slot).text(), "New Player") << slot;
    EXPECT_EQ(dialog->deleteButton(slot), nullptr) << slot;
  }
  EXPECT_TRUE(dialog->changedGame());
}

TEST_F(PlayerDialogTest, EscapeAndEnterActAsOk) {
  makePlayer(1, "Ann", 100);
  for (const bool escape : {true, false}) {
    auto dialog = openPlayers();
    escape ? pressEscape() : pressEnter();
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(finishes(*dialog));
  }
}

TEST_F(PlayerDialogTest, ClicksWaitForTheFadeIn) {
  annAndBob();
  PlayerDialog dialog(false);
  dialog.setActive(true);
  dialog.update();
  // One update leaves the dialog still fading in, so the click is ignored and Ann stays current.
  click(dialog.field(3));
  EXPECT_EQ(current(), 1);
}

}  // namespace
}  // namespace greenmoot
