#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <optional>

#include "battlefield/GRIVMapManager.h"
#include "combat/GRIVPlayer.h"
#include "match/AutoPlayer.h"
#include "match/AutoPlayerMap.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVItem.h"
#include "match/GRIVPopupResult.h"
#include "match/GRIVTankManager.h"
#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/tilemap/Tilemap.h"
#include "profile/GRIVDataManager.h"
#include "shop/GRIVAdsManager.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

using D = GRIVDataManager;

// The scripted player in the real battle scene, with the real local ads on short timings.
class AutoPlayerTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    LocalAdsTiming timing;
    timing.initializeSeconds = 0;
    timing.loadSeconds = 0;
    timing.interstitialIntervalSeconds = 0;
    timing.interstitialSeconds = 1;
    timing.rewardedVideoSeconds = 1;
    ads_ = &engine().AddSystem<LocalAds>(engine(), timing);
    ads_->Initialize();
    player_ = &engine().AddSystem<AutoPlayer>([this](const MatchReport& report) { reported_ = report; });
  }
  void TearDown() override {
    GRIVAdsManager::Reset();
    BattleFixture::TearDown();
  }
  // Runs until the scripted player says the match is over, or `seconds` of real time passed.
  void RunUntilOver(float seconds) {
    const double end = engine().time().unscaledTime + seconds;
    while (!player_->over() && engine().time().unscaledTime < end) Frames(1);
  }

  LocalAds* ads_ = nullptr;
  AutoPlayer* player_ = nullptr;
  std::optional<MatchReport> reported_;
};

TEST_F(AutoPlayerTest, PlaysAWholeMatchAndReportsHowItEnded) {
  Random::Seed(6);
  D::SetLifePlayer(2);
  // Steel around the headquarters: the match is decided by the player's tank.
  TestMap map;
  for (const auto& [row, column] : {std::pair{11, 5}, {11, 6}, {11, 7}, {12, 5}, {12, 7}})
    map.Block(TILE_DATA::STEEL, row, column);
  StartBattle(map);
  RunUntilOver(400);
  ASSERT_TRUE(player_->over());
  ASSERT_TRUE(reported_);
  const MatchReport& report = *reported_;
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(report.score, Match().Point());
  EXPECT_GT(report.gameSeconds, 8);
  // With its headquarters safe, the player wins this map for every seed tried (1 to 6).
  EXPECT_TRUE(report.won);
  EXPECT_TRUE(Match().IsWin());
  EXPECT_EQ(std::accumulate(report.killed.begin(), report.killed.end(), 0), 20);
  EXPECT_EQ(report.killed[0], 18);
  EXPECT_EQ(report.killed[1], 2);
  EXPECT_EQ(report.stars, Match()._pnlResult->Star());
  EXPECT_EQ(report.powerUps, Tanks().lsCreateTanks[4]);
  EXPECT_TRUE(Match()._pnlResult->_objNext->activeSelf());
}

// The player's own look at the field: from anywhere a bullet would end on the headquarters or on the bricks
// of its wall, it sees them there (it must never fire that way), and a lane that passes above the wall is
// clear.
TEST_F(AutoPlayerTest, SeesItsHeadquartersAndTheirWallInTheLineOfFire) {
  StartBattle(TestMap().HeadquartersWall());
  StopWaves();
  AutoPlayerMap map;
  map.Read(Map(), false);
  using Fill = AutoPlayerMap::Fill;
  const auto hq = AutoPlayerMap::CellOf({0.15f, -2.85f});  // the headquarters' bottom left cell
  EXPECT_EQ(map.At(hq[0], hq[1]), Fill::Headquarters);
  EXPECT_EQ(map.At(hq[0] + 1, hq[1] + 1), Fill::Headquarters);
  EXPECT_EQ(map.At(hq[0] - 1, hq[1]), Fill::Wall);
  EXPECT_EQ(map.At(hq[0] + 2, hq[1]), Fill::Wall);
  EXPECT_EQ(map.At(hq[0], hq[1] + 2), Fill::Wall);

  struct Case {
    Vec2 from;
    TankDirection direction;
    bool headquarters;
  };
  const Case cases[] = {
      {{0.3f, 1.0f}, TankDirection::Down, true},      // straight down onto it
      {{0.6f, 0.0f}, TankDirection::Down, true},      // down the wall's right half
      {{-2.0f, -2.7f}, TankDirection::Right, true},   // along the bottom row from the left
      {{2.5f, -2.4f}, TankDirection::Left, true},     // from the right, level with its top edge
      {{-0.6f, -2.33f}, TankDirection::Right, true},  // grazing the top of the wall
      {{-2.0f, -1.8f}, TankDirection::Right, false},  // the lane above the wall
      {{1.2f, 1.0f}, TankDirection::Down, false},     // the column beside the wall
  };
  for (const Case& c : cases) {
    EXPECT_EQ(map.Look(c.from, c.direction).headquarters, c.headquarters)
        << "from (" << c.from.x << ", " << c.from.y << ") towards " << IndexOf(c.direction);
  }
}

