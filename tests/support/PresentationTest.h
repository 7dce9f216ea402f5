#pragma once

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/codec/RgbaImage.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineTest.h"

namespace orv::test {

// An engine with the presentation systems of a headless run: input (injectable), a recording audio back end
// and an off-screen renderer of the given size (1280 × 720 unless a test sets another before SetUp).
class PresentationTest : public EngineTest {
 protected:
  void SetUp() override {
    input = &engine.AddSystem<InputSystem>();
    auto backend = std::make_unique<RecordingAudioBackend>();
    sound = backend.get();
    audio = &engine.AddSystem<AudioSystem>(std::move(backend));
    render = &engine.AddSystem<RenderSystem>(Renderer::CreateOffscreen(width, height));
  }

  // One RGBA pixel of a captured picture as 0xRRGGBBAA.
  static std::uint32_t PixelAt(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  }

  int width = 1280;
  int height = 720;
  InputSystem* input = nullptr;
  AudioSystem* audio = nullptr;
  RecordingAudioBackend* sound = nullptr;
  RenderSystem* render = nullptr;
};

}  // namespace orv::test
