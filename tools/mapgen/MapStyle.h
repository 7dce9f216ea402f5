#pragma once

#include "MapRandom.h"
#include "TerrainGrid.h"

namespace orv::mapgen {

// How hard a campaign map is drawn: one difficulty figure, rising from the first map of stage 1 (0) to the
// last of stage 12 (1000), turned into the choices the layouts make. Early maps are open brick with wide
// lanes; later ones bring steel walls, water, narrower lanes, forest over the lanes and snow.
class MapStyle {
 public:
  static constexpr int kStages = 12;
  static constexpr int kMapsPerStage = 35;

  // stage 1 … 12, position 0 … 34 within the stage.
  MapStyle(int stage, int position);

  int Stage() const { return stage_; }
  int Position() const { return position_; }
  int Difficulty() const { return difficulty_; }

  // The terrain of a wall stroke: brick, or steel on harder maps.
  Terrain Wall(MapRandom& random) const;
  // The terrain of a small accent (a pillar's cap, a room's core): steel more often than walls.
  Terrain Core(MapRandom& random) const;
  // Water where the map has water, else the fallback.
  Terrain Hazard(MapRandom& random, Terrain fallback) const;
  // A lane width in coarse cells: 4 (two tanks) on easy maps, down to 2 (one tank) on hard ones.
  int Lane(MapRandom& random) const;
  bool HasWater() const { return stage_ >= 2; }
  bool HasSnow() const { return stage_ >= 3; }
  // How many forest canopies and snow fields to lay.
  int Groves(MapRandom& random) const;
  int Snowfields(MapRandom& random) const;
  // Whether this map places the two fortresses.
  bool Fortresses(MapRandom& random) const;

 private:
  int stage_;
  int position_;
  int difficulty_;
};

}  // namespace orv::mapgen
