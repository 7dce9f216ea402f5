#include <gmock/gmock.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider.h"
#include "support/EngineTest.h"

namespace orv::test {
namespace {

constexpr std::uint32_t kSteel = 2;
constexpr std::uint32_t kBrick = 4;
constexpr std::uint32_t kSnow = 0;

// A grid of 0.3 cells at the battlefield's origin (0.3, 0.6) with one layer, and a tile set where brick has a
// cell object and a box collider, steel a box collider only and snow neither.
class TilemapTest : public EngineTest {
 protected:
  void SetUp() override {
    GameObject& gridObject = engine.CreateObject("Stage");
    gridObject.AddComponent<Grid>().SetCellSize({0.3f, 0.3f});
    gridObject.transform().SetPosition(Vec3{0.3f, 0.6f, 0});
    layer = &engine.CreateObject("Brick", &gridObject);
    tiles = std::make_shared<TileSet>();
    brick = std::make_shared<TileKind>(TileKind{
        "brick", Template{"BrickPiece", [](GameObject& o) { o.SetTag("Brick"); }}, TileColliderKind::Box});
    tiles->Set(kBrick, brick);
    tiles->Set(kSteel, std::make_shared<TileKind>(TileKind{"steel", {}, TileColliderKind::Box}));
    tiles->Set(kSnow, std::make_shared<TileKind>(TileKind{"snow", {}, TileColliderKind::None}));
    map = &layer->AddComponent<Tilemap>();
    map->SetTileSet(tiles);
  }

  GameObject* layer = nullptr;
  Tilemap* map = nullptr;
  std::shared_ptr<TileSet> tiles;
  std::shared_ptr<TileKind> brick;
};

TEST_F(TilemapTest, CellConversionsFollowTheCellRule) {
  struct Case {
    float local;
    int cell;
  };
  // floor((coordinate + 0.00001) / 0.3)
  const Case cases[] = {{0, 0},       {0.15f, 0},  {0.29998f, 0},   {0.299995f, 1},
                        {0.3f, 1},    {0.45f, 1},  {-0.000005f, 0}, {-0.00002f, -1},
                        {-0.15f, -1}, {-0.3f, -1}, {-0.30002f, -2}, {-0.45f, -2}};
  for (const Case& c : cases) {
    EXPECT_EQ(map->LocalToCell({c.local, 0}).x, c.cell) << c.local;
    EXPECT_EQ(map->LocalToCell({0, c.local}).y, c.cell) << c.local;
  }
  // Cell centres through the layer's transform, and back.
  EXPECT_EQ(map->GetCellCenterLocal({-1, 2}), Vec2(-0.15f, 0.75f));
  const Vec3 center = map->GetCellCenterWorld({0, 0});
  EXPECT_FLOAT_EQ(center.x, 0.45f);
  EXPECT_FLOAT_EQ(center.y, 0.75f);
  EXPECT_EQ(map->WorldToCell({0.45f, 0.75f}), Cell(0, 0));
  EXPECT_EQ(map->WorldToCell({0.3f, 0.6f}), Cell(0, 0));  // a corner belongs to the cell above and right
  EXPECT_EQ(map->WorldToCell({0.29f, 0.59f}), Cell(-1, -1));
  EXPECT_EQ(map->CellToLocal({-2, 3}), Vec2(-0.6f, 0.90000004f));
}

TEST_F(TilemapTest, TilesAreSetReadAndErasedByCellAndBoundsGrow) {
  map->SetBounds({-13, -12, 12, 13});
  EXPECT_EQ(map->bounds().width(), 26);
  map->SetTile({-13, 13}, kSteel);
  map->SetTile({12, -12}, kSnow);
  map->SetTile({0, 0}, 12);  // a raw value without a kind
  EXPECT_EQ(map->usedTileCount(), 3);
  EXPECT_EQ(map->GetTileValue({-13, 13}), kSteel);
  EXPECT_EQ(map->GetTile({-13, 13}), tiles->Get(kSteel));
  EXPECT_TRUE(map->HasTile({0, 0}));
  EXPECT_EQ(map->GetTile({0, 0}), nullptr);
  EXPECT_FALSE(map->HasTile({1, 1}));
  EXPECT_EQ(map->GetTileValue({40, 40}), Tilemap::kNoTile);

  map->SetTile({14, 0}, kSnow);  // outside: the bounds grow to hold it
  EXPECT_EQ(map->bounds(), (CellBounds{-13, -12, 14, 13}));
  EXPECT_EQ(map->GetTileValue({-13, 13}), kSteel);

  map->EraseTile({-13, 13});
  map->EraseTile({-13, 13});
  EXPECT_FALSE(map->HasTile({-13, 13}));
  EXPECT_EQ(map->usedTileCount(), 3);

  map->SetBounds({-13, -12, 12, 13});  // shrinking erases what falls outside
  EXPECT_EQ(map->usedTileCount(), 2);
  EXPECT_FALSE(map->HasTile({14, 0}));
}

TEST_F(TilemapTest, EachCellOfAKindWithACellObjectGetsExactlyOneCentredChild) {
  map->SetBounds({-26, -24, 25, 27});
  map->SetTile({0, 0}, kBrick);
  map->SetTile({-1, 3}, kBrick);
  map->SetTile({5, 5}, kSteel);
  ASSERT_EQ(layer->childCount(), 2u);
  GameObject* piece = map->GetCellObject({-1, 3});
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->parent(), layer);
  EXPECT_EQ(piece->tag(), "Brick");
  EXPECT_EQ(piece->transform().localPosition().xy(), map->GetCellCenterLocal({-1, 3}));

