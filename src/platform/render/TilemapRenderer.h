#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldRenderable.h"
#include "platform/tilemap/Cell.h"

namespace orv {

class SpriteLibrary;
class Tilemap;

// Draws the Tilemap of its object: each used cell shows the sprite its tile kind names, looked up in the
// render system's loaded sheets, stretched over the cell. Kinds whose sprite is not loaded draw nothing (and
// are reported once in the log).
//
// The layer is kept as pictures of 8 × 8 cells in the renderer, each redrawn only when what its cells show
// changes (a tile set or erased, a kind's sprite changed, the camera or the layer moved); a frame in which
// nothing changed shows each picture with one draw.
class TilemapRenderer : public WorldRenderable {
 public:
  static constexpr int kChunkCells = 8;

  Color color = Color::White();

  void Draw(const Camera& camera, Renderer& renderer) const override;

  // Pictures of cells drawn since the renderer was made.
  std::uint64_t chunksRedrawn() const { return redrawn_; }

 private:
  // One tile as its chunk's picture shows it.
  struct TileDraw {
    TexturePtr texture;
    PixelRect source;
    ScreenRect dest;  // output pixels
    bool operator==(const TileDraw&) const = default;
  };
  struct Chunk {
    std::vector<TileDraw> tiles;
    ScreenRect area;  // the output pixels its tiles cover, whole pixels
    std::shared_ptr<CachedPicture> picture = CachedPicture::Create();
    bool stale = true;  // the picture does not show `tiles` yet
  };
  // What the tiles' places on the screen depend on; the tiles are collected again when it changes.
  struct Layout {
    std::uint64_t changeCount = 0;
    std::uint64_t transformVersion = 0;
    const void* tileSet = nullptr;
    CellBounds bounds;
    Vec2 cellSize;
    Vec2 origin;  // the layer's position on the screen
    float pixelsPerUnit = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool operator==(const Layout&) const = default;
  };
  // A tile value seen in the layer, with the sprite its kind showed.
  struct Look {
    std::uint32_t value;
    const void* kind;  // compared, never followed: the tile set may have let it go
    std::string spriteName;
    const Sprite* sprite;
    TexturePtr texture;
    PixelRect source;
  };

  Layout LayoutNow(const Tilemap& tilemap, const Camera& camera) const;
  bool LooksChanged(const Tilemap& tilemap, const SpriteLibrary& sprites) const;
  void Collect(const Tilemap& tilemap, const Camera& camera, const SpriteLibrary& sprites) const;
  void Redraw(Chunk& chunk, Renderer& renderer) const;

  mutable Layout layout_;
  mutable bool collected_ = false;
  mutable std::vector<Look> looks_;
  mutable std::vector<Chunk> chunks_;
  mutable std::uint64_t redrawn_ = 0;
  mutable std::set<std::string> reported_;  // missing sprites already logged
};

}  // namespace orv
