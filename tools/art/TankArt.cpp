#include <array>
#include <string>

#include "ContentSheets.h"

namespace orv::art {

// Colours by the game's tank colour index, then the laser skin of the player.
constexpr std::array<const char*, 5> kTankColours = {"player", "grey", "green", "red", "laser"};
// Direction index order of the game: up, down, right, left, with the clockwise quarter turns from up.
constexpr std::array<std::pair<const char*, int>, 4> kDirections = {
    {{"up", 0}, {"down", 2}, {"right", 1}, {"left", 3}}};
constexpr int kTrackFrames = 2;
constexpr float kTrackFps = 12;

void AddTanks(SpriteSheet& sheet, const ArtSource& source) {
  for (const char* colour : kTankColours) {
    for (int level = 1; level <= 4; ++level) {
      for (const auto& [direction, turns] : kDirections) {
        const std::string stem =
            std::string("tank_") + colour + "_" + std::to_string(level) + "_" + direction;
        std::vector<std::string> frames;
        for (int frame = 0; frame < kTrackFrames; ++frame) {
          const Canvas up =
              source.Recipe("tank_" + std::to_string(level), std::string("tank_") + colour, frame);
          frames.push_back(stem + "_" + std::to_string(frame));
          sheet.Add(frames.back(), up.Rotated(turns));
        }
        sheet.AddAnimation(stem, frames, kTrackFps, true);
      }
    }
  }
}

}  // namespace orv::art
