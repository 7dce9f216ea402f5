/*
 * Pins down when the engine calls the component hooks, by running frames and comparing the order
 * of journal entries. Objects made inside a BuildScope wake when the scope closes, others at once,
 * and Start waits for the next frame in which the component is active and enabled. Destruction is
 * queued and carried out at the end of a frame, including what OnDestroy itself destroys. Many
 * tests clear the journal after a first frame so that only the later events are compared.
 */
#include "support/EngineTest.h"

namespace orv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public EngineTest {
 protected:
  // The journal entries of the given hooks, in order.
  std::vector<std::string> Only(std::initializer_list<std::string_view> hooks) const {
    std::vector<std::string> out;
    for (const auto& e : journal) {
      // The hook is the text after the first dot. An entry without a dot is compared whole,
      // because npos + 1 wraps to 0.
      const std::string_view hook = std::string_view(e).substr(e.find('.') + 1);
      for (auto h : hooks) {
        if (hook == h) out.push_back(e);
      }
    }
    return out;
  }
};

struct ReadsFieldInAwake : Component {
  int field = 0;
  // Starts at -1 so that an Awake that never ran differs from one that saw the field still at 0.
  int seen = -1;
  void Awake() override { seen = field; }
};

TEST_F(LifecycleTest, BuilderObjectsAwakeAfterTheBuildAndStartInCreationOrder) {
  ReadsFieldInAwake* reader = nullptr;
  {
    // The hooks wait until this scope is destroyed at the closing brace, which leaves time to set
    // fields after AddComponent.
    Engine::BuildScope build(engine);
    engine.CreateObject("A").AddComponent<Journal>(journal, "A");
    engine.CreateObject("B").AddComponent<Journal>(journal, "B");
    reader = &engine.CreateObject("C").AddComponent<ReadsFieldInAwake>();
    reader->field = 7;  // a field set by the builder, before Awake
    EXPECT_THAT(journal, IsEmpty());
  }
  EXPECT_EQ(reader->seen, 7);
  // Each object gets Awake and OnEnable together before the next one wakes.
  EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
  Frames(1);
  // The Start calls of both objects come before the first Update of either.
  EXPECT_THAT(Only({"Start", "Update"}), ElementsAre("A.Start", "B.Start", "A.Update", "B.Update"));
}

struct BuildsInAwake : Component {
  std::vector<std::string>* journal = nullptr;
  void Awake() override {
    journal->push_back("Builder.Awake");
    // This scope is nested in the outer one, whose waking is still under way. It closes at the end
    // of Awake and must wake its own object there without waiting for the outer list.
    Engine::BuildScope build(engine());
    engine().CreateObject("Built").AddComponent<Journal>(*journal, "Built");
  }
};

