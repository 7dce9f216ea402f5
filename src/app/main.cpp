#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/SmokeScene.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/StartupScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/files/AppFolders.h"

namespace {

struct Options {
  bool headless = false;
  long long frames = 0;
  unsigned seed = 1;
  std::string dataDir;
  std::string scene = std::string(orv::kStartupSceneName);
};

constexpr float kHeadlessFrame = 1.0f / 60.0f;

int RunHeadless(orv::Engine& engine, long long frames) {
  long long ran = 0;
  // A start-up stopped by broken content packs ends a headless run: no one is there to read the error screen.
  for (; (frames <= 0 || ran < frames) && !engine.quitRequested() && orv::GRIVFlashScene::Failures().empty(); ++ran) {
    engine.Frame(kHeadlessFrame);
  }
  std::printf("ran %lld frames, %.3f s of game time\n", ran, engine.time().time);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Orvello: defend the headquarters against twenty enemy tanks a map."};
  app.set_version_flag("--version", std::string("orvello ") + ORVELLO_VERSION);
  Options options;
  app.add_flag("--headless", options.headless, "run without a window or sound, on a fixed 1/60 s virtual clock");
  app.add_option("--frames", options.frames, "stop after this many frames (0: run until the game quits)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--seed", options.seed, "seed of the game's random numbers")->capture_default_str();
  app.add_option("--data-dir", options.dataDir, "folder for the profile, saved maps and the log");
  app.add_option("--scene", options.scene, "scene to start in")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  if (!options.dataDir.empty()) orv::AppFolders::SetPersistentDataOverride(options.dataDir);
  orv::Log::SetFile(orv::AppFolders::PersistentData() / "orvello.log");
  orv::Random::Seed(options.seed);

  orv::Engine engine;
  engine.scenes().Register("Smoke", orv::BuildSmokeScene);
  engine.scenes().Register(std::string(orv::kStartupSceneName), orv::BuildStartupScene);
  if (!engine.scenes().Has(options.scene)) {
    std::fprintf(stderr, "orvello: no scene named \"%s\"\n", options.scene.c_str());
    return 2;
  }
  if (!options.headless) {
    orv::Log::Info() << "no window back end in this build: running headless";
  }
  engine.scenes().LoadScene(options.scene);
  engine.Frame(0);
  const int status = RunHeadless(engine, options.frames);
  // A start-up stopped by broken content packs fails the run.
  return orv::GRIVFlashScene::Failures().empty() ? status : 1;
}
