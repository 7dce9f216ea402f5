#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/GRIVNiceProperties.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace orv {

class GameObject;
class Tilemap;

// The authoring writer: turns map templates (a stage object whose children are the tile layers, named as the
// battlefield's layers) into record files, one per template, and never overwrites a file. Used by the map
// tools, not by the game.
//
// When it starts it makes a copy of each template in turn, writes its record to
//   <app data folder> + Path + NameMap + <number from 1> + ".json"     (plain concatenation)
// waits a second and destroys the copy. The layers are the template's children up to the first one without a
// tile grid. With isSaveForterss the record is a campaign record, and children named "ForterssOne" and
// "ForterssTwo" (after the layers) give the world positions of the two enemy fortresses.
class LoadTileAndSave : public Component {
 public:
  std::string NameMap;
  std::string Path;
  std::vector<Template> templates;
  bool isSaveForterss = false;

  // True once every template has been written (or found already written) and its copy destroyed.
  bool finished() const { return finished_; }
  // Files written by this run, and those left alone because they existed.
  const std::vector<std::filesystem::path>& written() const { return written_; }
  const std::vector<std::filesystem::path>& kept() const { return kept_; }

  void _SaveMapNow(GameObject& stage, int number);
  // Sets IsForterss; index 1 is the first fortress, 2 the second; any other index stores nothing.
  static void _SavePositionForterss(GRIVClassicProperties& record, Vec2 position, int index);
  // A layer's cell string after setting its bounds to the fixed bounds of its name.
  static std::string _ReadTileData(Tilemap& layer);

 protected:
  void Start() override;

 private:
  Routine _SaveJson(int count);
  Routine _WriteRecord(std::filesystem::path path, std::string json);

  bool finished_ = false;
  std::vector<std::filesystem::path> written_;
  std::vector<std::filesystem::path> kept_;
};

}  // namespace orv
