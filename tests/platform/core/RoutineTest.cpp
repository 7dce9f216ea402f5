/*
 * Checks when coroutines started on a component run, wait and end. A test calls a Host method to
 * make a routine, hands it to StartRoutine, advances the engine with Frames or RunFor, and
 * compares the journal the routine wrote. Later tests cover the ways a routine ends early: by its
 * handle, by StopAllRoutines, or with the object it belongs to.
 */
#include "support/EngineTest.h"

namespace orv::test {
namespace {

using ::testing::ElementsAre;

// A component whose routines write into a journal; the tests start routines on it from outside.
struct Host : Component {
  std::vector<std::string> journal;

  // The label is taken by value because the coroutine goes on using it after the call has
  // returned; a reference to a temporary would dangle at the first wait.
  Routine Waits(std::string label, float seconds) {
    journal.push_back(label + ".begin");
    co_await WaitForSeconds(seconds);
    journal.push_back(label + ".end");
  }
  Routine WaitsRealtime(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    journal.push_back("real.end");
  }
  // The wait comes before the entry, so nothing is written until a frame has passed.
  Routine Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      co_await NextFrame();
      journal.push_back("tick" + std::to_string(i));
    }
  }
  Routine Child(int n) {
    journal.push_back("child" + std::to_string(n) + ".begin");
    co_await WaitForSeconds(0.1f);
    journal.push_back("child" + std::to_string(n) + ".end");
  }
  Routine Parent() {
    journal.push_back("parent.begin");
    co_await Child(1);
    co_await Child(2);
    journal.push_back("parent.end");
  }
  // Set by the test from what StartRoutine returns. By then the routine has already run to its
  // first wait, so it may read this only after that wait.
  RoutineHandle self;
  Routine StopsItself() {
    co_await NextFrame();
    journal.push_back("before");
    StopRoutine(self);
    journal.push_back("after stop, until the next wait");
    co_await NextFrame();
    journal.push_back("never");
  }
  // Has no end of its own; it runs until it is stopped or its owner goes.
  Routine Forever() {
    for (;;) {
      co_await NextFixedStep();
      journal.push_back("fixed");
    }
  }
};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    object = &engine.CreateObject("Host");
    host = &object->AddComponent<Host>();
  }
  GameObject* object = nullptr;
  Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndResumesWhenTheTimeHasPassed) {
  host->StartRoutine(host->Waits("w", 0.5f));
  EXPECT_THAT(host->journal, ElementsAre("w.begin"));
  // 0.45 s falls short of the 0.5 s wait; the next 0.1 s brings the total to 0.55 s and passes it.
  RunFor(0.45f);
  EXPECT_THAT(host->journal, ElementsAre("w.begin"));
  RunFor(0.1f);
  EXPECT_THAT(host->journal, ElementsAre("w.begin", "w.end"));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealtimeWaitsRun) {
  host->StartRoutine(host->Waits("scaled", 0.2f));
  host->StartRoutine(host->WaitsRealtime(0.2f));
  // Set before a frame has run, so scaled time stays at exactly 0. The scaled wait then still has
  // its whole 0.2 s to go when the scale returns to 1.
  engine.SetTimeScale(0);
  RunFor(1.0f);
  EXPECT_THAT(host->journal, ElementsAre("scaled.begin", "real.end"));
  EXPECT_EQ(engine.time().time, 0);
  engine.SetTimeScale(1);
  RunFor(0.25f);
  EXPECT_THAT(host->journal, ElementsAre("scaled.begin", "real.end", "scaled.end"));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  host->StartRoutine(host->Ticks(3));
  Frames(1);
  EXPECT_THAT(host->journal, ElementsAre("tick0"));
  Frames(2);
  EXPECT_THAT(host->journal, ElementsAre("tick0", "tick1", "tick2"));
}

