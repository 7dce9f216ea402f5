/*
 * Draws a tile layer from cached pictures of its chunks. Draw compares a Layout snapshot and the
 * remembered looks with the present state; when either differs, Collect lists the tiles again and
 * marks the chunks whose list changed as stale. The loop over the chunks then skips those outside
 * the output, redraws stale ones and shows the others as they are.
 */
#include "platform/render/TilemapRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

namespace {

ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
  const float x0 = std::min(a.x, b.x);
  const float y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

}  // namespace

TilemapRenderer::Layout TilemapRenderer::LayoutNow(const Tilemap& tilemap, const Camera& camera) const {
  Layout now;
  now.changeCount = tilemap.changeCount();
  now.transformVersion = transform().version();
  now.tileSet = tilemap.tileSet().get();
  now.bounds = tilemap.bounds();
  now.cellSize = tilemap.cellSize();
  now.origin = camera.WorldToScreenPoint(transform().position().xy());
  now.pixelsPerUnit = camera.pixelsPerUnit();
  now.pixelWidth = camera.pixelWidth();
  now.pixelHeight = camera.pixelHeight();
  return now;
}

// Finds changes that Layout does not hold, such as a sprite that was loaded or replaced since.
// Collect records no look without a kind, so a kind that is gone differs from look.kind and
// returns before kind->sprite is read.
bool TilemapRenderer::LooksChanged(const Tilemap& tilemap, const SpriteLibrary& sprites) const {
  const TileSet* tiles = tilemap.tileSet().get();
  for (const Look& look : looks_) {
    const TileKind* kind = tiles ? tiles->Get(look.value) : nullptr;
    if (kind != look.kind || kind->sprite != look.spriteName) return true;
    const Sprite* sprite = sprites.FindSprite(look.spriteName);
    if (sprite != look.sprite) return true;
    if (sprite && (sprite->texture != look.texture || sprite->rect != look.source)) return true;
  }
  return false;
}

void TilemapRenderer::Collect(const Tilemap& tilemap, const Camera& camera,
                              const SpriteLibrary& sprites) const {
  const CellBounds& bounds = tilemap.bounds();
  // Rounds up so that a partly filled chunk counts: 17 cells across need (17 + 7) / 8 = 3 chunks.
  const int across = (bounds.width() + kChunkCells - 1) / kChunkCells;
  const int down = (bounds.height() + kChunkCells - 1) / kChunkCells;
  const auto count = static_cast<std::size_t>(across) * static_cast<std::size_t>(down);
  if (chunks_.size() != count) chunks_ = std::vector<Chunk>(count);
  std::vector<std::vector<TileDraw>> fresh(count);
  looks_.clear();
  const float k = camera.pixelsPerUnit();
  tilemap.ForEachTile([&](const Tilemap::TileView& tile) {
    if (!tile.kind || tile.kind->sprite.empty()) return;
    auto look = std::find_if(looks_.begin(), looks_.end(),
                             [&](const Look& seen) { return seen.value == tile.value; });
    if (look == looks_.end()) {
      const Sprite* sprite = sprites.FindSprite(tile.kind->sprite);
      if (!sprite && reported_.insert(tile.kind->sprite).second)
        Log::Warn() << "tiles: no sprite named " << tile.kind->sprite;
      // Recorded even when the sprite is missing: LooksChanged then notices when it becomes
      // available.
      looks_.push_back({tile.value, tile.kind, tile.kind->sprite, sprite, sprite ? sprite->texture : nullptr,
                        sprite ? sprite->rect : PixelRect{}});
      look = looks_.end() - 1;
    }
    if (!look->texture) return;
    // Whole-pixel edges: neighbouring cells meet without gaps.
    const Bounds cell{tile.center.xy(), tile.size * 0.5f};
    const Vec2 lo = camera.WorldToScreenPoint({cell.min().x, cell.max().y});
    const float left = std::round(lo.x);
    const float top = std::round(lo.y);
    // The size is the difference of rounded edges, not a rounded size. Cells 10.5 pixels wide from
    // 0 get edges 0, 11 and 21, so widths 11 and 10.
    const ScreenRect dest{left, top, std::round(lo.x + tile.size.x * k) - left,
                          std::round(lo.y + tile.size.y * k) - top};
    // Counting from the lower bound keeps the index from going negative: with xMin -3, cell 6
    // falls in chunk 9 / 8 = 1.
    const int chunkX = (tile.cell.x - bounds.xMin) / kChunkCells;
    const int chunkY = (tile.cell.y - bounds.yMin) / kChunkCells;
    fresh[static_cast<std::size_t>(chunkY) * across + chunkX].push_back({look->texture, look->source, dest});
  });
  for (std::size_t i = 0; i < count; ++i) {
    Chunk& chunk = chunks_[i];
    // Equal lists keep their picture, so setting one tile makes only its own chunk stale while
    // bounds and camera stay the same.
    if (fresh[i] == chunk.tiles) continue;
    chunk.tiles = std::move(fresh[i]);
    chunk.area = {};
    for (const TileDraw& tile : chunk.tiles)
      chunk.area = chunk.area.w > 0 ? Union(chunk.area, tile.dest) : tile.dest;
    chunk.stale = true;
  }
}

void TilemapRenderer::Redraw(Chunk& chunk, Renderer& renderer) const {
  renderer.BeginPicture(chunk.picture, static_cast<int>(chunk.area.w), static_cast<int>(chunk.area.h));
  for (const TileDraw& tile : chunk.tiles) {
    // The picture has its own origin: a tile at 100 in an area that starts at 96 is drawn at 4.
    const ScreenRect dest{tile.dest.x - chunk.area.x, tile.dest.y - chunk.area.y, tile.dest.w, tile.dest.h};
    renderer.DrawRegion(*tile.texture, tile.source, dest, Color::White());
  }
  renderer.EndPicture();
  chunk.stale = false;
  ++redrawn_;
}

void TilemapRenderer::Draw(const Camera& camera, Renderer& renderer) const {
  const auto* tilemap = GetComponent<Tilemap>();
  const auto* system = engine().GetSystem<RenderSystem>();
  if (!tilemap || !system || color.a <= 0) return;
  const Layout now = LayoutNow(*tilemap, camera);
  if (!collected_ || now != layout_ || LooksChanged(*tilemap, system->sprites())) {
    Collect(*tilemap, camera, system->sprites());
    layout_ = now;
    collected_ = true;
  }
  const ScreenRect output{0, 0, static_cast<float>(renderer.width()), static_cast<float>(renderer.height())};
  for (Chunk& chunk : chunks_) {
    const ScreenRect seen = chunk.area.Intersect(output);
    // A stale chunk out of view stays stale and is not redrawn until it is seen.
    if (chunk.tiles.empty() || seen.w <= 0 || seen.h <= 0) continue;
    const int x = static_cast<int>(chunk.area.x);
    const int y = static_cast<int>(chunk.area.y);
    // When DrawPicture returns false, the picture is redrawn from the kept tiles, without
    // collecting again.
    if (!chunk.stale && renderer.DrawPicture(*chunk.picture, x, y, color)) continue;
    Redraw(chunk, renderer);
    renderer.DrawPicture(*chunk.picture, x, y, color);
  }
}

}  // namespace orv
