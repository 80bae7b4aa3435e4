/*
 * Implements TreeBuilder. Each add overwrites one section with a fresh living section holding a
 * part and a birth age. link appends child entries to a parent's list, and dormancy marks randomly
 * chosen sections dormant. Random numbers are drawn only in pick, birthHours and dormancy, in the
 * order the calls are made.
 */
#include "plants/TreeBuilder.h"

#include <vector>

#include "state/Random.h"

namespace greenmoot {
namespace {

float birthHours(const Birth& birth) {
  switch (birth.kind) {
    case Birth::Kind::Random: return static_cast<float>(randomBelow(birth.range));
    // Leaf sections appear 5 to 9 hours after their parent.
    case Birth::Kind::Leaf: return static_cast<float>(9 - randomBelow(5));
    case Birth::Kind::Zero: break;
  }
  return 0.0f;
}

}  // namespace

PlantSection& TreeBuilder::section(int index) {
  return record_.sections[static_cast<std::size_t>(index)];
}

int TreeBuilder::pick(std::initializer_list<int> parts) {
  const std::vector<int> list(parts);
  // Takes exactly one draw, whose range is the number of listed parts.
  return list[static_cast<std::size_t>(randomBelow(static_cast<int>(list.size())))];
}

void TreeBuilder::add(int index, int part, Birth birth) {
  PlantSection& s = section(index);
  // Resetting first also drops any children and states the index held before.
  s = PlantSection{};
  s.partId = part;
  setState(s, SectionState::Alive);
  s.birthAge = birthHours(birth);
}

int TreeBuilder::add(int index, std::initializer_list<int> parts, Birth birth) {
  const int part = pick(parts);
  add(index, part, birth);
  return part;
}

void TreeBuilder::link(int parent, int connection, int child) {
  PlantSection& s = section(parent);
  // The new entry goes at index childCount, so each parent holds at most kMaxConnections links.
  SectionChild& entry = s.children[static_cast<std::size_t>(s.childCount)];
  entry = SectionChild{};
  entry.connection = connection;
  entry.section = child;
  s.childCount += 1;
}

void TreeBuilder::linkRun(int parent, int first, int count) {
  for (int i = 0; i < count; ++i) {
    // linkRun(p, 4, 3) hangs sections 4, 5 and 6 on connections 0, 1 and 2.
    link(parent, i, first + i);
  }
}

void TreeBuilder::dormancy(int first, int range, int most) {
  // Between 1 and `most` draws are made. The same index can come up twice, so fewer distinct
  // sections may end up dormant.
  const int n = randomBelow(most) + 1;
  for (int i = 0; i < n; ++i) {
    makeDormant(first + randomBelow(range));
  }
}

void TreeBuilder::makeDormant(int index) { setState(section(index), SectionState::Dormant); }

}  // namespace greenmoot
