#include "platform/render/TilemapRenderer.h"

#include <cmath>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

void TilemapRenderer::Draw(const Camera& camera, Renderer& renderer) const {
  const auto* tilemap = GetComponent<Tilemap>();
  const auto* system = engine().GetSystem<RenderSystem>();
  if (!tilemap || !system || color.a <= 0) return;
  const SpriteLibrary& sprites = system->sprites();
  const Bounds view = camera.viewBounds();
  const float k = camera.pixelsPerUnit();
  std::unordered_map<const TileKind*, const Sprite*> found;
  tilemap->ForEachTile([&](const Tilemap::TileView& tile) {
    if (!tile.kind || tile.kind->sprite.empty()) return;
    const Bounds cell{tile.center.xy(), tile.size * 0.5f};
    if (!cell.Intersects(view)) return;
    auto it = found.find(tile.kind);
    if (it == found.end()) {
      const Sprite* sprite = sprites.FindSprite(tile.kind->sprite);
      if (!sprite) {
        if (reported_.insert(tile.kind->sprite).second)
          Log::Warn() << "tiles: no sprite named " << tile.kind->sprite;
      }
      it = found.emplace(tile.kind, sprite).first;
    }
    if (!it->second) return;
    // Whole-pixel edges: neighbouring cells meet without gaps.
    const Vec2 lo = camera.WorldToScreenPoint({cell.min().x, cell.max().y});
    const float left = std::round(lo.x);
    const float top = std::round(lo.y);
    SpriteDraw how;
    how.dest = {left, top, std::round(lo.x + tile.size.x * k) - left,
                std::round(lo.y + tile.size.y * k) - top};
    how.tint = color;
    renderer.Draw(*it->second, how);
  });
}

}  // namespace orv
