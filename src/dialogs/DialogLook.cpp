/*
 * Supplies the shared pieces the dialogs build from: the frame tile sheet, buttons dressed with
 * the common caption colours and hover sound, and the rectangle that centres a dialog's laid-out
 * box in its frame.
 */
#include "dialogs/DialogLook.h"

#include <string>

#include "media/Picture.h"
#include "ui/Button.h"
#include "ui/ControlSound.h"

namespace greenmoot {
namespace {

// Captions stay readable on the dark green button in every look.
constexpr Colour kCaptionNormal{255, 255, 255, 255};
constexpr Colour kCaptionPointedAt{255, 255, 170, 255};
constexpr Colour kCaptionPressed{255, 255, 255, 255};

// Both makeDialogButton overloads finish through here, so every dialog button gets the same
// caption colours and sounds.
void dress(Button& button, std::string_view caption) {
  button.setCaption(caption, kCaptionNormal, kCaptionPointedAt, kCaptionPressed);
  button.setSounds(kNoSound, kDialogHoverSound);
}

}  // namespace

std::unique_ptr<GridImage> loadDialogTiles(bool green) {
  return std::make_unique<GridImage>(green ? "GreenDlgTileGrid.png" : "OrangeDlgTileGrid.png", 9,
                                     1);
}

std::unique_ptr<Button> makeDialogButton(Screen* dialog, int id, const char* picture,
                                         std::string_view caption) {
  auto button = std::make_unique<Button>(id, std::string(picture), 0, 0, dialog);
  dress(*button, caption);
  return button;
}

std::unique_ptr<Button> makeDialogButton(Screen* dialog, int id, const StripImage* picture,
                                         std::string_view caption) {
  auto button = std::make_unique<Button>(id, picture, 0, 0, dialog);
  dress(*button, caption);
  return button;
}

Rect layoutBox(const Rect& frameArea, int width, int height) {
  // A 300 x 200 frame and a 250 x 180 box give (25, 10, 275, 190); an odd leftover pixel falls to
  // the right or bottom because the division truncates.
  const int left = (frameArea.width() - width) / 2;
  const int top = (frameArea.height() - height) / 2;
  return Rect{left, top, left + width, top + height};
}

}  // namespace greenmoot
