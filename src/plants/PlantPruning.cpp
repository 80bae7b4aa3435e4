// Cutting with the shears and what the nursery's buyers see of it.
#include <algorithm>
#include <bitset>
#include <vector>

#include "media/SoundManager.h"
#include "plants/Plant.h"

namespace greenmoot {
namespace {

constexpr int kSoundShearsCut = 5;

}  // namespace

// Does nothing and returns false when no section is hovered (index outside 0..kMaxSections-1). A
// hoverBlossom_ of -1 cuts the whole hovered section; any other value cuts that one blossom.
// Either way it records the drawn position and scale of the cut piece, resets fallSpeed_, plays
// the cut sound and sets cutting_. It returns true only when a section that had lost its Alive
// state was cut, and false for every blossom cut.
bool Plant::cutHovered() {
  if (hoverSection_ < 0 || hoverSection_ >= kMaxSections) {
    return false;
  }
  PlantSection& section = record_.sections[static_cast<std::size_t>(hoverSection_)];
  bool wasWithered = false;
  if (hoverBlossom_ == -1) {
    // A section that is no longer alive becomes PrunedWithered rather than Pruned, and that choice
    // is also what the method returns.
    wasWithered = !hasState(section, SectionState::Alive);
    setState(section, wasWithered ? SectionState::PrunedWithered : SectionState::Pruned);
    cutX_ = section.drawnX;
    cutY_ = section.drawnY;
    cutScale_ = section.drawnScale;
  } else {
    if (hoverBlossom_ < 0 || hoverBlossom_ >= kMaxFlowerPoints) {
      return false;
    }
    Blossom& blossom = section.blossoms[static_cast<std::size_t>(hoverBlossom_)];
    setState(blossom, BlossomState::Pruned);
    // Counted after this blossom is marked pruned. While more blossoms remain than properBlossoms,
    // the size closes part of its gap to 100: size 40, proper 2, left 5 gives 40 + 60 / 4 = 55
    // (integer division). At or below proper it jumps to 100.
    const int left = blossomCount() - prunedBlossomCount();
    if (record_.properBlossoms < left) {
      record_.blossomSize += (100 - record_.blossomSize) / (left - record_.properBlossoms + 1);
    } else {
      record_.blossomSize = 100;
    }
    cutX_ = blossom.drawnX;
    cutY_ = blossom.drawnY;
    cutScale_ = blossom.drawnScale;
  }
  // Remembers which section and blossom were cut, alongside the position and scale taken above.
  cutSection_ = hoverSection_;
  cutBlossom_ = hoverBlossom_;
  fallSpeed_ = 0;
  SoundManager::instance().play(kSoundShearsCut);
  cutting_ = true;
  return wasWithered;
}

// Walks the tree from the root, skipping dormant sections with everything below them, and
// calls visit(index, prunedAbove) for every other section, each at most once.
template <typename Visit>
void Plant::walkPruning(Visit visit) const {
  // The pruned flag is inherited, so each section under a pruned one counts as pruned too.
  struct Step {
    int index;
    bool pruned;
  };
  // Marks visited indices, so a child linked from two parents, or a loop of links, is visited only
  // once.
  std::bitset<kMaxSections> reached;
  std::vector<Step> stack{{0, false}};
  while (!stack.empty()) {
    const Step step = stack.back();
    stack.pop_back();
    if (step.index < 0 || step.index >= kMaxSections ||
        reached.test(static_cast<std::size_t>(step.index))) {
      continue;
    }
    reached.set(static_cast<std::size_t>(step.index));
    const PlantSection& section = record_.sections[static_cast<std::size_t>(step.index)];
    // Dormant or empty sections end the walk there, so nothing below them is visited.
    if (hasState(section, SectionState::Dormant) || hasState(section, SectionState::Empty)) {
      continue;
    }
    const bool pruned = step.pruned || hasState(section, SectionState::Pruned) ||
                        hasState(section, SectionState::PrunedWithered);
    visit(step.index, section, pruned);
    const int children = std::clamp(section.childCount, 0, kMaxConnections);
    // Pushed in reverse because the stack is LIFO, which makes children come out in connection
    // order 0, 1, 2, ...
    for (int k = children - 1; k >= 0; --k) {
      stack.push_back({section.children[static_cast<std::size_t>(k)].section, pruned});
    }
  }
}

// A pruned root is enough. Otherwise every visited section is counted except the root, and more
// than 65% must be pruned or lie below a cut: 7 of 10 gives 0.7, so true. A dormant or empty root
// leaves total at -1, so the result is false.
bool Plant::isHeavilyPruned() const {
  if (hasState(record_.sections[0], SectionState::Pruned)) {
    return true;
  }
  int total = -1;  // the root does not count
  int pruned = 0;
  walkPruning([&](int, const PlantSection&, bool isPruned) {
    ++total;
    pruned += isPruned ? 1 : 0;
  });
  return total > 0 && static_cast<double>(pruned) / total > 0.65;
}

// More than one pruned section is needed: a single cut leaf counts 1 and gives false, while a cut
// branch with one living child counts 2 and gives true.
bool Plant::isPruned() const {
  if (hasState(record_.sections[0], SectionState::Pruned)) {
    return true;
  }
  int pruned = 0;
  walkPruning([&](int, const PlantSection&, bool isPruned) { pruned += isPruned ? 1 : 0; });
  return pruned > 1;
}

// A dead root gives false at once. Otherwise any withered section reachable through living parents
// gives true.
bool Plant::hasWitheredLeaves() const {
  if (!hasState(record_.sections[0], SectionState::Alive)) {
    return false;
  }
  // Only through living sections: a withered section ends the walk below it.
  std::bitset<kMaxSections> reached;
  std::vector<int> stack{0};
  while (!stack.empty()) {
    const int index = stack.back();
    stack.pop_back();
    if (index < 0 || index >= kMaxSections || reached.test(static_cast<std::size_t>(index))) {
      continue;
    }
    reached.set(static_cast<std::size_t>(index));
    const PlantSection& section = record_.sections[static_cast<std::size_t>(index)];
    if (hasState(section, SectionState::Withered)) {
      return true;
    }
    // Pruned and dormant sections are not searched below, since only sections carrying Alive pass
    // their children on.
    if (!hasState(section, SectionState::Alive)) {
      continue;
    }
    const int children = std::clamp(section.childCount, 0, kMaxConnections);
    for (int k = 0; k < children; ++k) {
      stack.push_back(section.children[static_cast<std::size_t>(k)].section);
    }
  }
  return false;
}

}  // namespace greenmoot
