/*
 * Builds three objects that run side by side and keep the engine's timers, routines and tweens
 * busy. The spinner turns by a repeating call, the spawner creates and destroys sparks from a
 * routine, and the reporter looks both up afresh for each line it prints.
 */
#include "app/SmokeScene.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace orv {

namespace {

// Turns its object a quarter turn every half second, by tween.
class Spinner : public Component {
 protected:
  // The method is given its name first, because the repeating call refers to it by that name.
  void Start() override { Invokable("Turn", &Spinner::Turn), InvokeRepeating("Turn", 0, 0.5f); }

 private:
  // The 0.4 s tween fits inside the 0.5 s interval, so each turn starts from a finished angle and
  // the quarters add up.
  void Turn() { engine().tweens().Rotate(gameObject(), transform().eulerZ() + 90, 0.4f); }
};

// Drops short-lived sparks at random places, each destroyed after a second.
class SparkSpawner : public Component {
 protected:
  void Start() override { StartRoutine(Spawn()); }

 private:
  Routine Spawn() {
    for (;;) {
      co_await WaitForSeconds(0.25f);
      GameObject& spark = engine().CreateObject("Spark");
      spark.transform().SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)});
      engine().tweens().MoveY(spark, spark.transform().position().y + 1, 0.8f).SetEase(Ease::Linear);
      // The delay outlasts the 0.8 s tween, so a spark finishes its rise before it goes. With one
      // spark every 0.25 s, about four exist at a time.
      engine().Destroy(spark, 1.0f);
      ++spawned_;
    }
  }

 public:
  int spawned_ = 0;
};

// Prints what the scene holds once per second of game time.
class Reporter : public Component {
 protected:
  void Start() override { StartRoutine(Report()); }

 private:
  Routine Report() {
    for (;;) {
      co_await WaitForSeconds(1);
      const auto* spawner = engine().FindObjectOfType<SparkSpawner>();
      const auto* spinner = engine().Find("Spinner");
      std::printf("t=%.2f frame=%lld objects=%zu tweens=%zu sparks=%d spinner=%.1f\n", time().time,
                  static_cast<long long>(time().frameCount), engine().objectCount(),
                  engine().tweens().activeCount(), spawner ? spawner->spawned_ : 0,
                  spinner ? spinner->transform().eulerZ() : 0.0f);
    }
  }
};

}  // namespace

void BuildSmokeScene(Engine& engine) {
  engine.CreateObject("Spinner").AddComponent<Spinner>();
  engine.CreateObject("Sparks").AddComponent<SparkSpawner>();
  engine.CreateObject("Reporter").AddComponent<Reporter>();
}

}  // namespace orv
