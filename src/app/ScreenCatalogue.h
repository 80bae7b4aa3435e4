#pragma once

#include <memory>

#include "state/ScreenId.h"

namespace greenmoot {

class Screen;

// Builds the screen for an id; empty for a screen the game does not have (yet), which
// the controller then never shows.
std::unique_ptr<Screen> makeScreen(ScreenId id);

}  // namespace greenmoot
