/*
 * Schedules component methods by name and advances game time to see when they run. Calls are
 * counted in the component, and time checks stay a little off the due moment because time moves in
 * whole frames. Pending calls can be cancelled by name, all together or by deactivating the
 * object.
 */
#include "support/EngineTest.h"

namespace orv::test {
namespace {

struct Caller : Component {
  int turns = 0;
  int fires = 0;
  // A name must be registered here before Invoke can find it, since the method is looked up by its
  // text.
  Caller() {
    Invokable("RandomDirection", &Caller::RandomDirection);
    Invokable("AutoFireBullet", &Caller::AutoFireBullet);
  }
  void RandomDirection() { ++turns; }
  void AutoFireBullet() { ++fires; }
};

class DelayedCallTest : public EngineTest {
 protected:
  void SetUp() override {
    object = &engine.CreateObject("Tank");
    caller = &object->AddComponent<Caller>();
  }
  GameObject* object = nullptr;
  Caller* caller = nullptr;
};

TEST_F(DelayedCallTest, InvokeCallsTheNamedMethodOnceAfterTheDelay) {
  caller->Invoke("RandomDirection", 0.5f);
  EXPECT_TRUE(caller->IsInvoking("RandomDirection"));
  EXPECT_FALSE(caller->IsInvoking("AutoFireBullet"));
  RunFor(0.45f);
  EXPECT_EQ(caller->turns, 0);
  // The total is now 0.55 s, just past the delay of 0.5.
  RunFor(0.1f);
  EXPECT_EQ(caller->turns, 1);
  EXPECT_FALSE(caller->IsInvoking());
  RunFor(1);
  EXPECT_EQ(caller->turns, 1);
}

TEST_F(DelayedCallTest, InvokeRepeatingCallsEveryPeriodUntilCancelledByName) {
  caller->InvokeRepeating("AutoFireBullet", 0.1f, 0.5f);
  caller->Invoke("RandomDirection", 2);
  RunFor(1.2f);  // at 0.1, 0.6 and 1.1
  EXPECT_EQ(caller->fires, 3);
  caller->CancelInvoke("AutoFireBullet");
  EXPECT_TRUE(caller->IsInvoking("RandomDirection"));
  // This brings the total to 2.2 s, so the single call due at 2 runs although the repeating one
  // was cancelled.
  RunFor(1);
  EXPECT_EQ(caller->fires, 3);
  EXPECT_EQ(caller->turns, 1);
}

TEST_F(DelayedCallTest, CancelInvokeWithoutANameCancelsEverything) {
  caller->InvokeRepeating("AutoFireBullet", 0.1f, 0.1f);
  caller->Invoke("RandomDirection", 0.1f);
  caller->CancelInvoke();
  EXPECT_FALSE(caller->IsInvoking());
  RunFor(1);
  EXPECT_EQ(caller->fires + caller->turns, 0);
}

TEST_F(DelayedCallTest, CallsStandStillAtTimeScaleZero) {
  caller->Invoke("RandomDirection", 0.1f);
  engine.SetTimeScale(0);
  RunFor(1);
  EXPECT_EQ(caller->turns, 0);
  engine.SetTimeScale(1);
  // No time passed at scale zero, so the full delay of 0.1 s was still to run.
  RunFor(0.15f);
  EXPECT_EQ(caller->turns, 1);
}

TEST_F(DelayedCallTest, DeactivationCancelsCallsButDisablingTheComponentDoesNot) {
  caller->InvokeRepeating("AutoFireBullet", 0.1f, 0.1f);
  caller->SetEnabled(false);
  RunFor(0.35f);
  // The calls at 0.1, 0.2 and 0.3 ran with the component disabled.
  EXPECT_EQ(caller->fires, 3);
  object->SetActive(false);
  object->SetActive(true);
  RunFor(0.5f);
  // Activating the object again does not bring the cancelled calls back.
  EXPECT_EQ(caller->fires, 3);
}

TEST_F(DelayedCallTest, UnregisteredNamesAreRefused) {
  caller->Invoke("NoSuchMethod", 0.1f);
  EXPECT_FALSE(caller->IsInvoking());
}

}  // namespace
}  // namespace orv::test
