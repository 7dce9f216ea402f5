#include "match/AutoPlayerMap.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVMapManager.h"
#include "battlefield/StageLayers.h"
#include "platform/core/GameObject.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

namespace {

using P = BattlefieldPlacement;

// The coarse cell (0, 0) at the field's bottom left in a coarse layer's cells (a brick layer's are halves).
constexpr Cell kFieldCorner{-13, -12};

// Coarse cell (cx, cy), counted from the field's bottom left, in a coarse layer's cells.
Cell CoarseCell(int cx, int cy) {
  return {cx + kFieldCorner.x, cy + kFieldCorner.y};
}

bool AnyBrick(const Tilemap& layer, int cx, int cy) {
  const Cell coarse = CoarseCell(cx, cy);
  for (int dx = 0; dx < 2; ++dx) {
    for (int dy = 0; dy < 2; ++dy) {
      if (layer.HasTile({2 * coarse.x + dx, 2 * coarse.y + dy})) return true;
    }
  }
  return false;
}

bool Shown(const Tilemap* layer) {
  return layer && layer->gameObject().activeInHierarchy();
}

}  // namespace

void AutoPlayerMap::Read(const GRIVMapManager& map, bool swimming) {
  const GameObject* stage = map.Stage();
  const bool found =
      stage && stage == stage_.get() &&
      std::all_of(layers_.begin(), layers_.end(), [](const auto& layer) { return static_cast<bool>(layer); });
  if (!found) _FindLayers(stage);
  for (std::size_t i = 0; i < kLayers; ++i) {
    const Tilemap* layer = layers_[i].get();
    const std::uint64_t seen = layer ? layer->changeCount() * 2 + (Shown(layer) ? 1 : 0) : 0;
    if (read_ && seen == layersSeen_[i]) continue;
    // The same layer, shown as it was: only the cells it lists as changed need reading.
    const auto which = static_cast<Layer>(i);
    const bool sameLayer = read_ && !found_[i] && layer && seen % 2 == layersSeen_[i] % 2;
    if (!sameLayer || !_ReadChangedCells(which, *layer, layersSeen_[i] / 2)) _ReadLayer(which, layer);
    layersSeen_[i] = seen;
    found_[i] = false;
  }
  const bool swimmingChanged = !read_ || swimming != swimming_;
  read_ = true;
  swimming_ = swimming;
  if (!filled_ || !changedCells_.empty()) _Refill();
  if (swimmingChanged) _KeepStepCosts();
}

void AutoPlayerMap::_FindLayers(const GameObject* stage) {
  // One pass over the stage's layers, in the order of Layer; the first of a name counts.
  static constexpr std::array<std::string_view, kLayers> kNames{"Brick", "Brick + Eagle", "Steel", "Water"};
  stage_ = stage;
  layers_ = {};
  found_.fill(true);
  if (!stage) return;
  for (const Tilemap* layer : StageLayers(*stage)) {
    const auto named = std::find(kNames.begin(), kNames.end(), layer->gameObject().name());
    const auto i = static_cast<std::size_t>(named - kNames.begin());
    if (named != kNames.end() && !layers_[i]) layers_[i] = layer;
  }
}

void AutoPlayerMap::_ReadLayer(Layer which, const Tilemap* layer) {
  const bool shown = Shown(layer);
  for (int cy = 0; cy < kCells; ++cy) {
    for (int cx = 0; cx < kCells; ++cx) _ReadCell(which, layer, shown, cx, cy);
  }
}

bool AutoPlayerMap::_ReadChangedCells(Layer which, const Tilemap& layer, std::uint64_t since) {
  const bool bricks = _HoldsBricks(which);
  const bool shown = Shown(&layer);
  return layer.ForEachCellChangedSince(since, [&](Cell cell) {
    // A brick layer's cells are the quarters of coarse cells (>> 1 halves rounding down, also below zero).
    const int cx = (bricks ? cell.x >> 1 : cell.x) - kFieldCorner.x;
    const int cy = (bricks ? cell.y >> 1 : cell.y) - kFieldCorner.y;
    if (cx >= 0 && cy >= 0 && cx < kCells && cy < kCells) _ReadCell(which, &layer, shown, cx, cy);
  });
}

