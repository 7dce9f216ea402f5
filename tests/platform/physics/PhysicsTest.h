#pragma once

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace orv::test {

// Writes every contact event of its object into a journal as "<object>.<Event>:<other object>".
class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>& out) : out_(out) {}
  void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other.gameObject()); }
  void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other.gameObject()); }
  void OnCollisionEnter2D(Collision2D& c) override { Note("CollisionEnter", c.collider().gameObject()); }
  void OnCollisionExit2D(Collision2D& c) override { Note("CollisionExit", c.collider().gameObject()); }

 private:
  void Note(const char* event, const GameObject& other) {
    out_.push_back(gameObject().name() + "." + event + ":" + other.name());
  }
  std::vector<std::string>& out_;
};

enum class Body { None, Dynamic, Kinematic, Static };

// An engine with fixed steps of 0.02 s and helpers to build boxes.
class PhysicsTest : public EngineTest {
 protected:
  static constexpr float kStep = 0.02f;

  PhysicsWorld& world() { return PhysicsWorld::Of(engine); }
  void Steps(int count) { Frames(count, kStep); }

  // An object at `position` with a box collider of `size`, a body of the given type unless None, and a log.
  GameObject& MakeBox(std::string name, Vec2 position, Vec2 size, Body body = Body::None,
                      bool trigger = false, int layer = 0) {
    GameObject& object = engine.CreateObject(std::move(name));
    object.SetLayer(layer);
    object.transform().SetPosition(position);
    if (body != Body::None) {
      auto& rb = object.AddComponent<Rigidbody2D>();
      rb.SetFixedRotation(true);
      rb.SetBodyType(body == Body::Dynamic     ? RigidbodyType2D::Dynamic
                     : body == Body::Kinematic ? RigidbodyType2D::Kinematic
                                               : RigidbodyType2D::Static);
    }
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    object.AddComponent<ContactLog>(journal);
    return object;
  }

  static Vec2 At(const GameObject& object) { return object.transform().position().xy(); }
};

}  // namespace orv::test
