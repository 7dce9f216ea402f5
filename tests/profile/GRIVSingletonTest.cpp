/*
 * Checks that a singleton component exists once per engine, whether Instance() makes it or a scene
 * brings it. The first one to wake stays, also across a scene reload, and later copies remove
 * themselves.
 */
#include "profile/GRIVSingleton.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace orv {
namespace {

class ScoreBoard : public GRIVSingleton<ScoreBoard> {
 public:
  int setUps = 0;

 protected:
  void Awake() override {
    // AwakeSingleton() is true only for the component that stays, so setUps counts real set-ups
    // and a doomed copy adds nothing.
    if (AwakeSingleton()) ++setUps;
  }
};

TEST(GRIVSingleton, InstanceMakesAnObjectNamedAfterTheType) {
  Engine engine;
  ScoreBoard& board = ScoreBoard::Instance(engine);
  EXPECT_EQ(board.gameObject().name(), "ScoreBoard");
  EXPECT_EQ(board.setUps, 1);
  EXPECT_EQ(&ScoreBoard::Instance(engine), &board);
}

TEST(GRIVSingleton, ACopyInALaterSceneDestroysItselfAndTheFirstSurvives) {
  Engine engine;
  engine.scenes().Register("Level", [](Engine& e) { e.CreateObject("Board").AddComponent<ScoreBoard>(); });
  engine.scenes().LoadScene("Level");
  engine.Frame(0.016f);
  // Live() is used here because Instance() would make a board if the scene had failed to bring
  // one.
  ScoreBoard* first = ScoreBoard::Live();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->setUps, 1);

  engine.scenes().LoadScene("Level");  // the reloaded scene brings its own copy
  engine.Frame(0.016f);
  engine.Frame(0.016f);
  EXPECT_EQ(ScoreBoard::Live(), first);
  EXPECT_EQ(engine.FindObjectsOfType<ScoreBoard>().size(), 1u);
  EXPECT_EQ(&ScoreBoard::Instance(engine), first);
}

TEST(GRIVSingleton, InstanceTakesAnExistingComponentFirst) {
  Engine engine;
  engine.scenes().Register("Level", [](Engine& e) { e.CreateObject("Placed").AddComponent<ScoreBoard>(); });
  engine.scenes().LoadScene("Level");
  engine.Frame(0.016f);
  // The name "Placed" shows that the scene's component was found; one made by Instance() would be
  // called "ScoreBoard".
  EXPECT_EQ(ScoreBoard::Instance(engine).gameObject().name(), "Placed");
}

}  // namespace
}  // namespace orv