void AutoPlayerMap::_ReadCell(Layer which, const Tilemap* layer, bool shown, int cx, int cy) {
  const bool now =
      shown && (_HoldsBricks(which) ? AnyBrick(*layer, cx, cy) : layer->HasTile(CoarseCell(cx, cy)));
  const auto i = static_cast<std::size_t>(cy * kCells + cx);
  bool& present = present_[static_cast<std::size_t>(which)][i];
  if (present == now) return;
  present = now;
  if (!cellChanged_[i]) {
    cellChanged_[i] = true;
    changedCells_.push_back(i);
  }
}

void AutoPlayerMap::_Refill() {
  const auto has = [this](Layer layer, std::size_t i) {
    return present_[static_cast<std::size_t>(layer)][i];
  };
  // The headquarters' block is centred on a tank place: it fills the four cells around that point.
  const Point hq = NearestPoint(P::kHeadquarters);
  std::array<std::array<bool, kLines>, 2> linesChanged{};
  std::array<bool, kPoints * kPoints> placesChanged{};
  const auto refill = [&](std::size_t i) {
    const int cx = static_cast<int>(i) % kCells;
    const int cy = static_cast<int>(i) / kCells;
    Fill fill = Fill::Empty;
    if ((cx == hq.x || cx == hq.x - 1) && (cy == hq.y || cy == hq.y - 1)) {
      fill = Fill::Headquarters;
    } else if (has(Layer::Steel, i)) {
      fill = Fill::Steel;
    } else if (has(Layer::Water, i)) {
      fill = Fill::Water;
    } else if (has(Layer::HeadquartersWall, i)) {
      fill = Fill::Wall;
    } else if (has(Layer::Brick, i)) {
      fill = Fill::Brick;
    }
    if (fills_[i] == fill && filled_) return;
    fills_[i] = fill;
    // The sight lines through the cell or along its sides, and the tank places over it.
    for (int line = 2 * cx - 1; line <= 2 * cx + 1; ++line) {
      if (line >= 0 && line < kLines) linesChanged[0][static_cast<std::size_t>(line)] = true;
    }
    for (int line = 2 * cy - 1; line <= 2 * cy + 1; ++line) {
      if (line >= 0 && line < kLines) linesChanged[1][static_cast<std::size_t>(line)] = true;
    }
    for (int x = std::max(cx, 1); x <= std::min(cx + 1, kPoints); ++x) {
      for (int y = std::max(cy, 1); y <= std::min(cy + 1, kPoints); ++y)
        placesChanged[static_cast<std::size_t>((y - 1) * kPoints + (x - 1))] = true;
    }
  };
  if (filled_) {
    for (const std::size_t i : changedCells_) refill(i);
  } else {
    for (std::size_t i = 0; i < fills_.size(); ++i) refill(i);
  }
  for (const std::size_t i : changedCells_) cellChanged_[i] = false;
  changedCells_.clear();
  filled_ = true;
  for (int axis = 0; axis < 2; ++axis) {
    for (int line = 0; line < kLines; ++line) {
      if (linesChanged[static_cast<std::size_t>(axis)][static_cast<std::size_t>(line)])
        _BuildSightLine(axis, line);
    }
  }
  bool costChanged = false;
  for (std::size_t i = 0; i < placesChanged.size(); ++i) {
    const int at = static_cast<int>(i);
    if (!placesChanged[i]) continue;
    stepCosts_[_Bordered(i)] = _StepCost({at % kPoints + 1, at / kPoints + 1});
    costChanged = true;
  }
  if (costChanged) _KeepLongestStep();
}

