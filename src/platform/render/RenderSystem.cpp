/*
 * Draws the engine's frames and takes pictures of them. Render and Capture both go through
 * DrawFrame, then end the frame on the renderer and the text cache; pixels are read in between,
 * before the frame is presented. DrawFrame begins the renderer's frame, tells the resize listeners
 * of a new size, then draws the sorted world once per camera and the overlays last. A screenshot
 * request waits in screenshot_ until a Render call finds it due.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <fstream>

#include "platform/codec/Png.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/OverlayRenderable.h"
#include "platform/render/WorldRenderable.h"

namespace orv {

namespace {

bool WritePng(const RgbaImage& picture, const std::filesystem::path& file) {
  const auto png = Png::Encode(picture);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (png.empty() || !out) {
    Log::Warn() << "screenshot: cannot write " << file.string();
    return false;
  }
  return true;
}

}  // namespace

// The renderer must not be null. Starting from its present size means listeners hear only of later
// changes.
RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer)
    : renderer_(std::move(renderer)), lastWidth_(renderer_->width()), lastHeight_(renderer_->height()) {}

RenderSystem::~RenderSystem() = default;

int RenderSystem::AddResizeListener(ResizeListener listener) {
  resizeListeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void RenderSystem::RemoveResizeListener(int id) {
  std::erase_if(resizeListeners_, [id](const auto& entry) { return entry.first == id; });
}

void RenderSystem::RequestScreenshot(std::filesystem::path file, double atSeconds) {
  screenshot_ = Screenshot{std::move(file), atSeconds};
}

void RenderSystem::DecodeAhead(std::vector<TexturePtr> textures) {
  std::erase_if(textures, [](const TexturePtr& texture) { return !texture || texture->decoded(); });
  // Returning here also avoids the assignment below, which would wait for a worker still decoding.
  if (drawOnlyCaptures_ || textures.empty()) return;
  // The one before has finished unless pictures were asked for twice within its decoding.
  decoder_ = std::jthread([textures = std::move(textures)] {
    // Called for its decoding; the captured pointers keep the textures alive meanwhile.
    for (const TexturePtr& texture : textures) texture->pixels();
  });
}

void RenderSystem::NotifyResize() {
  if (renderer_->width() == lastWidth_ && renderer_->height() == lastHeight_) return;
  lastWidth_ = renderer_->width();
  lastHeight_ = renderer_->height();
  // A listener may remove itself while being called.
  const auto listeners = resizeListeners_;
  // Because the loop runs over the copy, a listener removed by an earlier one in this pass is
  // still called.
  for (const auto& [id, listener] : listeners) listener(lastWidth_, lastHeight_);
}

void RenderSystem::Render(Engine& engine) {
  // Not before the scene has something to draw: the first frame runs before the first scene is built.
  const bool captureDue = screenshot_ && engine.time().unscaledTime + 1e-9 >= screenshot_->at &&
                          (!engine.Listed<Camera>().empty() || !engine.Listed<OverlayRenderable>().empty());
  if (drawOnlyCaptures_ && !captureDue) return;
  DrawFrame(engine);
  if (captureDue) {
    if (WritePng(renderer_->ReadPixels(), screenshot_->file)) {
      Log::Info() << "screenshot written: " << screenshot_->file.string();
      lastScreenshot_ = screenshot_->file;
    } else {
      lastScreenshot_ = std::filesystem::path();
    }
    // Cleared on failure too, so a failed write is not repeated every frame.
    screenshot_.reset();
  }
  renderer_->EndFrame();
  text_.EndFrame();
}

RgbaImage RenderSystem::Capture(Engine& engine) {
  DrawFrame(engine);
  RgbaImage picture = renderer_->ReadPixels();
  renderer_->EndFrame();
  text_.EndFrame();
  return picture;
}

void RenderSystem::DrawFrame(Engine& engine) {
  std::vector<Camera*> cameras = engine.Listed<Camera>();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // The camera with the lowest depth sets the clear colour; the others draw over what is there.
  renderer_->BeginFrame(cameras.empty() ? Color::Black() : cameras.front()->backgroundColor);
  // Must follow BeginFrame, which reads a window's current size, and come before anything is drawn
  // at that size.
  NotifyResize();

  struct Entry {
    int order;
    float z;
    const WorldRenderable* renderable;
  };
  std::vector<Entry> world;
  if (!cameras.empty()) {
    for (const WorldRenderable* r : engine.Listed<WorldRenderable>()) {
      world.push_back({r->sortingOrder, r->transform().position().z, r});
    }
    // Lower order first, then larger z: order 0 at z 5, order 0 at z 1 and order 1 at z 9 draw in
    // that sequence, so within one order the smaller z ends on top.
    std::stable_sort(world.begin(), world.end(), [](const Entry& a, const Entry& b) {
      return a.order != b.order ? a.order < b.order : a.z > b.z;
    });
  }
  for (Camera* camera : cameras) {
    camera->SetPixelSize(renderer_->width(), renderer_->height());
    for (const Entry& e : world) e.renderable->Draw(*camera, *renderer_);
  }

  std::vector<OverlayRenderable*> overlays = engine.Listed<OverlayRenderable>();
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](const OverlayRenderable* a, const OverlayRenderable* b) {
                     return a->overlayOrder < b->overlayOrder;
                   });
  RenderContext context{*renderer_, text_, renderer_->width(), renderer_->height()};
  for (OverlayRenderable* o : overlays) o->DrawOverlay(context);
}

}  // namespace orv
