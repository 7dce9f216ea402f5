/*
 * Builds small battles for tests: maps described cell by cell, content packs written from them,
 * and an engine that loads the play scene from those packs. A start method writes the packs, puts
 * the mode and the map choice in the profile, and then loads the scene, which depends on both
 * being there first. After that, tests move time with frames and reach the tanks, map and match
 * through accessors that need a loaded battle.
 */
#include "support/BattleFixture.h"

#include <stdexcept>

#include "audio/GRIVSoundManager.h"
#include "battlefield/GRIVExplosion.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/GRIVReadWriteFileJson.h"
#include "battlefield/StartupScene.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVDictionaryEnemy.h"
#include "combat/GRIVEnemy.h"
#include "combat/GRIVHeadQuater.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVTankManager.h"
#include "match/ScenePlay.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/content/ContentPackWriter.h"
#include "platform/core/Log.h"
#include "platform/files/AppFolders.h"
#include "platform/input/InputSystem.h"
#include "platform/vibration/RecordingVibrator.h"
#include "profile/GRIVDataManager.h"
#include "support/PackFixtures.h"

namespace orv::test {

// --- TestMap

TestMap& TestMap::Cell(std::string_view layer, int x, int y, TILE_DATA id) {
  // The layer's entry is made on first use, and a cell set twice keeps the later tile, so single
  // cells can be changed after a block is laid.
  cells_[std::string(layer)][{x, y}] = static_cast<int>(id);
  return *this;
}

// Lays one block of the battlefield, with row 0 at the top and column 0 at the left. Brick has
// cells half as wide as the other layers, so a block takes 4 by 4 of them rather than 2 by 2.
TestMap& TestMap::Block(TILE_DATA id, int row, int column) {
  // Relies on the four brick values being consecutive in the enum.
  const bool brick = id >= TILE_DATA::BRICK_01 && id <= TILE_DATA::BRICK_04;
  // An identifier not named here ends up in the water layer.
  std::string_view layer = brick                     ? GRIVMapCodec::kLayerBrick
                           : id == TILE_DATA::SNOW   ? GRIVMapCodec::kLayerSnow
                           : id == TILE_DATA::FOREST ? GRIVMapCodec::kLayerForest
                           : id == TILE_DATA::STEEL  ? GRIVMapCodec::kLayerSteel
                                                     : GRIVMapCodec::kLayerWater;
  const int side = brick ? 4 : 2;
  // Both grids start at the same edge: -26 brick cells are -13 of the larger ones. Brick column 6
  // starts at -26 + 24 = -2, and row 12 at 24 - 48 = -24, which is the corner of the headquarters'
  // own square.
  const int x0 = brick ? -26 + 4 * column : -13 + 2 * column;
  const int y0 = brick ? 24 - 4 * row : 12 - 2 * row;
  for (int dx = 0; dx < side; ++dx) {
    for (int dy = 0; dy < side; ++dy) Cell(layer, x0 + dx, y0 + dy, id);
  }
  return *this;
}

TestMap& TestMap::HeadquartersWall() {
  // Brick cells x -4..3, y -24..-19, without the headquarters' own x -2..1, y -24..-21.
  for (int x = -4; x <= 3; ++x) {
    for (int y = -24; y <= -19; ++y) {
      // Leaves out the 4 by 4 square in the middle of the bottom edge, so 48 - 16 = 32 cells
      // remain. No lower limit for y is tested, because the loop starts at -24.
      if (x >= -2 && x <= 1 && y <= -21) continue;
      // Two brick tiles alternate like a chessboard. For a negative odd sum the remainder is -1,
      // which still differs from 0 and picks the second tile.
      Cell(GRIVMapCodec::kLayerBrickEagle, x, y,
           (x + y) % 2 == 0 ? TILE_DATA::BRICK_01 : TILE_DATA::BRICK_02);
    }
  }
  return *this;
}

TestMap& TestMap::Fortresses(Vec2 one, Vec2 two) {
  fortresses_ = {one, two};
  return *this;
}

GRIVClassicProperties TestMap::Record() const {
  GRIVClassicProperties record;
  // Without fortresses the flag and both positions keep the record's defaults.
  if (fortresses_) {
    record.IsForterss = true;
    record.PositionEnemyOne = fortresses_->first;
    record.PositionEnemyTwo = fortresses_->second;
  }
  for (const auto& [layer, cells] : cells_) {
    const auto bounds = GRIVMapCodec::BoundsOfLayer(layer);
    // Each layer is encoded over its own bounds and stored under its own name. A position that was
    // never set yields no value, which marks it as empty rather than as tile 0.
    GRIVMapCodec::_SaveProperties(record,
                                  GRIVMapCodec::EncodeCells(bounds,
                                                            [&](int x, int y) -> std::optional<int> {
                                                              const auto it = cells.find({x, y});
                                                              if (it == cells.end()) return std::nullopt;
                                                              return it->second;
                                                            }),
                                  layer);
  }
  return record;
}

// --- BattleFixture

void BattleFixture::SetUp() {
  // Comes first, because the profile's folder is used below as the app data folder.
  ProfileFixture::SetUp();
  // The test packs hold no pictures: the scene's warnings about them would bury the test's own output.
  Log::SetConsoleLevel(Log::Level::Error);
  AppFolders::SetAppDataOverride(folder());
  engine_ = std::make_unique<Engine>();
  engine_->AddSystem<InputSystem>();
  auto backend = std::make_unique<RecordingAudioBackend>();
  // The plain pointer is taken before ownership moves to the audio system; it is valid for as long
  // as the engine lives.
  audio_ = backend.get();
  engine_->AddSystem<AudioSystem>(std::move(backend));
  engine_->scenes().Register(std::string(kScenePlayName), BuildScenePlay);
  // Where a battle without a map leads while there is no menu scene; empty here.
  engine_->scenes().Register(std::string(kStartupSceneName), [](Engine&) {});
  engine_->AddSystem<RecordingVibrator>();
}

void BattleFixture::TearDown() {
  // The engine goes first, while the packs and the folder its objects may use are still there.
  // audio_ must not be used after this. The steps below put back settings that outlive the
  // fixture.
  engine_.reset();
  GRIVFlashScene::Reset();
  AppFolders::SetAppDataOverride({});
  Log::SetConsoleLevel(Log::Level::Debug);
  ProfileFixture::TearDown();
}

// Writes the full set of packs in the front's own order, then opens them. A map number of 0 means
// that the pack is written without a map; numbers from 1 choose the file name.
void BattleFixture::WritePacks(const GRIVClassicProperties& classic, int campaignNumber,
                               const GRIVContructionProperties& nice, int niceNumber) {
  for (const auto name : GRIVFlashScene::kCopyOrder) {
    ContentPackWriter writer{std::string(name)};
    if (name == GRIVFlashScene::kPackMenu) writer.AddScene("Scenes/SceneMenu.scene");
    if (name == GRIVFlashScene::kPackPlay) writer.AddScene("Scenes/ScenePlay.scene");
    if (name == GRIVFlashScene::kPackConstruction) writer.AddScene("Scenes/SceneConstruction.scene");
    if (name == GRIVFlashScene::kPackClassic && campaignNumber > 0) {
      writer.AddEntry(GRIVMapCodec::ClassicFileName(campaignNumber), classic.ToJson() + "\n");
    }
    if (name == GRIVFlashScene::kPackNice && niceNumber > 0) {
      writer.AddEntry(GRIVMapCodec::NiceFileName(niceNumber), nice.ToJson() + "\n");
    }
    if (name == GRIVFlashScene::kPackDuplicate) {
      // Each sound the game lists gets a silent clip, so looking one up finds an entry.
      for (auto entry : GRIVSoundManager::kEffectEntries) writer.AddEntry(std::string(entry), SilentWav());
      for (auto entry : GRIVSoundManager::kMusicEntries) writer.AddEntry(std::string(entry), SilentWav());
    }
    std::string error;
    Bytes archive = writer.Finish(error);
    // An empty archive is how the writer reports failure. Throwing names the pack, instead of
    // leaving the test to fail later for an unclear reason.
    if (archive.empty()) throw std::runtime_error("test pack " + std::string(name) + ": " + error);
    WriteScrambledPack(AppFolders::StreamingAssets(), std::string(name), std::move(archive));
  }
  GameObject& opener = engine().CreateObject("FlashScene");
  // The packs already lie in the streaming assets folder, so the copying step is switched off; the
  // frame below lets the component open them.
  opener.AddComponent<GRIVFlashScene>().copyFromPackage = false;
  Frames(1);
  if (!GRIVFlashScene::PacksOpen()) throw std::runtime_error("the test packs did not open");
}

void BattleFixture::Begin(int level) {
  // The tank's level is set before the scene is loaded, so the player's tank can be built with it.
  // Two frames then pass before a test looks at the battle.
  GRIVDataManager::SetLevelTankPlayer(level);
  engine().scenes().LoadScene(kScenePlayName);
  Frames(2);
}

void BattleFixture::StartBattle(const TestMap& map, int level, int campaignIndex) {
  // The profile counts campaign maps from 0 and the files from 1: index 0 is stored as map 1.
  WritePacks(map.Record(), campaignIndex + 1, {}, 0);
  GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::Classic));
  GRIVDataManager::SetLevelFlag(campaignIndex);
  Begin(level);
}

