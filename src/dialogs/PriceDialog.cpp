#include "dialogs/PriceDialog.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <climits>

#include "dialogs/DialogLook.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Picture.h"
#include "plants/Species.h"
#include "state/GameState.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/TextBox.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr int kTitleText = 270;  // "Set Price of Plant"
constexpr int kLabelText = 271;  // "Price: $ "
constexpr int kOkText = 17;
constexpr int kCancelText = 18;
constexpr int kTitleTop = 50;
constexpr int kFieldTop = 100;
// "OK" and "Cancel" sit this far in from the two ends of a span of two and a half buttons.
constexpr int kButtonInset = 20;
constexpr int kPotsPerShelf = 5;

int lineHeight() {
  const Graphics* graphics = Graphics::instance();
  const Font* font = graphics != nullptr ? graphics->defaultFont() : nullptr;
  return font != nullptr ? font->lineHeight() : 0;
}

bool isKind(std::int32_t kind) { return kind >= 1 && kind <= kKindCount; }

// The price entry of the selected plant's species. selectedPot and the pot records come
// from the save, so anything out of range means there is nothing to price.
std::int32_t* selectedSpeciesPrice(GameState& state) {
  const int pot = state.selectedPot;
  if (pot < 0 || pot >= kPotCount) {
    return nullptr;
  }
  const int shelf = pot / kPotsPerShelf;
  const int column = pot % kPotsPerShelf;
  const PlantRecord& plant =
      state.player.pots[static_cast<std::size_t>(shelf * kPotsPerShelf + column)];
  if (!isKind(plant.foliageKind) || !isKind(plant.flowerKind)) {
    return nullptr;
  }
  return &state.player.speciesPrice[static_cast<std::size_t>(plant.foliageKind)]
                                   [static_cast<std::size_t>(plant.flowerKind)];
}

// A price stepped past either end of the int range stays at that end.
int saturate(long long price) {
  return static_cast<int>(std::clamp<long long>(price, INT_MIN, INT_MAX));
}

}  // namespace

int PriceDialog::stepUp(int price) {
  const long long p = price;
  if (p <= 9) {
    return saturate(p + 1);
  }
  if (p <= 49) {
    return saturate(p + 5);
  }
  if (p <= 199) {
    return saturate(p + 10);
  }
  if (p <= 499) {
    return saturate(p + 25);
  }
  return saturate(p + 100);
}

int PriceDialog::stepDown(int price) {
  if (price <= 1) {
    return 1;
  }
  if (price <= 9) {
    return price - 1;
  }
  if (price <= 49) {
    return price - 5;
  }
  if (price <= 199) {
    return price - 10;
  }
  if (price <= 499) {
    return price - 25;
  }
  return price - 100;
}

PriceDialog::PriceDialog()
    : Dialog(true),
      tiles_(loadDialogTiles(false)),
      price_(selectedSpeciesPrice(GameState::instance())) {
  setFrame(*tiles_, kWidth, kHeight);
  const Rect frame = frameArea();
  const int width = frame.width();
  const int centre = width / 2;
  const TextService& texts = TextService::instance();

  auto title = std::make_unique<TextBox>(this, centre, kTitleTop, texts.text(kTitleText),
                                         TextAlignment::kCentred);
  title->setColours(kDialogTextColour, Colour{0, 0, 0, 0});
  addChild(std::move(title));
  auto label = std::make_unique<TextBox>(this, centre, kFieldTop, texts.text(kLabelText),
                                         TextAlignment::kRight);
  label->setColours(kDialogTextColour, Colour{0, 0, 0, 0});
  addChild(std::move(label));

  auto field = std::make_unique<TextBox>(this, kFieldId, centre, kFieldTop, "", nullptr,
                                         TextAlignment::kLeft, true);
  field->setArea(Rect{centre, kFieldTop, width, kFieldTop + lineHeight()});
  field->setEditable(true, kMaxDigits);
  field->setNumeric(true, price_ != nullptr ? *price_ : 0);
  field->setColours(kDialogTextColour, Colour{0, 0, 0, 0});
  field->setCaret("", kDialogTextColour);
  field_ = static_cast<TextBox*>(addChild(std::move(field)));

  Button* ok = static_cast<Button*>(
      addChild(makeDialogButton(this, kOkId, kDialogButtonPicture, texts.text(kOkText))));
  Button* cancel = static_cast<Button*>(
      addChild(makeDialogButton(this, kCancelId, kDialogButtonPicture, texts.text(kCancelText))));
  const int buttonWidth = ok->width();
  const int buttonTop = frame.height() - 3 * ok->height() / 2;
  const int x0 = (width - 5 * buttonWidth / 2) / 2;
  ok->moveTo(x0 + kButtonInset, buttonTop);
  cancel->moveTo(x0 + 3 * buttonWidth / 2 - kButtonInset, buttonTop);

  Control* up = addChild(std::make_unique<Button>(kUpId, "arrowup_strip.png", 0, 0, this));
  Control* down = addChild(std::make_unique<Button>(kDownId, "arrowdown_strip.png", 0, 0, this));
  const int arrowLeft = width - 2 * up->width();
  up->moveTo(arrowLeft, up->height() / 2);
  down->moveTo(arrowLeft, 3 * down->height() / 2);
}

PriceDialog::~PriceDialog() = default;

const Button& PriceDialog::button(int id) const {
  return *static_cast<const Button*>(findChild(id));
}

bool PriceDialog::isFinished() const { return price_ == nullptr || Dialog::isFinished(); }

// The field takes the keyboard as soon as the dialog shows.
void PriceDialog::onActivate(bool active) {
  Dialog::onActivate(active);
  if (active && price_ != nullptr) {
    field_->beginEditing();
  }
}

bool PriceDialog::onKey(int type, int code, int) {
  if (type != KEY_DOWN || (code != kKeyEscape && code != kKeyEnter)) {
    return false;
  }
  finish(code == kKeyEnter ? kOk : kCancel);
  return true;
}

bool PriceDialog::onNotify(int code, int argument) {
  if (code == MSG_EDIT_END && argument == kFieldId) {
    // The field is all there is to type into: Return or a click on it must not leave the
    // keyboard going nowhere.
    if (!answered_) {
      field_->beginEditing();
    }
    return true;
  }
  if (code != MSG_CLICKED) {
    return false;
  }
  switch (argument) {
    case kOkId: finish(kOk); return true;
    case kCancelId: finish(kCancel); return true;
    case kUpId: step(true); return true;
    case kDownId: step(false); return true;
    default: return false;
  }
}

// The arrows change the species' price itself, so Cancel does not take a step back.
void PriceDialog::step(bool up) {
  if (answered_ || price_ == nullptr) {
    return;
  }
  *price_ = up ? stepUp(*price_) : stepDown(*price_);
  field_->setNumeric(true, *price_);
}

// The first answer counts; keys still arrive while the dialog fades out.
void PriceDialog::finish(int result) {
  if (answered_ || price_ == nullptr) {
    return;
  }
  answered_ = true;
  result_ = result;
  if (result == kOk) {
    *price_ = std::min(field_->number(), kMaxPrice);
  }
  close();
}

}  // namespace greenmoot
