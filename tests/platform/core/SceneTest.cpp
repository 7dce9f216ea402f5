#include "support/EngineTest.h"

#include "platform/core/Random.h"
#include "platform/core/RandomStream.h"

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
  load->allowSceneActivation = false;
  Frames(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_NE(engine.Find("Menu"), nullptr);

  load->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(load->progress, 1);
  EXPECT_EQ(engine.Find("Menu"), nullptr);
  EXPECT_NE(engine.Find("MapManager"), nullptr);
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
  engine.scenes().LoadScene("SceneMenu");
  Frames(1);
  engine.scenes().LoadScene("NoSuchScene");
  Frames(1);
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
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::Seed(42);
  for (int expected : first) {
    EXPECT_EQ(Random::Range(0, 4), expected);
    Random::Range(-1.0f, 1.0f);
  }
}

TEST(RandomTest, StreamsOfOneSeedRepeatAndNeverShiftEachOther) {
  RandomStream game(7);
  RandomStream other(7);
  std::vector<int> alone;
  for (int i = 0; i < 50; ++i) alone.push_back(game.Range(0, 1000));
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
