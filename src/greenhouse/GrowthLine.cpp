/*
 * Builds the text shown under the selected plant: a countdown line from the plant's age and the
 * game speed, and the id of the word that sums up its state. Age is in plant hours, and the
 * countdown turns it into minutes using gameSpeed.
 */
#include "greenhouse/GrowthLine.h"

#include <cstdio>

#include "records/GameSpeed.h"
#include "records/PlantRecord.h"
#include "ui/StringTable.h"

namespace greenmoot {
namespace {

constexpr int kTimePaused = 390;
constexpr int kBuds = 392;
constexpr int kMature = 393;
constexpr int kProducingSeeds = 394;
constexpr float kBudHours = 21.0f;
constexpr float kMatureHours = 24.0f;
constexpr int kSeedHours = 5;
constexpr int kSeedsPerPlant = 5;

std::string minutesUntil(std::string_view what, int minutes) {
  char line[96];
  std::snprintf(line, sizeof line, "%.*s in %i Min.", static_cast<int>(what.size()), what.data(),
                minutes);
  return line;
}

}  // namespace

std::string growthLine(const PlantRecord& record, int gameSpeed, const StringTable& texts) {
  if (isTimeStopped(gameSpeed)) {
    return std::string(texts.text(kTimePaused));
  }
  if (record.health < 1) {
    return {};
  }
  // Tenths of a plant hour, so the count-down moves in steps of a tenth of an hour.
  const int tenths = static_cast<int>(record.age * 10.0f);
  if (record.age < kBudHours) {
    return minutesUntil(texts.text(kBuds), (210 - tenths) * gameSpeed / 10);
  }
  if (record.age < kMatureHours) {
    return minutesUntil(texts.text(kMature), (240 - tenths) * gameSpeed / 10);
  }
  // Seeds are being made while the whole hours of age, less 2, are less than five past the
  // pollination hour; pollinated at hour 30, this holds up to age 36.99.
  if (record.crossSeed.occupied != 0 &&
      static_cast<int>(record.age) - 2 - record.pollinatedAtHour < kSeedHours) {
    return std::string(texts.text(kProducingSeeds));
  }
  return {};
}

int statusWordId(const PlantRecord& record) {
  // The checks run in priority order, so a dead plant that is also infested reads Dead.
  if (record.foliageKind == 0 || record.planted == 0) {
    return 0;
  }
  if (record.health < 1) {
    return 86;  // "Dead"
  }
  if (record.infested != 0) {
    return 87;  // "Infested"
  }
  if (record.health < 30) {
    return 88;  // "Unhealthy"
  }
  if (record.age < kMatureHours) {
    return 89;  // "Healthy"
  }
  if (record.crossSeed.occupied != 0) {
    return record.seedsTaken >= kSeedsPerPlant ? 91 : 90;  // "Depleted", "Pollinated"
  }
  return 93;  // "Mature"
}

}  // namespace greenmoot