void AutoPlayerMap::_BuildSightLine(int axis, int line) {
  SightLine& sight = sightLines_[static_cast<std::size_t>(axis)][static_cast<std::size_t>(line)];
  const int high = (line + 1) / 2;
  const int low = line / 2;
  for (int n = 0; n < kCells; ++n) {
    const Fill a = axis == 0 ? At(high, n) : At(n, high);
    const Fill b = axis == 0 ? At(low, n) : At(n, low);
    const auto either = [&](Fill fill) { return a == fill || b == fill; };
    Seen seen = Seen::Open;
    if (either(Fill::Headquarters) || either(Fill::Wall)) {
      seen = Seen::Headquarters;
    } else if (either(Fill::Steel)) {
      seen = Seen::Steel;
    } else if (either(Fill::Brick)) {
      seen = Seen::Brick;
    }
    sight.seen[static_cast<std::size_t>(n)] = seen;
    sight.shutBefore[static_cast<std::size_t>(n) + 1] = static_cast<unsigned char>(
        sight.shutBefore[static_cast<std::size_t>(n)] + (seen == Seen::Open ? 0 : 1));
  }
  // A look ends at steel, the headquarters or the edge, and counts the brick cells before.
  const auto meet = [&sight](Meets& meets, int n) {
    switch (sight.seen[static_cast<std::size_t>(n)]) {
      case Seen::Open:
        break;
      case Seen::Brick:
        ++meets.bricks;
        break;
      case Seen::Steel:
        meets = {};
        break;
      case Seen::Headquarters:
        meets = {0, true};
        break;
    }
    return meets;
  };
  Meets meets;
  for (int n = kCells - 1; n >= 0; --n) sight.ahead[static_cast<std::size_t>(n)] = meet(meets, n);
  meets = {};
  for (int n = 0; n < kCells; ++n) sight.behind[static_cast<std::size_t>(n)] = meet(meets, n);
}

void AutoPlayerMap::_KeepStepCosts() {
  // One index over all places: g++ 12.2 at -O2 and -O3 dropped the call to a row-by-column form of this loop
  // (it took the function for one without side effects), leaving every cost at zero.
  for (std::size_t i = 0; i < kPoints * kPoints; ++i) {
    const int at = static_cast<int>(i);
    stepCosts_[_Bordered(i)] = _StepCost({at % kPoints + 1, at / kPoints + 1});
  }
  _KeepLongestStep();
}

void AutoPlayerMap::_KeepLongestStep() {
  longestStep_ = stepCosts_[0];
  for (const int cost : stepCosts_) longestStep_ = std::max(longestStep_, cost);
}

Vec2 AutoPlayerMap::CellCentre(int cx, int cy) {
  return {P::kLeft + P::kCoarseCell * (static_cast<float>(cx) + 0.5f),
          P::kBottom + P::kCoarseCell * (static_cast<float>(cy) + 0.5f)};
}

AutoPlayerMap::Point AutoPlayerMap::NearestPoint(Vec2 world) {
  const auto axis = [](float value, float origin) {
    return std::clamp(static_cast<int>(std::lround((value - origin) / P::kCoarseCell)), 1, kPoints);
  };
  return {axis(world.x, P::kLeft), axis(world.y, P::kBottom)};
}

namespace {

// The cell of one coordinate, counted from `origin` and clamped to the field.
int CellAlong(float value, float origin) {
  return std::clamp(static_cast<int>(std::floor((value - origin) / P::kCoarseCell)), 0,
                    AutoPlayerMap::kCells - 1);
}

}  // namespace

std::array<int, 2> AutoPlayerMap::CellOf(Vec2 world) {
  return {CellAlong(world.x, P::kLeft), CellAlong(world.y, P::kBottom)};
}

int AutoPlayerMap::_StepCost(Point p) const {
  int cost = 1;
  for (int cx = p.x - 1; cx <= p.x; ++cx) {
    for (int cy = p.y - 1; cy <= p.y; ++cy) {
      switch (At(cx, cy)) {
        case Fill::Empty:
          break;
        case Fill::Brick:
        case Fill::Wall:
          cost += kBrickCost;
          break;
        case Fill::Water:
          if (!swimming_) return -1;
          break;
        case Fill::Steel:
        case Fill::Headquarters:
          return -1;
      }
    }
  }
  return cost;
}

