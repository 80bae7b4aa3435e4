/*
 * Builds the shop's modal purchase dialog from one quote taken when it opens. It shows labels for
 * name, price, description and any refusal, and offers either Buy with Cancel or OK alone. The
 * picture is looked up on every draw. Keys and clicks both lead to answer, which acts once, calls
 * buy for an accepted purchase and closes.
 */
#include "shop/PurchaseDialog.h"

#include <string>

#include "dialogs/DialogLook.h"
#include "media/ImageBank.h"
#include "media/Picture.h"
#include "media/SoundManager.h"
#include "shop/ChemicalTray.h"
#include "shop/ItemCatalogue.h"
#include "state/GameState.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/TextBox.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr int kOkCaption = 17;
constexpr int kCancelCaption = 18;
constexpr int kBuyCaption = 374;
constexpr int kPriceLabel = 372;  // "  Price: $"
constexpr int kCashRegister = 29;

// Image bank pictures.
constexpr int kSeedGrid = 47;    // "seed_grid.png"
constexpr int kOrnaments = 177;  // "Ornaments_Grid.png"
constexpr int kTools = 178;      // "Tools_Grid.png"
constexpr int kChemicals = 179;  // "Chemicals_Grid.png"

constexpr int kNameY = 30;
constexpr int kPriceY = 60;
constexpr int kDescriptionY = 95;

void addLabel(Dialog& dialog, std::string_view text, int x, int y, TextAlignment alignment) {
  auto label = std::make_unique<TextBox>(&dialog, x, y, text, alignment);
  label->setColours(kDialogTextColour, Colour{0, 0, 0, 0});
  dialog.addChild(std::move(label));
}

// The good's picture and where it stands relative to (W/2 - 130, 0) of the dialog.
struct GoodPicture {
  int id = -1;
  int frame = 0;
  int dx = 0;
  int dy = 0;
};

// An offer uses its stored picture. A tool uses number minus 10 (5 x tier + kind), a nursery item
// number minus 37, and a chemical chemicalFrame. kNone gives id -1, so nothing is drawn.
GoodPicture pictureOf(const PurchaseQuote& quote, const PlayerBlock& player) {
  const int number = quote.catalogueNumber;
  switch (quote.kind) {
    case GoodKind::kSeedOffer:
      return {kSeedGrid, player.seedOffers[static_cast<std::size_t>(number)].picture, -25, 35};
    case GoodKind::kToolUpgrade: return {kTools, number - kFirstToolNumber, -40, 20};
    case GoodKind::kNurseryItem: return {kOrnaments, number - kFirstNurseryNumber, -22, 38};
    case GoodKind::kChemical: return {kChemicals, chemicalFrame(number), -35, 25};
    case GoodKind::kNone: break;
  }
  return {};
}

}  // namespace

