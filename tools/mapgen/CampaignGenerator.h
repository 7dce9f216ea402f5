#pragma once

#include <cstdint>
#include <string_view>

#include "MapStyle.h"
#include "TerrainGrid.h"
#include "battlefield/GRIVClassicProperties.h"

namespace orv::mapgen {

// Makes campaign map n (1 … 420) from the campaign seed alone: the same seed and number give the same map,
// whatever else was made before. Stage s holds maps 35·(s−1)+1 … 35·s; within a stage the layout families
// come in a shuffled order, so neighbouring maps never share a family; the style grows harder map by map.
class CampaignGenerator {
 public:
  static constexpr std::uint64_t kCampaignSeed = 20240611;
  static constexpr int kMaps = MapStyle::kStages * MapStyle::kMapsPerStage;

  struct Map {
    int number = 0;
    std::string_view family;
    TerrainGrid grid;
    GRIVClassicProperties record;
  };

  explicit CampaignGenerator(std::uint64_t seed = kCampaignSeed) : seed_(seed) {}

  Map Generate(int number) const;

 private:
  std::uint64_t seed_;
};

}  // namespace orv::mapgen
