#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace greenmoot {

// A flower point lying exactly on a connection point: it may hold a blossom only while no
// living child hangs there.
inline constexpr std::int32_t kFlowerOnConnection = 0x100;
// A connection point of a root part that makes some types pick the child from their first
// list of parts (Maple, Rare Oak).
inline constexpr std::int32_t kSteeringFlag = 0x40;

inline constexpr int kMaxConnections = 10;
inline constexpr int kMaxFlowerPoints = 6;

struct PartPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t flags = 0;
};

// One piece of a plant type's picture sheet: where it is, where it is held and where
// children and flowers attach. All coordinates are in sheet pixels. 61 int32 values.
struct PartTemplate {
  std::int32_t id = -1;  // -1 ends a table
  std::int32_t witherable = 0;
  std::int32_t image = 0;  // image bank id of the sheet; 0 = invisible carrier of connections
  std::int32_t maskImage = 0;
  std::int32_t deadImage = 0;
  std::int32_t srcX = 0;
  std::int32_t srcY = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t pivotX = 0;  // the point placed at the section's position
  std::int32_t pivotY = 0;
  std::int32_t connectionCount = 0;
  std::array<PartPoint, kMaxConnections> connections{};
  std::int32_t flowerCount = 0;
  std::array<PartPoint, kMaxFlowerPoints> flowers{};
};
static_assert(sizeof(PartTemplate) == 61 * sizeof(std::int32_t));

// The parts of one plant type, looked up by id.
class PartTable final {
 public:
  PartTable() = default;
  explicit PartTable(std::vector<PartTemplate> parts) : parts_(std::move(parts)) {}

  // Null when the table has no part of that id.
  const PartTemplate* find(int id) const {
    for (const PartTemplate& part : parts_) {
      if (part.id == id) {
        return &part;
      }
    }
    return nullptr;
  }
  std::span<const PartTemplate> parts() const { return parts_; }
  int size() const { return static_cast<int>(parts_.size()); }

 private:
  std::vector<PartTemplate> parts_;
};

}  // namespace greenmoot
