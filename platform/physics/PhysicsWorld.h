#pragma once
// The physics of one engine run: a Bullet world hooked into the engine's frame.
//
// Each fixed step (after FixedUpdate, see the frame table in Engine.h):
//  1. Sync: colliders and bodies enabled or changed since the last step are
//     (re)built; a transform moved in code since physics last wrote it moves its
//     body or collider there (a teleport: a dynamic body keeps its velocity), and
//     children move with their parents; body settings changed in code apply.
//  2. One Bullet step of exactly dt (trigger pairs' contact points are found
//     afresh in it, see ForgetTriggerPoints).
//  3. Dynamic bodies write their poses back (parents first) without counting as
//     moves in code, and their velocities.
//  4. The touching pairs are worked out from the contact manifolds (a pair
//     touches when one of its contact points is at distance <= 0) and compared
//     with the last step's: trigger enter and exit, contact enter (followed by
//     stay on the same step), stay on every touching step, exit on the first step
//     apart. A pair that ends because a collider left the world gets no exit.
//  5. The callbacks run, after all pairs are known, so that a callback may
//     deactivate or destroy anything.
//
// Lifetime: the world is made when the first physics component of a run is
// enabled, and it ends with the run: it is held in a RunStatic, which the engine
// resets after destroying every object when it ends (and again when a new one
// starts), so it never outlives its engine nor serves the next one. It takes
// itself out of the engine's system list when it ends.
#include <cstdint>
#include <memory>
#include <vector>

#include "Collider.h"
#include "ContactTracker.h"
#include "platform/engine/Engine.h"

class btActionInterface;
class btCollisionObject;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace physics {

class Collider;
class Rigidbody;
struct BodySlot;
struct ColliderSlot;
struct RaycastHit;
struct WorldParts;

struct RaycastOptions {
  bool hitTriggers = false;
  // Hits on anything inside this hierarchy are skipped (the camera's own truck).
  const engine::Transform* ignore = nullptr;
};

class PhysicsWorld final : public engine::System {
 public:
  // The world of that engine, made and hooked into its frame on first use.
  static PhysicsWorld& Of(engine::Engine& engine);
  // The world of that engine, if it has one yet.
  static PhysicsWorld* Find(const engine::Engine& engine);

  explicit PhysicsWorld(engine::Engine& engine);  // use Of()
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void FixedStep(double dt) override;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Rebuild(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  // Brings Bullet up to date with the scene now (step 1 above).
  void Sync();
  // The Bullet body of a rigid body in the world, after a Sync; null if none.
  btRigidBody* BodyOf(Rigidbody& body);
  // Runs the action inside every step while the body is in the world and
  // dynamic. The world drops it when the body leaves the world.
  void AttachAction(Rigidbody& body, std::shared_ptr<btActionInterface> action);
  void DetachAction(const btActionInterface* action);

  bool Raycast(const engine::Vec3& origin, const engine::Vec3& direction, float maxDistance,
               RaycastHit* hit, const RaycastOptions& options = {});
  engine::Vec3 gravity() const;
  void SetGravity(const engine::Vec3& g);

  btDiscreteDynamicsWorld& bullet();
  engine::Engine& engine() const { return *engine_; }
  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t touchingPairCount() const { return contacts_.touchingCount(); }
  long stepCount() const { return steps_; }

 private:
  void ScanForChanges();
  void Resolve();
  void BuildShape(ColliderSlot& c);
  BodySlot* OwnerOf(const ColliderSlot& c) const;
  void Detach(ColliderSlot& c);
  void PlaceOwnObject(ColliderSlot& c);
  void RebuildBody(BodySlot& b);
  void ConfigureBody(BodySlot& b);
  void SyncBody(BodySlot& b);
  void SyncOwnObject(ColliderSlot& c);
  void UpdateParts(BodySlot& b);
  void Teleport(BodySlot& b);
  void ForgetTriggerPoints();
  void WriteBack();
  void ShowActions(BodySlot& b, bool on);
  void RefuseLine(const Collider& c, const std::string& reason);
  void Drop(BodySlot* b);

  engine::Engine* engine_;
  std::unique_ptr<WorldParts> bt_;
  std::vector<std::unique_ptr<ColliderSlot>> colliders_;  // in the order they were enabled
  std::vector<std::unique_ptr<BodySlot>> bodies_;
  std::vector<BodySlot*> writeOrder_;  // parents before children
  std::vector<BuiltShape> retired_;    // shapes a compound may still point at until it is rebuilt
  ContactTracker contacts_;
  bool dirty_ = true;
  bool syncing_ = false;
  uint64_t nextId_ = 1;
  long steps_ = 0;
};

}  // namespace physics
