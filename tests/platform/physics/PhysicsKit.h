#pragma once
// Helpers for tests of the physics world: scene pieces and a component that
// writes down every trigger and contact callback it receives.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_kit {

using engine::Engine;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

struct Heard {
  std::string who;    // the probe's object
  std::string what;   // TriggerEnter, TriggerExit, CollisionEnter, CollisionStay, CollisionExit
  std::string other;  // the other collider's object
  long step;          // the physics step it came in
  bool operator==(const Heard&) const = default;
};

inline std::vector<Heard>& Log() {
  static std::vector<Heard> heard;
  return heard;
}

inline std::vector<Heard> Only(const std::string& who, const std::string& what) {
  std::vector<Heard> out;
  for (const Heard& h : Log())
    if (h.who == who && h.what == what) out.push_back(h);
  return out;
}

inline long Step(const engine::Component& c) {
  return physics::PhysicsWorld::Of(c.gameObject().engine()).stepCount();
}

class ContactProbe : public engine::Component {
  ENGINE_COMPONENT(ContactProbe)
 public:
  physics::Collision lastCollision;
  void OnTriggerEnter(physics::Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerExit(physics::Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(physics::Collision& c) override { Hear("CollisionEnter", c); }
  void OnCollisionStay(physics::Collision& c) override { Hear("CollisionStay", c); }
  void OnCollisionExit(physics::Collision& c) override { Hear("CollisionExit", c); }

 private:
  void Note(const char* what, physics::Collider& other) {
    Log().push_back({gameObject().name, what, other.gameObject().name, Step(*this)});
  }
  void Hear(const char* what, physics::Collision& c) {
    lastCollision = c;
    Note(what, *c.collider);
  }
};

// Moves its object by `delta` in every FixedUpdate, as code driving a body would.
class Pusher : public engine::Component {
  ENGINE_COMPONENT(Pusher)
 public:
  Vec3 delta{0.0f};
  void FixedUpdate() override { transform().SetPosition(transform().position() + delta); }
};

// Writes down where its object is when each physics step begins.
class StepPoses : public engine::Component {
  ENGINE_COMPONENT(StepPoses)
  ENGINE_ORDER(1000)  // after every other FixedUpdate, just before the step
 public:
  std::vector<Vec3> atStep{Vec3(0.0f)};  // index: the step about to run (from 1)
  void FixedUpdate() override { atStep.push_back(transform().position()); }
};

inline GameObject* Box(Engine& e, const std::string& name, Vec3 position, Vec3 size,
                       Transform* parent = nullptr) {
  GameObject* g = e.CreateObject(name, parent);
  g->transform().SetPosition(position);
  g->AddComponent<physics::BoxCollider>()->size = size;
  return g;
}

inline GameObject* Ball(Engine& e, const std::string& name, Vec3 position, float radius,
                        Transform* parent = nullptr) {
  GameObject* g = e.CreateObject(name, parent);
  g->transform().SetPosition(position);
  g->AddComponent<physics::SphereCollider>()->radius = radius;
  return g;
}

inline physics::Rigidbody* Body(GameObject* g, float mass = 1.0f, bool kinematic = false) {
  auto* rb = g->AddComponent<physics::Rigidbody>();
  rb->mass = mass;
  rb->isKinematic = kinematic;
  return rb;
}

}  // namespace physics_kit
