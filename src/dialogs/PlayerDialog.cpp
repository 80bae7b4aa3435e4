/*
 * Runs the five player slots as centred name fields, with "Delete" buttons that are added and
 * removed as slots fill and empty. Field notifications drive the flow: starting an edit on a used
 * slot switches to that player, starting one on an empty slot begins typing a new name, and ending
 * that edit creates the player. After every change, highlightCurrent runs before showSlots,
 * because showSlots colours the names from highlighted_. The game start time taken at
 * construction, with gameReplaced_, tells the caller whether a different game is loaded when the
 * dialog closes.
 */
#include "dialogs/PlayerDialog.h"

#include <cstddef>
#include <string>
#include <utility>

#include "dialogs/ConfirmDialog.h"
#include "dialogs/DialogLook.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/SoundManager.h"
#include "state/GameState.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/TextBox.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr int kTitleText = 5;
constexpr int kNewPlayerText = 6;
constexpr int kTooltipText = 417;
constexpr int kOkText = 17;
constexpr int kDeleteText = 19;
constexpr int kDeleteQuestion = 21;

constexpr int kTitleTop = 20;
constexpr int kFirstFieldTop = 15 + 66;
constexpr int kRowStep = 50;
constexpr int kSeparators = 6;
constexpr int kSeparatorInset = 20;
constexpr int kFieldGap = 8;  // between a field and the "Delete" buttons' column

constexpr Colour kGreenSeparator{72, 120, 48, 255};
constexpr Colour kOrangeSeparator{176, 96, 32, 255};
constexpr Colour kNoBackground{0, 0, 0, 0};

int lineHeight() {
  const Graphics* graphics = Graphics::instance();
  const Font* font = graphics != nullptr ? graphics->defaultFont() : nullptr;
  return font != nullptr ? font->lineHeight() : 0;
}

// Slots are 1-based and the arrays 0-based: slot 1 is index 0.
std::size_t indexOf(int slot) { return static_cast<std::size_t>(slot - 1); }

bool isSlot(int slot) { return slot >= 1 && slot <= PlayerDialog::kSlots; }

}  // namespace

PlayerDialog::PlayerDialog(bool green)
    : Dialog(true),
      green_(green),
      tiles_(loadDialogTiles(green)),
      deletePicture_(kDialogSmallButtonPicture, 3) {
  GameState& state = GameState::instance();
  // Saves before anything can switch, create or delete a player.
  state.saveAll();
  // changedGame compares against this to notice a game replaced through the game state.
  startTime_ = state.player.gameStartTime;
  setFrame(*tiles_, kWidth, kHeight);

  const Rect frame = frameArea();
  const int width = frame.width();
  const int centre = width / 2;
  const int deleteWidth = deletePicture_.frameRect(0).width();
  // The "Delete" column's left edge, a fifth of a button width in from the right: for a picture
  // 100 wide, width - 120.
  const int deleteLeft = width - deleteWidth / 5 - deleteWidth;
  // Half of each field's width, so the centred field stops kFieldGap pixels short of the "Delete"
  // column.
  const int halfField = deleteLeft - kFieldGap - centre;
  for (int slot = 1; slot <= kSlots; ++slot) {
    auto field = std::make_unique<TextBox>(this, kFirstFieldId + slot - 1, centre, fieldTop(slot),
                                           "", nullptr, TextAlignment::kCentred, true);
    field->setArea(Rect{centre - halfField, fieldTop(slot), centre + halfField,
                        fieldTop(slot) + lineHeight()});
    field->setEditable(true, kMaxNameLength);
    field->setCaret("", kDialogTextColour);
    fields_[indexOf(slot)] = static_cast<TextBox*>(addChild(std::move(field)));
  }
  // Only slot 1's field carries the tooltip.
  field(1).setTooltip(TextService::instance().text(kTooltipText));

  Button* ok = static_cast<Button*>(addChild(
      makeDialogButton(this, kOkId, kDialogButtonPicture, TextService::instance().text(kOkText))));
  ok->moveTo((width - ok->width()) / 2, frame.height() - 3 * ok->height() / 2);

  highlightCurrent();
  showSlots();
}

PlayerDialog::~PlayerDialog() = default;

// Slot 1 is at 81 and each next row 50 lower, so slot 3 is at 181.
int PlayerDialog::fieldTop(int slot) const { return kFirstFieldTop + kRowStep * (slot - 1); }

TextBox& PlayerDialog::field(int slot) { return *fields_[indexOf(slot)]; }

const Button* PlayerDialog::deleteButton(int slot) const {
  return isSlot(slot) ? deleteButtons_[indexOf(slot)] : nullptr;
}

// Also true when the start time changed without this dialog setting gameReplaced_.
bool PlayerDialog::changedGame() const {
  return gameReplaced_ || GameState::instance().player.gameStartTime != startTime_;
}

bool PlayerDialog::onKey(int type, int code, int) {
  if (type != KEY_DOWN || (code != kKeyEscape && code != kKeyEnter)) {
    return false;
  }
  // Escape and Enter both close as "OK", with result 0.
  finish(kOkId);
  return true;
}

bool PlayerDialog::onNotify(int code, int argument) {
  // Only meaningful for the field codes; the click case works out its own slot from the delete
  // ids.
  const int fieldSlot = argument - kFirstFieldId + 1;
  switch (code) {
    case MSG_CLICKED:
      // Both ids close the dialog, but only kOkId gives result 0.
      if (argument == kOkId || argument == kOkId + 1) {
        finish(argument);
        return true;
      }
      // Delete id 302, for example, is slot 3.
      if (isSlot(argument - kFirstDeleteId + 1)) {
        deletePressed(argument - kFirstDeleteId + 1);
        return true;
      }
      return false;
    case MSG_EDIT_BEGIN:
      if (isSlot(fieldSlot)) {
        fieldClicked(fieldSlot);
        return true;
      }
      return false;
    case MSG_EDIT_END:
      if (isSlot(fieldSlot)) {
        fieldFinished(fieldSlot);
        return true;
      }
      return false;
    default: return false;
  }
}