TEST_F(AutoPlayerTest, CountsTheBricksALookCrossesAndWhereItEnds) {
  // A brick block (y 0.6 to 1.2) below a steel block (y 2.4 to 3.0), both x -2.4 to -1.8.
  StartBattle(TestMap().Block(TILE_DATA::BRICK_01, 6, 2).Block(TILE_DATA::STEEL, 3, 2));
  StopWaves();
  AutoPlayerMap map;
  map.Read(Map(), false);
  struct Case {
    Vec2 from;
    TankDirection direction;
    float upTo;
    int bricks;
    float distance;  // a look steps 0.15 at a time
  };
  const Case cases[] = {
      {{-2.1f, -0.3f},
       TankDirection::Up,
       AutoPlayerMap::kFar,
       2,
       2.7f},                                              // through both brick cells, stopped by the steel
      {{-2.1f, -0.3f}, TankDirection::Up, 1.1f, 1, 1.2f},  // cut short inside the bricks
      {{-2.1f, -0.3f}, TankDirection::Up, 0.5f, 0, 0.6f},  // short of them
      {{-2.4f, -0.3f}, TankDirection::Up, AutoPlayerMap::kFar, 2, 2.7f},  // grazing the blocks' left edge
      {{-1.5f, -0.2f},
       TankDirection::Up,
       AutoPlayerMap::kFar,
       0,
       5.1f},  // the free column beside, out over the top edge
      {{-2.1f, 3.9f}, TankDirection::Down, AutoPlayerMap::kFar, 0, 0.9f},  // down onto the steel from above
  };
  for (const Case& c : cases) {
    const AutoPlayerMap::Sight sight = map.Look(c.from, c.direction, c.upTo);
    EXPECT_EQ(sight.bricks, c.bricks) << "from (" << c.from.x << ", " << c.from.y << ") up to " << c.upTo;
    EXPECT_NEAR(sight.distance, c.distance, 1e-4f) << "from (" << c.from.x << ", " << c.from.y << ")";
    EXPECT_FALSE(sight.headquarters);
  }
  // Bricks shot away are seen at the next read: the lower left coarse cell (x -2.4 to -2.1, y 0.6 to 0.9) of
  // the block emptied, a look up through that column crosses one brick cell.
  const Vec2 column{-2.25f, -0.3f};
  EXPECT_EQ(map.Look(column, TankDirection::Up).bricks, 2);
  for (const Cell piece : {Cell{-18, 0}, Cell{-17, 0}, Cell{-18, 1}, Cell{-17, 1}})
    Map().Layer("Brick")->EraseTile(piece);
  map.Read(Map(), false);
  EXPECT_EQ(map.Look(column, TankDirection::Up).bricks, 1);
}

