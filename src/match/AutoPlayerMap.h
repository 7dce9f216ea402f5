#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battlefield/BattlefieldPlacement.h"
#include "combat/TankDirection.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace orv {

class GameObject;
class GRIVMapManager;
class Tilemap;

// What the scripted player knows of the battlefield: its 26 × 26 coarse cells (0.3) and what fills them, the
// places a tank can stand (a tank covers 2 × 2 cells, so its centre sits on the 25 × 25 grid points between
// them), and searches over them. Read from the stage's layers; refreshed by its owner now and then.
class AutoPlayerMap {
 public:
  static constexpr int kCells = 26;
  static constexpr int kPoints = 25;  // tank places per axis
  // `Wall`: the bricks around the headquarters, which the player must not shoot away itself.
  enum class Fill : unsigned char { Empty, Brick, Steel, Water, Headquarters, Wall };

  struct Point {
    int x = 0;  // 1 to 25
    int y = 0;
    bool operator==(const Point&) const = default;
  };

  // Reads the stage (again only when a layer changed); `swimming`: the tank carries the boat and crosses
  // water.
  void Read(const GRIVMapManager& map, bool swimming);

  Fill At(int cx, int cy) const {
    if (cx < 0 || cy < 0 || cx >= kCells || cy >= kCells) return Fill::Steel;
    return fills_[static_cast<std::size_t>(cy * kCells + cx)];
  }
  static Vec2 CellCentre(int cx, int cy);
  static Vec2 PointCentre(Point p) {
    return {BattlefieldPlacement::kLeft + BattlefieldPlacement::kCoarseCell * static_cast<float>(p.x),
            BattlefieldPlacement::kBottom + BattlefieldPlacement::kCoarseCell * static_cast<float>(p.y)};
  }
  static Point NearestPoint(Vec2 world);
  // The cell holding a world position (clamped to the field).
  static std::array<int, 2> CellOf(Vec2 world);

  // The cheapest way from `start` to any point for which `goal` gives a cost (added to the way's cost; a
  // negative answer: not a goal). A step costs 1, each brick cell it enters kBrickCost, plus what `hazard`
  // gives for the point it enters (0 or more); steel and water (unless swimming) and the headquarters stop
  // it. The directions of the way, first step first; empty when `start` is a goal or nothing can be reached.
  template <class Goal, class Hazard>
  std::vector<TankDirection> Route(Point start, Goal&& goal, Hazard&& hazard) const;
  // The same search over tables of the costs by place (index (y - 1) * kPoints + x - 1).
  using Costs = std::array<int, kPoints * kPoints>;
  std::vector<TankDirection> RouteOver(Point start, const Costs& goalCost, const Costs& hazardCost) const;

  // Walks the tank places from `start` along a direction, the way a bullet fired back towards `start` flies:
  // calls visit(point, bricks) at each place reached, `bricks` being the brick cells between it and `start`;
  // stops at steel, the headquarters, its wall or the edge.
  template <class Visit>
  void Walk(Point start, TankDirection direction, Visit&& visit) const;

  // Looking from a world position along a direction, the way a bullet flies (in steps of half a cell): how
  // many brick cells lie before the first steel cell, the headquarters, its wall or the edge (or before
  // `upTo`, when that comes first), and whether the headquarters or its wall is what ends the look. It walks
  // the sight lines kept with the cells: a step costs an addition and a comparison.
  struct Sight {
    int bricks = 0;
    bool headquarters = false;
    float distance = 0;  // to where the look ends
  };
  Sight Look(Vec2 from, TankDirection direction, float upTo = kFar) const;
  // Whether a look up to `upTo` (less than kFar) meets no brick and ends no sooner: Look giving no bricks and
  // a distance of `upTo` or more. Read off the sight line without a walk where OpenFor holds.
  bool ClearFor(Vec2 from, TankDirection direction, float upTo) const;
  // Whether every cell a look up to `upTo` can reach, and a cell more, is open and inside the field. Then
  // ClearFor holds for it and for every look in the same direction from a point it passes (on the same line)
  // that ends no farther.
  bool OpenFor(Vec2 from, TankDirection direction, float upTo) const;

  // What a look without limit meets, the same as Look counts it, read from tables kept with the sight lines
  // instead of walked: the brick cells before it ends, and whether the headquarters or its wall ends it.
  struct Meets {
    int bricks = 0;
    bool headquarters = false;
  };
  Meets MeetsAlong(Vec2 from, TankDirection direction) const;

  static constexpr float kFar = 100;

  static constexpr int kBrickCost = 6;

