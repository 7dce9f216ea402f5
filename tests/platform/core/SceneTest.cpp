/*
 * Checks scene switching and the random number streams. Scenes are registered as builder
 * functions; LoadScene asks for a switch that happens at the end of the frame, while
 * LoadSceneAsync returns an operation that can hold the switch back. The longer tests build a
 * scene whose components log their own lifecycle, and compare a scene built ahead of its switch
 * with one built directly. The random tests replay a seed and expect the same numbers.
 */
#include "support/EngineTest.h"

#include "platform/core/Random.h"
#include "platform/core/RandomStream.h"

#include <memory>
#include <string>
#include <vector>

namespace orv::test {
namespace {

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.scenes().Register("SceneMenu", [](Engine& e) { e.CreateObject("Menu"); });
    engine.scenes().Register("ScenePlay", [](Engine& e) { e.CreateObject("MapManager"); });
  }
};

TEST_F(SceneTest, LoadSceneSwitchesAtTheEndOfTheFrameAndKeepsOnlyDontDestroyOnLoadObjects) {
  engine.scenes().LoadScene("SceneMenu");
  Frames(1);
  ASSERT_NE(engine.Find("Menu"), nullptr);
  GameObject& sound = engine.CreateObject("SoundManager");
  engine.CreateObject("Child", &sound);
  // Marks just the root; the child is kept because it hangs below it.
  engine.DontDestroyOnLoad(sound);
  Ref<GameObject> menu(engine.Find("Menu"));

  engine.scenes().LoadScene("ScenePlay");
  EXPECT_TRUE(menu);  // not before the frame ends
  Frames(1);
  EXPECT_FALSE(menu);
  EXPECT_NE(engine.Find("SoundManager"), nullptr);
  EXPECT_NE(engine.Find("Child"), nullptr);
  EXPECT_NE(engine.Find("MapManager"), nullptr);
  EXPECT_EQ(engine.scenes().activeSceneName(), "ScenePlay");
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  engine.scenes().LoadScene("SceneMenu");
  Frames(1);
  auto load = engine.scenes().LoadSceneAsync("ScenePlay");
  // Has to be cleared before the next frame, or the load could go on to switch scenes.
  load->allowSceneActivation = false;
  Frames(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_NE(engine.Find("Menu"), nullptr);

  // The operation stays in the caller's hands after the switch, so its final state can still be
  // read.
  load->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(load->progress, 1);
  EXPECT_EQ(engine.Find("Menu"), nullptr);
  EXPECT_NE(engine.Find("MapManager"), nullptr);
}

using SharedLog = std::shared_ptr<std::vector<std::string>>;

// Writes what happens to it, under a name, into a log it shares (and keeps: it may outlive the test's body).
struct Logs : Component {
  SharedLog log;
  std::string name;
  void Awake() override { log->push_back("awake " + name); }
  void OnEnable() override { log->push_back("enable " + name); }
  void Start() override { log->push_back("start " + name); }
  void OnDestroy() override { log->push_back("destroy " + name); }
};

// Roots, a child, a root the builder leaves inactive and one it keeps across switches; the field is set
// after AddComponent, as builders do.
void BuildLoggedScene(Engine& e, const SharedLog& log) {
  // The log pointer is null until the lines after AddComponent, so Awake must be held back until
  // the builder has returned; run at once, it would write through a null pointer.
  auto logged = [&](GameObject& object, const char* name) {
    auto& c = object.AddComponent<Logs>();
    c.log = log;
    c.name = name;
  };
  GameObject& first = e.CreateObject("First");
  logged(first, "first");
  logged(e.CreateObject("Child", &first), "child");
  GameObject& hidden = e.CreateObject("Hidden");
  logged(hidden, "hidden");
  // Switched off before the builder returns, so its component never writes "awake hidden".
  hidden.SetActive(false);
  GameObject& kept = e.CreateObject("Kept");
  logged(kept, "kept");
  e.DontDestroyOnLoad(kept);
  // A second component on the oldest object, added after all the others, so that the log also
  // records where such a latecomer takes its turn.
  logged(first, "first again");
}

TEST_F(SceneTest, ASceneBuiltWhileWaitingWakesAtTheSwitchAsIfBuiltThen) {
  const auto direct = std::make_shared<std::vector<std::string>>();
  {
    // An engine of its own, destroyed at the end of this block, gives the reference log. Its end
    // adds "destroy" entries, which is why just the first 12 are compared later.
    Engine other;
    other.scenes().Register("Logged", [&](Engine& e) { BuildLoggedScene(e, direct); });
    other.scenes().LoadScene("Logged");
    other.Frame(1.0f / 60);
    other.Frame(1.0f / 60);
  }
  // Four components woken, enabled and started (then destroyed with the engine); the hidden one never.
  ASSERT_GE(direct->size(), 12u);
  // Four components write awake and enable in turn, filling entries 0 to 7; the four starts follow
  // at 8 to 11.
  EXPECT_EQ((*direct)[1], "enable first");
  EXPECT_EQ((*direct)[8], "start first");

  const auto log = std::make_shared<std::vector<std::string>>();
  // Captures the pointer by value because the fixture's engine, and the builder with it, outlives
  // this test's body.
  engine.scenes().Register("Logged", [log](Engine& e) { BuildLoggedScene(e, log); });
  engine.scenes().LoadScene("SceneMenu");
  Frames(1);
  // The second argument has the scene built while the load waits, rather than at the switch.
  auto load = engine.scenes().LoadSceneAsync("Logged", true);
  load->allowSceneActivation = false;
  Frames(3);
  EXPECT_TRUE(log->empty());
  EXPECT_EQ(engine.Find("First"), nullptr);  // made, inactive
  EXPECT_NE(engine.Find("Menu"), nullptr);

  load->allowSceneActivation = true;
  // As many frames as the reference engine ran, so that the starts have been written too.
  Frames(2);
  EXPECT_EQ(engine.Find("Menu"), nullptr);
  ASSERT_NE(engine.Find("First"), nullptr);
  EXPECT_NE(engine.Find("Child"), nullptr);
  EXPECT_EQ(engine.Find("Hidden"), nullptr);
  EXPECT_EQ(*log, std::vector<std::string>(direct->begin(), direct->begin() + 12));

  // The builder's own keeping holds; what it did not keep goes with the next scene.
  engine.scenes().LoadScene("ScenePlay");
  Frames(1);
  EXPECT_EQ(engine.Find("First"), nullptr);
  EXPECT_NE(engine.Find("Kept"), nullptr);
}

TEST_F(SceneTest, ASceneSwitchWhileABuiltSceneWaitsDestroysItUnwoken) {
  const auto log = std::make_shared<std::vector<std::string>>();
  engine.scenes().Register("Logged", [log](Engine& e) { BuildLoggedScene(e, log); });
  auto load = engine.scenes().LoadSceneAsync("Logged", true);
  load->allowSceneActivation = false;
  Frames(2);
  // A plain load overtakes the waiting one, whose scene is already built.
  engine.scenes().LoadScene("ScenePlay");
  Frames(1);
  EXPECT_NE(engine.Find("MapManager"), nullptr);
  // Inactive objects are searched as well, so null means they are really gone, including the one
  // its builder marked to be kept. The empty log shows that OnDestroy isn't called on components
  // that never woke.
  EXPECT_EQ(engine.FindObjectOfType<Logs>(true), nullptr);
  EXPECT_TRUE(log->empty());
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
  engine.scenes().LoadScene("SceneMenu");
  Frames(1);
  engine.scenes().LoadScene("NoSuchScene");
  Frames(1);
  // A refused load leaves the current scene in place; the async form still returns an operation,
  // one that isn't done.
  EXPECT_EQ(engine.scenes().activeSceneName(), "SceneMenu");
  EXPECT_FALSE(engine.scenes().LoadSceneAsync("NoSuchScene")->isDone);
}

TEST(RandomTest, RangesKeepTheirDocumentedEndsAndRepeatForASeed) {
  Random::Seed(42);
  std::vector<int> first;
  bool sawMin = false;
  bool sawMaxMinusOne = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);  // max excluded
    sawMin |= v == 0;
    sawMaxMinusOne |= v == 3;
    if (i < 20) first.push_back(v);
    const float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);  // max included
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  // An empty range gives back its lower end.
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::Seed(42);
  for (int expected : first) {
    EXPECT_EQ(Random::Range(0, 4), expected);
    // The first loop drew a float after each int, so the replay must do the same or the following
    // ints would come from other places in the sequence.
    Random::Range(-1.0f, 1.0f);
  }
}

TEST(RandomTest, StreamsOfOneSeedRepeatAndNeverShiftEachOther) {
  RandomStream game(7);
  RandomStream other(7);
  std::vector<int> alone;
  for (int i = 0; i < 50; ++i) alone.push_back(game.Range(0, 1000));
  // Seeding again starts the sequence over, whatever was drawn before.
  game.Seed(7);
  for (int expected : alone) {
    // Draws from another stream in between leave this one's numbers as they were.
    other.Range(0, 2);
    other.Value();
    EXPECT_EQ(game.Range(0, 1000), expected);
  }
  // The class-level stream is one such stream: a seed gives it the same numbers.
  Random::Seed(7);
  for (int expected : alone) EXPECT_EQ(Random::Range(0, 1000), expected);
  EXPECT_EQ(Random::seed(), 7u);
}

}  // namespace
}  // namespace orv::test