void BattleFixture::StartPictureMap(const TestMap& map, int number) {
  WritePacks({}, 0, map.Record(), number);
  GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::MapNice));
  // Unlike the campaign index, this number is used unchanged both for the file and in the profile.
  GRIVDataManager::SetIndexNiceMap(number);
  Begin(1);
}

// The packs carry no map here, as an own map is a separate file in the persistent data folder.
// With a null map no file is written but the name is still set, which gives a battle whose map is
// missing.
void BattleFixture::StartOwnMap(const TestMap* map, const std::string& fileName) {
  WritePacks({}, 0, {}, 0);
  if (map) {
    std::error_code error;
    const GRIVContructionProperties record = map->Record();
    if (!GRIVReadWriteFileJson::WriteFileJson(AppFolders::PersistentData() / fileName, record.ToJson(),
                                              error)) {
      throw std::runtime_error("cannot write the own map " + fileName);
    }
  }
  GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::Construction));
  GRIVDataManager::SetMapNameConstruction(fileName);
  Begin(1);
}

void BattleFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->Frame(kFrame);
}

void BattleFixture::RunFor(float seconds) {
  // Unscaled time lets this end even while the game is paused. The 1e-9 in the loop keeps a
  // rounding error just short of the end from costing an extra frame.
  const double end = engine_->time().unscaledTime + seconds;
  while (engine_->time().unscaledTime + 1e-9 < end) engine_->Frame(kFrame);
}

