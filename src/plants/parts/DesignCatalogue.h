/*
 * Declares the 23 plant-type design functions, in the same order as the foliage names of kinds 1
 * to 23. Each returns a PlantDesign holding its sheet name, image ids and parts.
 */
#pragma once

#include "plants/parts/PartDesign.h"

namespace greenmoot {

// One function per plant type, each in its own file under designs/.
PlantDesign reptansDesign();
PlantDesign scandensDesign();
PlantDesign grassDesign();
PlantDesign orchidDesign();
PlantDesign asteraDesign();
PlantDesign gladiatusDesign();
PlantDesign fernDesign();
PlantDesign ananasDesign();
PlantDesign marantaDesign();
PlantDesign fanleafDesign();
PlantDesign lemonbushDesign();
PlantDesign bambooDesign();
PlantDesign mapleDesign();
PlantDesign rareOakDesign();
PlantDesign pipeCactusDesign();
PlantDesign pearCactusDesign();
PlantDesign ballCactusDesign();
PlantDesign glaberDesign();
PlantDesign tigerfernDesign();
PlantDesign pitcherDesign();
PlantDesign weeperDesign();
PlantDesign multifloraDesign();
PlantDesign ridgeballDesign();

}  // namespace greenmoot
