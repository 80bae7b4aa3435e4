#pragma once

#include <cairo.h>
#include <filesystem>
#include <functional>

namespace greenmoot::artgen {

// Paints the emblem onto a size x size square at the origin; small sizes get fewer details.
using IconPaint = std::function<void(cairo_t* cr, int size)>;

// The desktop's icon for the game (menus, launchers, task bars). It is kept apart from the
// painters' registry because it is installed into the icon theme, never loaded by the game.
struct RegisterAppIcon {
  explicit RegisterAppIcon(IconPaint paint);
};

// Writes DIR/hicolor/<n>x<n>/apps/greenmoot.png at each usual theme size and
// DIR/hicolor/scalable/apps/greenmoot.svg. False, with a message, when a file cannot be
// written or this artgen was built without the emblem's painter.
bool writeAppIcons(const std::filesystem::path& dir);

}  // namespace greenmoot::artgen
