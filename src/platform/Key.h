#pragma once

namespace greenmoot {

// Physical keys the game reacts to; every other key arrives as Key::Other.
enum class Key {
  Other,
  Escape,
  Backspace,
  Tab,
  Return,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  Home,
  End,
  Insert,
  Delete,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
};

}  // namespace greenmoot
