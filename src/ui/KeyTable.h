#pragma once

#include <optional>
#include <string_view>

#include "platform/Key.h"

namespace greenmoot {

// The keys the game knows, with their event codes (1000...1027) and script names.
struct KeyEntry {
  Key key;
  int code;
  std::string_view name;
};

// The event codes screens and dialogs answer to by name.
inline constexpr int kKeyEscape = 1000;
inline constexpr int kKeyEnter = 1003;  // Return

// Event code of a key; none for keys the game does not know.
std::optional<int> keyCode(Key key);
// Looks a key up by its name ("Escape", "Return", "F1"...), ignoring letter case.
std::optional<Key> keyByName(std::string_view name);
// The character a key also types when pressed (Backspace 8, Tab 9, Return 13, Escape 27), or 0.
int keyControlCharacter(Key key);

}  // namespace greenmoot
