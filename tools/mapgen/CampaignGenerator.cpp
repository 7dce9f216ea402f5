#include "CampaignGenerator.h"

#include <vector>

#include "LayoutFamilies.h"
#include "LayoutPieces.h"
#include "MapRandom.h"
#include "MapSketch.h"
#include "battlefield/FieldGeometry.h"

namespace orv::mapgen {
namespace {

constexpr int kSide = TerrainGrid::kCoarse;

// Forest canopies over the lanes: they hide the tanks that drive under them.
void LayGroves(MapSketch& sketch, MapRandom& random, const MapStyle& style) {
  for (int n = style.Groves(random); n > 0; --n) {
    const int w = random.Range(2, 3 + style.Difficulty() / 400), h = random.Range(2, 3);
    sketch.Lay(Box{random.Range(0, kSide / 2 - w), random.Range(4, 20 - h), w, h}, Terrain::Forest);
  }
}

// Snow patches, on which the player's tank runs faster, laid on the open ground of the lanes.
void LaySnow(MapSketch& sketch, MapRandom& random, const MapStyle& style) {
  for (int n = style.Snowfields(random); n > 0; --n) {
    const int w = random.Range(2, 4), h = random.Range(2, 3);
    sketch.Lay(Box{random.Range(0, kSide / 2 - w), random.Range(4, 20 - h), w, h}, Terrain::Snow);
  }
}

// Rows of ponds on open ground, as many rows as the difficulty asks: a row of ponds at a regular pitch reads
// as a feature of the map, where ponds dropped one by one would read as noise.
void LayPonds(MapSketch& sketch, MapRandom& random, const MapStyle& style) {
  if (!style.HasWater()) return;
  for (int n = (style.Difficulty() + 100) / 350; n > 0; --n) {
    const int row = random.Range(5, 18), w = random.Range(2, 3), pitch = w + random.Range(2, 4);
    for (int col = random.Below(pitch); col + w <= kSide / 2; col += pitch) {
      if (sketch.IsOpen(Box{col, row, w, 2})) sketch.Lay(Box{col, row, w, 2}, Terrain::Water);
    }
  }
}

// Open directions around a block: a fortress barrel needs a free cell next to it to fire along.
int OpenSides(const TerrainGrid& grid, int col, int row) {
  auto open = [&](int c, int r) {
    const Terrain t = grid.At(c, r);
    return TerrainGrid::InCoarse(c, r) && t != Terrain::Steel;
  };
  return (open(col, row - 1) ? 1 : 0) + (open(col, row + 2) ? 1 : 0) + (open(col - 1, row) ? 1 : 0) +
         (open(col + 2, row) ? 1 : 0);
}

CellRect BlockCells(int col, int row) {
  return {TerrainGrid::XOf(col), TerrainGrid::YOf(row + 1), TerrainGrid::XOf(col + 1), TerrainGrid::YOf(row)};
}

// Two fortresses on a mirrored pair of free blocks away from the protected places, where tanks still get
// everywhere around them; the most open pair wins.
void PlaceFortresses(const TerrainGrid& grid, MapRandom& random, GRIVClassicProperties& record) {
  struct Candidate {
    int col, row, open;
  };
  std::vector<Candidate> candidates;
  for (int row = 2; row + 1 < kSide; row += 2) {
    for (int col = 0; col + 1 < kSide / 2 - 1; col += 2) {
      const int mirror = kSide - 2 - col;
      bool free = true;
      for (int c : {col, col + 1, mirror, mirror + 1}) {
        for (int r : {row, row + 1}) free = free && grid.At(c, r) == Terrain::Empty;
      }
      if (!free || !FieldGeometry::FarFromProtectedPlaces(BlockCells(col, row))) continue;
      TankReach::CellMask blocked = grid.Blocked();
      for (int c : {col, col + 1, mirror, mirror + 1}) {
        for (int r : {row, row + 1})
          blocked.set(TankReach::IndexOf(TerrainGrid::XOf(c), TerrainGrid::YOf(r)));
      }
      if (!TankReach(blocked).AllReachedWithoutPockets()) continue;
      candidates.push_back({col, row, OpenSides(grid, col, row)});
    }
  }
  int best = 0;
  for (const Candidate& c : candidates) best = std::max(best, c.open);
  std::vector<Candidate> chosen;
  for (const Candidate& c : candidates) {
    if (c.open == best && best >= 2) chosen.push_back(c);
  }
  if (chosen.empty()) return;
  const Candidate& pick = random.Pick(chosen);
  record.IsForterss = true;
  record.PositionEnemyOne = FieldGeometry::WorldCentre(BlockCells(pick.col, pick.row));
  record.PositionEnemyTwo = FieldGeometry::WorldCentre(BlockCells(kSide - 2 - pick.col, pick.row));
}

}  // namespace

CampaignGenerator::Map CampaignGenerator::Generate(int number) const {
  const int stage = (number - 1) / MapStyle::kMapsPerStage + 1;
  const int position = (number - 1) % MapStyle::kMapsPerStage;
  const std::vector<LayoutFamily>& families = LayoutFamilies();
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(families.size()); ++i) order.push_back(i);
  MapRandom(MapRandom::Mix({seed_, static_cast<std::uint64_t>(stage), 0xFA})).Shuffle(order);
  const LayoutFamily& family = families[static_cast<std::size_t>(order[position % order.size()])];

  MapRandom random(MapRandom::Mix({seed_, static_cast<std::uint64_t>(number)}));
  const MapStyle style(stage, position);
  MapSketch sketch;
  family.draw(sketch, random, style);
  layout::DrawTopBand(sketch, random, style);
  layout::DrawBase(sketch, random, style);
  layout::FillOpenGround(sketch, random, style);
  LayPonds(sketch, random, style);
  LayGroves(sketch, random, style);
  LaySnow(sketch, random, style);

  Map map{number, family.name, sketch.Grid(), sketch.Grid().ToRecord()};
  if (style.Fortresses(random)) PlaceFortresses(map.grid, random, map.record);
  return map;
}

}  // namespace orv::mapgen
