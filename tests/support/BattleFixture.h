#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/TILE_DATA.h"
#include "platform/core/Engine.h"
#include "platform/input/Key.h"
#include "support/ProfileFixture.h"

namespace orv {
class GRIVBulletManager;
class GRIVExplosion;
class GRIVGamePlayManager;
class GRIVHeadQuater;
class GRIVMapManager;
class GRIVTankManager;
class InputSystem;
class RecordingAudioBackend;
class RecordingVibrator;
}  // namespace orv

namespace orv::test {

// A battlefield drawn by blocks (row from the top, column from the left, 0 to 12) or cells, for the record
// of a test map.
class TestMap {
 public:
  // A whole block of a terrain kind, in the kind's layer.
  TestMap& Block(TILE_DATA id, int row, int column);
  // One cell of a layer ("Brick" and "Brick + Eagle" count brick cells, the others coarse cells).
  TestMap& Cell(std::string_view layer, int x, int y, TILE_DATA id);
  // The bricks around the headquarters, in "Brick + Eagle".
  TestMap& HeadquartersWall();
  // The two enemy fortresses of a campaign map, at block centres.
  TestMap& Fortresses(Vec2 one, Vec2 two);
  GRIVClassicProperties Record() const;

 private:
  std::map<std::string, std::map<std::pair<int, int>, int>, std::less<>> cells_;
  std::optional<std::pair<Vec2, Vec2>> fortresses_;
};

// The real battle scene on a test map: fresh profile and packs holding the map as campaign map 1, physics,
// input and a recording audio back end, stepped on the headless 1/60 s clock.
class BattleFixture : public ProfileFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // Starts the battle on `map` (campaign position `campaignIndex`, map campaignIndex + 1) with the player's
  // tank at `level`, and runs until every start step ran.
  void StartBattle(const TestMap& map, int level = 1, int campaignIndex = 0);
  // The same on picture map `number`, or on the own map file `fileName` of the data folder (not written when
  // `map` is null: the file is missing).
  void StartPictureMap(const TestMap& map, int number);
  void StartOwnMap(const TestMap* map, const std::string& fileName);
  void Frames(int count);
  void RunFor(float seconds);
  // Holds or lets go of a key (applied at the next frame).
  void Key(orv::Key key, bool down);
  // Presses the fire button once (as Space does).
  void Fire();

  Engine& engine() { return *engine_; }
  GameObject& Player();
  Vec2 PlayerAt();
  GRIVTankManager& Tanks();
  GRIVBulletManager& Bullets();
  GRIVExplosion& Explosion();
  GRIVMapManager& Map();
  GRIVGamePlayManager& Match();
  GRIVHeadQuater& Panel();
  RecordingAudioBackend& Audio() { return *audio_; }
  RecordingVibrator& Vibrations();
  // The pack entries of the effects played so far, in order.
  std::vector<std::string> PlayedEffects() const;

  // An enemy tank set up as the spawner would, from the enemy stat table: level 1 "BASIC" to 4 "ARMOR".
  GameObject& PlaceEnemy(int level, Vec2 at, float facing = 180, bool item = false, bool gold = false);
  // Puts the player's tank at a place, facing a way (0 up, 90 left, 180 down, 270 right).
  void PlacePlayer(Vec2 at, float facing);
  // Stops the spawner before its first enemy comes, for tests that place their own enemies.
  void StopWaves();

 private:
  // Packs holding the campaign record as map `campaignNumber` and the picture-map record as picture map
  // `niceNumber` (0: none).
  void WritePacks(const GRIVClassicProperties& classic, int campaignNumber,
                  const GRIVContructionProperties& nice, int niceNumber);
  void Begin(int level);

  std::unique_ptr<Engine> engine_;
  RecordingAudioBackend* audio_ = nullptr;
  int enemies_ = 0;
};

}  // namespace orv::test
