#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "backend/IOManager.h"
#include "battlefield/GRIVFlashScene.h"
#include "menus/SceneMenu.h"
#include "platform/core/Engine.h"
#include "platform/files/AppFolders.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "platform/ui/Button.h"
#include "profile/GRIVDataManager.h"
#include "support/PackFixtures.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

// A best score is a cached write: it reaches the disk only with the next save of the whole store.
constexpr std::int64_t kScore = 4321;

// Makes the cached write when the run starts, then tells the test through a pipe (if any) that it is made.
struct WritesBestScore : Component {
  int report = -1;
  void Start() override {
    GRIVDataManager::SetBestScore(kScore);
    if (report >= 0 && write(report, "w", 1) != 1) _exit(3);
  }
};

// Presses Escape at the menu, then the QUIT button of the popup that asks, as a player does.
struct EscapeThenQuit : Component {
  int frame = 0;
  void Update() override {
    auto& input = *engine().GetSystem<InputSystem>();
    ++frame;
    if (frame == 5) input.InjectKey(Key::Escape, true);
    if (frame == 6) input.InjectKey(Key::Escape, false);
    GameObject* popup = engine().Find("PopupQuitGame");
    GameObject* quit = popup ? popup->FindChild("BtnQuit") : nullptr;
    if (frame == 10 && quit) quit->GetComponent<Button>()->onClick.Invoke();
  }
};

class QuitPathsTest : public test::ProfileFixture {
 protected:
  // The best score as a new process reads it from the disk.
  std::int64_t ScoreOnDisk() {
    Restart();
    return GRIVDataManager::BestScore();
  }

  // Runs `run` in a child process that opens the store itself; once the child reports its cached write, the
  // test sends it SIGTERM. Returns the child's exit status (-1 if it did not exit by itself).
  template <class Run>
  int RunInChildAndTerminate(Run run) {
    ForgetClassState();
    Settings::Close();
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
      alarm(60);  // never outlive a broken test
      close(pipeEnds[0]);
      Settings::Use(SqliteSettingsStore::Open(storeFile()));
      _exit(run(pipeEnds[1]));
    }
    close(pipeEnds[1]);
    char written = 0;
    EXPECT_EQ(read(pipeEnds[0], &written, 1), 1);
    close(pipeEnds[0]);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(QuitPathsTest, ACachedWriteIsOnDiskAfterSigtermOfAHeadlessRun) {
  const int status = RunInChildAndTerminate([](int report) {
    Engine engine;
    engine.CreateObject("Writer").AddComponent<WritesBestScore>().report = report;
    return RunHeadless(engine, RunOptions{});
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ScoreOnDisk(), kScore);
}

// SDL turns SIGTERM of a windowed run into the same quit event as closing the window.
TEST_F(QuitPathsTest, ACachedWriteIsOnDiskAfterTheWindowCloses) {
  const int status = RunInChildAndTerminate([](int report) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine;
    engine.CreateObject("Writer").AddComponent<WritesBestScore>().report = report;
    return RunWindowed(engine, RunOptions{});
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ScoreOnDisk(), kScore);
}

TEST_F(QuitPathsTest, ACachedWriteIsOnDiskAfterEscapeAndQuit) {
  AppFolders::SetAppDataOverride(folder());
  test::WriteFixturePacks(AppFolders::StreamingAssets(), {.classicMaps = 1, .niceMaps = 1, .sounds = true});
  ASSERT_TRUE(GRIVFlashScene::OpenPacks(false));
  {
    Engine engine;
    engine.scenes().Register(std::string(kSceneMenuName), BuildSceneMenu);
    engine.scenes().LoadScene(kSceneMenuName);
    GameObject& player = engine.CreateObject("Player");
    engine.DontDestroyOnLoad(player);
    player.AddComponent<WritesBestScore>();
    player.AddComponent<EscapeThenQuit>();
    RunOptions options;
    options.frames = 600;  // a quit that never comes fails the test instead of hanging it
    EXPECT_EQ(RunHeadless(engine, options), 0);
    EXPECT_LT(engine.time().frameCount, 100) << "the QUIT button did not end the run";
  }
  GRIVFlashScene::Reset();
  AppFolders::SetAppDataOverride({});
  EXPECT_EQ(ScoreOnDisk(), kScore);
}

}  // namespace
}  // namespace orv
