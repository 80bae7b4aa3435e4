#pragma once

namespace greenmoot {

// Mouse event types.
inline constexpr int MOUSE_MOVE = 1;
inline constexpr int MOUSE_PRESS = 2;
inline constexpr int MOUSE_RELEASE = 3;

// Keyboard event types.
inline constexpr int KEY_CHAR = 5;  // code 0, character = the typed ISO 8859-1 character
inline constexpr int KEY_DOWN = 6;
inline constexpr int KEY_UP = 7;

// Router registration masks.
inline constexpr unsigned MASK_MOUSE = 1;
inline constexpr unsigned MASK_KEYBOARD = 2;
inline constexpr unsigned MASK_NOTIFY = 4;
inline constexpr unsigned MASK_SCREEN = 15;  // what screens register with (8 is reserved)

// Notification codes.
inline constexpr int MSG_CLICKED = 8;       // argument: the control's id
inline constexpr int MSG_DROPPED = 9;       // released on a control whose press began elsewhere
inline constexpr int MSG_EDIT_BEGIN = 10;   // a text box started editing
inline constexpr int MSG_EDIT_END = 11;     // a text box stopped editing
inline constexpr int MSG_ACTIVE = 0x8001;   // window focus lost (0) or gained (1)
inline constexpr int MSG_PAUSE = 0x8002;    // game sound paused (1) or resumed (0)
// Codes with this bit pass router barriers.
inline constexpr int MSG_BROADCAST_BIT = 0x8000;

}  // namespace greenmoot
