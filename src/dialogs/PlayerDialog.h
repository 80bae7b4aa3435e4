#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "media/Colour.h"
#include "media/Picture.h"
#include "ui/Dialog.h"

namespace greenmoot {

class Button;
class Control;
class GridImage;
class TextBox;

// The five player slots of the main menu: clicking a named slot switches to that player,
// clicking "New Player" takes a name for a new game in that slot, and "Delete" removes a
// player after asking.
class PlayerDialog final : public Dialog {
 public:
  static constexpr int kOkId = 1;
  static constexpr int kFirstFieldId = 100;   // the name fields of slots 1..5 are 100..104
  static constexpr int kFirstDeleteId = 300;  // their "Delete" buttons 300..304
  static constexpr int kSlots = 5;
  static constexpr int kMaxNameLength = 32;
  static constexpr int kWidth = 455;
  static constexpr int kHeight = 400;
  // Names are black; the current player's stands out.
  static constexpr Colour kNameColour{0, 0, 0, 255};
  static constexpr Colour kCurrentNameColour{0, 110, 0, 255};

  // Saves the current game first.
  explicit PlayerDialog(bool green);
  ~PlayerDialog() override;

  // After the run: whether another game is now loaded (another player was chosen, a new
  // one made, or the current one deleted), so the main menu goes on as after "Play".
  bool changedGame() const;

  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;
  int result() const override { return result_; }
  ModalDescription describe() const override { return {"players", 0}; }

  TextBox& field(int slot);  // 1..5
  const Button* deleteButton(int slot) const;
  // The slot whose new name is being typed, or -1.
  int editingSlot() const { return editing_; }
  // The slot shown in the highlight colour (the current player's), or -1.
  int highlightedSlot() const { return highlighted_; }

 protected:
  void drawContent() override;

 private:
  void fieldClicked(int slot);
  void fieldFinished(int slot);
  void deletePressed(int slot);
  void finish(int buttonId);
  void useLoadedPlayersSound();
  void highlightCurrent();
  // Brings the fields, their colours and the "Delete" buttons in line with the slots.
  void showSlots();
  int fieldTop(int slot) const;

  bool green_;
  std::unique_ptr<GridImage> tiles_;  // the frame draws from it
  StripImage deletePicture_;          // shared by the "Delete" buttons
  std::array<TextBox*, kSlots> fields_{};
  std::array<Button*, kSlots> deleteButtons_{};
  // Removed "Delete" buttons live on until the dialog goes: one may be mid-click.
  std::vector<std::unique_ptr<Control>> retired_;
  int editing_ = -1;
  int highlighted_ = -1;
  bool guard_ = false;  // the edit-finished events the dialog causes itself are ignored
  std::int32_t startTime_;
  bool gameReplaced_ = false;
  int result_ = -1;
  bool finished_ = false;
};

}  // namespace greenmoot
