#pragma once

namespace greenmoot {

struct Visitor;

// The facing a velocity walks in: 0 up-right, 1 down-right, 2 down-left, 3 up-left.
int facingOf(int vx, int vy);
// Sets the velocity that takes the feet straight to (targetX, targetY) at `speed`.
void aimAt(Visitor& visitor, int targetX, int targetY, int speed);

}  // namespace greenmoot
