/*
 * Runs each map file of a folder through the real battle scene and saves what the scene looks like
 * as a PNG. Photograph lists the files, sets up a ScratchProfile, opens the content packs, builds
 * one offscreen engine, and then reuses that engine for the whole folder. A map reaches the scene
 * through shared state: its copy in the profile folder, plus the mode and map name held by
 * GRIVDataManager. These must be in place before LoadScene. The folder overrides in AppFolders
 * apply to the whole process and last as long as the ScratchProfile.
 */
#include "MapPhotographer.h"

#include <unistd.h>
#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "match/ScenePlay.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/codec/Png.h"
#include "platform/core/Engine.h"
#include "platform/files/AppFolders.h"
#include "platform/files/Files.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "profile/GRIVDataManager.h"

namespace orv::maptools {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> MapFiles(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) throw std::runtime_error("no folder " + folder.string());
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // A directory iterator promises no order. Paths sort as text, so Map_10.json comes before
  // Map_2.json.
  std::sort(files.begin(), files.end());
  return files;
}

// The run's own profile folder and the game's folder, given up (and the profile removed) when the run ends.
struct ScratchProfile {
  // The process id keeps runs that go on at the same time in separate folders.
  fs::path folder = fs::temp_directory_path() / ("orvello-photograph-" + std::to_string(::getpid()));
  explicit ScratchProfile(const fs::path& appFolder) {
    fs::create_directories(folder);
    AppFolders::SetPersistentDataOverride(folder);
    AppFolders::SetAppDataOverride(appFolder);
  }
  ~ScratchProfile() {
    GRIVDataManager::Unload();
    GRIVFlashScene::Reset();
    AppFolders::SetPersistentDataOverride({});
    AppFolders::SetAppDataOverride({});
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    fs::remove_all(folder, error);
  }
  // A copy would clear the overrides and delete the folder while the first object still needs
  // them.
  ScratchProfile(const ScratchProfile&) = delete;
  ScratchProfile& operator=(const ScratchProfile&) = delete;
};

}  // namespace

int MapPhotographer::Photograph(const fs::path& folder, const fs::path& out, const fs::path& appFolder,
                                const std::function<void(const std::string&)>& progress) {
  const std::vector<fs::path> files = MapFiles(folder);
  fs::create_directories(out);
  progress("All file ____________________________ + " + std::to_string(files.size()));
  if (files.empty()) {
    progress("Complete All Map!");
    return 0;
  }
  // Declared before the engine, so it is destroyed after it, and the overrides and the folder
  // outlast the engine's systems. OpenPacks also needs its overrides.
  const ScratchProfile profile(appFolder);
  if (!GRIVFlashScene::OpenPacks(false))
    throw std::runtime_error("the content packs in " + AppFolders::StreamingAssets().string() +
                             " do not open");

  Engine engine;
  engine.AddSystem<InputSystem>();
  engine.AddSystem<AudioSystem>(std::make_unique<RecordingAudioBackend>());
  auto& render = engine.AddSystem<RenderSystem>(Renderer::CreateOffscreen(resWidth, resHeight));
  GRIVPhysicsLayers::Apply(PhysicsWorld::Of(engine).layers());
  engine.scenes().Register(std::string(kScenePlayName), BuildScenePlay);
  // The menu gets an empty builder, so switching to it builds nothing. The scene name check below
  // then tells such a map from one in battle.
  engine.scenes().Register(GRIVFlashScene::SceneMenu(), [](Engine&) {});
  int written = 0;
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    std::error_code error;
    fs::copy_file(file, AppFolders::PersistentData() / name, fs::copy_options::overwrite_existing, error);
    GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::ConstructionNotSave));
    GRIVDataManager::SetMapNameConstruction(name);
    engine.scenes().LoadScene(kScenePlayName);
    // Three fixed steps make 0.05 s of game time, whatever the speed of the machine.
    for (int frame = 0; frame < 3; ++frame) engine.Frame(1.0f / 60.0f);
    if (engine.scenes().activeSceneName() != kScenePlayName) {
      progress("Skipped " + name + ": it yields no battlefield");
      // Skipped files don't raise `written`, so with one of five skipped the last count reads 4/5.
      continue;
    }
    const fs::path picture = out / (name + ".png");
    const auto png = Png::Encode(render.Capture(engine));
    if (!Files::WriteAllBytes(picture, png, error))
      throw std::runtime_error("cannot write " + picture.string() + ": " + error.message());
    ++written;
    progress(std::to_string(written) + "/" + std::to_string(files.size()) + " " + picture.string());
  }
  progress("Complete All Map!");
  return written;
}

}  // namespace orv::maptools
