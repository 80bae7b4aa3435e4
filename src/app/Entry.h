#pragma once

namespace greenmoot {

// The whole program: returns the process exit status (0 after a normal end, 1 for a
// fatal start-up error, 2 for bad arguments or scripts).
int runGame(int argc, char** argv);

}  // namespace greenmoot
