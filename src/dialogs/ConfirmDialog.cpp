/*
 * Builds a modal message box with an OK button and, if asked, a Cancel button, sizes its tiled
 * frame around the text and buttons, and turns the first key or click into a yes or no result
 * before closing. Both constructors end in the text constructor; the id constructor records
 * textId_ afterwards only for describe().
 */
#include "dialogs/ConfirmDialog.h"

#include <algorithm>

#include "dialogs/DialogLook.h"
#include "media/Picture.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/TextBox.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr int kOkCaption = 17;
constexpr int kCancelCaption = 18;
constexpr int kMargin = 20;  // around the message and under the buttons

}  // namespace

ConfirmDialog::ConfirmDialog(int textId, bool green, bool withCancel)
    : ConfirmDialog(TextService::instance().text(textId), green, withCancel) {
  textId_ = textId;
}

ConfirmDialog::ConfirmDialog(std::string_view text, bool green, bool withCancel)
    : Dialog(true), tiles_(loadDialogTiles(green)) {
  auto message = std::make_unique<TextBox>(this, 0, 0, text, TextAlignment::kLeft);
  message->setColours(kDialogTextColour, Colour{0, 0, 0, 0});
  message_ = static_cast<TextBox*>(addChild(std::move(message)));
  ok_ = static_cast<Button*>(addChild(makeDialogButton(this, kOkId, kDialogButtonPicture,
                                                       TextService::instance().text(kOkCaption))));
  if (withCancel) {
    cancel_ = static_cast<Button*>(addChild(makeDialogButton(
        this, kCancelId, kDialogButtonPicture, TextService::instance().text(kCancelCaption))));
  }

  const int textWidth = message_->width();
  const int textHeight = message_->height();
  const int buttonWidth = ok_->width();
  const int buttonHeight = ok_->height();
  // With Cancel the button row is two and a half button widths: for 100-pixel buttons OK spans
  // 0..100 and Cancel spans 150..250 from okLeft, leaving half a button between them.
  const int buttonsWidth = withCancel ? 5 * buttonWidth / 2 : buttonWidth;
  width_ = std::max(textWidth + 60, buttonsWidth + 60);
  height_ = textHeight + buttonHeight + 60;
  setFrame(*tiles_, width_, height_);

  // The box of width_ by height_ is centred in the frame, which may be larger because its size is
  // rounded up to whole tiles.
  const Rect box = layoutBox(frameArea(), width_, height_);
  message_->moveTo(box.left + (width_ - textWidth) / 2, box.top + kMargin);
  const int buttonTop = box.bottom - buttonHeight - kMargin;
  const int okLeft = box.left + (width_ - buttonsWidth) / 2;
  ok_->moveTo(okLeft, buttonTop);
  if (cancel_ != nullptr) {
    cancel_->moveTo(okLeft + 3 * buttonWidth / 2, buttonTop);
  }
}

ConfirmDialog::~ConfirmDialog() = default;

bool ConfirmDialog::ask(Screen* parent, int textId, bool green, bool withCancel) {
  ConfirmDialog dialog(textId, green, withCancel);
  return dialog.run(parent, false) == kYes;
}

bool ConfirmDialog::ask(Screen* parent, std::string_view text, bool green, bool withCancel) {
  ConfirmDialog dialog(text, green, withCancel);
  return dialog.run(parent, false) == kYes;
}

bool ConfirmDialog::onKey(int type, int code, int) {
  // Only key presses of Escape or Enter are taken; everything else passes on unhandled.
  if (type != KEY_DOWN || (code != kKeyEscape && code != kKeyEnter)) {
    return false;
  }
  answer(code == kKeyEnter ? kOkId : kCancelId);
  return true;
}

bool ConfirmDialog::onNotify(int code, int argument) {
  if (code != MSG_CLICKED) {
    return false;
  }
  // Any clicked id is passed on, and answer() treats every id except kOkId as a refusal.
  answer(argument);
  return true;
}

// The first answer counts; keys still arrive while the dialog fades out.
void ConfirmDialog::answer(int buttonId) {
  if (answered_) {
    return;
  }
  answered_ = true;
  // result_ starts as kNo, so a dialog that closes without an answer also reads as no.
  result_ = buttonId == kOkId ? kYes : kNo;
  close();
}

}  // namespace greenmoot
