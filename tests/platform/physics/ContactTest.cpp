#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "PhysicsTest.h"

namespace orv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

struct ContactCase {
  const char* name;
  Body moverBody;
  bool moverTrigger;
  Body standBody;
  bool standTrigger;
  bool refusedByMatrix;
  const char* enter;  // expected event on both sides, or nullptr for none
  const char* exit;
};

class ContactTable : public PhysicsTest, public ::testing::WithParamInterface<ContactCase> {};

// A mover is put onto a standing box, then taken away: an allowed pair hears one Enter on each side, then one
// Exit; a refused one hears nothing.
TEST_P(ContactTable, EachAllowedPairEntersOnceAndExitsOnce) {
  const ContactCase& c = GetParam();
  constexpr int kMoverLayer = 3;
  constexpr int kStandLayer = 4;
  if (c.refusedByMatrix) world().layers().SetCollision(kMoverLayer, kStandLayer, false);
  GameObject& mover = MakeBox("Mover", {-3, 0}, {1, 1}, c.moverBody, c.moverTrigger, kMoverLayer);
  MakeBox("Stand", {0, 0}, {1, 1}, c.standBody, c.standTrigger, kStandLayer);
  Steps(2);
  ASSERT_THAT(journal, IsEmpty());

  mover.transform().SetPosition(Vec2{-0.6f, 0});
  Steps(1);
  if (!c.enter) {
    Steps(5);
    EXPECT_THAT(journal, IsEmpty());
    return;
  }
  EXPECT_THAT(journal, UnorderedElementsAre(std::string("Mover.") + c.enter + ":Stand",
                                            std::string("Stand.") + c.enter + ":Mover"));
  Steps(3);  // staying in touch (or pushed apart) adds no second Enter
  mover.transform().SetPosition(Vec2{-5, 0});
  Steps(3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("Mover.") + c.enter + ":Stand"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("Stand.") + c.exit + ":Mover"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("Mover.") + c.exit + ":Stand"), 1);
  EXPECT_EQ(journal.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactTable,
    ::testing::Values(
        ContactCase{"DynamicTriggerOnStaticSolid", Body::Dynamic, true, Body::None, false, false,
                    "TriggerEnter", "TriggerExit"},
        ContactCase{"DynamicSolidOnStaticTrigger", Body::Dynamic, false, Body::None, true, false,
                    "TriggerEnter", "TriggerExit"},
        ContactCase{"DynamicTriggerOnDynamicTrigger", Body::Dynamic, true, Body::Dynamic, true, false,
                    "TriggerEnter", "TriggerExit"},
        ContactCase{"DynamicSolidOnDynamicSolid", Body::Dynamic, false, Body::Dynamic, false, false,
                    "CollisionEnter", "CollisionExit"},
        ContactCase{"DynamicSolidOnStaticBodySolid", Body::Dynamic, false, Body::Static, false, false,
                    "CollisionEnter", "CollisionExit"},
        ContactCase{"DynamicTriggerOnDynamicSolid", Body::Dynamic, true, Body::Dynamic, false, false,
                    "TriggerEnter", "TriggerExit"},
        ContactCase{"KinematicTriggerOnDynamicSolid", Body::Kinematic, true, Body::Dynamic, false, false,
                    "TriggerEnter", "TriggerExit"},
        ContactCase{"KinematicTriggerOnStaticSolid", Body::Kinematic, true, Body::None, false, false, nullptr,
                    nullptr},
        ContactCase{"KinematicTriggerOnStaticTrigger", Body::Kinematic, true, Body::None, true, false,
                    nullptr, nullptr},
        ContactCase{"RefusedTriggerPair", Body::Dynamic, true, Body::None, false, true, nullptr, nullptr},
        ContactCase{"RefusedTriggerOnDynamicSolid", Body::Dynamic, true, Body::Dynamic, false, true, nullptr,
                    nullptr},
        ContactCase{"RefusedStaticTriggerPair", Body::Dynamic, false, Body::None, true, true, nullptr,
                    nullptr},
        ContactCase{"RefusedSolidPair", Body::Dynamic, false, Body::Dynamic, false, true, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A handler on a bullet that deactivates it at its first hit, as a bullet returning to its pool does.
struct StopsAtFirstHit : Component {
  void OnTriggerEnter2D(Collider2D& /*other*/) override { gameObject().SetActive(false); }
};

// Handlers declared through a class in between, out of reach, or alone.
class LogThroughABase : public ContactLog {
 public:
  using ContactLog::ContactLog;
};

class PrivateTriggerEnter : public Component {
 public:
  explicit PrivateTriggerEnter(std::vector<std::string>& out) : out_(out) {}

 private:
  void OnTriggerEnter2D(Collider2D& other) override {
    out_.push_back(gameObject().name() + ".TriggerEnter:" + other.gameObject().name());
  }
  std::vector<std::string>& out_;
};

class OnlyCollisionExit : public Component {
 public:
  explicit OnlyCollisionExit(std::vector<std::string>& out) : out_(out) {}
  void OnCollisionExit2D(Collision2D& c) override {
    out_.push_back(gameObject().name() + ".CollisionExit:" + c.collider().gameObject().name());
  }

 private:
  std::vector<std::string>& out_;
};

// However a component declares its handlers, they are called; a handler component added after a first
// contact hears the next one, and one removed hears no more.
TEST_F(PhysicsTest, EveryDeclaredHandlerIsCalledWhereverItIsDeclared) {
  const auto box = [&](const char* name, Vec2 at, bool trigger) -> GameObject& {
    GameObject& object = engine.CreateObject(name);
    object.transform().SetPosition(at);
    auto& collider = object.AddComponent<BoxCollider2D>();
    collider.SetSize({1, 1});
    collider.SetTrigger(trigger);
    return object;
  };
  GameObject& mover = box("Mover", {-5, 0}, false);
  mover.AddComponent<Rigidbody2D>().SetFixedRotation(true);
  mover.AddComponent<OnlyCollisionExit>(journal);
  GameObject& wall = box("Wall", {0.9f, 0}, false);
  wall.AddComponent<LogThroughABase>(journal);
  GameObject& cell = box("Cell", {-0.9f, 0}, true);
  cell.AddComponent<PrivateTriggerEnter>(journal);
  GameObject& plain = box("Plain", {0, 0.9f}, true);
  Steps(1);

  const auto visit = [&] {
    mover.transform().SetPosition(Vec2{0, 0});
    Steps(1);
    mover.transform().SetPosition(Vec2{-5, 0});
    Steps(1);
  };
  visit();
  EXPECT_THAT(journal, UnorderedElementsAre("Wall.CollisionEnter:Mover", "Cell.TriggerEnter:Mover",
                                            "Mover.CollisionExit:Wall", "Wall.CollisionExit:Mover"));
  journal.clear();

  auto& late = plain.AddComponent<ContactLog>(journal);
  visit();
  EXPECT_THAT(journal, UnorderedElementsAre("Wall.CollisionEnter:Mover", "Cell.TriggerEnter:Mover",
                                            "Plain.TriggerEnter:Mover", "Mover.CollisionExit:Wall",
                                            "Wall.CollisionExit:Mover", "Plain.TriggerExit:Mover"));
  journal.clear();

  plain.RemoveComponent(late);
  Steps(1);
  visit();
  EXPECT_THAT(journal, UnorderedElementsAre("Wall.CollisionEnter:Mover", "Cell.TriggerEnter:Mover",
                                            "Mover.CollisionExit:Wall", "Wall.CollisionExit:Mover"));
}

TEST_F(PhysicsTest, AnObjectDeactivatedByAHandlerHearsNoMoreButIsHeardByAllItStruck) {
  GameObject& bullet = MakeBox("Bullet", {-3, 0}, {0.2f, 0.2f}, Body::Dynamic, true);
  bullet.AddComponent<StopsAtFirstHit>();
  MakeBox("BrickA", {0, 0.1f}, {0.3f, 0.3f}, Body::None, true);
  MakeBox("BrickB", {0, -0.1f}, {0.3f, 0.3f}, Body::None, true);
  Steps(1);
  bullet.transform().SetPosition(Vec2{0, 0});  // touches both bricks in the same step
  Steps(3);
  // The bullet, on a moving body, hears first and stops at one brick; both bricks still hear of it, and
  // nothing more happens once it is gone (no Exit on either side).
  ASSERT_EQ(journal.size(), 3u);
  EXPECT_THAT(journal[0], ::testing::StartsWith("Bullet.TriggerEnter:Brick"));
  EXPECT_THAT(std::vector<std::string>(journal.begin() + 1, journal.end()),
              UnorderedElementsAre("BrickA.TriggerEnter:Bullet", "BrickB.TriggerEnter:Bullet"));
}

// A bullet (a body with a trigger only) crosses from one cell into the next within one step: the pair that
// ended is heard before the one that began, the moving side first. A cell that leaves while touched and comes
// back is entered once more, and staying in touch adds nothing.
TEST_F(PhysicsTest, ABulletCrossingIntoTheNextCellHearsTheExitBeforeTheEnter) {
  GameObject& bullet = MakeBox("Bullet", {0, 0}, {0.1f, 0.1f}, Body::Dynamic, true);
  MakeBox("CellA", {0, 0}, {0.3f, 0.3f}, Body::None, true);
  GameObject& cellB = MakeBox("CellB", {0.3f, 0}, {0.3f, 0.3f}, Body::None, true);
  Steps(1);
  EXPECT_THAT(journal, ElementsAre("Bullet.TriggerEnter:CellA", "CellA.TriggerEnter:Bullet"));
  journal.clear();

  bullet.transform().SetPosition(Vec2{0.3f, 0});
  Steps(1);
  EXPECT_THAT(journal, ElementsAre("Bullet.TriggerExit:CellA", "CellA.TriggerExit:Bullet",
                                   "Bullet.TriggerEnter:CellB", "CellB.TriggerEnter:Bullet"));
  journal.clear();

  cellB.SetActive(false);
  Steps(2);
  EXPECT_THAT(journal, IsEmpty());
  cellB.SetActive(true);
  Steps(3);
  EXPECT_THAT(journal, ElementsAre("Bullet.TriggerEnter:CellB", "CellB.TriggerEnter:Bullet"));
}

// A trigger over nine cells of a field meets each of them once and in the field's order, row by row from the
// bottom, though each cell reaches into four of the buckets the world keeps cells in, the field is built out
// of order and the buckets are laid out anew as cells far off join; leaving and coming back ends and begins
// each pair once.
TEST_F(PhysicsTest, ATriggerOverManyCellsMeetsEachOnceInTheFieldsOrder) {
  const auto cell = [&](int column, int row) {
    MakeBox("C" + std::to_string(column) + std::to_string(row), {0.3f * column, 0.3f * row}, {0.3f, 0.3f},
            Body::None, true);
  };
  cell(-40, 40);
  cell(1, 1);  // the buckets are laid out anew to reach it
  cell(2, 0);
  cell(0, 2);
  cell(0, 0);
  cell(2, 2);
  cell(1, 0);
  cell(1, 2);
  cell(0, 1);
  cell(2, 1);
  GameObject& mover = MakeBox("Mover", {6, 6}, {0.7f, 0.7f}, Body::Dynamic, true);
  const auto moverEvents = [&] {
    std::vector<std::string> heard;
    for (const std::string& line : journal) {
      if (line.starts_with("Mover.")) heard.push_back(line);
    }
    journal.clear();
    return heard;
  };
  const std::vector<std::string> enters{
      "Mover.TriggerEnter:C00", "Mover.TriggerEnter:C10", "Mover.TriggerEnter:C20",
      "Mover.TriggerEnter:C01", "Mover.TriggerEnter:C11", "Mover.TriggerEnter:C21",
      "Mover.TriggerEnter:C02", "Mover.TriggerEnter:C12", "Mover.TriggerEnter:C22"};
  std::vector<std::string> exits;
  for (const std::string& enter : enters) exits.push_back("Mover.TriggerExit:" + enter.substr(19));

  for (int visit = 0; visit < 2; ++visit) {
    mover.transform().SetPosition(Vec2{0.3f, 0.3f});
    Steps(1);
    EXPECT_EQ(moverEvents(), enters);
    Steps(2);
    EXPECT_THAT(moverEvents(), IsEmpty());
    mover.transform().SetPosition(Vec2{6, 6});
    Steps(1);
    EXPECT_EQ(moverEvents(), exits);
  }
}

// A bullet over two walls and a tank at once hears all three; walls that leave are heard no more, not met
// where they stood, and met once again on their return.
TEST_F(PhysicsTest, ABulletOverSeveralSolidsHearsEachAsItComesAndGoes) {
  GameObject& bullet = MakeBox("Bullet", {-4, 0}, {0.2f, 0.2f}, Body::Dynamic, true);
  GameObject& wallA = MakeBox("WallA", {-0.3f, 0}, {0.3f, 0.3f});
  GameObject& wallB = MakeBox("WallB", {0, 0.3f}, {0.3f, 0.3f});
  MakeBox("Tank", {0.05f, -0.05f}, {0.3f, 0.3f}, Body::Dynamic);
  Steps(1);
  journal.clear();
  bullet.transform().SetPosition(Vec2{-0.1f, 0.1f});
  Steps(1);
  EXPECT_THAT(journal, UnorderedElementsAre("Bullet.TriggerEnter:WallA", "WallA.TriggerEnter:Bullet",
                                            "Bullet.TriggerEnter:WallB", "WallB.TriggerEnter:Bullet",
                                            "Bullet.TriggerEnter:Tank", "Tank.TriggerEnter:Bullet"));
  journal.clear();
  wallA.SetActive(false);
  wallB.SetActive(false);
  Steps(2);
  bullet.transform().SetPosition(Vec2{-0.3f, 0});  // where WallA stood, off the tank
  Steps(2);
  EXPECT_THAT(journal, ElementsAre("Bullet.TriggerExit:Tank", "Tank.TriggerExit:Bullet"));
  journal.clear();
  wallA.SetActive(true);
  wallB.SetActive(true);
  Steps(2);
  EXPECT_THAT(journal, ElementsAre("Bullet.TriggerEnter:WallA", "WallA.TriggerEnter:Bullet"));
}

// A wide trigger on three cells shifts by a cell and back while a small one comes and goes over it and the
// middle cell, so that both have had many pairs begin and end, not only in the order they began; whichever
// then leaves the world takes all its pairs along, and is entered afresh on its return.
TEST_F(PhysicsTest, AfterManyPairsCameAndWentALeavingColliderIsEnteredAfreshOnItsReturn) {
  GameObject& wide = MakeBox("Wide", {1.2f, 0}, {0.4f, 0.2f}, Body::Dynamic, true);
  std::vector<GameObject*> cells;
  for (int i = 0; i < 7; ++i) {
    cells.push_back(&MakeBox("Cell" + std::to_string(i), {0.3f * i, 0}, {0.3f, 0.3f}, Body::None, true));
  }
  GameObject& shuttle = MakeBox("Shuttle", {1.2f, 0}, {0.1f, 0.1f}, Body::Dynamic, true);
  for (int visit = 0; visit < 24; ++visit) {
    shuttle.transform().SetPosition(Vec2{visit % 2 == 0 ? 1.2f : 9.0f, 0});
    wide.transform().SetPosition(Vec2{visit % 6 < 3 ? 1.5f : 1.2f, 0});
    Steps(1);
  }
  journal.clear();

  cells[4]->SetActive(false);
  Steps(2);
  EXPECT_THAT(journal, IsEmpty());
  cells[4]->SetActive(true);
  Steps(2);
  EXPECT_THAT(journal, ElementsAre("Wide.TriggerEnter:Cell4", "Cell4.TriggerEnter:Wide"));
  journal.clear();

  wide.SetActive(false);
  Steps(2);
  EXPECT_THAT(journal, IsEmpty());
  wide.SetActive(true);
  Steps(2);
  EXPECT_THAT(journal, UnorderedElementsAre("Wide.TriggerEnter:Cell3", "Cell3.TriggerEnter:Wide",
                                            "Wide.TriggerEnter:Cell4", "Cell4.TriggerEnter:Wide",
                                            "Wide.TriggerEnter:Cell5", "Cell5.TriggerEnter:Wide"));
}

TEST_F(PhysicsTest, ObjectsWaitingToBeDestroyedGetNoEventsAndLeaveTheirPairs) {
  GameObject& mover = MakeBox("Mover", {-3, 0}, {1, 1}, Body::Dynamic, true);
  GameObject& doomed = MakeBox("Doomed", {0, 0}, {1, 1}, Body::None, true);
  MakeBox("Other", {0.3f, 0}, {1, 1}, Body::None, true);
  Steps(1);
  engine.Destroy(doomed);  // pending until the end of the frame; the next step still runs before that
  mover.transform().SetPosition(Vec2{0, 0});
  Steps(2);
  EXPECT_THAT(journal, UnorderedElementsAre("Mover.TriggerEnter:Other", "Other.TriggerEnter:Mover"));
  journal.clear();
  mover.transform().SetPosition(Vec2{-5, 0});
  Steps(2);
  EXPECT_THAT(journal, UnorderedElementsAre("Mover.TriggerExit:Other", "Other.TriggerExit:Mover"));
}

TEST_F(PhysicsTest, ALayerChangeTakesEffectAtTheNextStep) {
  world().layers().SetCollision(3, 4, false);
  GameObject& mover = MakeBox("Mover", {0, 0}, {1, 1}, Body::Dynamic, false, 3);
  GameObject& cell = MakeBox("Cell", {0.5f, 0}, {1, 1}, Body::None, true, 4);
  Steps(2);
  EXPECT_THAT(journal, IsEmpty());
  cell.SetLayer(5);
  Steps(1);
  EXPECT_THAT(journal, UnorderedElementsAre("Mover.TriggerEnter:Cell", "Cell.TriggerEnter:Mover"));
  journal.clear();
  cell.SetLayer(4);  // refused again: the pair ends
  Steps(1);
  EXPECT_THAT(journal, UnorderedElementsAre("Mover.TriggerExit:Cell", "Cell.TriggerExit:Mover"));
  journal.clear();
  mover.SetLayer(6);
  Steps(1);
  EXPECT_THAT(journal, UnorderedElementsAre("Mover.TriggerEnter:Cell", "Cell.TriggerEnter:Mover"));
}

TEST_F(PhysicsTest, DeactivatedCollidersLeaveTheWorldAndComeBackWhenReactivated) {
  GameObject& wall = MakeBox("Wall", {0, 0}, {1, 1});
  GameObject& mover = MakeBox("Mover", {-3, 0}, {0.5f, 0.5f}, Body::Dynamic, true);
  Steps(1);
  wall.SetActive(false);
  EXPECT_EQ(world().OverlapBox({0, 0}, {0.5f, 0.5f}, 0), nullptr);
  mover.transform().SetPosition(Vec2{0, 0});
  Steps(2);
  EXPECT_THAT(journal, IsEmpty());

  wall.SetActive(true);
  EXPECT_EQ(world().OverlapBox({0, 0}, {0.1f, 0.1f}, 0, LayerMask::All()), wall.GetComponent<Collider2D>());
  Steps(1);
  EXPECT_THAT(journal, UnorderedElementsAre("Mover.TriggerEnter:Wall", "Wall.TriggerEnter:Mover"));
}

TEST_F(PhysicsTest, ChildCollidersJoinTheBodyAndReportToItsObjectToo) {
  GameObject& tank = engine.CreateObject("Tank");
  auto& body = tank.AddComponent<Rigidbody2D>();
  body.SetFixedRotation(true);
  tank.AddComponent<ContactLog>(journal);
  GameObject& sensor = engine.CreateObject("Sensor", &tank);
  sensor.transform().SetLocalPosition({1, 0, 0});
  auto& sensorBox = sensor.AddComponent<BoxCollider2D>();
  sensorBox.SetSize({0.5f, 0.5f});
  sensorBox.SetTrigger(true);
  sensor.AddComponent<ContactLog>(journal);
  MakeBox("Item", {2.2f, 0}, {0.5f, 0.5f}, Body::None, true);
  Steps(1);
  EXPECT_EQ(sensorBox.attachedRigidbody(), &body);

  body.SetVelocity({10, 0});  // the body carries its child one unit, onto the item
  Steps(5);
  body.SetVelocity({0, 0});
  EXPECT_NEAR(At(tank).x, 1.0f, 1e-4f);
  EXPECT_NEAR(At(sensor).x, 2.0f, 1e-4f);
  Steps(1);
  EXPECT_THAT(journal, UnorderedElementsAre("Sensor.TriggerEnter:Item", "Tank.TriggerEnter:Item",
                                            "Item.TriggerEnter:Sensor"));
}

TEST_F(PhysicsTest, CollisionReportsTheOtherSideAndANormalPointingAtTheReceiver) {
  struct Keeps : Component {
    std::vector<Vec2> normals;
    std::vector<std::string> others;
    void OnCollisionEnter2D(Collision2D& c) override {
      others.push_back(c.gameObject().name());
      normals.push_back(c.GetContact(0).normal);
    }
  };
  GameObject& mover = MakeBox("Mover", {-3, 0}, {1, 1}, Body::Dynamic);
  GameObject& wall = MakeBox("Wall", {0, 0}, {1, 1});
  auto& moverSeen = mover.AddComponent<Keeps>();
  auto& wallSeen = wall.AddComponent<Keeps>();
  Steps(1);
  mover.transform().SetPosition(Vec2{-0.99f, 0});
  Steps(1);
  ASSERT_EQ(moverSeen.others, std::vector<std::string>{"Wall"});
  ASSERT_EQ(wallSeen.others, std::vector<std::string>{"Mover"});
  EXPECT_NEAR(moverSeen.normals[0].x, -1, 1e-5f);  // the mover is pushed back to the left
  EXPECT_NEAR(wallSeen.normals[0].x, 1, 1e-5f);
}

}  // namespace
}  // namespace orv::test