namespace {

// A step to a neighbouring place, in the order of kTankDirections: what it adds to a place's index, and to
// its index in the bordered grid.
struct Neighbour {
  TankDirection direction;
  int index;
  int bordered;
};

constexpr std::array<Neighbour, 4> kNeighbours = [] {
  std::array<Neighbour, 4> steps{};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const TankDirection d = kTankDirections[i];
    const int dx = static_cast<int>(UnitVector(d).x);
    const int dy = static_cast<int>(UnitVector(d).y);
    steps[i] = {d, dy * AutoPlayerMap::kPoints + dx, dy * (AutoPlayerMap::kPoints + 2) + dx};
  }
  return steps;
}();

}  // namespace

std::vector<TankDirection> AutoPlayerMap::RouteOver(Point start, const Costs& goalCost,
                                                    const Costs& hazardCost) const {
  // Far above any total; every byte the same, so that filling the table with it is one memset.
  constexpr int kUnknown = 0x7F7F7F7F;
  const auto index = [](Point p) { return static_cast<std::size_t>((p.y - 1) * kPoints + (p.x - 1)); };
  Costs cost;
  cost.fill(kUnknown);
  std::array<TankDirection, kPoints * kPoints> cameBy;
  cameBy.fill(TankDirection::Up);
  // The places reached and not yet expanded, cheapest first and by place index among equals. Every step
  // costs at least 1 and at most `longest`, so the totals waiting lie less than a ring's length beyond the
  // one being expanded: a ring of buckets by total, each a bit per place, lowest place first. A longer ring
  // keeps the same order, so the hazards may count with a bound of their largest (of costs 0 or more, their
  // bits together).
  int hazardBound = 0;
  for (const int hazard : hazardCost) hazardBound |= hazard;
  assert(hazardBound >= 0);
  const int longest = std::max(1, longestStep_ + hazardBound);
  std::size_t ring = 1;
  while (ring <= static_cast<std::size_t>(longest)) ring *= 2;
  open_.assign(ring, {});
  int waiting = 0;
  const auto wait = [&](int total, std::size_t at) {
    Bucket& bucket = open_[static_cast<std::size_t>(total) & (ring - 1)];
    bucket.places[at / 64] |= std::uint64_t{1} << (at % 64);
    bucket.words = static_cast<std::uint16_t>(bucket.words | 1u << (at / 64));
    ++waiting;
  };
  cost[index(start)] = 0;
  wait(0, index(start));
  int best = -1;
  int bestTotal = kUnknown;
  // Expands one place; false once nothing cheaper than the best goal can follow.
  const auto expand = [&](int here, int at) {
    if (here != cost[static_cast<std::size_t>(at)]) return true;
    if (here >= bestTotal) return false;
    const int extra = goalCost[static_cast<std::size_t>(at)];
    if (extra >= 0 && here + extra < bestTotal) {
      bestTotal = here + extra;
      best = at;
    }
    const auto bordered = static_cast<int>(_Bordered(static_cast<std::size_t>(at)));
    for (const Neighbour& to : kNeighbours) {
      // The border's places cannot be entered: a step that is taken stays on the field.
      const int terrain = stepCosts_[static_cast<std::size_t>(bordered + to.bordered)];
      if (terrain < 0) continue;
      const auto n = static_cast<std::size_t>(at + to.index);
      const int step = terrain + hazardCost[n];
      assert(step >= 1);
      if (here + step < cost[n]) {
        cost[n] = here + step;
        cameBy[n] = to.direction;
        wait(cost[n], n);
      }
    }
    return true;
  };
  for (int here = 0; waiting > 0; ++here) {
    // Steps cost at least 1: nothing joins this bucket while it is emptied.
    Bucket& bucket = open_[static_cast<std::size_t>(here) & (ring - 1)];
    bool goOn = true;
    while (goOn && bucket.words != 0) {
      const int word = std::countr_zero(bucket.words);
      std::uint64_t& places = bucket.places[static_cast<std::size_t>(word)];
      while (goOn && places != 0) {
        const int at = word * 64 + std::countr_zero(places);
        places &= places - 1;
        --waiting;
        goOn = expand(here, at);
      }
      if (places == 0) bucket.words = static_cast<std::uint16_t>(bucket.words & (bucket.words - 1));
    }
    if (!goOn) break;
  }
  std::vector<TankDirection> route;
  if (best < 0) return route;
  for (int at = best; at != static_cast<int>(index(start));) {
    const TankDirection d = cameBy[static_cast<std::size_t>(at)];
    route.push_back(d);
    const Vec2 back = UnitVector(d);
    const Point p{at % kPoints + 1 - static_cast<int>(back.x), at / kPoints + 1 - static_cast<int>(back.y)};
    at = static_cast<int>(index(p));
  }
  std::reverse(route.begin(), route.end());
  return route;
}

