#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <typeinfo>
#include <vector>

#include "ai/GRIVEnemyAICleanup.h"
#include "ai/GRIVEnemyAIDestroyHeadQuater.h"
#include "ai/GRIVEnemyAIDestroyUserTank.h"
#include "ai/GRIVEnemyAINormal.h"
#include "battlefield/BattlefieldPlacement.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVDictionaryEnemy.h"
#include "combat/GRIVEnemy.h"
#include "match/GRIVItem.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "profile/GRIVDataManager.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

using P = BattlefieldPlacement;

// A role brain whose decisions the test sees and steers.
template <class Role>
class Watched : public Role {
 public:
  void RandomDirection() override {
    decisions.push_back(this->time().time);
    Role::RandomDirection();
  }
  void Drive(Direction direction) { this->_UpdateNormalDirection(direction); }
  std::vector<double> decisions;
};

class EnemyBrainTest : public BattleFixture {
 protected:
  void Start(const TestMap& map = TestMap()) {
    StartBattle(map);
    StopWaves();
    Player().GetComponent<GRIVItem>()->itemShield = 1e6f;
    Random::Seed(1234);
  }
  // An enemy with a brain on a block centre; a still one has speed 0, so that it only decides and fires.
  template <class Role = GRIVEnemyAINormal>
  Watched<Role>& Enemy(int row, int column, bool still = false, float facing = 0) {
    GameObject& tank = PlaceEnemy(1, P::BlockCentre(row, column), facing);
    if (still) {
      tank.GetComponent<GRIVEnemy>()->InitTank(1, 1, 0, 1, GRIVDictionaryEnemy::DicRateOfFire().at(1), false,
                                               false, 0, 0, GRIVTankType::TANK_ENEMY_BOT);
    }
    auto& brain = tank.AddComponent<Watched<Role>>();
    Frames(1);
    return brain;
  }
  // The brain's own decisions from now on, not the scheduled one.
  template <class Role>
  void Steer(Watched<Role>& brain, Direction direction) {
    brain.CancelInvoke(GRIVTankAI::kRandomDirection);
    brain.Drive(direction);
  }
};

// --- decisions

struct IntervalCase {
  int levelFlag;
  float start;
  float end;
};

class DecisionInterval : public EnemyBrainTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(DecisionInterval, ByMapIndex) {
  const IntervalCase& c = GetParam();
  Start();
  GRIVDataManager::SetLevelFlag(c.levelFlag);
  auto& brain = Enemy(6, 6, /*still=*/true);
  EXPECT_EQ(brain.timeStart, c.start);
  EXPECT_EQ(brain.timeEnd, c.end);
  const double born = engine().time().time;
  RunFor(12 * c.end);
  const auto& d = brain.decisions;
  ASSERT_GE(d.size(), 10u);
  // The first decision after half a second, the others each after a uniform draw from the interval.
  EXPECT_NEAR(d[0] - born, 0.5, 1.0 / 60 + 1e-6);
  std::vector<double> gaps;
  for (std::size_t i = 1; i < d.size(); ++i) gaps.push_back(d[i] - d[i - 1]);
  const auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
  EXPECT_GE(*shortest, c.start - 1e-6);
  EXPECT_LE(*longest, c.end + 1.0 / 60 + 1e-6);
  EXPECT_LT(*shortest, c.start + 0.4 * (c.end - c.start));
  EXPECT_GT(*longest, c.end - 0.4 * (c.end - c.start));
}

INSTANTIATE_TEST_SUITE_P(Maps, DecisionInterval,
                         ::testing::Values(IntervalCase{3, 3, 6}, IntervalCase{9, 3, 6},
                                           IntervalCase{10, 2, 5}, IntervalCase{34, 2, 5},
                                           IntervalCase{35, 1, 4}, IntervalCase{69, 1, 4},
                                           IntervalCase{70, 1, 3}, IntervalCase{89, 1, 3},
                                           IntervalCase{90, 1, 2}, IntervalCase{95, 1, 2},
                                           IntervalCase{419, 1, 2}));

struct SurroundCase {
  const char* name;
  std::vector<std::pair<TILE_DATA, std::pair<int, int>>> blocks;  // kind, (row, column)
  int row;
  int column;
  std::set<Direction> chosen;
};