  map->SetTile({-1, 3}, kBrick);  // the same value again keeps the cell's object
  EXPECT_EQ(map->GetCellObject({-1, 3}), piece);
  EXPECT_EQ(layer->childCount(), 2u);

  map->EraseTile({-1, 3});
  map->SetTile({0, 0}, kSteel);  // another value replaces it
  EXPECT_EQ(map->GetCellObject({0, 0}), nullptr);
  Frames(1);
  EXPECT_EQ(layer->childCount(), 0u);

  // A kind that gets its cell object after its tiles were written: setting the cells again makes the copies.
  tiles->Get(kSteel)->cellObject = Template{"SteelCell", [](GameObject& o) { o.SetTag("Steel"); }};
  map->SetTile({0, 0}, kSteel);
  map->SetTile({5, 5}, kSteel);
  map->SetTile({5, 5}, kSteel);
  EXPECT_EQ(layer->childCount(), 2u);
  EXPECT_EQ(map->GetCellObject({5, 5})->name(), "SteelCell");
}

TEST_F(TilemapTest, ErasingATileRemovesItsColliderSoATankPassesTheNextStep) {
  layer->AddComponent<TilemapCollider>();
  for (int y = -3; y <= 2; ++y) map->SetTile({3, y}, kSteel);  // a steel column at x 1.2 .. 1.5
  GameObject& tank = engine.CreateObject("Tank");
  tank.transform().SetPosition(Vec3{0.3f, 0.6f, 0});
  auto& body = tank.AddComponent<Rigidbody2D>();
  body.SetFixedRotation(true);
  tank.AddComponent<BoxCollider2D>().SetSize({0.6f, 0.6f});
  const auto drive = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      body.MovePosition(body.position() + Vec2{0.05f, 0});
      Frames(1, 0.02f);
    }
  };
  drive(30);
  EXPECT_NEAR(body.position().x, 0.9f, 0.01f);  // the column's left face is at world x 1.2

  for (int y = -3; y <= 2; ++y) map->EraseTile({3, y});
  drive(1);
  EXPECT_GT(body.position().x, 0.94f);
}

