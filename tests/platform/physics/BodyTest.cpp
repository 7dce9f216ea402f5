#include <algorithm>

#include "PhysicsTest.h"

namespace orv::test {
namespace {

class BodyTest : public PhysicsTest {
 protected:
  void Drive(GameObject& tank, float step, int steps) {
    auto& body = *tank.GetComponent<Rigidbody2D>();
    for (int i = 0; i < steps; ++i) {
      body.MovePosition(body.position() + Vec2{step, 0});
      Steps(1);
    }
  }
};

TEST_F(BodyTest, MovePositionIntoAWallStopsAtItsFace) {
  GameObject& tank = MakeBox("Tank", {0, 0}, {0.6f, 0.6f}, Body::Dynamic);
  MakeBox("Wall", {2, 0}, {0.6f, 0.6f});
  Drive(tank, 0.05f, 60);
  EXPECT_NEAR(At(tank).x, 1.4f, 0.01f);  // the wall's face is at 1.7, the tank's half width 0.3
  EXPECT_NEAR(At(tank).y, 0.0f, 1e-5f);
  EXPECT_EQ(tank.GetComponent<Rigidbody2D>()->velocity(), Vec2(0, 0));  // the move's velocity lasts one step
}

TEST_F(BodyTest, MovePositionReachesItsTargetInOneStep) {
  GameObject& tank = MakeBox("Tank", {0, 0}, {0.6f, 0.6f}, Body::Dynamic);
  tank.GetComponent<Rigidbody2D>()->MovePosition({0.072f, 0});
  Steps(1);
  EXPECT_NEAR(At(tank).x, 0.072f, 1e-5f);
  Steps(3);
  EXPECT_NEAR(At(tank).x, 0.072f, 1e-5f);
}

TEST_F(BodyTest, ABodySwitchedToStaticIsNotPushed) {
  for (const bool toStatic : {false, true}) {
    GameObject& pusher = MakeBox("Pusher", {0, toStatic ? 5.0f : 0.0f}, {0.6f, 0.6f}, Body::Dynamic);
    GameObject& block = MakeBox("Block", {0.7f, toStatic ? 5.0f : 0.0f}, {0.6f, 0.6f}, Body::Dynamic);
    if (toStatic) block.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    Drive(pusher, 0.05f, 20);
    if (toStatic) {
      EXPECT_NEAR(At(block).x, 0.7f, 1e-6f);
      EXPECT_NEAR(At(pusher).x, 0.1f, 0.01f);
    } else {
      EXPECT_GT(At(block).x, 1.0f);  // a dynamic block gives way
    }
  }
}

TEST_F(BodyTest, CodeMadeMovesReachTheBodyAndTheBodyFollowsTheTransformsRotation) {
  GameObject& stick = MakeBox("Stick", {0, 0}, {2, 0.2f}, Body::Dynamic);
  auto& body = *stick.GetComponent<Rigidbody2D>();
  stick.transform().SetPosition(Vec2{5, 5});
  stick.transform().SetEulerZ(90);
  EXPECT_EQ(world().OverlapBox({5, 5.8f}, {0.1f, 0.1f}, 0), stick.GetComponent<Collider2D>());
  EXPECT_EQ(world().OverlapBox({5.8f, 5}, {0.1f, 0.1f}, 0), nullptr);
  Steps(1);
  EXPECT_EQ(body.position(), Vec2(5, 5));
  EXPECT_FLOAT_EQ(body.rotation(), 90);
  EXPECT_EQ(At(stick), Vec2(5, 5));  // nothing pushed it: the write-back leaves the transform as it was
}

TEST_F(BodyTest, DynamicBodiesWriteBackAndKeepTheirSettingsWhileInactive) {
  GameObject& tank = MakeBox("Tank", {0, 0}, {0.6f, 0.6f}, Body::Dynamic);
  auto& body = *tank.GetComponent<Rigidbody2D>();
  tank.transform().SetPosition(Vec3{0, 0, 3});
  body.SetVelocity({1, 0});
  Steps(10);
  EXPECT_NEAR(At(tank).x, 0.2f, 1e-5f);
  EXPECT_EQ(tank.transform().position().z, 3);  // depth is the transform's own
  tank.SetActive(false);
  Steps(5);
  EXPECT_NEAR(At(tank).x, 0.2f, 1e-5f);
  tank.SetActive(true);
  EXPECT_EQ(body.velocity(), Vec2(1, 0));
  Steps(5);
  EXPECT_NEAR(At(tank).x, 0.3f, 1e-5f);
}

// A child's collider belongs to its parent's body while there is one; without it, it stands in the static
// world where its transform puts it. Components that are gone leave nothing behind that a move could reach.
TEST_F(BodyTest, CollidersFollowTheirObjectAsItsBodyComesAndGoes) {
  GameObject& tank = MakeBox("Tank", {0, 0}, {0.5f, 0.5f}, Body::Dynamic);
  GameObject& sensor = engine.CreateObject("Sensor", &tank);
  sensor.transform().SetLocalPosition({1, 0, 0});
  auto& sensorBox = sensor.AddComponent<BoxCollider2D>();
  sensorBox.SetSize({0.2f, 0.2f});
  sensorBox.SetTrigger(true);
  auto* tankBox = tank.GetComponent<Collider2D>();
  Steps(1);
  EXPECT_EQ(sensorBox.attachedRigidbody(), tank.GetComponent<Rigidbody2D>());

  tank.RemoveComponent(*tank.GetComponent<Rigidbody2D>());
  Steps(1);  // the body is destroyed at the end of the frame
  EXPECT_EQ(sensorBox.attachedRigidbody(), nullptr);
  tank.transform().SetPosition(Vec2{3, 0});
  EXPECT_EQ(world().OverlapBox({4, 0}, {0.1f, 0.1f}, 0), &sensorBox);
  EXPECT_EQ(world().OverlapBox({3, 0}, {0.1f, 0.1f}, 0), tankBox);

  auto& body = tank.AddComponent<Rigidbody2D>();
  Steps(1);
  EXPECT_EQ(sensorBox.attachedRigidbody(), &body);
  engine.Destroy(sensor);
  Steps(1);
  tank.transform().SetPosition(Vec2{5, 0});
  Steps(1);
  EXPECT_EQ(world().OverlapBox({6, 0}, {0.1f, 0.1f}, 0), nullptr);
  EXPECT_EQ(world().OverlapBox({5, 0}, {0.1f, 0.1f}, 0), tankBox);
  EXPECT_EQ(At(tank), Vec2(5, 0));
}

// The world writes a moving body's pose to its object; what rides below it follows: a collider of its own,
// a body of their own (a trigger-only one, which the world moves itself), and that body's collider. The rider
// reaches the cell the carrier drives it to, and the carrier's sensor stays on the carrier.
TEST_F(BodyTest, WhatRidesOnAMovingBodyFollowsIt) {
  GameObject& carrier = MakeBox("Carrier", {0, 0}, {0.5f, 0.5f}, Body::Dynamic);
  GameObject& sensor = engine.CreateObject("Sensor", &carrier);
  sensor.transform().SetLocalPosition({0, 1, 0});
  auto& sensorBox = sensor.AddComponent<BoxCollider2D>();
  sensorBox.SetSize({0.2f, 0.2f});
  sensorBox.SetTrigger(true);
  GameObject& rider = engine.CreateObject("Rider", &carrier);
  rider.transform().SetLocalPosition({0, -1, 0});
  rider.AddComponent<Rigidbody2D>().SetFixedRotation(true);
  auto& riderBox = rider.AddComponent<BoxCollider2D>();
  riderBox.SetSize({0.2f, 0.2f});
  riderBox.SetTrigger(true);
  rider.AddComponent<ContactLog>(journal);
  MakeBox("Cell", {2, -1}, {0.3f, 0.3f}, Body::None, true);
  carrier.GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
  Steps(20);  // 2 units
  EXPECT_NEAR(At(carrier).x, 2, 1e-3f);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Rider.TriggerEnter:Cell"), journal.end());
  EXPECT_EQ(world().OverlapBox(At(carrier) + Vec2{0, 1}, {0.1f, 0.1f}, 0), &sensorBox);
  EXPECT_EQ(world().OverlapBox(At(carrier) + Vec2{0, -1}, {0.1f, 0.1f}, 0), &riderBox);
}

}  // namespace
}  // namespace orv::test
