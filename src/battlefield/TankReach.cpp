/*
 * Floods outward from the headquarters over the positions a tank can take, and keeps them in
 * reached_. The constructor does all the work; the queries only read the result. Positions are
 * named by a tank's lower-left cell.
 */
#include "battlefield/TankReach.h"

#include <vector>

namespace orv {
namespace {

constexpr int kMinX = FieldGeometry::kField.xMin;
constexpr int kMinY = FieldGeometry::kField.yMin;
// A position also covers the next cell up and right, so the last valid one is one short of the
// field's edge.
constexpr int kMaxWindowX = FieldGeometry::kField.xMax - 1;
constexpr int kMaxWindowY = FieldGeometry::kField.yMax - 1;

}  // namespace

TankReach::TankReach(const CellMask& blocked) : blocked_(blocked) {
  auto standable = [&](int x, int y) {
    return !blocked_[IndexOf(x, y)] && !blocked_[IndexOf(x + 1, y)] && !blocked_[IndexOf(x, y + 1)] &&
           !blocked_[IndexOf(x + 1, y + 1)];
  };
  const CellRect& start = FieldGeometry::kHeadquarters;
  // With the headquarters block itself blocked, nothing is reached and every open cell counts as a
  // pocket.
  if (!standable(start.xMin, start.yMin)) return;
  std::vector<std::pair<int, int>> queue{{start.xMin, start.yMin}};
  reached_.set(WindowIndex(start.xMin, start.yMin));
  for (std::size_t next = 0; next < queue.size(); ++next) {
    // Copied, not referenced, because emplace_back below may move the queue's storage.
    const auto [x, y] = queue[next];
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : kSteps) {
      const int nx = x + step[0], ny = y + step[1];
      // Must come before the index is used: at offsets from the field's corner, (25, 0) would
      // share index 25 with (0, 1).
      if (nx < kMinX || ny < kMinY || nx > kMaxWindowX || ny > kMaxWindowY) continue;
      if (reached_[WindowIndex(nx, ny)] || !standable(nx, ny)) continue;
      reached_.set(WindowIndex(nx, ny));
      queue.emplace_back(nx, ny);
    }
  }
}

bool TankReach::Reaches(int x, int y) const {
  if (x < kMinX || y < kMinY || x > kMaxWindowX || y > kMaxWindowY) return false;
  return reached_[WindowIndex(x, y)];
}

TankReach::CellMask TankReach::Pockets() const {
  CellMask covered;
  for (int y = kMinY; y <= kMaxWindowY; ++y) {
    for (int x = kMinX; x <= kMaxWindowX; ++x) {
      if (!reached_[WindowIndex(x, y)]) continue;
      covered.set(IndexOf(x, y)).set(IndexOf(x + 1, y)).set(IndexOf(x, y + 1)).set(IndexOf(x + 1, y + 1));
    }
  }
  return ~(covered | blocked_);
}

bool TankReach::AllReached() const {
  for (int spawn = 0; spawn < FieldGeometry::kSpawnCount; ++spawn) {
    if (!Reaches(FieldGeometry::SpawnFootprint(spawn))) return false;
  }
  return Reaches(FieldGeometry::kPlayerStart) && Reaches(FieldGeometry::kHelperStart);
}

}  // namespace orv