void PlayerDialog::fieldClicked(int slot) {
  // Ending the other field first lets fieldFinished create that player before this slot is
  // handled.
  if (editing_ != -1 && editing_ != slot) {
    field(editing_).endEditing();  // its name is taken first
  }
  GameState& state = GameState::instance();
  if (state.slotIsUsed(slot)) {
    // guard_ makes fieldFinished ignore the edit-end this call raises, so a used slot's field
    // never stays open for typing.
    guard_ = true;
    field(slot).endEditing();
    guard_ = false;
    const int before = state.settings.currentSlot;
    state.switchPlayer(slot);  // saves, then loads the chosen player when it is another
    // Only a switch to another slot counts as a replaced game and reloads the sound volumes.
    if (slot != before) {
      gameReplaced_ = true;
      useLoadedPlayersSound();
    }
    highlightCurrent();
    showSlots();
    return;
  }
  // The current player stays current until a name is given: a dialog that ends before
  // that (the game quitting) must leave no slot current that holds no player.
  state.saveAll();
  state.settings.previousSlot = state.settings.currentSlot;
  field(slot).setText("");
  editing_ = slot;
}

void PlayerDialog::fieldFinished(int slot) {
  // Ignores ends raised under guard_ and ends of fields not opened through fieldClicked.
  if (guard_ || slot != editing_) {
    return;
  }
  editing_ = -1;
  const std::string name = field(slot).text().substr(0, kMaxNameLength);
  if (!name.empty()) {
    // Sets the speed going again, starts a new game in the slot, names it and saves.
    GameState::instance().createPlayer(slot, name);
    gameReplaced_ = true;
  }
  // An empty name makes no player; with editing_ now -1, showSlots restores the slot's "New
  // Player" text.
  highlightCurrent();
  showSlots();
}

void PlayerDialog::deletePressed(int slot) {
  // A "no" in the confirmation leaves everything as it was.
  if (!ConfirmDialog::ask(this, kDeleteQuestion, green_, true)) {
    return;
  }
  GameState& state = GameState::instance();
  // Checked before the delete, which may change the current slot.
  if (slot == state.settings.currentSlot) {
    gameReplaced_ = true;  // another player, or a fresh game without one, is loaded
  }
  state.deletePlayer(slot);
  useLoadedPlayersSound();
  highlightCurrent();
  showSlots();
}

// The volumes are the loaded player's options; the music tracks read theirs as they start.
void PlayerDialog::useLoadedPlayersSound() {
  const PlayerBlock& player = GameState::instance().player;
  SoundManager& sound = SoundManager::instance();
  sound.setEffectsVolume(player.soundVolume);
  sound.setMusicVolume(player.musicVolume);
}

void PlayerDialog::finish(int buttonId) {
  if (finished_) {
    return;
  }
  finished_ = true;
  // A name being typed is taken before closing, through the edit-end notification.
  if (editing_ != -1) {
    field(editing_).endEditing();
  }
  result_ = buttonId == kOkId ? 0 : -1;
  close();
}

void PlayerDialog::highlightCurrent() {
  const int current = GameState::instance().settings.currentSlot;
  // A current slot outside 1..5 highlights nothing.
  highlighted_ = isSlot(current) ? current : -1;
}

void PlayerDialog::showSlots() {
  const GameState& state = GameState::instance();
  const Rect frame = frameArea();
  for (int slot = 1; slot <= kSlots; ++slot) {
    TextBox& box = field(slot);
    const bool used = state.slotIsUsed(slot);
    // The slot being typed into keeps its text, so refreshing never wipes a name mid-entry.
    if (slot != editing_) {
      box.setText(used ? state.slotName(slot)
                       : std::string(TextService::instance().text(kNewPlayerText)));
    }
    box.setColours(slot == highlighted_ ? kCurrentNameColour : kNameColour, kNoBackground);

    Button*& button = deleteButtons_[indexOf(slot)];
    // Buttons are made only for used slots that lack one and are dropped when a slot empties, so
    // each used slot has exactly one.
    if (used && button == nullptr) {
      button = static_cast<Button*>(
          addChild(makeDialogButton(this, kFirstDeleteId + slot - 1, &deletePicture_,
                                    TextService::instance().text(kDeleteText))));
      // Same column as the constructor's field layout, centred vertically on the field's line.
      button->moveTo(frame.width() - button->width() / 5 - button->width(),
                     fieldTop(slot) + (lineHeight() - button->height()) / 2);
    } else if (!used && button != nullptr) {
      retired_.push_back(removeChild(button));
      button = nullptr;
    }
  }
}

void PlayerDialog::drawContent() {
  Graphics& graphics = display();
  const Rect frame = frameArea();
  graphics.drawTextCentred(TextService::instance().text(kTitleText), frame.left + frame.width() / 2,
                           frame.top + kTitleTop, kDialogTextColour);
  // With a line height of 20 the offset is 36, so the six lines fall at frame top + 61, 111, and
  // so on in steps of 50.
  const int offset = 15 + 3 * lineHeight() / 2 - 9;
  const Colour& colour = green_ ? kGreenSeparator : kOrangeSeparator;
  for (int i = 0; i < kSeparators; ++i) {
    const int y = frame.top + offset + 25 + kRowStep * i;
    graphics.drawLine(frame.left + kSeparatorInset, y, frame.right - kSeparatorInset, y, colour);
  }
}

}  // namespace greenmoot
