#include "dialogs/NameDialog.h"

#include <string>

#include "dialogs/DialogLook.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "state/GameState.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/TextBox.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr int kPlateInset = 48;  // the frame's border and a margin

constexpr int kPromptText = 4;
constexpr int kOkText = 17;
constexpr int kCancelText = 18;
constexpr int kPromptTop = 50;
constexpr int kFieldTop = 100;
constexpr int kButtonInset = 24;
constexpr int kFirstSlot = 1;

int lineHeight() {
  const Graphics* graphics = Graphics::instance();
  const Font* font = graphics != nullptr ? graphics->defaultFont() : nullptr;
  return font != nullptr ? font->lineHeight() : 0;
}

}  // namespace

NameDialog::NameDialog(bool green) : Dialog(false), tiles_(loadDialogTiles(green)) {
  setFrame(*tiles_, kWidth, kHeight);
  const Rect frame = frameArea();
  const int width = frame.width();
  const TextService& texts = TextService::instance();

  auto prompt = std::make_unique<TextBox>(this, width / 2, kPromptTop, texts.text(kPromptText),
                                          TextAlignment::kCentred);
  prompt->setColours(kDialogTextColour, Colour{0, 0, 0, 0});
  addChild(std::move(prompt));

  auto field = std::make_unique<TextBox>(this, kFieldId, 0, kFieldTop, "", nullptr,
                                         TextAlignment::kCentred, true);
  field->setArea(Rect{0, kFieldTop, width, kFieldTop + lineHeight()});
  field->setEditable(true, kMaxNameLength);
  field->setColours(kDialogTextColour, Colour{0, 0, 0, 0});
  field->setCaret("", kDialogTextColour);
  field_ = static_cast<TextBox*>(addChild(std::move(field)));

  Button* ok = static_cast<Button*>(
      addChild(makeDialogButton(this, kOkId, kDialogButtonPicture, texts.text(kOkText))));
  Button* cancel = static_cast<Button*>(
      addChild(makeDialogButton(this, kCancelId, kDialogButtonPicture, texts.text(kCancelText))));
  const int buttonWidth = ok->width();
  const int top = frame.height() - 3 * ok->height() / 2;
  const int left = (width - 5 * buttonWidth / 2) / 2;
  ok->moveTo(left + kButtonInset, top);
  cancel->moveTo(left + 3 * buttonWidth / 2 - kButtonInset, top);
}

NameDialog::~NameDialog() = default;

// The field takes the keyboard as soon as the dialog shows.
void NameDialog::onActivate(bool active) {
  Dialog::onActivate(active);
  if (active) {
    field_->beginEditing();
  }
}

bool NameDialog::onKey(int type, int code, int) {
  if (type != KEY_DOWN || (code != kKeyEscape && code != kKeyEnter)) {
    return false;
  }
  if (code == kKeyEnter) {
    confirm();
  } else {
    finish(-1);
  }
  return true;
}

bool NameDialog::onNotify(int code, int argument) {
  if (code == MSG_EDIT_END && argument == kFieldId) {
    // The field is all there is to type into: Return or a click on it must not leave the
    // keyboard going nowhere.
    if (!finished_) {
      field_->beginEditing();
    }
    return true;
  }
  if (code != MSG_CLICKED) {
    return false;
  }
  if (argument == kOkId) {
    confirm();
    return true;
  }
  if (argument == kCancelId) {
    finish(-1);
    return true;
  }
  return false;
}

void NameDialog::confirm() {
  const std::string name = field_->text().substr(0, kMaxNameLength);
  if (finished_ || name.empty()) {
    return;  // no name yet: the dialog stays
  }
  // Sets the speed going again, starts a new game in slot 1, names it, makes it current
  // and saves.
  GameState::instance().createPlayer(kFirstSlot, name);
  finish(0);
}

void NameDialog::finish(int result) {
  if (finished_) {
    return;
  }
  finished_ = true;
  result_ = result;
  close();
}

// A light plate under the name field, so the player sees where to type.
void NameDialog::drawContent() {
  const Rect field = field_->getRect();
  const Rect plate{field.left + kPlateInset, field.top - 3, field.right - kPlateInset,
                   field.bottom + 3};
  display().fillRect(plate, Colour{176, 150, 110, 255});  // a thin warm edge
  display().fillRect(Rect{plate.left + 1, plate.top + 1, plate.right - 1, plate.bottom - 1},
                     Colour{255, 252, 242, 255});
}

}  // namespace greenmoot
