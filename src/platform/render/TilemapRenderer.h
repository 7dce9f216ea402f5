#pragma once

#include <set>
#include <string>

#include "platform/core/Vector.h"
#include "platform/render/WorldRenderable.h"

namespace orv {

// Draws the Tilemap of its object: each used cell shows the sprite its tile kind names, looked up in the
// render system's loaded sheets, stretched over the cell. Kinds whose sprite is not loaded draw nothing (and
// are reported once in the log).
class TilemapRenderer : public WorldRenderable {
 public:
  Color color = Color::White();

  void Draw(const Camera& camera, Renderer& renderer) const override;

 private:
  mutable std::set<std::string> reported_;  // missing sprites already logged
};

}  // namespace orv
