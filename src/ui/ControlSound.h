#pragma once

namespace greenmoot {

// Click and hover sounds of controls are sound-manager effect numbers; this one is silence.
inline constexpr int kNoSound = 0;

// Plays a control's sound once at the effects volume; kNoSound plays nothing.
void playControlSound(int sound);

}  // namespace greenmoot
