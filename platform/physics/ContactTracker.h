#pragma once
#include <cstdint>
#include <vector>

#include "Collision.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"

class btDispatcher;

namespace physics {

class Collider;
class Rigidbody;

// Tells which colliders touch, step by step, and turns the changes into the
// components' trigger and contact callbacks.
class ContactTracker {
 public:
  // Works out this step's touching pairs from the manifolds and queues the
  // events that follow from comparing them with the last step's.
  void Gather(btDispatcher& dispatcher);
  // Runs the queued callbacks: to the components of both colliders' objects and
  // of the objects of the bodies they belong to, each object once per event.
  void Dispatch(engine::LogSink& log);
  std::size_t touchingCount() const { return previous_.size(); }

 private:
  struct Side {
    uint64_t id = 0;
    engine::Ref<Collider> collider;
    engine::Ref<Rigidbody> body;
  };
  struct Pair {
    uint64_t lo = 0, hi = 0;  // the two colliders' ids, lower first
    Side a, b;                // a has the lower id
    bool trigger = false;
    std::vector<ContactPoint> contacts;   // normals point towards a
    engine::Vec3 relativeVelocity{0.0f};  // b's velocity relative to a
  };
  enum class Kind { TriggerEnter, TriggerExit, ContactEnter, ContactStay, ContactExit };
  struct Event {
    Kind kind;
    bool gone;          // the pair is in gone_, else in previous_
    std::size_t index;  // valid until the next Gather
  };

  static bool StillInWorld(const Side& s);
  void Deliver(Kind kind, const Pair& pair, bool toA, engine::LogSink& log);

  std::vector<Pair> previous_, current_, gone_;
  std::vector<Event> events_;
};

}  // namespace physics
