#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/codec/RgbaImage.h"
#include "platform/core/EngineSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/Texture.h"

namespace orv {

// Draws each frame: every camera (ascending depth) shows the world renderables, then the overlays (UI) are
// drawn on top. Holds the loaded sprite sheets and the text cache. Added to the engine with a renderer for a
// window or an off-screen picture; an off-screen system can draw only the frames that are captured.
class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(std::unique_ptr<Renderer> renderer);
  ~RenderSystem() override;

  Renderer& renderer() { return *renderer_; }
  TextRenderer& text() { return text_; }
  SpriteLibrary& sprites() { return sprites_; }
  const SpriteLibrary& sprites() const { return sprites_; }
  int width() const { return renderer_->width(); }
  int height() const { return renderer_->height(); }

  // Called (with the new size) when the output size changes, before the frame at the new size is drawn.
  using ResizeListener = std::function<void(int width, int height)>;
  int AddResizeListener(ResizeListener listener);
  void RemoveResizeListener(int id);

  // true: only frames with a capture due are drawn (headless runs that take a screenshot, or none).
  void SetDrawOnlyCaptures(bool on) { drawOnlyCaptures_ = on; }
  // Writes the first frame drawn at or after `atSeconds` of real run time as a PNG (at 0: the first frame
  // with a camera or an overlay to draw).
  void RequestScreenshot(std::filesystem::path file, double atSeconds);
  bool screenshotPending() const { return screenshot_.has_value(); }
  // Result of the last screenshot: the file written, or empty when writing failed.
  const std::optional<std::filesystem::path>& lastScreenshot() const { return lastScreenshot_; }

  // Decodes the pictures on a worker, so that the first frame that shows them (a screen's icon sheets)
  // need not wait for them. Not where only captures are drawn: a capture decodes what it draws.
  void DecodeAhead(std::vector<TexturePtr> textures);

  // Draws the current scene now and returns the picture (tests, tools).
  RgbaImage Capture(Engine& engine);

  void Render(Engine& engine) override;

 private:
  void DrawFrame(Engine& engine);
  void NotifyResize();

  std::unique_ptr<Renderer> renderer_;
  TextRenderer text_;
  SpriteLibrary sprites_;
  std::vector<std::pair<int, ResizeListener>> resizeListeners_;
  int nextListener_ = 1;
  int lastWidth_ = 0;
  int lastHeight_ = 0;
  bool drawOnlyCaptures_ = false;
  struct Screenshot {
    std::filesystem::path file;
    double at;
  };
  std::optional<Screenshot> screenshot_;
  std::optional<std::filesystem::path> lastScreenshot_;
  std::jthread decoder_;  // last: joined before the rest goes
};

}  // namespace orv
