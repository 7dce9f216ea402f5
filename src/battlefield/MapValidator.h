#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// One broken rule of one map.
struct MapFault {
  std::string rule;
  std::string detail;
  bool operator==(const MapFault&) const = default;
};

// Checks a map record as the game reads it against the rules every shipped map keeps (own maps as below):
//   "record"        the text is a JSON object with every field of its kind;
//   "layer"         each layer string is "" or one character per cell, with only that layer's tile ids;
//   "overlap"       no cell holds two terrains;
//   "headquarters"  the "Brick + Eagle" layer is exactly the brick ring around the headquarters block, and no
//                   other terrain touches the ring or the block;
//   "spawn"         the four spawn points (three places) are clear of everything but snow, up to the top
//   edge; "start"         the player's and the helper tank's starting blocks are clear of everything but
//   snow; "reach"         each spawn point and both starts reach the headquarters through cells that are free
//   or
//                   brick, for a tank of one block, with fortresses in the way;
//   "pocket"        no free or brick cell is out of every tank's reach;
//   "fortress"      fortresses come in pairs, only on campaign maps of stage 3 on, each on the centre of a
//   free
//                   block away from the spawns, the starts and the headquarters.
class MapValidator {
 public:
  // Own maps are drawn by the player, who may wall in a corner or the way to the headquarters: their check
  // leaves out "reach" and "pocket".
  enum class Kind { Campaign, Picture, Own };

  // `number` is the map's file number (Map_<number>.json, MapNice_<number>.json).
  static std::vector<MapFault> Validate(std::string_view json, Kind kind, int number);
  // "Map_7.json: reach: ..." lines, one per fault.
  static std::vector<std::string> Report(std::string_view fileName, const std::vector<MapFault>& faults);
};

}  // namespace orv