PurchaseDialog::PurchaseDialog(int catalogueNumber) : Dialog(true), tiles_(loadDialogTiles(false)) {
  GameState& state = GameState::instance();
  // The quote is fixed here; buy quotes again when the player accepts.
  quote_ = quotePurchase(state.player, catalogueNumber,
                         ChemicalTray::instance().hasRoomFor(catalogueNumber));
  setFrame(*tiles_, kWidth, kHeight);
  const Rect box = layoutBox(frameArea(), kWidth, kHeight);
  const int centre = box.left + kWidth / 2;
  const TextService& texts = TextService::instance();

  if (quote_.refusalId != 0) {
    addLabel(*this, texts.text(quote_.refusalId), centre, box.top + quote_.refusalY,
             TextAlignment::kCentred);
  }
  addLabel(*this, texts.text(quote_.nameId), centre, box.top + kNameY, TextAlignment::kCentred);
  addLabel(*this, texts.text(quote_.descriptionId), centre, box.top + kDescriptionY,
           TextAlignment::kCentred);
  // The caption is centred 25 left of centre and the amount starts 10 right of it, so the two read
  // as one line.
  addLabel(*this, texts.text(kPriceLabel), centre - 25, box.top + kPriceY, TextAlignment::kCentred);
  addLabel(*this, std::to_string(quote_.price), centre + 10, box.top + kPriceY,
           TextAlignment::kLeft);

  // Every button is made, so all three share one size; the refused purchase keeps only "OK".
  auto buy = makeDialogButton(this, kBuyId, kDialogButtonPicture, texts.text(kBuyCaption));
  auto ok = makeDialogButton(this, kOkId, kDialogButtonPicture, texts.text(kOkCaption));
  auto cancel = makeDialogButton(this, kCancelId, kDialogButtonPicture, texts.text(kCancelCaption));
  const int buttonWidth = buy->width();
  const int buttonHeight = buy->height();
  // Buttons end half a button height above the bottom edge: with height 40, their top is box.top +
  // 240.
  const int top = box.top + kHeight - buttonHeight - buttonHeight / 2;
  // Buy and Cancel span 2.5 button widths, centred. With width 100, x0 is left + 105, Buy sits at
  // 105, OK at 180 (centred on 230) and Cancel at 255.
  const int x0 = box.left + (kWidth - 5 * buttonWidth / 2) / 2;
  buy->moveTo(x0, top);
  ok->moveTo(x0 + 3 * buttonWidth / 4, top);
  cancel->moveTo(x0 + 3 * buttonWidth / 2, top);
  if (quote_.buyable) {
    addChild(std::move(buy));
    addChild(std::move(cancel));
  } else {
    addChild(std::move(ok));
  }
}

PurchaseDialog::~PurchaseDialog() = default;

const Button* PurchaseDialog::button(int id) const {
  return static_cast<const Button*>(findChild(id));
}

void PurchaseDialog::drawContent() {
  const GoodPicture picture = pictureOf(quote_, GameState::instance().player);
  // A kNone quote or a number without a chemical frame leaves the picture out rather than drawing
  // frame -1.
  if (picture.id < 0 || picture.frame < 0) {
    return;
  }
  const Rect box = layoutBox(frameArea(), kWidth, kHeight);
  // Unlike the labels, the picture adds the frame area's corner. Tool 17 draws frame 7 at 230 -
  // 130 - 40 = 60 across and 20 down.
  ImageBank::instance().drawFrameAt(picture.id, picture.frame,
                                    frameArea().left + box.left + kWidth / 2 - 130 + picture.dx,
                                    frameArea().top + box.top + picture.dy);
}

// Escape leaves without buying, Enter answers as the dialog's first button would.
bool PurchaseDialog::onKey(int type, int code, int) {
  if (type != KEY_DOWN || (code != kKeyEscape && code != kKeyEnter)) {
    return false;
  }
  // Escape picks Cancel when it is shown and OK otherwise; Enter picks Buy or OK, matching the
  // buttons that were added.
  answer(code == kKeyEscape ? (quote_.buyable ? kCancelId : kOkId)
                            : (quote_.buyable ? kBuyId : kOkId));
  return true;
}

bool PurchaseDialog::onNotify(int code, int argument) {
  if (code != MSG_CLICKED) {
    return false;
  }
  answer(argument);
  return true;
}

// The first answer counts; clicks and keys still arrive while the dialog fades out.
void PurchaseDialog::answer(int buttonId) {
  if (answered_) {
    return;
  }
  answered_ = true;
  // Buying needs both the Buy button and the opening quote's approval. bought_ keeps buy's own
  // verdict, which is false if the state changed since the dialog opened.
  if (buttonId == kBuyId && quote_.buyable) {
    GameState& state = GameState::instance();
    bought_ = buy(state.player, ChemicalTray::instance(), quote_.catalogueNumber);
    SoundManager::instance().play(kCashRegister);
  }
  close();
}

}  // namespace greenmoot