// A brick shot away elsewhere refreshes the whole layer; a tank pressed against another part of it must not
// hear it leave and touch again (enemies turn at every fresh touch of a wall).
TEST_F(TilemapTest, ARefreshKeepsTheContactsOfRunsThatDidNotChange) {
  layer->AddComponent<TilemapCollider>();
  for (int y = -3; y <= 2; ++y) map->SetTile({3, y}, kSteel);  // a column at x 1.2 .. 1.5
  for (int x = -4; x <= 4; ++x) map->SetTile({x, 8}, kBrick);  // a row far above the tank
  GameObject& tank = engine.CreateObject("Tank");
  tank.transform().SetPosition(Vec3{0.3f, 0.6f, 0});
  auto& body = tank.AddComponent<Rigidbody2D>();
  body.SetFixedRotation(true);
  tank.AddComponent<BoxCollider2D>().SetSize({0.6f, 0.6f});
  std::vector<std::string> events;
  tank.AddComponent<ContactLog>(events);
  const auto push = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      body.MovePosition(body.position() + Vec2{0.05f, 0});
      Frames(1, 0.02f);
    }
  };
  push(30);
  ASSERT_THAT(events, ::testing::ElementsAre("Tank.CollisionEnter:Brick"));

  events.clear();
  map->EraseTile({0, 8});
  map->Refresh();
  push(5);
  EXPECT_THAT(events, ::testing::IsEmpty());
  EXPECT_FALSE(map->HasTile({0, 8}));

  for (int y = -3; y <= 2; ++y) map->EraseTile({3, y});
  map->Refresh();
  push(1);
  EXPECT_THAT(events, ::testing::ElementsAre("Tank.CollisionExit:Brick"));
}

TEST_F(TilemapTest, TheColliderCoversExactlyTheSolidCellsAsTheyChange) {
  auto& collider = layer->AddComponent<TilemapCollider>();
  for (int x = -4; x <= 4; ++x) map->SetTile({x, 0}, kSteel);
  map->SetTile({6, 0}, kSnow);  // no collider
  map->EraseTile({1, 0});
  PhysicsWorld& world = PhysicsWorld::Of(engine);
  const auto solid = [&](int x) {
    const Vec3 c = map->GetCellCenterWorld({x, 0});
    return world.OverlapBox({c.x, c.y}, {0.2f, 0.2f}, 0) == &collider;
  };
  for (int x = -6; x <= 7; ++x) EXPECT_EQ(solid(x), x >= -4 && x <= 4 && x != 1) << x;
  map->SetTile({1, 0}, kSteel);
  tiles->Get(kSnow)->collider = TileColliderKind::Box;  // a kind changed at run time takes effect on refresh
  map->Refresh();
  EXPECT_TRUE(solid(1));
  EXPECT_TRUE(solid(6));
  EXPECT_FALSE(solid(5));
}

// A changed kind reaches the rows read for tile changes at once and the others at the next refresh, however
// many rows were read in between; and a refresh takes it back when the kind is changed back.
TEST_F(TilemapTest, ARefreshAppliesAChangedKindToEveryRowThoughSomeWereReadBefore) {
  auto& collider = layer->AddComponent<TilemapCollider>();
  map->SetTile({0, 0}, kSnow);
  map->SetTile({0, 2}, kSnow);
  PhysicsWorld& world = PhysicsWorld::Of(engine);
  const auto solid = [&](Cell cell) {
    const Vec3 c = map->GetCellCenterWorld(cell);
    return world.OverlapBox({c.x, c.y}, {0.2f, 0.2f}, 0) == &collider;
  };
  EXPECT_FALSE(solid({0, 2}));
  tiles->Get(kSnow)->collider = TileColliderKind::Box;
  map->SetTile({1, 2}, kSnow);  // row 2 is read again, row 0 is not
  EXPECT_TRUE(solid({0, 2}));
  EXPECT_FALSE(solid({0, 0}));
  map->Refresh();
  EXPECT_TRUE(solid({0, 0}));
  tiles->Get(kSnow)->collider = TileColliderKind::None;
  map->Refresh();
  for (const Cell cell : {Cell{0, 0}, Cell{0, 2}, Cell{1, 2}})
    EXPECT_FALSE(solid(cell)) << cell.x << "," << cell.y;
}

TEST_F(TilemapTest, ANewCellSizeMovesEveryBoxThoughNoRunChanged) {
  auto& collider = layer->AddComponent<TilemapCollider>();
  map->SetTile({0, 0}, kSteel);
  map->SetTile({1, 0}, kSteel);
  PhysicsWorld& world = PhysicsWorld::Of(engine);
  const auto solidAt = [&](Vec2 local) {
    const Vec3 p = layer->transform().TransformPoint(Vec3{local.x, local.y, 0});
    return world.OverlapBox({p.x, p.y}, {0.02f, 0.02f}, 0) == &collider;
  };
  EXPECT_TRUE(solidAt({0.5f, 0.15f}));
  EXPECT_FALSE(solidAt({0.9f, 0.45f}));
  map->SetCellSize({0.6f, 0.6f});  // the row now spans 0 .. 1.2 by 0 .. 0.6
  EXPECT_TRUE(solidAt({0.9f, 0.45f}));
  EXPECT_FALSE(solidAt({1.3f, 0.15f}));
}

