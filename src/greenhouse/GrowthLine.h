#pragma once

#include <string>
#include <string_view>

namespace greenmoot {

struct PlantRecord;
class StringTable;

// The growth line under the status panel: "Time Paused" while time is stopped, how many
// minutes until the buds open or the plant matures, "Producing Seeds" in the five hours
// after a pollination, else nothing.
std::string growthLine(const PlantRecord& record, int gameSpeed, const StringTable& texts);

// The status word's text id for a pot's plant: Dead, Infested, Unhealthy, Healthy,
// Depleted, Pollinated or Mature; 0 for a pot without a plant.
int statusWordId(const PlantRecord& record);

}  // namespace greenmoot
