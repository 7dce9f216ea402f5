/*
 * Sets up and drives a real engine for the menu tests, without a window or sound device. SetUp
 * prepares the profile folder and the packs, then builds the engine with its systems and registers
 * the scenes; TearDown undoes this in reverse. Tests load a scene and then alternate between input
 * and frames, as injected input and scene loads take effect only when frames run. Objects are
 * looked up afresh on each call, so nothing found here is kept across scenes.
 */
#include "MenuFixture.h"

#include <stdexcept>

#include "battlefield/GRIVFlashScene.h"
#include "battlefield/StartupScene.h"
#include "editor/SceneConstruction.h"
#include "match/ScenePlay.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/GRIVSelectStageLevel.h"
#include "menus/GRIVStarStageLevel.h"
#include "menus/SceneMenu.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/files/AppFolders.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/PackFixtures.h"

namespace orv::test {

void MenuFixture::SetUp() {
  ProfileFixture::SetUp();
  // The test packs hold no pictures: the scenes' warnings about them would bury the test's own output.
  Log::SetConsoleLevel(Log::Level::Error);
  // This state is static and outlives the engine, so it is cleared before and after a test to keep
  // one test's packs out of the next.
  GRIVFlashScene::Reset();
  if (useBuildPacks) {
    // Without the variable the build folder is taken from the running program: for /b/tests/run,
    // two steps up give /b.
    const char* build = std::getenv("ORVELLO_BUILD_DIR");
    AppFolders::SetAppDataOverride(
        build ? std::filesystem::path(build)
              : std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path());
  } else {
    // The override comes first, so that the packs are written into the test's own folder.
    AppFolders::SetAppDataOverride(folder());
    WriteFixturePacks(AppFolders::StreamingAssets(), {.classicMaps = 12, .niceMaps = 3, .sounds = true});
  }
  engine_ = std::make_unique<Engine>();
  engine_->AddSystem<InputSystem>();
  auto backend = std::make_unique<RecordingAudioBackend>();
  // The audio system takes ownership of the back end in the next line. This pointer is kept to
  // read its records and is valid only as long as the engine lives.
  audio_ = backend.get();
  engine_->AddSystem<AudioSystem>(std::move(backend));
  // Ordinary frames skip drawing, which keeps long waits cheap; a capture still draws.
  engine_->AddSystem<RenderSystem>(Renderer::CreateOffscreen(width, height)).SetDrawOnlyCaptures(true);
  engine_->scenes().Register(std::string(kStartupSceneName), BuildStartupScene);
  engine_->scenes().Register(std::string(kSceneMenuName), BuildSceneMenu);
  engine_->scenes().Register(std::string(kScenePlayName), BuildScenePlay);
  engine_->scenes().Register(std::string(kSceneConstructionName), BuildSceneConstruction);
}

void MenuFixture::TearDown() {
  // The engine goes first, while the folders and the profile it uses are still in place.
  engine_.reset();
  GRIVFlashScene::Reset();
  AppFolders::SetAppDataOverride({});
  Log::SetConsoleLevel(Log::Level::Debug);
  ProfileFixture::TearDown();
}

void MenuFixture::StartApp() {
  engine_->scenes().LoadScene(kStartupSceneName);
  Frames(2);  // the scene is built at the end of the first frame and starts in the second
}

void MenuFixture::OpenMenu() {
  // The start-up scene is skipped here, so its work of opening the packs has to be done before the
  // menu is built.
  if (!GRIVFlashScene::OpenPacks(false)) throw std::runtime_error("the test packs did not open");
  engine_->scenes().LoadScene(kSceneMenuName);
  Frames(2);
}

void MenuFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->Frame(kFrame);
}

void MenuFixture::RunFor(float seconds) {
  // Unscaled time keeps running when the game's time is slowed or paused. The small margin in the
  // loop stops rounding from adding a frame: 0.3 s is 18 frames.
  const double end = engine_->time().unscaledTime + seconds;
  while (engine_->time().unscaledTime + 1e-9 < end) engine_->Frame(kFrame);
}

const std::string& MenuFixture::ActiveScene() const {
  return engine_->scenes().activeSceneName();
}

GameObject& MenuFixture::Ui(std::string_view path) {
  // Inactive canvases are searched too, so a hidden object can be found and reported as not shown;
  // an exception means that the path doesn't exist.
  for (Canvas* canvas : engine_->FindObjectsOfType<Canvas>(true)) {
    if (canvas->gameObject().name() != "MenuCanvas") continue;
    if (GameObject* found = canvas->gameObject().FindChild(path)) return *found;
  }
  throw std::runtime_error("no menu object " + std::string(path));
}

void MenuFixture::Click(GameObject& object) {
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect) throw std::runtime_error("not a UI object: " + object.name());
  // A panel that has just been shown may not have been laid out yet, and the click would go to an
  // old position.
  if (auto* canvas = object.GetComponentInParent<Canvas>()) canvas->UpdateLayout();
  const ScreenRect r = rect->screenRect();
  // The click is a point on the screen, not a call to the button: a rectangle at x 100 and 40 wide
  // is clicked at x 120.
  engine_->GetSystem<InputSystem>()->InjectClick({r.x + r.w / 2, r.y + r.h / 2});
  Frames(1);
}

void MenuFixture::ClickAndWait(std::string_view path) {
  Click(path);
  RunFor(0.3f);
}

void MenuFixture::PressKey(orv::Key key) {
  auto* input = engine_->GetSystem<InputSystem>();
  input->InjectKey(key, true);
  Frames(1);
  // The release gets its own frame, so that the same key can be pressed again at once.
  input->InjectKey(key, false);
  Frames(1);
}

GRIVGameMenuManager& MenuFixture::Menu() {
  auto* menu = engine_->FindObjectOfType<GRIVGameMenuManager>();
  if (!menu) throw std::runtime_error("no menu controller");
  return *menu;
}

GRIVSelectStageLevel& MenuFixture::Select() {
  // The selection is hidden while the menu shows, so inactive objects are included, unlike for the
  // menu controller above.
  auto* select = engine_->FindObjectOfType<GRIVSelectStageLevel>(true);
  if (!select) throw std::runtime_error("no selection screen");
  return *select;
}

GameObject& MenuFixture::StageButton(int stage) {
  // Stages count from 1. Stage 0 would turn into a huge index, which at() rejects with an
  // exception.
  return *Select().ListBtnLevel.at(static_cast<std::size_t>(stage - 1));
}

GameObject& MenuFixture::MapButton(int index) {
  // The campaign index is split into a panel and a place on it: index kMapsPerStage is the first
  // map of the second panel.
  GameObject& panel =
      *Select().ListImgStageMap.at(static_cast<std::size_t>(index / GRIVSelectStageLevel::kMapsPerStage));
  return *GRIVStarStageLevel::MapButtons(*panel.FindChild("Maps/Grid"))
              .at(static_cast<std::size_t>(index % GRIVSelectStageLevel::kMapsPerStage));
}

std::string MenuFixture::PopupText() {
  return Select().lsImgNotification->FindChild("Text")->GetComponent<Text>()->text;
}

int MenuFixture::ButtonSounds() {
  int count = 0;
  const auto& records = audio_->records();
  // Goes on from where the last call stopped and passes over other records as well, so each record
  // is looked at once.
  for (; soundsSeen_ < records.size(); ++soundsSeen_) {
    const auto& record = records[soundsSeen_];
    count += record.action == RecordingAudioBackend::Action::PlayEffect && record.clip == "sounds/button.wav"
                 ? 1
                 : 0;
  }
  return count;
}

}  // namespace orv::test