TEST_F(TilemapTest, RenderersSeeUsedCellsWithKindAndRectangleAndAChangeCount) {
  map->SetTile({1, 0}, kBrick);
  map->SetTile({0, 1}, kSnow);
  std::vector<std::string> seen;
  const std::uint64_t before = map->changeCount();
  map->ForEachTile([&](const Tilemap::TileView& tile) {
    seen.push_back(tile.kind->sprite);
    EXPECT_EQ(tile.size, Vec2(0.3f, 0.3f));
    EXPECT_EQ(tile.center, map->GetCellCenterWorld(tile.cell));
  });
  EXPECT_THAT(seen, ::testing::ElementsAre("brick", "snow"));
  EXPECT_EQ(map->changeCount(), before);
  map->Refresh();
  EXPECT_GT(map->changeCount(), before);
}

// A reader that read at some change count sees every cell changed since, however it changed; once more
// changes came than are kept, it is told to read everything again.
TEST_F(TilemapTest, AReaderSeesEveryCellChangedSinceItReadUntilTooManyCame) {
  using Cells = std::vector<std::pair<int, int>>;
  map->SetTile({0, 0}, kBrick);
  map->SetTile({5, 5}, kSteel);
  const std::uint64_t read = map->changeCount();
  const auto changedSince = [&](std::uint64_t count) {
    Cells cells;
    const bool known = map->ForEachCellChangedSince(count, [&](Cell c) { cells.emplace_back(c.x, c.y); });
    return std::pair{known, cells};
  };
  EXPECT_EQ(changedSince(read), std::pair(true, Cells{}));

  map->SetTile({1, 0}, kBrick);             // set
  map->EraseTile({0, 0});                   // erased
  map->SetTile({5, 5}, kSnow);              // replaced
  map->SetTile({-3, 7}, kSteel);            // set outside the bounds, which grow
  map->SetTile({-3, 7}, Tilemap::kNoTile);  // and erased again
  map->SetTile({1, 0}, kBrick);             // the value it holds: no change
  map->EraseTile({9, 9});                   // an empty cell: no change
  map->Refresh();                           // counts, but changes no cell
  map->SetBounds({-2, -2, 4, 4});           // erases the tile at (5, 5)
  const Cells expected{{1, 0}, {0, 0}, {5, 5}, {-3, 7}, {-3, 7}, {5, 5}};
  EXPECT_EQ(changedSince(read), std::pair(true, expected));
  EXPECT_EQ(changedSince(map->changeCount()), std::pair(true, Cells{}));
  EXPECT_FALSE(changedSince(map->changeCount() + 1).first);

  // Past the kept changes: at every count, an answer is exactly the changes since, and the counts before the
  // last kKeptCellChanges changes are all answered.
  std::vector<std::pair<std::uint64_t, Cell>> made;
  for (std::size_t i = 0; i < 3 * Tilemap::kKeptCellChanges; ++i) {
    const Cell cell{static_cast<int>(i % 7), static_cast<int>(i % 3)};
    map->SetTile(cell, map->GetTileValue(cell) == kBrick ? kSteel : kBrick);
    made.emplace_back(map->changeCount(), cell);
  }
  EXPECT_FALSE(changedSince(read).first);
  const std::uint64_t lastKept = made[made.size() - Tilemap::kKeptCellChanges - 1].first;
  for (std::uint64_t count = read; count <= map->changeCount(); ++count) {
    const auto [known, cells] = changedSince(count);
    EXPECT_TRUE(known || count < lastKept) << count;
    if (!known) continue;
    Cells since;
    for (const auto& [at, cell] : made) {
      if (at > count) since.emplace_back(cell.x, cell.y);
    }
    EXPECT_EQ(cells, since) << count;
  }
}

}  // namespace
}  // namespace orv::test
