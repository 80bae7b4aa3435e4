#pragma once

namespace greenmoot {

class ImageBank;
class PlantManager;
struct PlayerBlock;

// The nursery's fixed pieces and ornaments in two layers: the back layer lies behind the
// visitors, the front layer hides them. What is drawn follows what the player owns, the
// magic plants found and a complete bug collection.
void drawNurseryScenery(bool front, const PlayerBlock& player, ImageBank& images,
                        PlantManager& plants);

}  // namespace greenmoot