 private:
  // What a bullet meets in one cell of a line (the cells on both sides of it, or the one it runs through).
  enum class Seen : unsigned char { Open, Brick, Steel, Headquarters };
  // A line of cells along one axis (0: up and down, 1: right and left), through a cell of the other axis or
  // between two: index 2n through cell n, 2n - 1 between cells n - 1 and n.
  // `ahead` and `behind`: what a look that starts in each cell meets from there on, up or right and down or
  // left.
  struct SightLine {
    std::array<Seen, kCells> seen{};
    // How many of the cells before cell n are not open.
    std::array<unsigned char, kCells + 1> shutBefore{};
    std::array<Meets, kCells> ahead{};
    std::array<Meets, kCells> behind{};
  };
  static constexpr int kLines = 2 * kCells - 1;
  // The layers read, in the order of `present_`.
  enum class Layer { Brick, HeadquartersWall, Steel, Water };
  static constexpr std::size_t kLayers = 4;
  // Finds the layers read among the stage's (kept until the stage or one of them goes).
  void _FindLayers(const GameObject* stage);
  static bool _HoldsBricks(Layer which) { return which == Layer::Brick || which == Layer::HeadquartersWall; }
  // Reads which cells of one layer hold a tile (for bricks, any of a cell's four pieces).
  void _ReadLayer(Layer which, const Tilemap* layer);
  // Reads again only the cells the layer lists as changed since its change count `since`; false when it
  // cannot tell.
  bool _ReadChangedCells(Layer which, const Tilemap& layer, std::uint64_t since);
  // Reads one cell; a cell that changed is listed for the next refill.
  void _ReadCell(Layer which, const Tilemap* layer, bool shown, int cx, int cy);
  // Works out the fills of the cells listed (of all, the first time) from the layers read, and refreshes what
  // the changed cells touch: their sight lines and the step costs of the tank places over them.
  void _Refill();
  void _BuildSightLine(int axis, int line);
  // The sight line a look from `from` along `direction` runs on.
  const SightLine& _SightLineOf(Vec2 from, TankDirection direction) const;

  // What entering a tank place costs (a step and the bricks it covers), or -1: it cannot be entered.
  int _StepCost(Point p) const;
  void _KeepStepCosts();
  void _KeepLongestStep();
  // A place's index (y - 1) * kPoints + x - 1 in a grid of places with a border that cannot be entered.
  static std::size_t _Bordered(std::size_t index) { return index + kPoints + 3 + 2 * (index / kPoints); }

  std::array<std::array<bool, kCells * kCells>, kLayers> present_{};
  // The cells whose layers changed since the last refill, once each.
  std::array<bool, kCells * kCells> cellChanged_{};
  std::vector<std::size_t> changedCells_;
  std::array<Fill, kCells * kCells> fills_{};
  std::array<std::array<SightLine, kLines>, 2> sightLines_{};
  // Step costs by place, in the bordered grid (y * (kPoints + 2) + x): the search steps without bounds
  // checks.
  std::array<int, (kPoints + 2) * (kPoints + 2)> stepCosts_ = [] {
    std::array<int, (kPoints + 2) * (kPoints + 2)> costs{};
    costs.fill(-1);
    return costs;
  }();
  int longestStep_ = -1;
  // The search's buckets of places waiting (a bit per place), kept between searches so that they are not
  // allocated each time.
  struct Bucket {
    std::array<std::uint64_t, (kPoints * kPoints + 63) / 64> places{};
    std::uint16_t words = 0;  // a bit per word of places that holds one
  };
  static_assert(std::tuple_size_v<decltype(Bucket::places)> <= 16);
  mutable std::vector<Bucket> open_;
  Ref<const GameObject> stage_;
  std::array<Ref<const Tilemap>, kLayers> layers_;
  // What the layers were when last read: their change counts and whether they were shown.
  std::array<std::uint64_t, kLayers> layersSeen_{};
  // The layers found again and not read since (what they list as changed does not follow the last read).
  std::array<bool, kLayers> found_{};
  bool read_ = false;
  bool filled_ = false;
  bool swimming_ = false;
};

template <class Goal, class Hazard>
std::vector<TankDirection> AutoPlayerMap::Route(Point start, Goal&& goal, Hazard&& hazard) const {
  Costs goalCost{};
  Costs hazardCost{};
  for (int y = 1; y <= kPoints; ++y) {
    for (int x = 1; x <= kPoints; ++x) {
      const auto i = static_cast<std::size_t>((y - 1) * kPoints + (x - 1));
      goalCost[i] = goal(Point{x, y});
      hazardCost[i] = hazard(Point{x, y});
    }
  }
  return RouteOver(start, goalCost, hazardCost);
}

template <class Visit>
void AutoPlayerMap::Walk(Point start, TankDirection direction, Visit&& visit) const {
  const Vec2 d = UnitVector(direction);
  const int dx = static_cast<int>(d.x);
  const int dy = static_cast<int>(d.y);
  // The line between a place and the next runs between two cells, on the sight line between them: what that
  // holds in the cell row (or column) crossed is what stops the walk or counts as bricks.
  const int axis = dx == 0 ? 0 : 1;
  const SightLine& line = sightLines_[static_cast<std::size_t>(axis)]
                                     [static_cast<std::size_t>(2 * (axis == 0 ? start.x : start.y) - 1)];
  int bricks = 0;
  for (Point a = start;;) {
    const Point b{a.x + dx, a.y + dy};
    if (b.x < 1 || b.y < 1 || b.x > kPoints || b.y > kPoints) return;
    const int crossed = axis == 0 ? (dy > 0 ? a.y : a.y - 1) : (dx > 0 ? a.x : a.x - 1);
    const Seen seen = line.seen[static_cast<std::size_t>(crossed)];
    if (seen == Seen::Steel || seen == Seen::Headquarters) return;
    if (seen == Seen::Brick) ++bricks;
    visit(b, bricks);
    a = b;
  }
}

}  // namespace orv
