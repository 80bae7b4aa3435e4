/*
 * Shows a modal green-framed text with an OK button and, for arrow kinds 1 to 4, a glowing arrow
 * drawn over the screen beneath that points at an anchor point and bobs. The constructor loads the
 * arrow picture for the kind, picks the bob step by whether the display uses vsync, builds the
 * text and button, and places them once the frame's tile-rounded size is known. Each drawContent()
 * call draws the arrow at the spot arrowPlace() works out from angle_, then advances angle_.
 * Clicking OK closes the window once, with the result kDone.
 */
#include "dialogs/MessageWindow.h"

#include <cmath>

#include "dialogs/DialogLook.h"
#include "media/Graphics.h"
#include "media/Picture.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/TextBox.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr int kOkCaption = 17;
constexpr int kExtraWidth = 72;   // beside the text, both sides together
constexpr int kExtraHeight = 36;  // besides the text and two button heights
constexpr int kTextTop = 36;
constexpr double kPi = 3.14159;  // the bob's own value of pi

const char* arrowPicture(ArrowKind kind) {
  switch (kind) {
    case ArrowKind::kUp: return "arrowglow.png";
    case ArrowKind::kDown: return "arrowglowdown.png";
    case ArrowKind::kLeft: return "arrowleftglow.png";
    case ArrowKind::kRight: return "arrowrightglow.png";
    case ArrowKind::kNone: break;
  }
  return nullptr;
}

// Numbers 1 to 4 are cast straight to ArrowKind; anything else, including 0, means no arrow, so no
// picture is loaded.
ArrowKind toArrowKind(int kind) {
  return kind >= 1 && kind <= 4 ? static_cast<ArrowKind>(kind) : ArrowKind::kNone;
}

}  // namespace

MessageWindow::MessageWindow(int textId, int arrowKind, int anchorX, int anchorY)
    : Dialog(true),
      tiles_(loadDialogTiles(true)),
      textId_(textId),
      kind_(toArrowKind(arrowKind)),
      anchorX_(anchorX),
      anchorY_(anchorY) {
  if (const char* picture = arrowPicture(kind_)) {
    arrow_ = std::make_unique<Image>(picture);
  }
  const Graphics* graphics = Graphics::instance();
  // Without a Graphics instance the step falls back to kStep.
  step_ = graphics != nullptr && graphics->usesVsync() ? kVsyncStep : kStep;

  const TextService& texts = TextService::instance();
  auto text = std::make_unique<TextBox>(this, 0, 0, texts.text(textId), TextAlignment::kLeft);
  text->setColours(kDialogTextColour, Colour{0, 0, 0, 0});
  text_ = static_cast<TextBox*>(addChild(std::move(text)));
  ok_ = static_cast<Button*>(
      addChild(makeDialogButton(this, kOkId, kDialogButtonPicture, texts.text(kOkCaption))));

  const int buttonHeight = ok_->height();
  // The requested size is the text width plus 72, and the text height plus two button heights plus
  // 36.
  setFrame(*tiles_, textWidth() + kExtraWidth, textHeight() + 2 * buttonHeight + kExtraHeight);
  // Placed in the window as it came out in whole tiles.
  const Rect window = frameArea();
  text_->moveTo((window.width() - textWidth()) / 2, kTextTop);
  // OK is centred across, with its top one and a half button heights above the bottom, which
  // leaves half a button height below it.
  ok_->moveTo((window.width() - ok_->width()) / 2, window.height() - 3 * buttonHeight / 2);
}

MessageWindow::~MessageWindow() = default;

int MessageWindow::textWidth() const { return text_->width(); }
int MessageWindow::textHeight() const { return text_->height(); }

bool MessageWindow::onNotify(int code, int argument) {
  if (code != MSG_CLICKED || argument != kOkId) {
    return false;
  }
  // A second click while the window is closing finds kDone already set and does not close it
  // again.
  if (result_ != kDone) {
    result_ = kDone;
    close();
  }
  return true;
}

PixelPoint MessageWindow::arrowPlace(ArrowKind kind, int anchorX, int anchorY, int width,
                                     int height, double angle) {
  const bool vertical = kind == ArrowKind::kUp || kind == ArrowKind::kDown;
  const int amplitude = vertical ? height / 4 : width / 4;
  // The offset is the amplitude times cos(sin(radians)), truncated; since sin stays within -1..1,
  // the factor runs from about 0.54 to 1. For a 40-pixel-high up arrow the amplitude is 10, so
  // angle 0 gives an offset of 10 and angle 90 gives 5.
  const int offset = static_cast<int>(std::cos(std::sin(angle * kPi / 180.0)) * amplitude);
  switch (kind) {
    // Up puts the arrow's top the offset below the anchor, and down puts its bottom the offset
    // above it; left and right do the same across, and each is centred on the anchor along the
    // other axis.
    case ArrowKind::kUp: return PixelPoint{anchorX - width / 2, anchorY + offset};
    case ArrowKind::kDown: return PixelPoint{anchorX - width / 2, anchorY - height - offset};
    case ArrowKind::kLeft: return PixelPoint{anchorX + offset, anchorY - height / 2};
    case ArrowKind::kRight: return PixelPoint{anchorX - width - offset, anchorY - height / 2};
    case ArrowKind::kNone: break;
  }
  // With no arrow kind the anchor itself comes back unchanged.
  return PixelPoint{anchorX, anchorY};
}

PixelPoint MessageWindow::arrowPosition() const {
  if (!arrow_) {
    return PixelPoint{anchorX_, anchorY_};
  }
  return arrowPlace(kind_, anchorX_, anchorY_, arrow_->width(), arrow_->height(), angle_);
}

// The arrow points at the screen beneath, so it is placed in display pixels, not in the
// window; it bobs one step further on every frame it is drawn.
void MessageWindow::drawContent() {
  if (!arrow_) {
    return;
  }
  const PixelPoint at = arrowPosition();
  display().drawImage(*arrow_, at.x, at.y);
  angle_ += step_;
}

}  // namespace greenmoot
