#pragma once

#include "media/Picture.h"

namespace greenmoot {

// The visitors' own pictures, loaded by name when the crowd is first drawn. The older head
// sets and the side bubbles and idea pictures are loaded with them but never drawn.
struct CrowdPictures {
  CrowdPictures();

  TiledGridImage maleBodies;
  TiledGridImage femaleBodies;
  GridImage maleHeads;
  GridImage femaleHeads;
  GridImage maleActions;
  GridImage femaleActions;
  GridImage maleHeadsOld;
  GridImage femaleHeadsOld;
  Picture ideaOne;
  Picture ideaTwo;
};

}  // namespace greenmoot
