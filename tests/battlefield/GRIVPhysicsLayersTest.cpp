#include "battlefield/GRIVPhysicsLayers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace orv::test {
namespace {

class GRIVPhysicsLayersTest : public EngineTest {
 protected:
  void SetUp() override { GRIVPhysicsLayers::Apply(PhysicsWorld::Of(engine).layers()); }

  GameObject& Box(const char* name, Vec2 at, int layer) {
    GameObject& object = engine.CreateObject(name);
    object.SetLayer(layer);
    object.transform().SetPosition(at);
    object.AddComponent<BoxCollider2D>().SetSize({0.6f, 0.6f});
    return object;
  }
  // Drives the tank right for `steps` fixed steps of 0.05 units.
  void Drive(Rigidbody2D& tank, int steps) {
    for (int i = 0; i < steps; ++i) {
      tank.MovePosition(tank.position() + Vec2{0.05f, 0});
      Frames(1, 0.02f);
    }
  }
};

TEST_F(GRIVPhysicsLayersTest, TheGamesLayersHaveTheirNames) {
  const PhysicsLayers& layers = PhysicsWorld::Of(engine).layers();
  for (const char* name : {"Brick", "Steel", "Wall", "River", "Boundary", "Zone", "TankPlayer", "TankHelp",
                           "TankBot", "EnemyForterss", "Ealge"}) {
    EXPECT_GE(layers.NameToLayer(name), 0) << name;
  }
  EXPECT_EQ(layers.NameToLayer("TankPlayer"), 15);
}

TEST_F(GRIVPhysicsLayersTest, WaterStopsThePlayersTankUnlessItCarriesTheBoat) {
  GameObject& tank = Box("TankPlayer", {0, 0}, 15);
  auto& body = tank.AddComponent<Rigidbody2D>();
  body.SetFixedRotation(true);
  Box("Water", {1.2f, 0}, PhysicsWorld::Of(engine).layers().NameToLayer("River"));
  Drive(body, 20);
  EXPECT_NEAR(body.position().x, 0.6f, 0.01f);  // stopped at the water's face

  tank.SetLayer(18);  // the boat: on the same frame it may drive on
  Drive(body, 20);
  EXPECT_NEAR(body.position().x, 1.6f, 0.01f);

  tank.SetLayer(15);  // the boat is lost while on the water: the tank is pushed off it
  Frames(30, 0.02f);
  const float x = body.position().x;
  EXPECT_TRUE(x <= 0.61f || x >= 1.79f) << x;
}

}  // namespace
}  // namespace orv::test
