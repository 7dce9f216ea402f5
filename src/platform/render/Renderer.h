#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/codec/RgbaImage.h"
#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"

namespace orv {

class Window;

// The owner's handle of a picture that a renderer keeps between frames (a tile layer drawn once, shown every
// frame). The renderer frees its picture at the end of the frame in which the handle is gone; a handle may
// outlive the renderer.
class CachedPicture {
 public:
  static std::shared_ptr<CachedPicture> Create();
  explicit CachedPicture(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }

 private:
  std::uint64_t id_;
};

// A rectangle in output pixels: origin at the top-left, y down.
struct ScreenRect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  constexpr bool operator==(const ScreenRect&) const = default;
  ScreenRect Intersect(const ScreenRect& o) const;
};

// How to draw one sprite: where, turned how far about which point, mirrored and tinted.
struct SpriteDraw {
  ScreenRect dest;
  float angle = 0;  // degrees, clockwise on the screen
  Vec2 center;      // rotation centre in pixels from dest's top-left corner
  bool flipX = false;
  bool flipY = false;
  Color tint = Color::White();
};

// Draws sprites, texts and rectangles into a window or into an off-screen picture (which needs no display, so
// headless runs and tests can take screenshots). Pixel art scales with nearest-neighbour sampling.
class Renderer {
 public:
  struct Impl;

  static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
  // The renderer keeps the window open for as long as it lives.
  static std::unique_ptr<Renderer> CreateForWindow(std::shared_ptr<Window> window, bool vsync);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Output size in pixels; a window's follows its size at each BeginFrame.
  int width() const;
  int height() const;
  bool offscreen() const;
  // Resizes an off-screen picture (windows follow their window instead).
  void ResizeOffscreen(int width, int height);

  void BeginFrame(Color clear);
  void Draw(const Sprite& sprite, const SpriteDraw& how);
  // Part of a texture, unturned: used for texts and slices.
  void DrawRegion(const Texture& texture, PixelRect source, ScreenRect dest, Color tint);
  // A sprite stretched over dest with its borders kept at borderScale pixels per sprite pixel (nine-slice).
  void DrawSliced(const Sprite& sprite, ScreenRect dest, float borderScale, Color tint);
  void FillRect(ScreenRect rect, Color color);
  // Later draws stay inside the rectangle (intersected with any outer clip) until PopClip.
  void PushClip(ScreenRect rect);
  void PopClip();

  // Later draws go into the picture (width × height pixels, cleared to transparent) until EndPicture, and
  // replace the pixels they cover instead of blending: a picture is made of tiles side by side, and blends
  // when it is shown. Clips do not apply inside.
  void BeginPicture(const std::shared_ptr<CachedPicture>& picture, int width, int height);
  void EndPicture();
  // Shows a picture unscaled with its top-left corner at (x, y). In software, found when it was drawn: copied
  // when all its pixels are opaque, its opaque rectangles copied when the others are clear, else blended.
  // false when this renderer holds no picture for the handle (never drawn here, or made by another
  // renderer): draw it again first.
  bool DrawPicture(const CachedPicture& picture, int x, int y, Color tint);
  // Shows the frame (windows) and forgets uploads of textures that no longer exist.
  void EndFrame();

  // The current picture (the last frame drawn).
  RgbaImage ReadPixels() const;

  // Draw calls since BeginFrame, those into pictures included.
  std::size_t drawCount() const;

 private:
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace orv