TEST_F(LifecycleTest, ABuildInsideAwakeWakesItsObjectsBeforeTheRestOfTheOuterBuild) {
  {
    Engine::BuildScope build(engine);
    engine.CreateObject("A").AddComponent<BuildsInAwake>().journal = &journal;
    engine.CreateObject("B").AddComponent<Journal>(journal, "B");
  }
  {
    // A separate build afterwards shows that the nested one left the engine able to defer and wake
    // as usual.
    Engine::BuildScope build(engine);
    engine.CreateObject("C").AddComponent<Journal>(journal, "C");
  }
  EXPECT_THAT(Only({"Awake"}), ElementsAre("Builder.Awake", "Built.Awake", "B.Awake", "C.Awake"));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstFixedStepAndUpdate) {
  engine.CreateObject("A").AddComponent<Journal>(journal, "A");
  // Frames of 0.02 s bring exactly one fixed step each, which keeps the expected sequence regular.
  Frames(3, 0.02f);
  EXPECT_THAT(Only({"Start", "FixedUpdate", "Update", "LateUpdate"}),
              ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate",  //
                          "A.FixedUpdate", "A.Update", "A.LateUpdate",             //
                          "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

// Creates one object with a journal during its first Update.
struct SpawnsInUpdate : Component {
  std::vector<std::string>* journal = nullptr;
  bool done = false;
  void Update() override {
    // Without this flag the second frame would spawn another object and add its entries.
    if (done) return;
    done = true;
    engine().CreateObject("Late").AddComponent<Journal>(*journal, "Late");
    // Written after AddComponent returns, so its place in the journal proves that Awake and
    // OnEnable ran inside that call. The trailing dot leaves an empty hook name, so Only drops the
    // entry.
    journal->push_back("spawned.");
  }
};

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateAwakesAtOnceAndStartsNextFrame) {
  engine.CreateObject("Spawner").AddComponent<SpawnsInUpdate>().journal = &journal;
  Frames(1);
  // The new object gets neither Update nor LateUpdate in the frame that made it.
  EXPECT_THAT(journal, ElementsAre("Late.Awake", "Late.OnEnable", "spawned."));
  journal.clear();
  Frames(1);
  EXPECT_THAT(Only({"Start", "Update", "LateUpdate"}),
              ElementsAre("Late.Start", "Late.Update", "Late.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivationAndActivationReachTheWholeSubtree) {
  GameObject& parent = engine.CreateObject("P");
  parent.AddComponent<Journal>(journal, "P");
  GameObject& child = engine.CreateObject("C", &parent);
  child.AddComponent<Journal>(journal, "C");
  Frames(1);
  journal.clear();

  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag is untouched; only its state in the hierarchy follows the parent. That is
  // why the child comes back when the parent does.
  EXPECT_TRUE(child.activeSelf());
  Frames(1);
  parent.SetActive(true);
  // The parent's hooks run before the child's in both directions. The frame in between adds no
  // entry, and waking is not repeated on activation.
  EXPECT_THAT(journal, ElementsAre("P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnFirstActivation) {
  GameObject* object = nullptr;
  {
    Engine::BuildScope build(engine);
    object = &engine.CreateObject("Hidden");
    object->AddComponent<Journal>(journal, "H");
    // Set inactive before the scope closes, so the object is passed over when the others would
    // wake and even Awake is held back.
    object->SetActive(false);
  }
  Frames(2);
  EXPECT_THAT(journal, IsEmpty());
  object->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("H.Awake", "H.OnEnable"));
  Frames(1);
  EXPECT_THAT(Only({"Start"}), ElementsAre("H.Start"));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartsWhenEnabled) {
  auto& j = engine.CreateObject("A").AddComponent<Journal>(journal, "A");
  // The object was made outside a build, so it has already had Awake and OnEnable; this adds
  // OnDisable before Start has ever run.
  j.SetEnabled(false);
  Frames(2);
  EXPECT_THAT(Only({"Start", "Update"}), IsEmpty());
  j.SetEnabled(true);
  Frames(1);
  // Start comes only now, since the two frames spent disabled did not count as its first.
  EXPECT_THAT(Only({"OnDisable", "OnEnable", "Start", "Update"}),
              ElementsAre("A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Update"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndCallsOnDisableThenOnDestroy) {
  GameObject& parent = engine.CreateObject("P");
  parent.AddComponent<Journal>(journal, "P");
  engine.CreateObject("C", &parent).AddComponent<Journal>(journal, "C");
  Frames(1);
  journal.clear();

  engine.Destroy(parent);
  EXPECT_EQ(engine.objectCount(), 2u);   // still there until the frame ends
  EXPECT_EQ(engine.Find("P"), nullptr);  // but no longer found
  Frames(1);
  // OnDisable reaches the whole subtree before the first OnDestroy. No Update appears, so an
  // object waiting to be destroyed is already left out of the frame.
  EXPECT_THAT(journal, ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
  EXPECT_EQ(engine.objectCount(), 0u);
}

// Destroys another object when its own object is destroyed (a label that lives under another parent).
struct DestroysPartner : Component {
  Ref<GameObject> partner;
  void OnDestroy() override {
    // This runs while the engine is working through its destroyed objects, so the new request has
    // to be taken up in the same pass.
    if (partner) engine().Destroy(*partner);
  }
};

TEST_F(LifecycleTest, AnObjectDestroyedFromOnDestroyIsUnlinkedAndHearsOnDestroyToo) {
  GameObject& owner = engine.CreateObject("Owner");
  GameObject& panel = engine.CreateObject("Panel");
  GameObject& label = engine.CreateObject("Label", &panel);
  label.AddComponent<Journal>(journal, "Label");
  // The label is a child of the panel, not of the owner, so it dies only through this component.
  owner.AddComponent<DestroysPartner>().partner = label;
  Frames(1);
  journal.clear();

  engine.Destroy(owner);
  Frames(1);
  EXPECT_THAT(Only({"OnDestroy"}), ElementsAre("Label.OnDestroy"));
  // The panel outlives its label, so a link left in its child list would point at a destroyed
  // object.
  EXPECT_EQ(panel.childCount(), 0u);
  EXPECT_EQ(engine.objectCount(), 1u);
}

TEST_F(LifecycleTest, AParentDestroyedFromOnDestroyAfterItsChildWasQueuedLeavesNoDanglingChild) {
  GameObject& owner = engine.CreateObject("Owner");
  GameObject& panel = engine.CreateObject("Panel");
  GameObject& label = engine.CreateObject("Label", &panel);
  panel.AddComponent<Journal>(journal, "Panel");
  owner.AddComponent<DestroysPartner>().partner = panel;
  Frames(1);
  journal.clear();

  // The owner goes first and takes the panel with it while the label is already on its way.
  engine.Destroy(owner);
  // The label is now queued in its own right and is also a child of the panel that the owner's
  // OnDestroy will destroy. It must not be destroyed twice.
  engine.Destroy(label);
  Frames(1);
  // The label has no journal, so only the panel can appear here; the count below shows that the
  // label went too.
  EXPECT_THAT(Only({"OnDestroy"}), ElementsAre("Panel.OnDestroy"));
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyAfterDelayWaitsForScaledGameTime) {
  GameObject& object = engine.CreateObject("Timed");
  Ref<GameObject> handle(object);
  engine.Destroy(object, 0.5f);
  RunFor(0.45f);
  EXPECT_TRUE(handle);
  engine.SetTimeScale(0);
  RunFor(1.0f);
  // The second spent at scale zero does not count: 0.45 s have passed so far, and the last 0.1 s
  // make 0.55, past the delay of 0.5.
  EXPECT_TRUE(handle);
  engine.SetTimeScale(1);
  RunFor(0.1f);
  EXPECT_FALSE(handle);
}

struct Base : Component {};
struct Derived : Base {};

TEST_F(LifecycleTest, RemovedComponentIsGoneFromLookupsAtOnceAndDestroyedAtFrameEnd) {
  GameObject& object = engine.CreateObject("A");
  auto& derived = object.AddComponent<Derived>();
  // The handle follows the component itself and not the lookups, so it can show that a removed
  // component is still alive until the frame ends.
  Ref<Component> handle(derived);
  EXPECT_EQ(object.GetComponent<Base>(), &derived);  // lookups by a base type find subclasses
  // The component is removed through a reference to its base type and must still be recognised as
  // the same one.
  object.RemoveComponent(*object.GetComponent<Base>());
  EXPECT_EQ(object.GetComponent<Base>(), nullptr);
  EXPECT_TRUE(handle);
  Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(object.components().empty());
}

}  // namespace
}  // namespace orv::test
