/*
 * Turns a map's place in the campaign into one figure from 0 to 1000 and derives chances in
 * thousandths from it, all in whole-number arithmetic.
 */
#include "MapStyle.h"

#include <algorithm>

namespace orv::mapgen {

// Counts maps from 0 to 419: stage 2, position 0 is map 35, and 35 * 1000 / 419 gives 83.
MapStyle::MapStyle(int stage, int position)
    : stage_(stage),
      position_(position),
      difficulty_(((stage - 1) * kMapsPerStage + position) * 1000 / (kStages * kMapsPerStage - 1)) {}

Terrain MapStyle::Wall(MapRandom& random) const {
  // Stage 1 keeps to bricks; steel walls grow to more than half of the walls at the end.
  return random.Chance(std::max(0, difficulty_ - 60) * 3 / 5) ? Terrain::Steel : Terrain::Brick;
}

Terrain MapStyle::Core(MapRandom& random) const {
  return random.Chance(60 + difficulty_ * 3 / 4) ? Terrain::Steel : Terrain::Brick;
}

Terrain MapStyle::Hazard(MapRandom& random, Terrain fallback) const {
  return HasWater() && random.Chance(250 + difficulty_ / 2) ? Terrain::Water : fallback;
}

// At difficulty 1000 a lane is 2 wide in 850 of 1000 cases and otherwise 3; at 0 it is 4.
int MapStyle::Lane(MapRandom& random) const {
  if (random.Chance(std::max(0, difficulty_ - 150))) return 2;
  return random.Chance(difficulty_) ? 3 : 4;
}

int MapStyle::Groves(MapRandom& random) const {
  return random.Range(0, 1) + difficulty_ / 250;
}

int MapStyle::Snowfields(MapRandom& random) const {
  return HasSnow() ? (random.Chance(300 + difficulty_ / 3) ? 1 : 0) + difficulty_ / 600 : 0;
}

bool MapStyle::Fortresses(MapRandom& random) const {
  return stage_ >= 3 && random.Chance(250 + (stage_ - 3) * 30);
}

}  // namespace orv::mapgen
