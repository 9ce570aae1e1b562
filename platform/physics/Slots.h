#pragma once
// What the physics world keeps for each collider and rigid body it has taken in
// (inside physics only). Bullet objects point back at these through their user
// pointer.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Collider.h"
#include "Rigidbody.h"
#include "platform/engine/Ref.h"

namespace physics {

struct BodySlot;

// Broadphase groups. A pair is considered only when each side's group is in the
// other's mask, so static scenery never pairs with static scenery and a trigger
// with no body never pairs with scenery.
enum Group : int {
  kDynamicGroup = 1,
  kKinematicGroup = 2,
  kStaticGroup = 4,
  kTriggerGroup = 8,      // a trigger with no rigid body
  kBodyTriggerGroup = 16  // a trigger that moves with a rigid body
};
constexpr int kAllGroups =
    kDynamicGroup | kKinematicGroup | kStaticGroup | kTriggerGroup | kBodyTriggerGroup;
constexpr int kDynamicMask = kAllGroups;
constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup | kBodyTriggerGroup;
constexpr int kStaticMask = kDynamicGroup | kBodyTriggerGroup;
constexpr int kTriggerMask = kDynamicGroup | kKinematicGroup | kBodyTriggerGroup;
constexpr int kBodyTriggerMask = kAllGroups;

struct ObjectSlot {
  enum class Kind { Collider, Body };
  explicit ObjectSlot(Kind k, uint64_t serial) : kind(k), id(serial) {}
  Kind kind;
  uint64_t id;  // never reused, so a pair of ids names a pair of colliders for good
};

struct ColliderSlot : ObjectSlot {
  ColliderSlot(Collider& c, uint64_t serial)
      : ObjectSlot(Kind::Collider, serial), collider(&c), ref(&c) {}
  Collider* collider;
  engine::Ref<Collider> ref;
  BuiltShape built;  // no shape: not built yet, or refused
  bool needsBuild = true;
  bool placed = false;                        // in the world as a part of a body or on its own
  bool trigger = false;                       // as built
  engine::Vec3 scale{1.0f};                   // the object's world scale when built
  BodySlot* body = nullptr;                   // the body it moves with
  std::unique_ptr<btCollisionObject> object;  // its own object: static solids, all triggers
  uint64_t seen = 0;                          // the transform's hierarchy stamp when last looked at
  uint64_t stamp = 0;                         // ... and when its pose was last set
  BodySlot* refusedUnder = nullptr;  // a concave shape already refused as part of this body
  float friction = kDefaultFriction;
  float bounciness = 0.0f;
};

struct BodySlot : ObjectSlot {
  BodySlot(Rigidbody& r, uint64_t serial) : ObjectSlot(Kind::Body, serial), rb(&r), ref(&r) {}
  Rigidbody* rb;
  engine::Ref<Rigidbody> ref;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderSlot*> parts;  // solid colliders, in compound child order
  // One piece at the body's own frame: the body uses that piece's shape itself,
  // which Bullet collides faster than a compound.
  bool direct = false;
  bool rebuild = true;  // the compound must be made again
  bool inWorld = false;
  // The settings last applied, to notice changes made in code.
  bool kinematic = false;
  float mass = 1.0f;  // as asked for; a bad value weighs 1
  bool useGravity = true;
  bool neverSleep = false;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  engine::Vec3 centerOfMass{0.0f};
  engine::Vec3 velocityWritten{0.0f};
  engine::Vec3 angularWritten{0.0f};
  uint64_t seen = 0, stamp = 0;            // the body's transform: looked at, pose set
  uint64_t partsSeen = 0, partsStamp = 0;  // the newest of its parts' transforms
  int depth = 0;                           // in the hierarchy: parents are written back first
  struct Action {
    std::shared_ptr<btActionInterface> action;
    bool inWorld = false;
  };
  std::vector<Action> actions;
};

inline ObjectSlot* SlotOf(const btCollisionObject* o) {
  return o ? static_cast<ObjectSlot*>(o->getUserPointer()) : nullptr;
}

}  // namespace physics
