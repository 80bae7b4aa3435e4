#pragma once

namespace greenmoot {

// Lowers the calling thread's scheduling priority one step, so a game left running
// yields to the rest of the desktop.
void lowerThreadPriority();

}  // namespace greenmoot
