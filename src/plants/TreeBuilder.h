#pragma once

#include <initializer_list>

#include "records/PlantRecord.h"

namespace greenmoot {

// When a section starts to show, in hours after its parent appeared.
struct Birth {
  enum class Kind { Zero, Random, Leaf };
  Kind kind = Kind::Zero;
  int range = 0;

  static Birth zero() { return {}; }
  static Birth random(int hours) { return {Kind::Random, hours}; }  // random(n) hours
  static Birth leaf() { return {Kind::Leaf, 0}; }                   // 9 - random(5) hours
};

// Writes a new section tree into a record. Random numbers are drawn in the order the calls
// are made, and within one section first the part and then the birth age, as every type's
// rule requires.
class TreeBuilder final {
 public:
  // Starts from an empty list: the tree ends with the last section built.
  explicit TreeBuilder(PlantRecord& record) : record_(record) { record_.sections.fill({}); }

  // Section `index` alive with a fixed part, or a part drawn uniformly from `parts`.
  void add(int index, int part, Birth birth = Birth::zero());
  int add(int index, std::initializer_list<int> parts, Birth birth = Birth::zero());
  // Child `child` hangs on connection point `connection` of `parent`.
  void link(int parent, int connection, int child);
  // Children first .. first + count - 1 on connection points 0 .. count - 1.
  void linkRun(int parent, int first, int count);
  // n = random(most) + 1 times, section first + random(range) becomes dormant.
  void dormancy(int first, int range, int most);
  void makeDormant(int index);

  static int pick(std::initializer_list<int> parts);
  PlantRecord& record() { return record_; }

 private:
  PlantSection& section(int index);
  PlantRecord& record_;
};

}  // namespace greenmoot
