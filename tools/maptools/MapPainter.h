#pragma once

#include <memory>
#include <string>
#include <vector>

#include "StagedSprites.h"
#include "battlefield/GRIVClassicProperties.h"
#include "platform/codec/RgbaImage.h"
#include "platform/render/Renderer.h"

namespace orv::maptools {

// Draws map records as the battle shows them, at art scale (16 pixels a coarse cell: 416 × 416 for the field)
// inside the outer wall: terrain from the tile sheet, the headquarters, the fortresses, the player's tank at
// its start and a spawn flash on each spawn point, with the forest drawn over everything as the canopy it is.
class MapPainter {
 public:
  static constexpr int kPictureSize = 28 * 16;

  // The sheets a picture needs, as StagedSprites::Load names them.
  static const std::vector<std::string>& Sheets();

  explicit MapPainter(const StagedSprites& sprites);

  RgbaImage Paint(const GRIVClassicProperties& record);
  // Half the size, each pixel the mean of four (for contact sheets and icons).
  static RgbaImage Halved(const RgbaImage& picture);

 private:
  void Tile(const std::string& sprite, int x, int y, int size);
  void Centred(const std::string& sprite, float worldX, float worldY);

  const StagedSprites& sprites_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace orv::maptools
