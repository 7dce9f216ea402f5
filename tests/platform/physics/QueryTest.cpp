#include <gmock/gmock.h>

#include <cmath>

#include "PhysicsTest.h"

namespace orv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QueryTest : public PhysicsTest {
 protected:
  std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.collider->gameObject().name());
    return names;
  }
  std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* c : colliders) names.push_back(c->gameObject().name());
    return names;
  }
};

TEST_F(QueryTest, LinecastsReportCollidersInDistanceOrderStartingInsideOnesFirst) {
  constexpr int kWater = 4;
  MakeBox("Far", {3, 0}, {1, 1});
  MakeBox("Near", {1.5f, 0}, {1, 1}, Body::None, true);  // triggers are seen
  MakeBox("Water", {2.2f, 0}, {0.2f, 0.2f}, Body::None, false, kWater);
  MakeBox("Start", {0, 0}, {1, 1}, Body::Dynamic);  // holds the start point

  const auto all = world().LinecastAll({0, 0}, {4, 0});
  EXPECT_THAT(Names(all), ElementsAre("Start", "Near", "Water", "Far"));
  EXPECT_FLOAT_EQ(all[0].distance, 0);
  EXPECT_EQ(all[0].normal, Vec2(-1, 0));  // from inside: back along the line
  EXPECT_FLOAT_EQ(all[1].distance, 1);
  EXPECT_EQ(all[1].point, Vec2(1, 0));
  EXPECT_EQ(all[1].normal, Vec2(-1, 0));
  EXPECT_FLOAT_EQ(all[3].fraction, 0.625f);

  const RaycastHit2D first = world().Linecast({0, 0}, {4, 0}, ~LayerMask::Layer(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider->gameObject().name(), "Water");
  EXPECT_FALSE(world().Linecast({0, 0}, {4, 0}, LayerMask::Layer(7)));
}

// Solids of every kind lie along a line: walls without a body, a tank, a crate pushed by nothing (kinematic),
// a static body. Each is met where it stands now, a wall that left is not, and one that came back is.
TEST_F(QueryTest, LinecastsMeetEveryKindOfSolidWhereItStandsNow) {
  MakeBox("WallNear", {1, 0}, {0.3f, 0.3f});
  GameObject& wallFar = MakeBox("WallFar", {5, 0}, {0.3f, 0.3f});
  GameObject& tank = MakeBox("Tank", {2, 3}, {0.3f, 0.3f}, Body::Dynamic);
  MakeBox("Crate", {3, 0}, {0.3f, 0.3f}, Body::Kinematic);
  MakeBox("Post", {4, 0}, {0.3f, 0.3f}, Body::Static);
  Steps(1);
  EXPECT_THAT(Names(world().LinecastAll({0, 0}, {6, 0})),
              ElementsAre("WallNear", "Crate", "Post", "WallFar"));

  tank.transform().SetPosition(Vec2{2, 0});
  wallFar.SetActive(false);
  const auto hits = world().LinecastAll({0, 0}, {6, 0});
  EXPECT_THAT(Names(hits), ElementsAre("WallNear", "Tank", "Crate", "Post"));
  EXPECT_FLOAT_EQ(hits[1].distance, 1.85f);
  EXPECT_EQ(world().Linecast({1.5f, 0}, {6, 0}).collider, tank.GetComponent<Collider2D>());
  Steps(1);
  wallFar.SetActive(true);
  EXPECT_EQ(world().Linecast({4.5f, 0}, {6, 0}).collider, wallFar.GetComponent<Collider2D>());
}

TEST_F(QueryTest, ALineReachingAFaceHitsItAndOneStoppingShortDoesNot) {
  MakeBox("Wall", {2, 0}, {1, 1});  // left face at x = 1.5
  EXPECT_TRUE(world().Linecast({0, 0}, {1.5f, 0}));
  EXPECT_FALSE(world().Linecast({0, 0}, {1.49f, 0}));
  EXPECT_TRUE(world().Linecast({0, 0.5f}, {3, 0.5f}));  // along the top face
  EXPECT_FALSE(world().Linecast({0, 0.51f}, {3, 0.51f}));
}

TEST_F(QueryTest, ALineAlongTheEdgeTwoBoxesShareMeetsThemWhateverTheRounding) {
  // A column of 0.3 cells where a grid at y 0.6 puts them: the edges they share lie at 0.6 + 0.3k, give or
  // take rounding, and so may a line through a tank's centre on a grid line; it must not slip between two
  // cells.
  for (int k = 0; k < 12; ++k) {
    MakeBox("Cell", {0.75f, 0.6f + (static_cast<float>(k) + 0.5f) * 0.3f}, {0.3f, 0.3f}, Body::None, true);
  }
  for (int k = 1; k < 12; ++k) {
    float y = 0.6f + static_cast<float>(k) * 0.3f;
    for (int i = 0; i < 4; ++i) y = std::nextafter(y, 0.0f);
    for (int i = 0; i < 8; ++i, y = std::nextafter(y, 10.0f)) {
      EXPECT_FALSE(world().LinecastAll({0.3f, y}, {1.3f, y}).empty()) << std::hexfloat << y;
    }
  }
}

struct OverlapCase {
  const char* name;
  Vec2 point;
  Vec2 size;
  float angle;
  std::vector<std::string> found;
};

class OverlapTable : public QueryTest, public ::testing::WithParamInterface<OverlapCase> {};

// Three 0.3 cells side by side at x = 0.15, 0.45, 0.75 and a trigger above the middle one.
TEST_P(OverlapTable, FindsExactlyTheCollidersItSharesAreaWith) {
  const OverlapCase& c = GetParam();
  MakeBox("A", {0.15f, 0.15f}, {0.3f, 0.3f});
  MakeBox("B", {0.45f, 0.15f}, {0.3f, 0.3f});
  MakeBox("C", {0.75f, 0.15f}, {0.3f, 0.3f});
  MakeBox("Above", {0.45f, 0.45f}, {0.3f, 0.3f}, Body::None, true);
  EXPECT_EQ(Names(world().OverlapBoxAll(c.point, c.size, c.angle)), c.found);
  Collider2D* first = world().OverlapBox(c.point, c.size, c.angle);
  EXPECT_EQ(first ? first->gameObject().name() : "", c.found.empty() ? "" : c.found.front());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, OverlapTable,
    ::testing::Values(
        OverlapCase{"InsideOne", {0.45f, 0.15f}, {0.1f, 0.1f}, 0, {"B"}},
        OverlapCase{"AcrossTwo", {0.3f, 0.15f}, {0.1f, 0.1f}, 0, {"A", "B"}},
        OverlapCase{"ExactlyOneCellSharesOnlyEdges", {0.45f, 0.15f}, {0.3f, 0.3f}, 0, {"B"}},
        OverlapCase{"TouchingFromOutside", {1.05f, 0.15f}, {0.3f, 0.3f}, 0, {}},
        OverlapCase{"CornerOnly", {0.75f, 0.45f}, {0.3f, 0.3f}, 0, {}},
        OverlapCase{"TankOnACrossing", {0.3f, 0.3f}, {0.6f, 0.6f}, 0, {"A", "B", "Above"}},
        OverlapCase{"TurnedReachesIntoBothNeighbours", {0.75f, 0.45f}, {0.3f, 0.3f}, 45, {"C", "Above"}},
        OverlapCase{"TurnedCornerStaysOutside", {1.2f, 0.45f}, {0.3f, 0.3f}, 45, {}},
        OverlapCase{"Nothing", {5, 5}, {1, 1}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, QueriesSeeLayerChangesAndSkipObjectsWaitingToBeDestroyed) {
  GameObject& box = MakeBox("Box", {0, 0}, {1, 1});
  EXPECT_EQ(world().OverlapBox({0, 0}, {0.5f, 0.5f}, 0, LayerMask::Layer(5)), nullptr);
  box.SetLayer(5);
  EXPECT_NE(world().OverlapBox({0, 0}, {0.5f, 0.5f}, 0, LayerMask::Layer(5)), nullptr);
  engine.Destroy(box);
  EXPECT_THAT(world().OverlapBoxAll({0, 0}, {0.5f, 0.5f}, 0), IsEmpty());
  EXPECT_FALSE(world().Linecast({-2, 0}, {2, 0}));
}

TEST(PhysicsLayers, NamesMasksAndTheSymmetricMatrix) {
  PhysicsLayers layers;
  layers.SetName(8, "Brick");
  layers.SetName(11, "River");
  EXPECT_EQ(layers.NameToLayer("River"), 11);
  EXPECT_EQ(layers.NameToLayer("Nowhere"), -1);
  EXPECT_EQ(layers.LayerToName(0), "Default");
  EXPECT_EQ(layers.GetMask({"Brick", "River", "Nowhere"}).bits, (1u << 8) | (1u << 11));
  EXPECT_TRUE(layers.Collides(15, 11));
  layers.SetCollision(11, 18, false);
  EXPECT_FALSE(layers.Collides(18, 11));
  EXPECT_FALSE(layers.CollisionMask(11).Contains(18));
  EXPECT_TRUE(layers.CollisionMask(11).Contains(15));
}

}  // namespace
}  // namespace orv::test