namespace {

// The world coordinate at which a look's steps enter cell n of an axis: the least float whose cell, worked
// out as CellOf does, is n or more. Comparing against these keeps the walk exact without a division per step.
using Boundaries = std::array<float, AutoPlayerMap::kCells + 1>;

Boundaries BoundariesFrom(float origin) {
  const auto cellOf = [origin](float v) {
    return static_cast<int>(std::floor((v - origin) / P::kCoarseCell));
  };
  Boundaries boundaries{};
  boundaries[0] = -std::numeric_limits<float>::infinity();
  for (int n = 1; n <= AutoPlayerMap::kCells; ++n) {
    float low = origin + P::kCoarseCell * static_cast<float>(n - 1);   // in a cell below n
    float high = origin + P::kCoarseCell * static_cast<float>(n + 1);  // in n or above
    while (std::nextafter(low, high) < high) {
      const float middle = low + (high - low) / 2;
      const float probe = middle > low && middle < high ? middle : std::nextafter(low, high);
      (cellOf(probe) >= n ? high : low) = probe;
    }
    boundaries[static_cast<std::size_t>(n)] = high;
  }
  return boundaries;
}

const Boundaries& BoundariesOf(int axis) {
  static const std::array<Boundaries, 2> boundaries{BoundariesFrom(P::kBottom), BoundariesFrom(P::kLeft)};
  return boundaries[static_cast<std::size_t>(axis)];
}

bool Outside(Vec2 at) {
  return at.x < P::kLeft || at.x > P::kRight || at.y < P::kBottom || at.y > P::kTop;
}

// A look steps half a cell at a time.
Vec2 LookStep(TankDirection direction) {
  return UnitVector(direction) * (P::kCoarseCell / 2);
}

int AxisOf(TankDirection direction) {
  return IsSideways(direction) ? 1 : 0;  // 0: the look runs along y
}

bool LooksAhead(TankDirection direction) {
  return direction == TankDirection::Up || direction == TankDirection::Right;
}

}  // namespace

const AutoPlayerMap::SightLine& AutoPlayerMap::_SightLineOf(Vec2 from, TankDirection direction) const {
  const Vec2 along = UnitVector(direction);
  const int axis = AxisOf(direction);
  // A bullet is 0.1 wide and a tank's centre lies on a cell line: the bullet meets the cells on both sides,
  // which make one sight line.
  const Vec2 side = Vec2{along.y, along.x} * 0.05f;
  const int line = axis == 0
                       ? CellAlong(from.x + side.x, P::kLeft) + CellAlong(from.x - side.x, P::kLeft)
                       : CellAlong(from.y + side.y, P::kBottom) + CellAlong(from.y - side.y, P::kBottom);
  return sightLines_[static_cast<std::size_t>(axis)][static_cast<std::size_t>(line)];
}

