#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace greenmoot {

// A field of distances toward one target, kept per visitor by the way finder. Cells are
// row-major over the 80 x 60 walkable field; 1 marks the target cell.
struct WayBuffer {
  static constexpr int kColumns = 80;
  static constexpr int kRows = 60;
  static constexpr std::int16_t kObstacle = 32766;
  static constexpr std::int16_t kUnvisited = 32767;

  int targetX = -1;
  int targetY = -1;
  std::array<std::int16_t, kColumns * kRows> distance{};

  // The distance number of the cell holding display point (x, y); kObstacle off the field.
  std::int16_t at(int x, int y) const;
};

// Where visitors may walk: 10 x 10 pixel cells, each walkable, an obstacle or an exit.
class WalkGrid final {
 public:
  static constexpr int kWalkable = 0;
  static constexpr int kObstacle = 1;  // 1..23 all block
  static constexpr int kExit = 24;
  static constexpr int kOutside = 78;  // what cellAt answers off the grid
  static constexpr int kSize = 85;
  static constexpr int kColumnStride = 87;  // cells are kept column by column

  struct Box {
    int left;
    int top;
    int right;
    int bottom;
  };

  WalkGrid();

  void clear();
  // Fills the cells from left / 10 to right / 10 rounded up (exclusive), likewise rows.
  void fillRect(const Box& box, int value);
  int cellAt(int x, int y) const;
  bool isBlocked(int x, int y) const;
  bool isExit(int x, int y) const { return cellAt(x, y) == kExit; }

  // The nursery's ground: the greenhouse, fences, tables, stands and the exit by the shop.
  void buildNursery();

  // Breadth-first distances from every cell to the target's cell; false (and the buffer's
  // target -1) when the target lies in an obstacle.
  bool findWay(WayBuffer& way, int targetX, int targetY) const;
  // The centre of the next cell on the way from (x, y); (-1, -1) when none is closer.
  std::pair<int, int> nextWaypoint(WayBuffer& way, int x, int y) const;
  bool arrived(const WayBuffer& way, int x, int y) const { return way.at(x, y) == 1; }

 private:
  bool blockedCell(int column, int row) const;
  void fillDistances(WayBuffer& way) const;

  std::array<std::int32_t, kSize * kColumnStride> cells_{};
};

}  // namespace greenmoot