TEST_F(RoutineTest, NestedRoutinesRunInOrderAndTheParentResumesWhenEachChildEnds) {
  RoutineHandle handle = host->StartRoutine(host->Parent());
  EXPECT_THAT(host->journal, ElementsAre("parent.begin", "child1.begin"));
  // Enough for one wait of 0.1 s but not for two. The second child begins in the same step in
  // which the first ends, with no further wait between them.
  RunFor(0.12f);
  EXPECT_THAT(host->journal, ElementsAre("parent.begin", "child1.begin", "child1.end", "child2.begin"));
  RunFor(0.12f);
  EXPECT_THAT(host->journal.back(), "parent.end");
  EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, StoppingANestedRoutineFromOutsideEndsParentAndChild) {
  RoutineHandle handle = host->StartRoutine(host->Parent());
  // The handle names the parent, though it is child1 that is waiting. Both must end: neither
  // "child1.end" nor "parent.end" may follow.
  host->StopRoutine(handle);
  RunFor(0.5f);
  EXPECT_THAT(host->journal, ElementsAre("parent.begin", "child1.begin"));
  EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, StoppingFromInsideEndsTheRoutineAtItsNextWait) {
  host->self = host->StartRoutine(host->StopsItself());
  Frames(3);
  EXPECT_THAT(host->journal, ElementsAre("before", "after stop, until the next wait"));
}

TEST_F(RoutineTest, StopAllRoutinesStopsEveryRoutineOfTheComponent) {
  host->StartRoutine(host->Waits("a", 0.1f));
  host->StartRoutine(host->Waits("b", 0.1f));
  host->StopAllRoutines();
  RunFor(0.3f);
  EXPECT_THAT(host->journal, ElementsAre("a.begin", "b.begin"));
}

TEST_F(RoutineTest, NextFixedStepResumesAfterEachPhysicsStep) {
  host->StartRoutine(host->Forever());
  // Each frame of 0.02 s brings one physics step and so one entry. At time scale 0 there are no
  // steps, and the count stays at 5.
  Frames(5, 0.02f);
  EXPECT_EQ(host->journal.size(), 5u);
  engine.SetTimeScale(0);
  Frames(5, 0.02f);
  EXPECT_EQ(host->journal.size(), 5u);
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstFrameItsConditionHolds) {
  bool open = false;
  struct Gate : Component {
    std::vector<std::string> journal;
    // The flag is held by reference across the wait, so the caller's variable must live until the
    // condition has been met.
    Routine Wait(bool& flag) {
      co_await WaitUntil([&flag] { return flag; });
      journal.push_back("open");
    }
  };
  auto& gate = object->AddComponent<Gate>();
  gate.StartRoutine(gate.Wait(open));
  Frames(3);
  EXPECT_TRUE(gate.journal.empty());
  open = true;
  Frames(1);
  EXPECT_THAT(gate.journal, ElementsAre("open"));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButDisablingTheComponentDoesNot) {
  host->StartRoutine(host->Ticks(100));
  Frames(1);
  host->SetEnabled(false);
  Frames(2);
  // One tick before disabling and two after it.
  EXPECT_EQ(host->journal.size(), 3u);  // disabled: still ticking

  // Ticks(100) has plenty left to do, so a count still at 3 after four more frames means it was
  // stopped, not finished.
  object->SetActive(false);
  Frames(2);
  object->SetActive(true);
  Frames(2);
  EXPECT_EQ(host->journal.size(), 3u);  // deactivated: the routine is gone for good
}

TEST_F(RoutineTest, DestroyingTheObjectDestroysItsRoutineFrames) {
  auto alive = std::make_shared<int>(0);
  struct Holder : Component {
    Routine Keep(std::shared_ptr<int> token) {
      for (;;) {
        co_await NextFrame();
        ++*token;
      }
    }
  };
  auto& holder = object->AddComponent<Holder>();
  holder.StartRoutine(holder.Keep(alive));
  // One count is the test's own, the other the parameter stored in the coroutine's frame.
  EXPECT_EQ(alive.use_count(), 2);
  engine.Destroy(*object);
  Frames(1);
  EXPECT_EQ(alive.use_count(), 1);  // the frame, with its copy of the token, is gone
}

TEST_F(RoutineTest, RoutinesDoNotStartOnInactiveObjects) {
  object->SetActive(false);
  RoutineHandle handle = host->StartRoutine(host->Waits("x", 0.1f));
  EXPECT_FALSE(handle.running());
  // Not even "x.begin" is written: calling Waits only makes the routine, and StartRoutine is what
  // runs it.
  EXPECT_TRUE(host->journal.empty());
}

}  // namespace
}  // namespace orv::test
