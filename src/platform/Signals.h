#pragma once

namespace greenmoot {

// SIGINT and SIGTERM ask the game to quit the normal way (saving first) instead of
// killing it mid-frame.
void installQuitSignals();
bool quitSignalled();

}  // namespace greenmoot
