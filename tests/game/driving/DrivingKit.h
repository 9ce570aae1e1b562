#pragma once
// A headless level scene for the driving triggers: trucks with rigid bodies, tagged zones,
// panels, and a clock to step. Bodies meet through the real physics world; a handler's own
// logic is reached by calling it with a collider of the wanted tag.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/Recorder.h"

namespace driving_kit {

using engine::GameObject;
using engine::Vec3;
using ObjectRef = engine::Ref<GameObject>;
using ObjectList = std::vector<ObjectRef>;

inline constexpr double kFrame = 1.0 / 60;

struct Level : testing_support::EngineHarness {
  // Objects made here after the run began are awake at once and start with the next frame.
  GameObject* Object(const std::string& name, bool active = true) {
    GameObject* g = engine.CreateObject(name);
    g->SetActive(active);
    return g;
  }
  ObjectList Objects(const std::string& prefix, int n, bool active = true) {
    ObjectList out;
    for (int i = 0; i < n; ++i) out.emplace_back(Object(prefix + std::to_string(i), active));
    return out;
  }

  // A truck that meets zones: a body tagged "Player" with its box collider, clear of gravity so
  // that it stays where the test puts it.
  GameObject* PlayerTruck(const std::string& name, Vec3 at) {
    GameObject* g = Object(name);
    g->tag = "Player";
    g->transform().SetPosition(at);
    auto* body = g->AddComponent<physics::Rigidbody>();
    body->useGravity = false;
    g->AddComponent<physics::BoxCollider>()->size = Vec3(2.0f, 2.0f, 4.0f);
    return g;
  }
  // The four trucks of the level: the given one first, then three parked bodies without colliders.
  ObjectList Trucks(GameObject* first = nullptr) {
    ObjectList out;
    if (first) out.emplace_back(first);
    while (out.size() < 4) {
      GameObject* g = Object("Parked" + std::to_string(out.size()));
      g->transform().SetPosition(Vec3(-500.0f - 20.0f * out.size(), 0.0f, 0.0f));
      g->AddComponent<physics::Rigidbody>()->useGravity = false;
      out.emplace_back(g);
    }
    return out;
  }
  // A static trigger box with that tag.
  GameObject* Zone(const std::string& tag, Vec3 at, Vec3 size = Vec3(4.0f)) {
    GameObject* g = Object(tag + "Zone");
    g->tag = tag;
    g->transform().SetPosition(at);
    auto* box = g->AddComponent<physics::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return g;
  }
  // A collider of that tag for calling a handler directly, far from everything else.
  physics::Collider& ColliderTagged(const std::string& tag) {
    GameObject* g = Zone(tag, Vec3(0.0f, -5000.0f - 50.0f * synthesized_++, 0.0f));
    return *g->GetComponent<physics::BoxCollider>();
  }
  // A contact with the object other, as the physics world reports it.
  static physics::Collision ContactWith(GameObject& other) {
    physics::Collision c;
    c.gameObject = &other;
    c.transform = &other.transform();
    c.collider = other.GetComponent<physics::Collider>();
    return c;
  }

  // Puts a body at `at` and lets the physics world see it there.
  void MoveTo(GameObject* g, Vec3 at) {
    g->transform().SetPosition(at);
    Frames(3);
  }
  // Steps frames until done holds; the game time that took.
  double RunUntil(const std::function<bool()>& done, double limit = 10.0) {
    const double start = engine.time();
    for (int frames = 0; !done(); ++frames) {
      if (engine.time() - start > limit || frames > 100000) {
        ADD_FAILURE() << "still waiting after " << engine.time() - start << " s of game time";
        break;
      }
      engine.Step(kFrame);
    }
    return engine.time() - start;
  }
  int LogCount(const std::string& line) const {
    int n = 0;
    for (const std::string& l : log()) n += l == line;
    return n;
  }

 private:
  int synthesized_ = 0;
};

inline bool Frozen(const ObjectRef& truck) {
  return truck->GetComponent<physics::Rigidbody>()->isKinematic;
}
inline std::vector<bool> FrozenTrucks(const ObjectList& trucks) {
  std::vector<bool> out;
  for (const ObjectRef& t : trucks) out.push_back(Frozen(t));
  return out;
}
inline std::vector<bool> Shown(const ObjectList& objects) {
  std::vector<bool> out;
  for (const ObjectRef& o : objects) out.push_back(o->activeSelf());
  return out;
}
inline const std::vector<bool> kAllFrozen(4, true);
inline const std::vector<bool> kNoneFrozen(4, false);

// Two rotations are the same turn (q and -q included).
inline bool SameRotation(const engine::Quat& a, const engine::Quat& b) {
  return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

}  // namespace driving_kit
