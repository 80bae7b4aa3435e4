#pragma once

#include <memory>
#include <string_view>

#include "ui/Dialog.h"

namespace greenmoot {

class Button;
class GridImage;
class TextBox;

// The modal yes-or-no question ("Delete this plant?"), or, without Cancel, a notice that
// only needs "OK". Escape always refuses and Enter always agrees.
class ConfirmDialog final : public Dialog {
 public:
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kYes = 0;  // result of "OK"
  static constexpr int kNo = -1;  // result of "Cancel", Escape, or the game leaving the screen

  // The message is string `textId`, or a ready text.
  ConfirmDialog(int textId, bool green, bool withCancel);
  ConfirmDialog(std::string_view text, bool green, bool withCancel);
  ~ConfirmDialog() override;

  // Builds the dialog, runs it over `parent` and tells whether the player said yes.
  static bool ask(Screen* parent, int textId, bool green, bool withCancel = true);
  static bool ask(Screen* parent, std::string_view text, bool green, bool withCancel = true);

  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;
  int result() const override { return result_; }
  ModalDescription describe() const override { return {"confirm", textId_}; }

  // The size it was laid out for; the frame is this rounded up to whole tiles.
  int layoutWidth() const { return width_; }
  int layoutHeight() const { return height_; }
  const TextBox& message() const { return *message_; }
  const Button& okButton() const { return *ok_; }
  const Button* cancelButton() const { return cancel_; }

 protected:
  void drawContent() override {}

 private:
  void answer(int buttonId);

  std::unique_ptr<GridImage> tiles_;  // the frame draws from it
  TextBox* message_ = nullptr;
  Button* ok_ = nullptr;
  Button* cancel_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int result_ = kNo;
  int textId_ = 0;  // 0 for a ready text
  bool answered_ = false;
};

}  // namespace greenmoot