class DirectionChoice : public EnemyBrainTest, public ::testing::WithParamInterface<SurroundCase> {};

TEST_P(DirectionChoice, AvoidsWaterSteelAndWallsButNotBricks) {
  const SurroundCase& c = GetParam();
  TestMap map;
  for (const auto& [kind, at] : c.blocks) map.Block(kind, at.first, at.second);
  Start(map);
  auto& brain = Enemy(c.row, c.column, /*still=*/true);
  std::set<Direction> chosen;
  for (int i = 0; i < 200; ++i) {
    brain.RandomDirection();
    chosen.insert(brain.CurrentDirection());
    // On its block's centre the tank lies on a crossing: the lane snap leaves it there.
    EXPECT_LT((brain.transform().position().xy() - P::BlockCentre(c.row, c.column)).Length(), 1e-5f);
  }
  EXPECT_EQ(chosen, c.chosen);
}

using D = Direction;
using T = TILE_DATA;
INSTANTIATE_TEST_SUITE_P(
    Surroundings, DirectionChoice,
    ::testing::Values(
        SurroundCase{"Open", {}, 6, 6, {D::Up, D::Down, D::Left, D::Right}},
        // The outer wall above, steel to the right, water to the left, bricks below: only down.
        SurroundCase{"OnlyBricksOpen",
                     {{T::STEEL, {0, 7}}, {T::WATER, {0, 5}}, {T::BRICK_01, {1, 6}}},
                     0,
                     6,
                     {D::Down}},
        SurroundCase{"SteelAndWater", {{T::STEEL, {5, 6}}, {T::WATER, {6, 7}}}, 6, 6, {D::Down, D::Left}},
        // Blocked all round: any of the four.
        SurroundCase{
            "Boxed", {{T::STEEL, {0, 1}}, {T::WATER, {1, 0}}}, 0, 0, {D::Up, D::Down, D::Left, D::Right}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BumpCase {
  const char* name;
  TILE_DATA kind;  // BACKGROUND: the outer wall
};

class Bump : public EnemyBrainTest, public ::testing::WithParamInterface<BumpCase> {};

TEST_P(Bump, StopsTheTankAtOnceAndDecidesAgainHalfASecondLater) {
  TestMap map;
  const bool wall = GetParam().kind == TILE_DATA::BACKGROUND;
  if (!wall) map.Block(GetParam().kind, 6, 8);
  Start(map);
  // Two blocks left of the obstacle (or of the wall), driving right.
  auto& brain = Enemy(6, wall ? 10 : 6);
  Steer(brain, Direction::Right);
  const double steered = engine().time().time;
  brain.Invoke(GRIVTankAI::kRandomDirection, 5);  // an earlier decision, which the bump's cancels
  double bumped = -1;
  Vec2 stoppedAt;
  for (int i = 0; i < 120 && bumped < 0; ++i) {
    Frames(1);
    if (brain.h == 0 && brain.v == 0) {
      bumped = engine().time().time;
      stoppedAt = brain.transform().position().xy();
    }
  }
  ASSERT_GT(bumped, 0);
  EXPECT_TRUE(brain.decisions.empty());
  RunFor(0.45f);
  EXPECT_TRUE(brain.decisions.empty());
  EXPECT_LT((brain.transform().position().xy() - stoppedAt).Length(), 0.01f);  // a step is 0.032
  RunFor(0.1f);
  ASSERT_EQ(brain.decisions.size(), 1u);
  EXPECT_NEAR(brain.decisions[0] - bumped, 0.5, 1.0 / 60 + 1e-6);
  // Steel and the wall within a unit rule their way out; bricks never do.
  if (GetParam().kind != TILE_DATA::BRICK_01) {
    EXPECT_NE(brain.CurrentDirection(), Direction::Right);
  }
  // The decision it cancelled no longer comes.
  RunFor(5);
  EXPECT_TRUE(std::none_of(brain.decisions.begin(), brain.decisions.end(),
                           [&](double t) { return std::abs(t - (steered + 5)) < 0.05; }));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, Bump,
                         ::testing::Values(BumpCase{"Steel", TILE_DATA::STEEL},
                                           BumpCase{"Bricks", TILE_DATA::BRICK_01},
                                           BumpCase{"Wall", TILE_DATA::BACKGROUND}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyBrainTest, TouchingThePlayersTankFreezesTheEnemyUntilItsNextFreeDecision) {
  Start();
  PlacePlayer(P::BlockCentre(8, 6), 0);
  auto& brain = Enemy(6, 6, false, 180);
  Steer(brain, Direction::Down);
  RunFor(1);
  auto* body = brain.GetComponent<Rigidbody2D>();
  EXPECT_EQ(body->bodyType(), RigidbodyType2D::Static);
  EXPECT_EQ(brain.h, 0);
  EXPECT_EQ(brain.v, 0);
  EXPECT_EQ(PlayerAt(), P::BlockCentre(8, 6));
  const Vec2 frozen = brain.transform().position().xy();
  brain.Invoke(GRIVTankAI::kRandomDirection, 1);
  RunFor(0.9f);
  EXPECT_EQ(body->bodyType(), RigidbodyType2D::Static);
  EXPECT_EQ(brain.transform().position().xy(), frozen);
  RunFor(0.2f);
  EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
}

TEST_F(EnemyBrainTest, AShotIsRequestedAboutEveryHalfSecondWhetherTheTankMovesOrNot) {
  Start();
  for (const bool still : {true, false}) {
    SCOPED_TRACE(still);
    auto& brain = Enemy(6, 6, still, 180);
    std::vector<double> requests;
    bool fired = false;
    bool due = false;
    for (int i = 0; i < 6 * 60; ++i) {
      Frames(1);
      // A request stands from the end of its delay to the next physics step.
      if (brain._timeDelay && !due) requests.push_back(engine().time().time);
      due = brain._timeDelay;
      fired = fired || Bullets().BulletsInFlight(brain.gameObject()) > 0;
    }
    ASSERT_GE(requests.size(), 10u);
    for (std::size_t i = 1; i < requests.size(); ++i) {
      EXPECT_GE(requests[i] - requests[i - 1], 0.5 - 1e-6);
      EXPECT_LE(requests[i] - requests[i - 1], 0.5 + 0.06);
    }
    EXPECT_TRUE(fired);
    engine().Destroy(brain.gameObject());
    Frames(1);
  }
}

TEST_F(EnemyBrainTest, TurningSnapsTheTankOntoItsLaneAndKeepingTheDirectionDoesNot) {
  Start();
  auto& brain = Enemy(6, 6, /*still=*/true);
  Steer(brain, Direction::Left);
  const Vec2 crossing = P::BlockCentre(6, 6);
  brain.transform().SetPosition({crossing.x + 0.1f, crossing.y, 0});
  brain.Drive(Direction::Up);
  EXPECT_NEAR(brain.transform().position().x, crossing.x, 1e-5f);
  brain.transform().SetPosition({crossing.x + 0.1f, crossing.y, 0});
  brain.Drive(Direction::Up);
  EXPECT_EQ(brain.transform().position().x, crossing.x + 0.1f);
}

// --- roles

struct RoleCase {
  int level;  // 1-based map number
  int stage;  // the stage whose table applies
};

class RoleByStage : public EnemyBrainTest, public ::testing::WithParamInterface<RoleCase> {};

// The stage tables, written out: order number -> role, for stages 1-2, 3-4 and 5-12.
const std::type_info& ExpectedRole(int stage, int order) {
  const std::set<int> cleanup = stage <= 2   ? std::set<int>{4, 16}
                                : stage <= 4 ? std::set<int>{4, 8, 16}
                                             : std::set<int>{4, 8, 12, 16};
  const std::set<int> headquarters = stage <= 2 ? std::set<int>{5, 15} : std::set<int>{5, 10, 15};
  const std::set<int> user = stage <= 2   ? std::set<int>{6, 18}
                             : stage <= 4 ? std::set<int>{6, 9, 18}
                                          : std::set<int>{6, 9, 14, 18};
  if (cleanup.count(order)) return typeid(GRIVEnemyAICleanup);
  if (headquarters.count(order)) return typeid(GRIVEnemyAIDestroyHeadQuater);
  if (user.count(order)) return typeid(GRIVEnemyAIDestroyUserTank);
  return typeid(GRIVEnemyAINormal);
}

TEST_P(RoleByStage, EachOrderNumberGetsTheRoleOfItsStagesTable) {
  Start();
  for (int order = 0; order < 20; ++order) {
    GameObject& tank = PlaceEnemy(1, P::BlockCentre(6, 6));
    Tanks().SetupAIBot(tank, GetParam().level, order);
    const auto* brain = tank.GetComponent<GRIVTankAI>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(typeid(*brain), ExpectedRole(GetParam().stage, order)) << "order " << order;
    engine().Destroy(tank);
  }
}

// Level 35, 70, ... (the last map of a stage) falls into the next stage's table; 420 stays in stage 12's.
INSTANTIATE_TEST_SUITE_P(Levels, RoleByStage,
                         ::testing::Values(RoleCase{1, 1}, RoleCase{34, 1}, RoleCase{35, 2}, RoleCase{69, 2},
                                           RoleCase{70, 3}, RoleCase{139, 4}, RoleCase{140, 5},
                                           RoleCase{141, 5}, RoleCase{385, 12}, RoleCase{419, 12},
                                           RoleCase{420, 12}));

struct LookCase {
  const char* name;
  int role;         // 0 Cleanup, 1 DestroyHeadQuater, 2 DestroyUserTank
  TILE_DATA block;  // what lies ahead (BACKGROUND: the player's tank; FOREST: the headquarters)
  int distance;     // blocks between the tank and it
  Direction next;
};

class RoleLook : public EnemyBrainTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(RoleLook, KeepsHeadingOrStandsWhileItsTargetIsAheadAndChoosesFreelyOtherwise) {
  const LookCase& c = GetParam();
  // The tank looks down column 6 from row 11 - distance - 1 towards row 11 (the headquarters is at row 12).
  const int row = (c.block == TILE_DATA::FOREST ? 12 : 10) - c.distance - 1;
  TestMap map;
  if (c.block != TILE_DATA::BACKGROUND && c.block != TILE_DATA::FOREST) map.Block(c.block, 10, 6);
  Start(map);
  if (c.block == TILE_DATA::BACKGROUND) PlacePlayer(P::BlockCentre(10, 6), 0);
  GRIVTankAI* brain = nullptr;
  if (c.role == 0) brain = &Enemy<GRIVEnemyAICleanup>(row, 6, true, 180);
  if (c.role == 1) brain = &Enemy<GRIVEnemyAIDestroyHeadQuater>(row, 6, true, 180);
  if (c.role == 2) brain = &Enemy<GRIVEnemyAIDestroyUserTank>(row, 6, true, 180);
  brain->CancelInvoke(GRIVTankAI::kRandomDirection);
  brain->h = 0, brain->v = -1;
  Frames(2);
  EXPECT_EQ(brain->NextDirection(), c.next);
  brain->RandomDirection();
  if (c.next == Direction::ContinueMoving) {
    EXPECT_EQ(brain->v, -1);
  } else if (c.next == Direction::Standing) {
    EXPECT_EQ(brain->v, 0);
    EXPECT_EQ(brain->h, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Roles, RoleLook,
    ::testing::Values(
        // 0.3 units of gap per block between the tanks' edges and the target: a block of distance is 0.6.
        LookCase{"CleanupBricksFar", 0, TILE_DATA::BRICK_01, 4, Direction::ContinueMoving},
        LookCase{"CleanupBricksClose", 0, TILE_DATA::BRICK_01, 0, Direction::Standing},
        LookCase{"CleanupBricksOutOfSight", 0, TILE_DATA::BRICK_01, 5, Direction::None},
        LookCase{"CleanupIgnoresSteel", 0, TILE_DATA::STEEL, 1, Direction::None},
        LookCase{"HeadquartersAhead", 1, TILE_DATA::FOREST, 3, Direction::ContinueMoving},
        LookCase{"UserTankClose", 2, TILE_DATA::BACKGROUND, 0, Direction::Standing},
        LookCase{"UserTankWithinOneUnit", 2, TILE_DATA::BACKGROUND, 1, Direction::ContinueMoving},
        LookCase{"UserTankFar", 2, TILE_DATA::BACKGROUND, 2, Direction::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
