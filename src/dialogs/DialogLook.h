#pragma once

#include <memory>
#include <string_view>

#include "media/Colour.h"
#include "media/Rect.h"
#include "ui/KeyTable.h"

namespace greenmoot {

class Button;
class GridImage;
class Screen;
class StripImage;

// What the game's dialogs have in common: the tiled frames, the green buttons, their
// hover sound and the colours of their texts.
inline constexpr const char* kDialogButtonPicture = "wideGMButton.png";
inline constexpr const char* kDialogSmallButtonPicture = "wideGMButton02.png";
inline constexpr int kDialogHoverSound = 13;  // "rollover_2.ogg"
inline constexpr Colour kDialogTextColour{0, 0, 0, 255};

// The nine frame tiles, green or orange, laid nine across and one down.
std::unique_ptr<GridImage> loadDialogTiles(bool green);

// A button of a dialog at its own (0, 0) with a caption, that plays the hover sound; the
// dialog places it once it knows the button's size.
std::unique_ptr<Button> makeDialogButton(Screen* dialog, int id, const char* picture,
                                         std::string_view caption);
// The same with a picture that someone else keeps alive.
std::unique_ptr<Button> makeDialogButton(Screen* dialog, int id, const StripImage* picture,
                                         std::string_view caption);

// Where a box of the size a dialog was laid out for sits inside its frame, which is rounded
// up to whole tiles: centred, relative to the frame's top-left corner.
Rect layoutBox(const Rect& frameArea, int width, int height);

}  // namespace greenmoot
