#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/AutoPlayRun.h"
#include "app/HeadlessRunner.h"
#include "app/MapOption.h"
#include "app/MapsCommand.h"
#include "app/NotifyCommand.h"
#include "app/ProfileCommand.h"
#include "app/ServicePreviewScenes.h"
#include "app/SmokeScene.h"
#include "app/UiGalleryScene.h"
#include "app/WindowRunner.h"
#include "backend/WebConfig.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVLoadingGame.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "battlefield/StartupScene.h"
#include "editor/SceneConstruction.h"
#include "match/ScenePlay.h"
#include "menus/SceneMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/files/AppFolders.h"
#include "platform/files/DataFolderLock.h"
#include "platform/files/Files.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/SaveProblemNotice.h"
#include "profile/GRIVDataManager.h"

namespace {

struct Options {
  bool headless = false;
  bool autoplay = false;
  orv::RunOptions run;
  unsigned seed = 1;
  std::string dataDir;
  std::string scene = std::string(orv::kStartupSceneName);
  std::string map;
  std::string backend;
  bool verbose = false;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Orvello: defend the headquarters against twenty enemy tanks a map."};
  app.set_version_flag("--version", std::string("orvello ") + ORVELLO_VERSION);
  Options options;
  app.add_flag("--headless", options.headless,
               "run without a window or sound, on a fixed 1/60 s virtual clock");
  app.add_flag("--autoplay", options.autoplay,
               "a scripted player plays one match of the battle (--map) and prints its result; its profile "
               "is kept apart, under autoplay/ of the data folder, unless --data-dir names one");
  app.add_option("--frames", options.run.frames, "stop after this many frames (0: run until the game quits)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--seed", options.seed, "seed of the game's random numbers")->capture_default_str();
  app.add_option("--data-dir", options.dataDir, "folder for the profile, saved maps and the log");
  app.add_option("--scene", options.scene, "scene to start in")->capture_default_str();
  app.add_option("--screenshot", options.run.screenshotFile, "write the frame at --at seconds as a PNG file");
  app.add_option("--at", options.run.screenshotAt,
                 "seconds since start of the --screenshot frame (default: the first frame drawn)")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--verbose", options.verbose,
               "also print the game's informational lines (always in the log file)");
  app.add_option_function<std::string>(
         "--size", [&options](const std::string& size) { orv::ParseScreenSize(size, options.run); },
         "window size, or the picture size of a headless run, as WIDTHxHEIGHT (default 1280x720)")
      ->check([](const std::string& size) {
        orv::RunOptions probe;
        return orv::ParseScreenSize(size, probe) ? std::string() : "expected WIDTHxHEIGHT, e.g. 1024x768";
      });
  app.add_option("--backend", options.backend,
                 "base address of the promotion server for this run, e.g. http://127.0.0.1:8085/dmob/ "
                 "(default: the BACKEND_ADDRESS setting, else a server that is not there)")
      ->check([](const std::string& url) {
        return orv::WebConfig::BaseAddressOf(url) ? std::string() : "expected an http(s) address";
      });
  app.add_option_function<std::vector<std::string>>(
         "--step",
         [&options](const std::vector<std::string>& steps) {
           for (const auto& step : steps) orv::ParseRunStep(step, options.run);
         },
         "headless only: at SECONDS since the start, press a button (SECONDS:click:OBJECT, the first active "
         "object of that name), press a key (SECONDS:key:KEY, e.g. 2:key:Escape) or load a scene "
         "(SECONDS:scene:NAME); may be repeated")
      ->check([](const std::string& step) {
        orv::RunOptions probe;
        return orv::ParseRunStep(step, probe)
                   ? std::string()
                   : "expected SECONDS:click:OBJECT, SECONDS:key:KEY or SECONDS:scene:NAME";
      });
  const orv::ProfileCommand profileCommand(app);
  const orv::MapsCommand mapsCommand(app);
  const orv::NotifyCommand notifyCommand(app);
  app.add_option(
      "--map", options.map,
      "map to play: a campaign position 0..419, nice:N for picture map N, own:FILE for an own map file");
  CLI11_PARSE(app, argc, argv);

