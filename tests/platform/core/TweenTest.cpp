/*
 * Checks that tweens follow their eases, land exactly on their end values and obey pause, kill,
 * time scale and the death of their target. Each test starts tweens through engine.tweens(),
 * advances the engine by frames or seconds, and reads the object's transform. Values on the way
 * are mostly compared loosely, end values exactly.
 */
#include "support/EngineTest.h"

namespace orv::test {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, EasesMapHalfTimeAsTheirCurvesSay) {
  struct Case {
    Ease ease;
    float half;
  };
  // At half time InQuad gives 0.5 * 0.5 = 0.25, OutQuad 1 - 0.25 = 0.75, and InOutQuad, being
  // symmetric, 0.5. The ends must be exact for each curve.
  for (const Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f}, Case{Ease::OutQuad, 0.75f},
                       Case{Ease::InOutQuad, 0.5f}}) {
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.5f), c.half);
    EXPECT_EQ(Evaluate(c.ease, 0), 0);
    EXPECT_EQ(Evaluate(c.ease, 1), 1);
  }
}

TEST_F(TweenTest, DefaultOutQuadIsThreeQuartersOfTheWayAtHalfTimeAndEndsExactly) {
  GameObject& bullet = engine.CreateObject("Bullet");
  bullet.transform().SetPosition({0.1f, -2.7f});
  bool completed = false;
  engine.tweens().MoveY(bullet, 0.7f, 1.0f).OnComplete([&] { completed = true; });
  Frames(30);  // exactly half a second
  // The way from -2.7 to 0.7 is 3.4; three quarters of it is 2.55, so y is about -0.15 here.
  EXPECT_NEAR(bullet.transform().position().y, -2.7f + 0.75f * 3.4f, 1e-4);
  EXPECT_FALSE(completed);
  // One frame more than the second half needs, so rounding in the summed frame times can't leave
  // the tween just short of its end.
  Frames(31);
  EXPECT_TRUE(completed);
  EXPECT_EQ(bullet.transform().position().y, 0.7f);  // exact, not nearly
  EXPECT_EQ(bullet.transform().position().x, 0.1f);
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, MoveRotateAndColourReachTheirEndValuesExactly) {
  GameObject& object = engine.CreateObject("Barrel");
  object.transform().SetLocalEulerZ(270);
  Color colour = Color::White();
  engine.tweens().LocalMove(object, {1.3f, -0.45f}, 0.3f).SetEase(Ease::Linear);
  engine.tweens().LocalRotate(object, 0, 0.5f);  // the short way: 270 -> 360
  // The tween doesn't know the variable: it gets the start colour by argument and hands each new
  // one to the callback.
  engine.tweens().ColorTo(object, colour, Color{0.2f, 0.4f, 0.6f, 0.5f}, 0.2f, [&](Color c) { colour = c; });
  Frames(12);
  // Still under way after 0.2 s of 0.5 s. Going down the long way would show an angle below 270;
  // the end at 360 reads back as 0.
  EXPECT_GT(object.transform().localEulerZ(), 270);
  RunFor(1);
  EXPECT_EQ(object.transform().localPosition().x, 1.3f);
  EXPECT_EQ(object.transform().localPosition().y, -0.45f);
  EXPECT_EQ(object.transform().localEulerZ(), 0);
  EXPECT_EQ(colour, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(TweenTest, ShakeScaleMovesTheScaleAndReturnsItToTheStart) {
  GameObject& icon = engine.CreateObject("Icon");
  engine.tweens().ShakeScale(icon, 0.5f, 0.3f, 10, 90, true);
  float largest = 0;
  // 25 frames are about 0.42 s, inside the shake's 0.5 s. The largest distance from scale 1 is
  // kept because a single frame may fall near a zero crossing.
  for (int i = 0; i < 25; ++i) {
    Frames(1);
    largest = std::max(largest, std::abs(icon.transform().localScale().x - 1));
  }
  EXPECT_GT(largest, 0.05f);
  RunFor(0.2f);
  EXPECT_EQ(icon.transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, PauseKillAndTimeScale) {
  GameObject& a = engine.CreateObject("A");
  GameObject& b = engine.CreateObject("B");
  TweenHandle ta = engine.tweens().MoveX(a, 10, 1);
  engine.tweens().MoveX(b, 10, 1);
  Frames(6);
  engine.tweens().PauseAll(a);
  const float pausedAt = a.transform().position().x;
  Frames(6);
  EXPECT_EQ(a.transform().position().x, pausedAt);
  // Paused is not dead: the tween stops playing but stays active and can be resumed.
  EXPECT_FALSE(ta.IsPlaying());
  EXPECT_TRUE(ta.IsActive());

  // Killing leaves the object where it is, without a jump to the end value 10.
  engine.tweens().KillAll(b);
  const float killedAt = b.transform().position().x;
  engine.tweens().PlayAll(a);
  engine.SetTimeScale(0);
  Frames(6);
  EXPECT_EQ(a.transform().position().x, pausedAt);  // scaled tweens stand still at time scale 0
  engine.SetTimeScale(1);
  RunFor(2);
  EXPECT_EQ(a.transform().position().x, 10);
  EXPECT_EQ(b.transform().position().x, killedAt);
}

TEST_F(TweenTest, TweensDieSilentlyWithTheirTarget) {
  GameObject& a = engine.CreateObject("A");
  bool completed = false;
  TweenHandle t = engine.tweens().MoveX(a, 10, 1).OnComplete([&] { completed = true; });
  // The target goes before the tween ends, so OnComplete must not run, however long the engine
  // goes on.
  engine.Destroy(a);
  RunFor(2);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);  // harmless on a dead tween
}

TEST_F(TweenTest, TweensStartedWhenOneEndsFirstMoveNextFrameAndTheFrameGoesOn) {
  GameObject& first = engine.CreateObject("First");
  GameObject& second = engine.CreateObject("Second");
  std::vector<GameObject*> started;
  engine.tweens().MoveX(first, 1, 0.5f).OnComplete([&] {
    // Enough to move the list elsewhere in memory while it is walked.
    for (int i = 0; i < 64; ++i) {
      GameObject& o = engine.CreateObject("Started");
      engine.tweens().MoveX(o, 1, 1).SetEase(Ease::Linear);
      started.push_back(&o);
    }
  });
  bool secondDone = false;
  // Its tween comes after the first one and ends in the same frame, so it shows whether the walk
  // survives the 64 tweens added by the callback above.
  engine.tweens().MoveX(second, 2, 0.5f).OnComplete([&] { secondDone = true; });
  RunFor(0.5f);
  ASSERT_EQ(started.size(), 64u);
  EXPECT_TRUE(secondDone);
  EXPECT_EQ(second.transform().position().x, 2);
  // New tweens don't move in the frame that started them. One frame later each has gone 1/60 of
  // its one unit, being linear over one second.
  for (GameObject* o : started) EXPECT_EQ(o->transform().position().x, 0);
  Frames(1);
  for (GameObject* o : started) EXPECT_NEAR(o->transform().position().x, 1.0f / 60, 1e-5f);
}

TEST_F(TweenTest, IndependentTweensRunThroughAPause) {
  GameObject& panel = engine.CreateObject("Panel");
  // SetUpdate(true) puts the tween on unscaled time, so 0.6 s at time scale 0 is enough to finish
  // its 0.5 s.
  engine.tweens().LocalMoveY(panel, 1, 0.5f).SetUpdate(true);
  engine.SetTimeScale(0);
  RunFor(0.6f);
  EXPECT_EQ(panel.transform().localPosition().y, 1);
}

}  // namespace
}  // namespace orv::test
