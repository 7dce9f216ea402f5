#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

// On the selection screen: prepares the campaign records when the screen is created (repairing lists of the
// wrong length or order and saving them) and paints the stars of the map buttons of every open stage.
class GRIVStarStageLevel : public Component {
 public:
  static constexpr int kStages = 12;
  static constexpr int kMapsPerStage = 35;
  static constexpr int kMaps = kStages * kMapsPerStage;

  // Set when the scene is built: the 12 stage map grids (four rows of map buttons each), in stage order; a
  // map button shows its stars with one of its parts "Stars1" to "Stars3".
  std::vector<Ref<GameObject>> ListObjectStageLevel;

  // Prepares the four records, in this order: stages, stars, maps, enemy tables. A battle started from the
  // command line prepares them too, so that it plays what the selection screen would.
  static void _InitDataGame();
  static void _InitStageMap();
  static void _InitStarLevel();
  static void _InitLevel();
  static void _InitTanks();
  // A map record of stage 2 loads one of the records 15 to 34, none more than twice among those `drawn`.
  static int _RandomLevelMapTank(std::vector<int>& drawn);

  // The map buttons of a stage grid in map order, row by row.
  static std::vector<GameObject*> MapButtons(GameObject& grid);
  void PaintStars();

 protected:
  void Awake() override;

 private:
  // The star marks of each map button of each grid: by stage position, in map order.
  using StarMarks = std::array<Ref<GameObject>, 3>;
  void _FindStarMarks();

  std::vector<std::vector<StarMarks>> _starMarks;
};

}  // namespace orv
