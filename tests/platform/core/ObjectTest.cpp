/*
 * Exercises the engine's object model through small scenes built on the fixture's engine:
 * references, calls bound to an owner, transforms, parenting, lookups, instantiation and lists of
 * components. Destruction sets the timing in many tests. Destroy and RemoveComponent finish at the
 * end of the frame, so a test runs Frames(1) before it expects references to read as null, while
 * component lookups and lists drop the doomed component at once. The later tests repeat a query
 * after changing the scene, so an answer remembered from before the change would show up as a
 * failure.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/core/WhileAlive.h"
#include "support/EngineTest.h"

namespace orv::test {
namespace {

using ObjectTest = EngineTest;

TEST_F(ObjectTest, HandlesReadAsNoneOnceTheirObjectIsDestroyed) {
  GameObject& object = engine.CreateObject("Tank");
  struct Marker : Component {};
  auto& marker = object.AddComponent<Marker>();
  Ref<GameObject> objectRef(object);
  Ref<Marker> markerRef(marker);
  Ref<Component> baseRef = markerRef;
  Ref<GameObject> copy = objectRef;
  EXPECT_TRUE(objectRef && markerRef && baseRef);
  EXPECT_EQ(objectRef, copy);

  engine.Destroy(object);
  EXPECT_TRUE(objectRef);  // destruction is deferred to the end of the frame
  Frames(1);
  EXPECT_EQ(objectRef, nullptr);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(markerRef, nullptr);
  EXPECT_EQ(baseRef, nullptr);
  // The downcast must notice the death too: a dead reference gives null, not a stale Marker
  // pointer.
  EXPECT_EQ(baseRef.As<Marker>(), nullptr);
}

TEST_F(ObjectTest, CallsWhileAliveReachTheirOwnerUntilItIsDestroyed) {
  struct Counter : Component {
    int total = 0;
    void Add(int n) { total += n; }
  };
  GameObject& object = engine.CreateObject("Counter");
  auto& counter = object.AddComponent<Counter>();
  // Both wrappers act on the same counter. The lambda multiplies by ten so that the two routes can
  // be told apart in the sum: 2 + 10 * 3 = 32.
  std::function<void(int)> byMember = WhileAlive(counter, &Counter::Add);
  std::function<void(int)> byLambda = WhileAlive(counter, [](Counter& self, int n) { self.Add(10 * n); });
  byMember(2);
  byLambda(3);
  EXPECT_EQ(counter.total, 32);

  // From the end of this frame the counter reference is dead as well, so total can't be read
  // again; the last two calls only have to return without touching it.
  engine.Destroy(object);
  Frames(1);
  byMember(2);  // the owner is gone: nothing is called, nothing dangles
  byLambda(3);
}

TEST_F(ObjectTest, WorldAndLocalTransformsCompose) {
  GameObject& parent = engine.CreateObject("Grid");
  parent.transform().SetPosition({0.3f, 0.6f});
  parent.transform().SetLocalEulerZ(90);
  GameObject& child = engine.CreateObject("Cell", &parent);
  // The parent's quarter turn carries local (1, 0) to (0, 1), and adding its position (0.3, 0.6)
  // gives the world position (0.3, 1.6).
  child.transform().SetLocalPosition({1, 0});
  EXPECT_FLOAT_EQ(child.transform().position().x, 0.3f);
  EXPECT_FLOAT_EQ(child.transform().position().y, 1.6f);
  EXPECT_FLOAT_EQ(child.transform().eulerZ(), 90);

  child.transform().SetEulerZ(-90);  // angles read back in [0, 360)
  EXPECT_FLOAT_EQ(child.transform().eulerZ(), 270);
  // The local angle is the world angle less the parent's: 270 - 90 = 180.
  EXPECT_FLOAT_EQ(child.transform().localEulerZ(), 180);

  // The way back from world to local: (2, 2) - (0.3, 0.6) = (1.7, 1.4), and undoing the parent's
  // 90 degrees turns (x, y) into (y, -x), which is (1.4, -1.7).
  child.transform().SetPosition({2, 2});
  const Vec3 local = child.transform().localPosition();
  EXPECT_FLOAT_EQ(local.x, 1.4f);
  EXPECT_FLOAT_EQ(local.y, -1.7f);

  // The version is compared by order, not by an exact step, so one change may raise it by more
  // than one.
  const std::uint64_t before = child.transform().version();
  parent.transform().SetLocalScale({2, 2, 1});
  EXPECT_GT(child.transform().version(), before);  // a parent's move is a move of the child
  EXPECT_FLOAT_EQ(child.transform().lossyScale().x, 2);
}

// The engine calls TransformChanged only on the systems that override it; an override declared privately, in
// a class between, or by a system added after others must still be heard.
struct MoveJournal : EngineSystem {
  explicit MoveJournal(std::vector<std::string>& out) : out_(out) {}
  void TransformChanged(GameObject& object) override { out_.push_back("heard " + object.name()); }
  std::vector<std::string>& out_;
};
struct InheritedMoveJournal : MoveJournal {
  using MoveJournal::MoveJournal;
};
class PrivateMoveJournal : public EngineSystem {
 public:
  explicit PrivateMoveJournal(std::vector<std::string>& out) : out_(out) {}

 private:
  void TransformChanged(GameObject& object) override { out_.push_back("private " + object.name()); }
  std::vector<std::string>& out_;
};
// Overrides nothing. Placed before and between the listening systems, it makes sure that skipping
// a deaf one doesn't cost its neighbours their calls.
struct DeafSystem : EngineSystem {};

TEST_F(ObjectTest, MovesOfWatchedTransformsReachEverySystemThatOverridesTheHook) {
  std::vector<std::string> heard;
  engine.AddSystem<DeafSystem>();
  engine.AddSystem<InheritedMoveJournal>(heard);
  engine.AddSystem<DeafSystem>();
  engine.AddSystem<PrivateMoveJournal>(heard);
  GameObject& parent = engine.CreateObject("Parent");
  GameObject& child = engine.CreateObject("Child", &parent);
  // Only the child is watched, so the parent's move below is reported under the child's name and
  // there is no entry for "Parent".
  child.transform().Watch();
  parent.transform().SetPosition({1, 0});
  // Joins after the first move and so hears just the second one. That is why the expected list has
  // two entries for the first move and three for the second.
  engine.AddSystem<MoveJournal>(heard);
  child.transform().SetLocalEulerZ(90);
  child.transform().Unwatch();
  // This turn comes after Unwatch and must leave no entry.
  child.transform().SetLocalEulerZ(0);
  EXPECT_EQ(heard, (std::vector<std::string>{"heard Child", "private Child", "heard Child", "private Child",
                                             "heard Child"}));
}

TEST_F(ObjectTest, ReparentingKeepsWorldPlacementUnlessAskedNotTo) {
  GameObject& a = engine.CreateObject("A");
  a.transform().SetPosition({5, 5});
  GameObject& b = engine.CreateObject("B");
  b.transform().SetPosition({1, 2});
  // By default the world position stays and the local one is worked out anew: 1 - 5 = -4.
  b.SetParent(&a);
  EXPECT_FLOAT_EQ(b.transform().position().x, 1);
  EXPECT_FLOAT_EQ(b.transform().localPosition().x, -4);
  // With false the local position stays instead, so without a parent the old local -4 becomes the
  // world x.
  b.SetParent(nullptr, false);
  EXPECT_FLOAT_EQ(b.transform().position().x, -4);
  EXPECT_EQ(a.childCount(), 0u);
}

TEST_F(ObjectTest, AChildThatIsDestroyedOrMovedLeavesItsSiblingsInOrder) {
  GameObject& layer = engine.CreateObject("Layer");
  GameObject& other = engine.CreateObject("Other");
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&engine.CreateObject("Cell" + std::to_string(i), &layer));
  engine.Destroy(*cells[1]);
  Frames(1);
  // Cell1 is already gone and Cell3 leaves now, one by destruction and one by reparenting. Cell4
  // therefore slides from index 4 to index 2.
  cells[3]->SetParent(&other);
  ASSERT_EQ(layer.childCount(), 3u);
  EXPECT_EQ(layer.GetChild(0).name(), "Cell0");
  EXPECT_EQ(layer.GetChild(1).name(), "Cell2");
  EXPECT_EQ(layer.GetChild(2).name(), "Cell4");
  EXPECT_EQ(cells[4]->GetSiblingIndex(), 2);
  EXPECT_EQ(other.childCount(), 1u);
}

TEST_F(ObjectTest, FindsByNameTagTypeAndChildPathAmongActiveObjects) {
  struct Brain : Component {};
  GameObject& stage = engine.CreateObject("Stage");
  GameObject& layer = engine.CreateObject("Brick", &stage);
  GameObject& tank = engine.CreateObject("TankBot_1");
  tank.SetTag("TankBot");
  tank.AddComponent<Brain>();
  GameObject& other = engine.CreateObject("TankBot_2");
  other.SetTag("TankBot");

  EXPECT_EQ(engine.Find("TankBot_1"), &tank);
  // Two objects carry the tag; the one created first answers.
  EXPECT_EQ(engine.FindWithTag("TankBot"), &tank);
  EXPECT_EQ(engine.FindGameObjectsWithTag("TankBot").size(), 2u);
  EXPECT_EQ(engine.FindObjectOfType<Brain>(), tank.GetComponent<Brain>());
  EXPECT_EQ(stage.FindChild("Brick"), &layer);
  // The path must match to its end. "Brick" exists, but the missing last part makes the result
  // null rather than the layer.
  EXPECT_EQ(stage.FindChild("Brick/Nothing"), nullptr);

  // An inactive object is passed over, not treated as a miss: the tag search goes on to the second
  // tank. The type search finds the Brain again only when its argument asks for inactive objects
  // too.
  tank.SetActive(false);
  EXPECT_EQ(engine.Find("TankBot_1"), nullptr);
  EXPECT_EQ(engine.FindWithTag("TankBot"), &other);
  EXPECT_EQ(engine.FindObjectOfType<Brain>(), nullptr);
  EXPECT_NE(engine.FindObjectOfType<Brain>(true), nullptr);
}

TEST_F(ObjectTest, InstantiateBuildsTheTemplateAndPlacesIt) {
  // The builder runs inside Instantiate, so the journal it checks is still empty although both
  // components have been added by the end.
  Template bullet{"Bullet", [&](GameObject& root) {
                    root.SetTag("BulletPlayer");
                    root.AddComponent<Journal>(journal, "root");
                    engine.CreateObject("Trail", &root).AddComponent<Journal>(journal, "trail");
                    EXPECT_TRUE(journal.empty());  // Awake waits for the whole tree
                  }};
  GameObject& parent = engine.CreateObject("Pool");
  parent.transform().SetPosition({1, 1});
  // The position given is a world position: under a parent at (1, 1), world (2, 3) becomes local
  // (1, 2).
  GameObject& copy = engine.Instantiate(bullet, Vec3{2, 3}, 90, &parent);
  EXPECT_EQ(copy.parent(), &parent);
  EXPECT_FLOAT_EQ(copy.transform().position().x, 2);
  EXPECT_FLOAT_EQ(copy.transform().localPosition().y, 2);
  EXPECT_FLOAT_EQ(copy.transform().eulerZ(), 90);
  EXPECT_EQ(copy.childCount(), 1u);
  // Each object gets Awake and OnEnable together before the next one's turn, and the root goes
  // before its child.
  EXPECT_THAT(journal,
              ::testing::ElementsAre("root.Awake", "root.OnEnable", "trail.Awake", "trail.OnEnable"));
}

struct Shape : Component {};
struct Square : Shape {};
struct Tint {
  virtual ~Tint() = default;
};
// Reaches Shape through Square, and Tint through a second base that is not a Component at all, so
// a lookup by Tint can't rely on the component hierarchy.
struct TintedSquare : Square, Tint {};
struct Sound : Component {};

TEST_F(ObjectTest, LookupsByTypeFindSubclassesAndInterfacesAlikeEachTime) {
  GameObject& object = engine.CreateObject("shapes");
  auto& tinted = object.AddComponent<TintedSquare>();
  auto& shape = object.AddComponent<Shape>();
  GameObject& other = engine.CreateObject("sound");
  auto& sound = other.AddComponent<Sound>();
  // Twice each: the second answer comes from what the first one learnt.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(object.GetComponent<Shape>(), &tinted);
    EXPECT_EQ(object.GetComponent<Square>(), &tinted);
    // The cast moves the pointer to the Tint part, whose address may differ from that of the
    // component itself.
    EXPECT_EQ(object.GetComponent<Tint>(), static_cast<Tint*>(&tinted));
    EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&tinted, &shape}));
    EXPECT_EQ(object.GetComponent<Sound>(), nullptr);
    EXPECT_EQ(other.GetComponent<Sound>(), &sound);
    EXPECT_EQ(other.GetComponent<Shape>(), nullptr);
  }
  // No frame runs before the next lookups, so what the loop above learnt must not bring the
  // removed component back.
  object.RemoveComponent(tinted);
  EXPECT_EQ(object.GetComponent<Shape>(), &shape);
  EXPECT_EQ(object.GetComponent<Square>(), nullptr);
}

TEST_F(ObjectTest, AKeptLookupAnswersAsAFreshOneWould) {
  GameObject& object = engine.CreateObject("shapes");
  GameObject& other = engine.CreateObject("other");
  // The lookup both reads and fills this reference: a component found is stored in it and may
  // answer the next call.
  Ref<Shape> kept;
  EXPECT_EQ(object.GetComponent(kept), nullptr);
  auto& first = object.AddComponent<Shape>();  // "none" is not kept
  EXPECT_EQ(object.GetComponent(kept), &first);
  auto& second = object.AddComponent<Square>();
  // A kept answer stays valid when more components are added, since the first match is still the
  // first.
  EXPECT_EQ(object.GetComponent(kept), &first);
  object.RemoveComponent(first);  // being destroyed: the next one answers at once
  EXPECT_EQ(object.GetComponent(kept), &second);
  auto& elsewhere = other.AddComponent<Shape>();
  EXPECT_EQ(other.GetComponent(kept), &elsewhere);  // kept from another object
  EXPECT_EQ(object.GetComponent(kept), &second);
  object.RemoveComponent(second);
  Frames(1);  // both gone
  EXPECT_EQ(object.GetComponent(kept), nullptr);
}

// A kind the engine keeps a list of, and one derived from it (listed as its base).
struct Listed : Component {
  // Registration sits in the constructor, so a derived kind registers through its base and appears
  // under Listed only.
  Listed() { ListAs<Listed>(); }
};
struct DerivedListed : Listed {};

std::vector<std::string> NamesOfListed(const Engine& engine) {
  std::vector<std::string> names;
  for (const Listed* l : engine.Listed<Listed>()) names.push_back(l->gameObject().name());
  return names;
}

TEST_F(ObjectTest, ListedKindsAreThoseEnabledOnActiveObjectsInCreationOrder) {
  using ::testing::ElementsAre;
  GameObject& parent = engine.CreateObject("parent");
  auto& a = engine.CreateObject("a", &parent).AddComponent<Listed>();
  GameObject& b = engine.CreateObject("b");
  b.AddComponent<DerivedListed>();
  auto& c = engine.CreateObject("c").AddComponent<Listed>();
  engine.CreateObject("plain").AddComponent<Journal>(journal, "plain");
  EXPECT_THAT(NamesOfListed(engine), ElementsAre("a", "b", "c"));

  // Off and on again: back in its creation place, not at the end.
  a.SetEnabled(false);
  EXPECT_THAT(NamesOfListed(engine), ElementsAre("b", "c"));
  a.SetEnabled(true);
  // Deactivating the parent takes "a" out through the hierarchy, while "b" is switched off itself.
  // They come back in the opposite order, b before a, yet the list must read a, b, c.
  parent.SetActive(false);
  b.SetActive(false);
  EXPECT_THAT(NamesOfListed(engine), ElementsAre("c"));
  b.SetActive(true);
  parent.SetActive(true);
  EXPECT_THAT(NamesOfListed(engine), ElementsAre("a", "b", "c"));

  // Being destroyed: gone at once, though the destroy happens at the end of the frame.
  engine.Destroy(b);
  // Removes just the component; its object stays. The reference c must not be used once the frame
  // has ended.
  c.gameObject().RemoveComponent(c);
  EXPECT_THAT(NamesOfListed(engine), ElementsAre("a"));
  Frames(1);
  EXPECT_THAT(NamesOfListed(engine), ElementsAre("a"));
  // A component added to an older object goes by its object's place.
  auto& late = parent.AddComponent<Listed>();
  engine.CreateObject("d").AddComponent<Listed>();
  const auto listed = engine.Listed<Listed>();
  ASSERT_EQ(listed.size(), 3u);
  // The parent is older than "a", so its component comes first although it was added much later;
  // "d" takes the third place.
  EXPECT_EQ(listed[0], &late);
  EXPECT_EQ(listed[1], &a);
  // Kinds the engine is never asked about are simply empty.
  EXPECT_TRUE(engine.Listed<DerivedListed>().empty());
}

}  // namespace
}  // namespace orv::test
