/*
 * Delivers trigger and collision callbacks to two chosen objects on demand, without testing
 * whether they really touch. ColliderOf finds a collider for each object, then both sides are told
 * in turn, a before b, through Deliver. Trigger events keep no state, while ContactStep remembers
 * touching pairs in touching_ to choose between Enter and Stay. Callbacks may destroy objects, so
 * colliders are held as Refs and tested again before use.
 */
#include "app/driver/Contacts.h"

#include <functional>

#include "app/driver/CommandError.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace driver {
namespace {

using Callback = std::function<void(engine::Component&)>;

// Runs the callback on the components of the collider's object and of its body's
// object, as the physics step does; a callback that throws is logged and the
// others still run.
void Deliver(physics::Collider& mine, const char* step, const Callback& callback) {
  engine::GameObject* targets[2] = {&mine.gameObject(), nullptr};
  // When the body sits on the collider's own object there is one target, so no component is called
  // twice.
  if (physics::Rigidbody* rb = mine.attachedRigidbody(); rb && &rb->gameObject() != targets[0]) {
    targets[1] = &rb->gameObject();
  }
  engine::LogSink& log = mine.gameObject().engine().log();
  for (engine::GameObject* target : targets) {
    if (!target) continue;
    const engine::Ref<engine::GameObject> alive(target);
    // The count is fixed first, so components added by a callback miss this event. The list is
    // indexed afresh each time because a callback may change it, and the loop ends once the object
    // is gone.
    const std::size_t count = target->components().size();
    for (std::size_t i = 0; i < count && alive; ++i) {
      engine::Component* c = target->components()[i].get();
      if (!c->isActiveAndEnabled()) continue;
      try {
        callback(*c);
      } catch (const std::exception& ex) {
        log.Write(c->Type().name + "." + step + " failed: " + ex.what());
      }
    }
  }
}

// What the side holding `mine` learns about `theirs` in a contact callback.
physics::Collision CollisionWith(physics::Collider& mine, physics::Collider& theirs) {
  physics::Collision c;
  c.collider = &theirs;
  physics::Rigidbody* body = theirs.attachedRigidbody();
  c.rigidbody = body;
  engine::GameObject& object = body ? body->gameObject() : theirs.gameObject();
  c.gameObject = &object;
  c.transform = &object.transform();
  const engine::Vec3 here = mine.transform().position(), there = theirs.transform().position();
  const engine::Vec3 apart = here - there;
  const float length = glm::length(apart);
  // With mine at height 0 and theirs at 2, the contact lies at 1 and its normal points down,
  // towards mine. Colliders at the same position have no direction between them, and dividing by 0
  // is avoided by using kUp.
  c.contacts.push_back({(here + there) * 0.5f, length > 0 ? apart / length : engine::kUp, 0.0f});
  const physics::Rigidbody* own = mine.attachedRigidbody();
  // Their velocity minus ours, a side without a body counting as still: theirs 2 and ours 5 along
  // an axis give -3.
  c.relativeVelocity =
      (body ? body->velocity : engine::Vec3(0.0f)) - (own ? own->velocity : engine::Vec3(0.0f));
  return c;
}

}  // namespace

physics::Collider& ColliderOf(engine::GameObject& g) {
  if (auto* own = g.GetComponent<physics::Collider>()) return *own;
  if (auto* child = g.GetComponentInChildren<physics::Collider>()) return *child;
  throw CommandError(g.name + " has no collider");
}

void Contacts::TriggerEvent(Trigger kind, engine::GameObject& a, engine::GameObject& b) {
  physics::Collider& ca = ColliderOf(a);
  physics::Collider& cb = ColliderOf(b);
  if (!ca.isTrigger && !cb.isTrigger) {
    throw CommandError("neither " + a.name + " nor " + b.name + " has a trigger collider");
  }
  const engine::Ref<physics::Collider> ra(&ca), rb(&cb);
  const bool enter = kind == Trigger::Enter;
  const char* step = enter ? "OnTriggerEnter" : "OnTriggerExit";
  const auto send = [&](const engine::Ref<physics::Collider>& mine,
                        const engine::Ref<physics::Collider>& theirs) {
    if (!mine || !theirs) return;
    Deliver(*mine, step, [&](engine::Component& c) {
      // An earlier component's callback may have destroyed the other collider.
      if (!theirs) return;
      if (enter) {
        c.OnTriggerEnter(*theirs);
      } else {
        c.OnTriggerExit(*theirs);
      }
    });
  };
  send(ra, rb);
  send(rb, ra);
}

void Contacts::ContactStep(engine::GameObject& a, engine::GameObject& b) {
  const engine::Ref<physics::Collider> ra(&ColliderOf(a)), rb(&ColliderOf(b));
  if (ra->isTrigger || rb->isTrigger) {
    throw CommandError("a trigger collider has no contacts: use enter and exit");
  }
  // Pairs with a destroyed collider go first, so that the search compares living ones only.
  std::erase_if(touching_, [](const auto& p) { return !p.first || !p.second; });
  bool first = true;
  for (const auto& [x, y] : touching_) {
    // The pair matches in either order, so a step for b and a after one for a and b is a Stay.
    if ((x == ra && y == rb) || (x == rb && y == ra)) first = false;
  }
  if (first) touching_.emplace_back(ra, rb);
  const char* step = first ? "OnCollisionEnter" : "OnCollisionStay";
  const auto send = [&](const engine::Ref<physics::Collider>& mine,
                        const engine::Ref<physics::Collider>& theirs) {
    if (!mine || !theirs) return;
    // Built separately for each side, since normal and relative velocity reverse. The second side
    // also sees what the first side's callbacks changed.
    physics::Collision collision = CollisionWith(*mine, *theirs);
    Deliver(*mine, step, [&](engine::Component& c) {
      if (first) {
        c.OnCollisionEnter(collision);
      } else {
        c.OnCollisionStay(collision);
      }
    });
  };
  send(ra, rb);
  send(rb, ra);
}

}  // namespace driver