AutoPlayerMap::Meets AutoPlayerMap::MeetsAlong(Vec2 from, TankDirection direction) const {
  // Look's steps visit every cell from the first one on until the look ends: the tables hold what they meet.
  const Vec2 first = from + LookStep(direction);
  if (Outside(first)) return {};
  const int axis = AxisOf(direction);
  const SightLine& cells = _SightLineOf(from, direction);
  const auto cell =
      static_cast<std::size_t>(axis == 0 ? CellAlong(first.y, P::kBottom) : CellAlong(first.x, P::kLeft));
  return LooksAhead(direction) ? cells.ahead[cell] : cells.behind[cell];
}

AutoPlayerMap::Sight AutoPlayerMap::Look(Vec2 from, TankDirection direction, float upTo) const {
  const Vec2 step = LookStep(direction);
  const int axis = AxisOf(direction);
  const bool ahead = LooksAhead(direction);
  const SightLine& cells = _SightLineOf(from, direction);
  const Boundaries& boundaries = BoundariesOf(axis);
  const bool limited = upTo < kFar;

  // The look moves along one coordinate; the other only gains zeros. So the distance walked is the
  // difference in the first (what the length of a vector with one zero part is, exactly).
  const float along = axis == 0 ? step.y : step.x;
  const float start = axis == 0 ? from.y : from.x;
  const bool besideField =
      axis == 0 ? from.x < P::kLeft || from.x > P::kRight : from.y < P::kBottom || from.y > P::kTop;
  const float low = axis == 0 ? P::kBottom : P::kLeft;
  const float high = axis == 0 ? P::kTop : P::kRight;

  Sight sight;
  float v = start;
  int cell = -1;
  for (int i = 0; i < 2 * kCells; ++i) {
    v += along;
    if (limited) {
      sight.distance = std::fabs(v - start);
      if (sight.distance > upTo) return sight;
    }
    if (besideField || v < low || v > high) break;
    int now = cell;
    if (cell < 0) {
      now = CellAlong(v, low);
    } else if (ahead) {
      if (now < kCells - 1 && v >= boundaries[static_cast<std::size_t>(now + 1)]) ++now;
    } else if (v < boundaries[static_cast<std::size_t>(now)]) {
      --now;
    }
    if (now == cell) continue;
    cell = now;
    const Seen seen = cells.seen[static_cast<std::size_t>(cell)];
    if (seen == Seen::Headquarters) {
      sight.headquarters = true;
      break;
    }
    if (seen == Seen::Steel) break;
    if (seen == Seen::Brick) ++sight.bricks;
  }
  sight.distance = std::fabs(v - start);
  return sight;
}

bool AutoPlayerMap::ClearFor(Vec2 from, TankDirection direction, float upTo) const {
  assert(upTo < kFar);
  if (OpenFor(from, direction, upTo)) return true;
  const Sight sight = Look(from, direction, upTo);
  return sight.bricks == 0 && sight.distance >= upTo;
}

bool AutoPlayerMap::OpenFor(Vec2 from, TankDirection direction, float upTo) const {
  const int axis = AxisOf(direction);
  const float start = axis == 0 ? from.y : from.x;
  // Before its distance passes `upTo` the look steps between `start` and `upTo` beyond; a cell's width more
  // covers any rounding. Inside the field and with every cell there open, it meets nothing before.
  const float end = LooksAhead(direction) ? start + upTo + P::kCoarseCell : start - upTo - P::kCoarseCell;
  const float low = std::min(start, end);
  const float high = std::max(start, end);
  const bool inField =
      axis == 0 ? from.x >= P::kLeft && from.x <= P::kRight && low >= P::kBottom && high <= P::kTop
                : from.y >= P::kBottom && from.y <= P::kTop && low >= P::kLeft && high <= P::kRight;
  if (!inField) return false;
  const SightLine& cells = _SightLineOf(from, direction);
  const float origin = axis == 0 ? P::kBottom : P::kLeft;
  const auto first = static_cast<std::size_t>(CellAlong(low, origin));
  const auto last = static_cast<std::size_t>(CellAlong(high, origin));
  return cells.shutBefore[last + 1] == cells.shutBefore[first];
}

}  // namespace orv
