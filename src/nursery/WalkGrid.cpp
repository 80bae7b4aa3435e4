#include "nursery/WalkGrid.h"

#include <algorithm>
#include <cstddef>

namespace greenmoot {
namespace {

constexpr int kLastColumn = 80;
constexpr int kLastRow = 60;
constexpr int kFieldCells = WayBuffer::kColumns * WayBuffer::kRows;

struct Fill {
  WalkGrid::Box box;
  int value;
};

// The nursery's ground, filled in this order: later rectangles win.
constexpr Fill kNurseryGround[] = {
    {{0, 0, 180, 110}, 1},     {{180, 0, 210, 110}, 24},  {{0, 0, 82, 504}, 1},
    {{743, 0, 797, 597}, 1},   {{600, 0, 830, 110}, 0},   {{600, 40, 810, 110}, 0},
    {{600, 0, 810, 110}, 0},   {{0, 531, 800, 600}, 1},   {{261, 98, 313, 138}, 1},
    {{460, 90, 527, 182}, 1},  {{599, 99, 659, 185}, 1},  {{445, 91, 775, 101}, 1},
    {{529, 91, 775, 121}, 1},  {{169, 91, 323, 101}, 1},  {{307, 261, 485, 336}, 1},
    {{307, 319, 331, 368}, 1}, {{463, 319, 493, 368}, 1}, {{486, 297, 547, 358}, 1},
    {{258, 298, 312, 358}, 1}, {{90, 231, 130, 358}, 1},  {{661, 243, 740, 351}, 1},
    {{650, 313, 740, 351}, 1}, {{135, 452, 165, 542}, 1}, {{241, 490, 281, 550}, 1},
    {{381, 462, 414, 552}, 1}, {{501, 511, 688, 546}, 1}, {{633, 451, 766, 505}, 1},
    {{324, 480, 459, 570}, 1}, {{134, 124, 191, 190}, 1},
};

int roundedUpTenth(int value) { return value >= 0 ? (value + 9) / 10 : value / 10; }

bool onField(int column, int row) {
  return column >= 0 && row >= 0 && column < WayBuffer::kColumns && row < WayBuffer::kRows;
}

}  // namespace

std::int16_t WayBuffer::at(int x, int y) const {
  const int column = x / 10;
  const int row = y / 10;
  // Feet can stand on the grid's last row and column, which the field does not cover.
  if (x < 0 || y < 0 || !onField(column, row)) {
    return kObstacle;
  }
  return distance[static_cast<std::size_t>(row * kColumns + column)];
}

WalkGrid::WalkGrid() { clear(); }

void WalkGrid::clear() { cells_.fill(kWalkable); }

void WalkGrid::fillRect(const Box& box, int value) {
  const int firstColumn = std::clamp(box.left / 10, 0, kSize - 1);
  const int endColumn = std::clamp(roundedUpTenth(box.right), 0, kSize - 1);
  const int firstRow = std::clamp(box.top / 10, 0, kSize - 1);
  const int endRow = std::clamp(roundedUpTenth(box.bottom), 0, kSize - 1);
  for (int column = firstColumn; column < endColumn; ++column) {
    for (int row = firstRow; row < endRow; ++row) {
      cells_[static_cast<std::size_t>(column * kColumnStride + row)] = value;
    }
  }
}

int WalkGrid::cellAt(int x, int y) const {
  const int column = x / 10;
  const int row = y / 10;
  if (column < 0 || row < 0 || row > kLastRow || column > kLastColumn) {
    return kOutside;
  }
  return cells_[static_cast<std::size_t>(column * kColumnStride + row)];
}

bool WalkGrid::blockedCell(int column, int row) const {
  if (column < 0 || row < 0 || row > kLastRow || column > kLastColumn) {
    return true;
  }
  const int value = cells_[static_cast<std::size_t>(column * kColumnStride + row)];
  return value >= 1 && value <= 23;
}

bool WalkGrid::isBlocked(int x, int y) const { return blockedCell(x / 10, y / 10); }

void WalkGrid::buildNursery() {
  clear();
  for (const Fill& fill : kNurseryGround) {
    fillRect(fill.box, fill.value);
  }
}

void WalkGrid::fillDistances(WayBuffer& way) const {
  for (int row = 0; row < WayBuffer::kRows; ++row) {
    for (int column = 0; column < WayBuffer::kColumns; ++column) {
      way.distance[static_cast<std::size_t>(row * WayBuffer::kColumns + column)] =
          blockedCell(column, row) ? WayBuffer::kObstacle : WayBuffer::kUnvisited;
    }
  }
  const int target = (way.targetY / 10) * WayBuffer::kColumns + way.targetX / 10;
  way.distance[static_cast<std::size_t>(target)] = 1;
  // Rings of equal distance, kept as one queue: each cell is one more than the cell it was
  // reached from. The left and right neighbours of an edge cell wrap to the neighbouring
  // row, as the field is one long row of cells.
  std::array<int, kFieldCells> queue;
  std::size_t head = 0;
  std::size_t tail = 0;
  queue[tail++] = target;
  while (head < tail) {
    const int cell = queue[head++];
    const auto number = static_cast<std::int16_t>(way.distance[static_cast<std::size_t>(cell)] + 1);
    for (const int step : {-1, 1, -WayBuffer::kColumns, WayBuffer::kColumns}) {
      const int neighbour = cell + step;
      if (neighbour < 1 || neighbour >= kFieldCells) {
        continue;
      }
      std::int16_t& distance = way.distance[static_cast<std::size_t>(neighbour)];
      if (distance == WayBuffer::kUnvisited) {
        distance = number;
        queue[tail++] = neighbour;
      }
    }
  }
}

bool WalkGrid::findWay(WayBuffer& way, int targetX, int targetY) const {
  // A target off the field has no cell to count from, so it fails like an obstacle.
  if (targetX < 0 || targetY < 0 || blockedCell(targetX / 10, targetY / 10) ||
      !onField(targetX / 10, targetY / 10)) {
    way.targetX = -1;
    way.targetY = -1;
    return false;
  }
  way.targetX = targetX;
  way.targetY = targetY;
  fillDistances(way);
  return true;
}

std::pair<int, int> WalkGrid::nextWaypoint(WayBuffer& way, int x, int y) const {
  constexpr std::pair<int, int> kNone{-1, -1};
  const int column = x / 10;
  const int row = y / 10;
  // The first neighbour closer to the target; diagonals first, so the way cuts corners.
  const auto closer = [&]() -> std::pair<int, int> {
    constexpr std::pair<int, int> kOrder[] = {{-1, -1}, {1, -1}, {1, 1},  {-1, 1},
                                              {0, 1},   {0, -1}, {-1, 0}, {1, 0}};
    const std::int16_t here = way.at(x, y);
    for (const auto& [dx, dy] : kOrder) {
      const int c = column + dx;
      const int r = row + dy;
      if (onField(c, r) &&
          way.distance[static_cast<std::size_t>(r * WayBuffer::kColumns + c)] < here) {
        return {c, r};
      }
    }
    return kNone;
  };
  std::pair<int, int> cell = closer();
  if (cell != kNone && blockedCell(cell.first, cell.second)) {
    // The ground changed since the field was counted: count again and look once more.
    cell = way.targetX >= 0 && findWay(way, way.targetX, way.targetY) ? closer() : kNone;
    if (cell != kNone && blockedCell(cell.first, cell.second)) {
      cell = kNone;
    }
  }
  if (cell == kNone) {
    return kNone;
  }
  return {cell.first * 10 + 5, cell.second * 10 + 5};
}

}  // namespace greenmoot