RecordingVibrator& BattleFixture::Vibrations() {
  return *engine_->GetSystem<RecordingVibrator>();
}

std::vector<std::string> BattleFixture::PlayedEffects() const {
  std::vector<std::string> played;
  // Keeps the order of playing and repeats; records of other actions, such as music, are left out.
  for (const auto& record : audio_->records()) {
    if (record.action == RecordingAudioBackend::Action::PlayEffect) played.push_back(record.clip);
  }
  return played;
}

void BattleFixture::Key(orv::Key key, bool down) {
  engine_->GetSystem<InputSystem>()->InjectKey(key, down);
}

void BattleFixture::Fire() {
  // The key is down for one frame and up for the next, so two calls in a row are two separate
  // presses and not one long hold.
  Key(Key::Space, true);
  Frames(1);
  Key(Key::Space, false);
  Frames(1);
}

GameObject& BattleFixture::Player() {
  GameObject* player = GRIVGetComponent::Instance(engine()).TankPlayer();
  // Throws rather than returning null, so a test that asks before a battle has begun, or after the
  // tank is gone, stops with a clear message.
  if (!player) throw std::runtime_error("no player's tank");
  return *player;
}

Vec2 BattleFixture::PlayerAt() {
  return Player().transform().position().xy();
}

GRIVTankManager& BattleFixture::Tanks() {
  return *GRIVGetComponent::Instance(engine()).TankManager();
}
GRIVBulletManager& BattleFixture::Bullets() {
  return *GRIVGetComponent::Instance(engine()).BulletManager();
}
GRIVExplosion& BattleFixture::Explosion() {
  return *GRIVGetComponent::Instance(engine()).Explosion();
}
GRIVMapManager& BattleFixture::Map() {
  return *GRIVGetComponent::Instance(engine()).MapManager();
}
GRIVGamePlayManager& BattleFixture::Match() {
  return *GRIVGetComponent::Instance(engine()).GamePlayManager();
}
GRIVHeadQuater& BattleFixture::Panel() {
  return *GRIVGetComponent::Instance(engine()).HeadQuater();
}

// Puts an enemy on the field without the spawner, at a chosen place and with the figures its level
// has in the game's tables.
GameObject& BattleFixture::PlaceEnemy(int level, Vec2 at, float facing, bool item, bool gold) {
  GRIVTankManager& tanks = Tanks();
  GameObject& tank = engine().Instantiate(tanks.enemyTankTemplate, Vec3{at.x, at.y, 0}, facing);
  // The counter is raised here, before InitTank uses it, so the first tank is TankBot_1 and gets
  // index 0.
  tank.SetName("TankBot_" + std::to_string(++enemies_));
  // Looking up with at() throws for a level the tables lack, instead of making a tank with zero
  // values.
  tank.GetComponent<GRIVEnemy>()->InitTank(
      level, GRIVDictionaryEnemy::DicHP().at(level), GRIVDictionaryEnemy::DicSpeeds().at(level),
      GRIVDictionaryEnemy::DicNumberBullets().at(level), GRIVDictionaryEnemy::DicRateOfFire().at(level), item,
      gold, enemies_ - 1, enemies_ - 1, GRIVTankType::TANK_ENEMY_BOT);
  // Added to the manager's list by hand, so code that walks the list meets this tank like a
  // spawned one.
  tanks.lsObjectTanks.push_back(tank);
  return tank;
}

void BattleFixture::PlacePlayer(Vec2 at, float facing) {
  // Sets the transform directly, so the tank is moved at once without driving there or meeting
  // walls on the way.
  Player().transform().SetPosition({at.x, at.y, 0});
  Player().transform().SetEulerZ(facing);
}

// Meant for right after the start, since it stops whatever routines the tank manager is running by
// then. The loop looks the flash up by name and ends when none is found, so a destroyed object
// must drop out of the search at once.
void BattleFixture::StopWaves() {
  // At the start the spawner is the tank manager's only routine, and its first flash the only one.
  Tanks().StopAllRoutines();
  while (GameObject* flash = engine().Find(Tanks().objectEffect.name)) engine().Destroy(*flash);
}

}  // namespace orv::test
