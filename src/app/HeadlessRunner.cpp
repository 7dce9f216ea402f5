/*
 * Drives an engine without a window through a loop of fixed-length frames. Each pass checks for a
 * termination signal and the stop condition, lets go the keys pressed in the pass before, performs
 * the steps that have come due and then advances one frame. PerformStep hands back the key it
 * pressed, and the loop keeps it for the release. The quit is delivered once after the loop,
 * whichever condition ended it, and the exit status then depends on whether a requested picture
 * was written.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>
#include <vector>

#include "app/LocalServices.h"
#include "app/PresentationSystems.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/TerminationSignals.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"

namespace orv {

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

const char* KindName(RunStep::Kind kind) {
  switch (kind) {
    case RunStep::Kind::Scene:
      return "scene";
    case RunStep::Kind::Key:
      return "key";
    case RunStep::Kind::Click:
    default:
      return "click";
  }
}

// Returns the key a key step holds down, to be let go the next frame.
Key PerformStep(Engine& engine, const RunStep& step) {
  std::printf("step at %.3f s: %s %s\n", engine.time().unscaledTime, KindName(step.kind),
              step.target.c_str());
  if (step.kind == RunStep::Kind::Scene) {
    engine.scenes().LoadScene(step.target);
    return Key::Unknown;
  }
  if (step.kind == RunStep::Kind::Key) {
    const Key key = KeyFromName(step.target);
    if (auto* input = engine.GetSystem<InputSystem>()) input->InjectKey(key, true);
    return key;
  }
  GameObject* object = engine.Find(step.target);
  Button* button = object ? object->GetComponent<Button>() : nullptr;
  // A missing button is only a warning: the run goes on and its exit status does not change.
  if (!button) {
    Log::Warn() << "step: no active button named \"" << step.target << "\"";
    return Key::Unknown;
  }
  // Press and release come in the same step, so a click, unlike a key, leaves nothing for the loop
  // to undo.
  button->Press();
  button->Release(true);
  return Key::Unknown;
}

}  // namespace

int RunHeadless(Engine& engine, const RunOptions& options) {
  auto renderer = Renderer::CreateOffscreen(options.width, options.height);
  if (!renderer) return 1;
  AddPresentationSystems(engine, std::move(renderer), std::make_unique<MixerAudioBackend>(true));
  AddLocalServices(engine, true);
  auto& render = *engine.GetSystem<RenderSystem>();
  render.SetDrawOnlyCaptures(true);
  const bool screenshot = !options.screenshotFile.empty();
  if (screenshot) render.RequestScreenshot(options.screenshotFile, options.screenshotAt);

  // SIGTERM and SIGINT end the run the way a quit does, so that what the game keeps is saved.
  TerminationSignals::Install();
  // This zero-length frame is not counted in ran: with a limit of 3 the engine gets four Frame
  // calls, this one and three of 1/60 s.
  engine.Frame(0);
  long long ran = 0;
  std::size_t nextStep = 0;
  auto* input = engine.GetSystem<InputSystem>();
  std::vector<Key> held;
  for (; (options.frames <= 0 || ran < options.frames) && !engine.quitRequested(); ++ran) {
    if (TerminationSignals::Requested()) {
      Log::Info() << "headless run: ending on a termination signal";
      break;
    }
    if (options.stopWhen && options.stopWhen()) break;
    // The release comes before the steps, so a key is down for exactly one Frame call, and a step
    // due in this pass can press the same key again.
    for (Key key : held) input->InjectKey(key, false);
    held.clear();
    // On real time: a step after one that paused the battle still comes.
    while (nextStep < options.steps.size() &&
           options.steps[nextStep].at <= engine.time().unscaledTime + 1e-9) {
      // Several steps can come due in one pass and run in list order. The 1e-9 of slack keeps
      // rounding in the summed frame times from putting a step off by a frame.
      if (const Key key = PerformStep(engine, options.steps[nextStep++]); key != Key::Unknown)
        held.push_back(key);
    }
    // Only a run without a frame limit ends on the finished picture; with a limit it goes on to
    // its count.
    if (screenshot && options.frames <= 0 && !render.screenshotPending()) break;
    engine.Frame(kHeadlessFrame);
  }
  engine.DeliverApplicationQuit();
  std::printf("ran %lld frames, %.3f s of game time\n", ran, engine.time().time);
  // A picture still pending means the run ended before it was taken; the result is looked at only
  // when nothing is pending.
  if (screenshot && (render.screenshotPending() || render.lastScreenshot()->empty())) {
    Log::Error() << "no screenshot written to " << options.screenshotFile;
    return 1;
  }
  return 0;
}

}  // namespace orv
