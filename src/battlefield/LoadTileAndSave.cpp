/*
 * Saves map templates as JSON records, one after another. Start runs _SaveJson, which copies a
 * template, has _SaveMapNow save the copy and destroys it after a wait. _SaveMapNow gathers the
 * tile layers and, if asked, the fortress positions into a record, then starts _WriteRecord, which
 * notes the path as written or kept, or logs an error.
 */
#include "battlefield/LoadTileAndSave.h"

#include "battlefield/GRIVMapCodec.h"
#include "battlefield/GRIVReadWriteFileJson.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/AppFolders.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

void LoadTileAndSave::Start() {
  StartRoutine(_SaveJson(static_cast<int>(templates.size())));
}

Routine LoadTileAndSave::_SaveJson(int count) {
  for (int i = 0; i < count; ++i) {
    Ref<GameObject> copy = engine().Instantiate(templates[static_cast<std::size_t>(i)]);
    _SaveMapNow(*copy, i + 1);
    co_await WaitForSeconds(1);
    // The copy may have gone during the wait, so the reference is tested again.
    if (copy) engine().Destroy(*copy);
  }
  finished_ = true;
}

std::string LoadTileAndSave::_ReadTileData(Tilemap& layer) {
  layer.SetBounds(GRIVMapCodec::BoundsOfLayer(layer.gameObject().name()));
  return GRIVMapCodec::ReadTileData(layer);
}

void LoadTileAndSave::_SaveMapNow(GameObject& stage, int number) {
  // No separator is added: Path "/Maps/" with NameMap "Map" and number 3 ends in
  // "/Maps/Map3.json".
  const std::filesystem::path path =
      AppFolders::AppData().string() + Path + NameMap + std::to_string(number) + ".json";
  GRIVClassicProperties record;
  // Shared by both loops, so the search for markers goes on at the child where the layers ended.
  std::size_t child = 0;
  for (; child < stage.childCount(); ++child) {
    GameObject& layer = stage.GetChild(child);
    auto* tiles = layer.GetComponent<Tilemap>();
    if (!tiles) break;
    GRIVMapCodec::_SaveProperties(record, _ReadTileData(*tiles), layer.name());
  }
  if (!isSaveForterss) {
    GRIVNiceProperties nice;
    // Only the base part is copied, which keeps the fortress fields out of a picture-map record.
    static_cast<GRIVContructionProperties&>(nice) = record;
    StartRoutine(_WriteRecord(path, nice.ToJson()));
    return;
  }
  for (; child < stage.childCount(); ++child) {
    const GameObject& marker = stage.GetChild(child);
    const Vec2 position = marker.transform().position().xy();
    if (marker.name() == GRIVMapCodec::kForterssOne) _SavePositionForterss(record, position, 1);
    if (marker.name() == GRIVMapCodec::kForterssTwo) _SavePositionForterss(record, position, 2);
  }
  StartRoutine(_WriteRecord(path, record.ToJson()));
}

void LoadTileAndSave::_SavePositionForterss(GRIVClassicProperties& record, Vec2 position, int index) {
  record.IsForterss = true;
  if (index == 1) {
    record.PositionEnemyOne = position;
  } else if (index == 2) {
    record.PositionEnemyTwo = position;
  } else {
    Log::Debug() << "Exit is full!!";
  }
}

// Both arguments are taken by value, so the coroutine owns them even if it outlives the caller's
// locals.
Routine LoadTileAndSave::_WriteRecord(std::filesystem::path path, std::string json) {
  Log::Debug() << "save map " << path.string();
  Log::Debug() << json;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (GRIVReadWriteFileJson::WriteFileJson(path, json, error)) {
    written_.push_back(path);
  } else if (!error) {
    Log::Debug() << "map exists, kept as it is: " << path.string();
    kept_.push_back(path);
  } else {
    Log::Error() << "cannot write " << path.string() << ": " << error.message();
  }
  co_return;
}

}  // namespace orv