  if (!options.dataDir.empty()) {
    orv::AppFolders::SetPersistentDataOverride(options.dataDir);
  } else if (options.autoplay) {
    // The scripted player's matches must not unlock maps or change the best score of the player's own
    // profile.
    orv::AppFolders::SetPersistentDataOverride(orv::AppFolders::PersistentData() / "autoplay");
  }
  if (profileCommand.chosen() && !profileCommand.writes())
    return profileCommand.Run(std::cin, std::cout, std::cerr);
  std::string lockRefusal;
  bool folderInUse = false;
  const auto folderLock =
      orv::DataFolderLock::TryAcquire(orv::AppFolders::PersistentData(), lockRefusal, folderInUse);
  if (!folderLock && folderInUse && notifyCommand.chosen()) {
    std::printf("notify: a game runs on this data folder and shows its reminders itself\n");
    return 0;
  }
  if (!folderLock) {
    std::fprintf(stderr, "orvello: %s\n", lockRefusal.c_str());
    return 1;
  }
  if (profileCommand.chosen()) return profileCommand.Run(std::cin, std::cout, std::cerr);
  if (mapsCommand.chosen()) return mapsCommand.Run(std::cout, std::cerr);
  // The log is appended to: a FIFO under its name would block the start, a link would send it elsewhere.
  const auto logFile = orv::AppFolders::PersistentData() / "orvello.log";
  const orv::FileRefusal logKind = orv::Files::CheckRegularFile(logFile);
  if ((logKind == orv::FileRefusal::None || logKind == orv::FileRefusal::Missing) &&
      orv::Files::StaysInside(orv::AppFolders::PersistentData(), logFile)) {
    orv::Log::SetFile(logFile);
  } else {
    std::fprintf(stderr, "orvello: not writing the log to %s: it is no regular file of the data folder\n",
                 logFile.c_str());
  }
  // Warnings and errors on the console; the log file gets every line.
  orv::Log::SetConsoleLevel(options.verbose ? orv::Log::Level::Debug : orv::Log::Level::Warn);
  if (notifyCommand.chosen()) return notifyCommand.Run(std::cout);
  orv::Random::Seed(options.seed);
  if (!options.backend.empty()) orv::WebConfig::UseAddressForRun(options.backend);
  // A run without a player does not remind one, unless the profile's switch says otherwise.
  if (options.headless || options.autoplay) orv::GRIVDataManager::SetRemindersDefault(false);

  orv::Engine engine;
  if (options.autoplay) {
    options.scene = std::string(orv::kScenePlayName);
    orv::AddAutoPlayer(engine);
  }
  orv::GRIVPhysicsLayers::Apply(orv::PhysicsWorld::Of(engine).layers());
  engine.scenes().Register("Smoke", orv::BuildSmokeScene);
  engine.scenes().Register(std::string(orv::kStartupSceneName), orv::BuildStartupScene);
  engine.scenes().Register("UiGallery", orv::BuildUiGalleryScene);
  engine.scenes().Register("HouseAds", orv::BuildHouseAdsPreviewScene);
  engine.scenes().Register("Leaderboard", orv::BuildLeaderboardPreviewScene);
  engine.scenes().Register(std::string(orv::kScenePlayName), orv::BuildScenePlay);
  engine.scenes().Register(std::string(orv::kSceneMenuName), orv::BuildSceneMenu);
  engine.scenes().Register(std::string(orv::kSceneConstructionName), orv::BuildSceneConstruction);
  if (!engine.scenes().Has(options.scene)) {
    std::fprintf(stderr, "orvello: no scene named \"%s\"\n", options.scene.c_str());
    return 2;
  }
  // The start-up reads the packs on a worker while the window, the renderer and the sound start.
  if (options.scene == orv::kStartupSceneName) orv::GRIVFlashScene::BeginReadingPacks();
  // The menu, the battle or the editor started directly needs the packs the start-up would have opened, and
  // a map named on the command line is read from them before anything is written to the profile.
  const bool needsPacks = options.scene == orv::kScenePlayName || options.scene == orv::kSceneMenuName ||
                          options.scene == orv::kSceneConstructionName || !options.map.empty();
  if (needsPacks && !orv::GRIVFlashScene::OpenPacks()) {
    std::fprintf(stderr, "orvello: the content packs do not open; the scene cannot start\n");
    return 1;
  }
  if (!options.map.empty()) {
    if (const std::string why = orv::CheckMapOption(options.map); !why.empty()) {
      std::fprintf(stderr, "orvello: --map names no map that can be played: %s\n", why.c_str());
      return 2;
    }
    orv::ApplyMapOption(options.map);
  }
  orv::SaveProblemNotice::ShowIfNeeded(engine);
  // A battle started directly begins a new run, as after the start-up: two spare tanks, score 0, level 1.
  if (options.scene == orv::kScenePlayName) orv::GRIVLoadingGame::ResetRunState();
  engine.scenes().LoadScene(options.scene);
  // A start-up stopped by broken content packs ends a headless run (no one is there to read the error screen,
  // unless it is to be photographed) and fails it.
  const auto startupFailed = [] { return !orv::GRIVFlashScene::Failures().empty(); };
  if (options.run.screenshotFile.empty()) options.run.stopWhen = startupFailed;
  if (options.headless) {
    const int status = orv::RunHeadless(engine, options.run);
    return startupFailed() ? 1 : status;
  }
  const int result = orv::RunWindowed(engine, options.run);
  if (result != 0) {
    // Not before the packs' read-ahead is over: it must not outlive main.
    orv::GRIVFlashScene::Reset();
    std::fprintf(stderr, "orvello: cannot open a window (no display?); --headless runs without one\n");
  }
  return result;
}