// Whether a look up to some distance runs clear is read off the sight lines where it can be: the answer is
// the walk's everywhere, beside and across bricks, steel, the headquarters' wall and the field's edges. Where
// a look's cells are all open, so are those of the shorter looks from the points it passes.
TEST_F(AutoPlayerTest, ALookIsClearUpToADistanceExactlyWhereTheWalkSaysSo) {
  StartBattle(TestMap()
                  .HeadquartersWall()
                  .Block(TILE_DATA::BRICK_01, 6, 2)
                  .Block(TILE_DATA::STEEL, 3, 2)
                  .Block(TILE_DATA::STEEL, 8, 9));
  StopWaves();
  AutoPlayerMap map;
  map.Read(Map(), false);
  const auto walkedClear = [&](Vec2 from, TankDirection d, float upTo) {
    const AutoPlayerMap::Sight sight = map.Look(from, d, upTo);
    return sight.bricks == 0 && sight.distance >= upTo;
  };
  int clear = 0;
  int shut = 0;
  int open = 0;
  for (float x = -3.9f; x <= 4.5f; x += 0.05f) {
    for (float y = -3.3f; y <= 5.1f; y += 0.05f) {
      for (TankDirection d : kTankDirections) {
        for (float upTo : {0.01f, 0.15f, 0.3f, 0.44f, 0.9f, 1.2f, 1.5f, 3.0f}) {
          const bool walked = walkedClear({x, y}, d, upTo);
          ASSERT_EQ(map.ClearFor({x, y}, d, upTo), walked)
              << "from (" << x << ", " << y << ") towards " << IndexOf(d) << " up to " << upTo;
          ++(walked ? clear : shut);
          if (!map.OpenFor({x, y}, d, upTo)) continue;
          ++open;
          for (float passed : {0.0f, 0.1f, 0.5f * upTo, upTo}) {
            const Vec2 at = Vec2{x, y} + UnitVector(d) * passed;
            for (float rest : {upTo - passed, 0.5f * (upTo - passed)}) {
              ASSERT_TRUE(walkedClear(at, d, rest))
                  << "from (" << at.x << ", " << at.y << ") towards " << IndexOf(d) << " up to " << rest;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(clear, 10000);
  EXPECT_GT(shut, 10000);
  EXPECT_GT(open, 10000);
}

// Water across the field (row 6) with one steel block (column 2) in it: the way up is closed unless the tank
// carries the boat, and then it swims round the steel. The boat alone, with no tile changed, changes the way.
TEST_F(AutoPlayerTest, SwimsAcrossWaterOnlyWithTheBoatAndNeverThroughSteel) {
  TestMap field;
  for (int column = 0; column <= 12; ++column)
    field.Block(column == 2 ? TILE_DATA::STEEL : TILE_DATA::WATER, 6, column);
  StartBattle(field);
  StopWaves();
  using Point = AutoPlayerMap::Point;
  const Point start{5, 5};
  const Point goal{5, 20};
  const auto route = [&](bool swimming) {
    AutoPlayerMap map;
    map.Read(Map(), false);
    map.Read(Map(), swimming);
    return map.Route(
        start, [&](Point p) { return p == goal ? 0 : -1; }, [](Point) { return 0; });
  };
  EXPECT_TRUE(route(false).empty());
  const std::vector<TankDirection> swim = route(true);
  // Round the steel under places 4 to 6: two places aside, fifteen up, two back.
  EXPECT_EQ(swim.size(), 19u);
  Point at = start;
  for (TankDirection step : swim) {
    at = {at.x + static_cast<int>(UnitVector(step).x), at.y + static_cast<int>(UnitVector(step).y)};
    const bool overSteelRows = at.y >= 12 && at.y <= 14;
    EXPECT_TRUE(!overSteelRows || at.x <= 3 || at.x >= 7) << "over the steel at " << at.x << ", " << at.y;
  }
  EXPECT_EQ(at, goal);
}

// Steel across the field (row 6): no way up, until the steel of column 2 is gone and the next read opens the
// straight way through the gap.
TEST_F(AutoPlayerTest, AWayOpensAtTheNextReadWhenTheSteelInItIsGone) {
  TestMap field;
  for (int column = 0; column <= 12; ++column) field.Block(TILE_DATA::STEEL, 6, column);
  StartBattle(field);
  StopWaves();
  using Point = AutoPlayerMap::Point;
  const Point goal{5, 20};
  AutoPlayerMap map;
  const auto route = [&] {
    map.Read(Map(), false);
    return map.Route(
        {5, 5}, [&](Point p) { return p == goal ? 0 : -1; }, [](Point) { return 0; });
  };
  EXPECT_TRUE(route().empty());
  for (const Cell cell : {Cell{-9, 0}, Cell{-8, 0}, Cell{-9, 1}, Cell{-8, 1}})
    Map().Layer("Steel")->EraseTile(cell);
  EXPECT_EQ(route(), std::vector<TankDirection>(15, TankDirection::Up));
}

// A map read once and kept reads, after each change of the layers, what a map read afresh reads: its cells,
// what a look from every place meets, and the way across the field. Bricks go piece by piece (a coarse cell
// stays brick until its last piece is gone), on both sides of the field's middle; steel, water and the
// headquarters' wall change; a layer is hidden and shown; and more tiles change at once than a layer keeps
// a record of.
TEST_F(AutoPlayerTest, AKeptMapFollowsEveryChangeOfTheLayers) {
  StartBattle(TestMap().HeadquartersWall().Block(TILE_DATA::BRICK_01, 6, 2).Block(TILE_DATA::STEEL, 3, 9));
  StopWaves();
  using Point = AutoPlayerMap::Point;
  const auto brick = static_cast<std::uint32_t>(TILE_DATA::BRICK_01);
  const auto layer = [&](std::string_view name) { return Map().Layer(name); };
  const auto route = [](const AutoPlayerMap& map) {
    return map.Route(
        {1, 1},
        [](Point p) {
          return p == Point{25, 25} ? 0 : -1;
        },
        [](Point) { return 0; });
  };
  AutoPlayerMap kept;
  kept.Read(Map(), false);
  const auto expectSameAsFresh = [&](const char* after) {
    kept.Read(Map(), false);
    AutoPlayerMap fresh;
    fresh.Read(Map(), false);
    int differences = 0;
    for (int cx = 0; cx < AutoPlayerMap::kCells; ++cx) {
      for (int cy = 0; cy < AutoPlayerMap::kCells; ++cy) differences += kept.At(cx, cy) != fresh.At(cx, cy);
    }
    for (int x = 1; x <= AutoPlayerMap::kPoints; ++x) {
      for (int y = 1; y <= AutoPlayerMap::kPoints; ++y) {
        for (TankDirection d : kTankDirections) {
          const Vec2 from = AutoPlayerMap::PointCentre({x, y});
          const AutoPlayerMap::Meets a = kept.MeetsAlong(from, d);
          const AutoPlayerMap::Meets b = fresh.MeetsAlong(from, d);
          differences += a.bricks != b.bricks || a.headquarters != b.headquarters;
        }
      }
    }
    EXPECT_EQ(differences, 0) << after;
    EXPECT_EQ(route(kept), route(fresh)) << after;
  };
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"one piece of a brick cell gone",
       [&] {
         layer("Brick")->EraseTile({-18, 0});
       }},
      {"the cell's last pieces gone",
       [&] {
         for (const Cell piece : {Cell{-17, 0}, Cell{-18, 1}, Cell{-17, 1}}) layer("Brick")->EraseTile(piece);
       }},
      {"bricks set right of and below the middle",
       [&] {
         for (const Cell piece : {Cell{5, 7}, Cell{-1, -1}, Cell{0, -3}})
           layer("Brick")->SetTile(piece, brick);
       }},
      {"a steel cell gone, one set",
       [&] {
         layer("Steel")->EraseTile({5, 6});
         layer("Steel")->SetTile({-2, 3}, static_cast<std::uint32_t>(TILE_DATA::STEEL));
       }},
      {"water set",
       [&] {
         layer("Water")->SetTile({3, -5}, static_cast<std::uint32_t>(TILE_DATA::WATER));
       }},
      {"the headquarters' wall opened",
       [&] {
         layer("Brick + Eagle")->EraseTile({-1, -10});
       }},
      {"the water hidden", [&] { layer("Water")->gameObject().SetActive(false); }},
      {"steel set while the water is hidden, then the water shown",
       [&] {
         layer("Steel")->SetTile({3, -5}, static_cast<std::uint32_t>(TILE_DATA::STEEL));
         layer("Water")->gameObject().SetActive(true);
       }},
      {"more bricks than a layer keeps a record of, then a few gone",
       [&] {
         for (int x = -26; x < 26; ++x) {
           for (int y = 10; y < 22; ++y) layer("Brick")->SetTile({x, y}, brick);
         }
         for (int x = -26; x < 26; x += 5) layer("Brick")->EraseTile({x, 15});
       }},
  };
  for (const Change& change : changes) {
    change.make();
    expectSameAsFresh(change.what);
  }
}

// On an open field (above the headquarters) every way is as long as the places between, and keeps to the
// field: from one edge towards the next row's far edge, between corners and along the edges.
TEST_F(AutoPlayerTest, WaysOnAnOpenFieldAreShortestAndKeepToTheField) {
  StartBattle(TestMap());
  StopWaves();
  using Point = AutoPlayerMap::Point;
  AutoPlayerMap map;
  map.Read(Map(), false);
  struct Case {
    Point from;
    Point to;
  };
  const Case cases[] = {{{25, 8}, {1, 9}},  {{1, 9}, {25, 8}},  {{25, 25}, {1, 24}},
                        {{1, 5}, {25, 25}}, {{1, 25}, {25, 5}}, {{25, 13}, {25, 20}}};
  for (const Case& c : cases) {
    const std::vector<TankDirection> way = map.Route(
        c.from, [&](Point p) { return p == c.to ? 0 : -1; }, [](Point) { return 0; });
    EXPECT_EQ(static_cast<int>(way.size()), std::abs(c.to.x - c.from.x) + std::abs(c.to.y - c.from.y));
    Point at = c.from;
    for (TankDirection step : way) {
      at = {at.x + static_cast<int>(UnitVector(step).x), at.y + static_cast<int>(UnitVector(step).y)};
      EXPECT_TRUE(at.x >= 1 && at.x <= 25 && at.y >= 1 && at.y <= 25) << at.x << ", " << at.y;
    }
    EXPECT_EQ(at, c.to);
  }
}

// An open field: a place a bullet is about to cross (cost 20) on the straight way up is driven round (two
// steps more); a cheap one (cost 1) is driven through.
TEST_F(AutoPlayerTest, DrivesRoundADangerousPlaceOnlyWhenThatIsCheaper) {
  StartBattle(TestMap());
  StopWaves();
  using Point = AutoPlayerMap::Point;
  const Point start{5, 5};
  const Point goal{5, 20};
  const Point danger{5, 10};
  AutoPlayerMap map;
  map.Read(Map(), false);
  const auto route = [&](int hazard) {
    return map.Route(
        start, [&](Point p) { return p == goal ? 0 : -1; },
        [&](Point p) { return p == danger ? hazard : 0; });
  };
  EXPECT_EQ(route(1), std::vector<TankDirection>(15, TankDirection::Up));
  const std::vector<TankDirection> round = route(20);
  EXPECT_EQ(round.size(), 17u);
  Point at = start;
  for (TankDirection step : round) {
    at = {at.x + static_cast<int>(UnitVector(step).x), at.y + static_cast<int>(UnitVector(step).y)};
    EXPECT_NE(at, danger);
  }
  EXPECT_EQ(at, goal);
}

TEST_F(AutoPlayerTest, ClosesAnInterstitialWithItsCloseButton) {
  StartBattle(TestMap());
  StopWaves();
  Frames(2);
  ASSERT_TRUE(GRIVAdsManager::CheckInterstitial(engine()));
  GRIVAdsManager::ShowInterstitial(engine());
  Frames(2);
  ASSERT_NE(ads_->overlay(), nullptr);
  EXPECT_EQ(engine().time().timeScale, 0);
  RunFor(0.5f);
  EXPECT_NE(ads_->overlay(), nullptr) << "closed before its count-down ended";
  RunFor(1.5f);
  EXPECT_EQ(ads_->overlay(), nullptr);
  EXPECT_EQ(engine().time().timeScale, 1);
}

TEST_F(AutoPlayerTest, WatchesTheOffersVideoToTheEndAndTakesTheReward) {
  D::SetLifePlayer(0);
  StartBattle(TestMap());
  StopWaves();
  RunFor(1.5f);  // the local ads load
  Player().GetComponent<GRIVItem>()->itemShield = 0;
  Player().GetComponent<GRIVPlayer>()->Destroy();
  ASSERT_TRUE(Match().imgPopupShowAds->activeSelf());
  RunFor(6);
  EXPECT_FALSE(Match().IsGameOver());
  EXPECT_TRUE(Player().activeSelf());
  EXPECT_GT(Player().GetComponent<GRIVItem>()->itemShield, 0);
}

}  // namespace
}  // namespace orv::test
