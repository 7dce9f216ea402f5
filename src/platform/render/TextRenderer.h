#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/TextStyle.h"

namespace orv {

// Lays out and draws UTF-8 text with TrueType fonts: '\n' breaks lines, long lines wrap at spaces, each line
// is aligned in the rectangle. Rendered lines are cached (white, tinted when drawn), so a text that does not
// change costs no rasterising; lines unused for a while are dropped.
class TextRenderer {
 public:
  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  void Draw(Renderer& renderer, std::string_view text, ScreenRect rect, const TextStyle& style);
  // The lines the text breaks into at this width (wrapWidth <= 0: only at '\n').
  std::vector<std::string> BreakLines(std::string_view text, const TextStyle& style, float wrapWidth);
  // Size in pixels of the laid-out text.
  Vec2 Measure(std::string_view text, const TextStyle& style, float wrapWidth);
  float LineHeight(const TextStyle& style);

  // Drops cached lines not drawn for `frames` calls of EndFrame.
  void EndFrame(int frames = 120);
  std::size_t cachedLines() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orv
