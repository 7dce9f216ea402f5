/*
 * Opens the window, starts sound and renderer, adds the systems that draw, play and read input,
 * and then drives the engine from the real clock until something ends the loop. The order matters:
 * the render and input systems are fetched from the engine right after they are added, and the
 * screen mode needs the open window.
 */
#include "app/WindowRunner.h"

#include <chrono>
#include <cstdio>

#include "app/LocalServices.h"
#include "app/PresentationSystems.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameCpuMeter.h"
#include "platform/core/Log.h"
#include "platform/input/DesktopEventPump.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenMode.h"
#include "platform/render/Window.h"
#include "profile/GameOptions.h"

namespace orv {

int RunWindowed(Engine& engine, const RunOptions& options) {
  auto window = Window::Open("Orvello", options.width, options.height);
  if (!window) return 1;
  // The sound device opens on a worker while the renderer starts and the first frames run.
  auto audio = MixerAudioBackend::BeginOpening();
  auto renderer = Renderer::CreateForWindow(window, true);
  if (!renderer) return 1;
  AddPresentationSystems(engine, std::move(renderer), std::make_unique<MixerAudioBackend>(std::move(audio)));
  AddLocalServices(engine, false);
  auto& render = *engine.GetSystem<RenderSystem>();
  if (!options.screenshotFile.empty()) render.RequestScreenshot(options.screenshotFile, options.screenshotAt);
  DesktopEventPump events(*window, engine, *engine.GetSystem<InputSystem>());
  // Full screen as the player left it, whether chosen on the options page or by F11.
  auto& screen = engine.AddSystem<ScreenMode>(window);
  // Holds the last stored value, so the loop writes the option only when the mode has changed.
  bool remembered = GameOptions::FullScreen();
  screen.SetFullscreen(remembered);

  using Clock = std::chrono::steady_clock;
  // Taken before the zero-length first frame, so the time that frame costs is counted in the next
  // one's step.
  auto last = Clock::now();
  engine.Frame(0);
  FrameCpuMeter cpu;
  // A frame limit of 0 or less means none; a quit request or a pump that returns false ends the
  // loop too.
  for (long long i = 0; (options.frames <= 0 || i < options.frames) && !engine.quitRequested(); ++i) {
    if (!events.Pump()) break;
    if (screen.fullscreen() != remembered) {
      remembered = screen.fullscreen();
      GameOptions::SetFullScreen(remembered);
    }
    const auto now = Clock::now();
    engine.Frame(std::chrono::duration<float>(now - last).count());
    last = now;
    cpu.Lap();
  }
  // Reached whichever way the loop ended, so the engine hears of the quit in each case.
  engine.DeliverApplicationQuit();
  Log::Info() << "window closed after " << engine.time().frameCount << " frames";
  std::printf("ran %zu frames; main thread CPU per frame: median %.2f ms, mean %.2f ms\n", cpu.frames(),
              cpu.MedianMilliseconds(), cpu.MeanMilliseconds());
  return 0;
}

}  // namespace orv
