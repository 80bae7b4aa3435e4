/*
 * Plant works on a PlantRecord held by reference, so every change lands in the caller's record,
 * which must outlive the Plant. adoptType picks the part table for a foliage kind and grows a
 * fresh tree only into an empty body. The queries read that table's connections or walk the
 * record's sections. feed and weaken move vigor within fixed bounds. A hover section of -1 means
 * nothing is hovered.
 */
#include "plants/Plant.h"

#include <algorithm>

#include "plants/parts/PlantDesigns.h"
#include "records/Saturating.h"

namespace greenmoot {

Plant::Plant(PlantRecord& record) : record_(record) {
  // A vigor of zero is taken as unset and becomes 80.
  if (record_.vigor == 0) {
    record_.vigor = 80;
  }
}

void Plant::adoptType(int foliageKind) {
  partTable_ = &greenmoot::partTable(foliageKind);
  // Only an empty first section triggers buildTree, for example after mutateGenes cleared the
  // sections, so an existing body is kept.
  if (hasState(record_.sections[0], SectionState::Empty)) {
    buildTree();
  }
}

int Plant::rootConnectionFlags(int rootPart, int connection) const {
  const PartTemplate* part = partTable_ != nullptr ? partTable_->find(rootPart) : nullptr;
  // An unknown part, a missing table or an out-of-range connection answers 0, the same as a real
  // zero.
  if (part == nullptr || connection < 0 || connection >= kMaxConnections) {
    return 0;
  }
  return part->connections[static_cast<std::size_t>(connection)].flags;
}

int Plant::rootConnectionX(int rootPart, int connection) const {
  const PartTemplate* part = partTable_ != nullptr ? partTable_->find(rootPart) : nullptr;
  if (part == nullptr || connection < 0 || connection >= kMaxConnections) {
    return 0;
  }
  return part->connections[static_cast<std::size_t>(connection)].x;
}

bool Plant::isReadyForSale() const {
  return record_.foliageKind != 0 && record_.forSale != 0 && record_.age >= kFloweringAge &&
         record_.health > 0;
}

int Plant::blossomCount() const {
  int count = 0;
  for (const PlantSection& section : record_.sections) {
    // Sections count only up to the first empty one, and each blossom count is clamped to
    // 0..kMaxBlossoms.
    if (hasState(section, SectionState::Empty)) {
      break;
    }
    count += std::clamp(section.blossomCount, 0, kMaxBlossoms);
  }
  return count;
}

int Plant::prunedBlossomCount() const {
  int count = 0;
  for (const PlantSection& section : record_.sections) {
    if (hasState(section, SectionState::Empty)) {
      break;
    }
    const int blossoms = std::clamp(section.blossomCount, 0, kMaxBlossoms);
    for (int i = 0; i < blossoms; ++i) {
      count +=
          hasState(section.blossoms[static_cast<std::size_t>(i)], BlossomState::Pruned) ? 1 : 0;
    }
  }
  return count;
}

void Plant::feed(int n) {
  // Vigor is capped at 110, so vigor 105 fed 10 gives 110, and feedCount still rises by one.
  record_.vigor = std::min(saturatingAdd(record_.vigor, n), 110);
  record_.feedCount += 1;
}

// Vigor has a floor of 50, so vigor 55 weakened by 10 gives 50.
void Plant::weaken(int n) { record_.vigor = std::max(saturatingAdd(record_.vigor, -n), 50); }

void Plant::clearHover() {
  hoverSection_ = -1;
  hoverBlossom_ = -1;
}

bool Plant::hasHover() const { return hoverSection_ != -1; }

}  // namespace greenmoot
