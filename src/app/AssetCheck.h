#pragma once

namespace greenmoot {

// Looks for every picture of the image bank, every sound effect and every music track in
// the asset folders; each one missing is named once in the log and on standard error, so a
// broken install shows at start-up instead of as silently empty screens. Returns how many
// are missing.
int reportMissingAssets();

}  // namespace greenmoot
