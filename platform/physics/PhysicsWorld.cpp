/*
 * Mirrors the scene's colliders and rigid bodies in a Bullet world, steps it, and turns the
 * results into transforms, velocities, contacts and ray hits. Components only register a slot and
 * raise dirty_; Sync then scans for changes, settles which body owns which collider, rebuilds what
 * changed and pushes the rest across. Solid colliders under a body become pieces of that body's
 * shape, while scenery and triggers get Bullet objects of their own. Moves are found by comparing
 * `seen`, the stamp the scan last read, with `stamp`, the one Bullet was last given. Slots own the
 * Bullet objects, which must leave the world before they are freed.
 */
#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "BulletMath.h"
#include "ContactSurfaces.h"
#include "Physics.h"
#include "Slots.h"
#include "platform/engine/RunStatic.h"

namespace physics {
namespace {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

// Pairs whose groups do not meet, and colliders of one body, never reach the
// narrow phase.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // An installed overlap callback replaces Bullet's own group and mask test, so that test is
    // repeated here, and both sides must accept each other.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
      return false;
    }
    // A body and the triggers riding on it carry the same number, the low 31 bits of the body's
    // id, so a trigger never reports its own body. Triggers without a body carry 0, which must not
    // count as a match.
    const int b0 = static_cast<btCollisionObject*>(p0->m_clientObject)->getUserIndex2();
    const int b1 = static_cast<btCollisionObject*>(p1->m_clientObject)->getUserIndex2();
    return b0 == 0 || b0 != b1;
  }
};

// The one world of the current run (see the header on its lifetime).
engine::RunStatic<std::shared_ptr<PhysicsWorld>>& Current() {
  static engine::RunStatic<std::shared_ptr<PhysicsWorld>> world;
  return world;
}

// Multiplies the sizes of the local scales up the parent chain, ignoring rotation and sign: a
// local x of -3 under a parent x of 2 gives 6.
Vec3 WorldScale(const Transform& t) {
  Vec3 s(1.0f);
  for (const Transform* p = &t; p; p = p->parent()) s *= glm::abs(p->localScale());
  return s;
}

// A transform without a parent has depth 0. Resolve sorts the bodies by this number.
int Depth(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

// The centre is scaled axis by axis before it is rotated: a centre of (1, 0, 0) at scale 2, with
// no shape offset, lies 2 units along the transform's own x axis. It reads the scale stored by
// BuildShape, so the shape must have been built first.
btTransform ShapePose(const ColliderSlot& c) {
  const Transform& t = c.collider->transform();
  const Quat r = t.rotation();
  const Vec3 local = c.collider->center * c.scale + c.built.offset;
  return ToBt(t.position() + r * local, r);
}

// Bullet puts a body's origin at its centre of mass, so the pose is shifted there from the
// transform. The offset is rotated but not scaled, and WriteBack must undo exactly this.
btTransform BodyPose(const BodySlot& b) {
  const Transform& t = b.rb->transform();
  const Quat r = t.rotation();
  return ToBt(t.position() + r * b.rb->centerOfMass, r);
}

// The largest stamp stands for all the solid parts, so that SyncBody needs one comparison to learn
// that some part moved. A body without parts gives 0.
uint64_t PartsStamp(const BodySlot& b) {
  uint64_t s = 0;
  for (const ColliderSlot* p : b.parts) s = std::max(s, p->collider->transform().HierarchyStamp());
  return s;
}

bool AtOrigin(const btTransform& t) {
  // The limit is on the squared length, so it allows an offset of about 1e-5. A quaternion and its
  // negative are the same rotation, hence a w of either 1 or -1 passes.
  return t.getOrigin().length2() < 1e-10f &&
         std::fabs(std::fabs(t.getRotation().getW()) - 1.0f) < 1e-6f;
}

bool Finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Settings compare equal when both are the same bad number too, so that a NaN
// mass is refused once, not on every step.
bool Same(float a, float b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

// The Bullet objects of one world, in the order they must be made.
struct WorldParts {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Declared after the four objects it points at, so that it is also destroyed before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
};

PhysicsWorld& PhysicsWorld::Of(engine::Engine& engine) {
  std::shared_ptr<PhysicsWorld>& w = Current().value();
  if (!w || w->engine_ != &engine) {
    // The former world goes before the new one is made: its destructor clears the slot_ pointers
    // of live components, which would otherwise make Add on the new world return early.
    w.reset();
    auto made = std::make_shared<PhysicsWorld>(engine);
    // The engine is handed a plain pointer, which is why the destructor has to take the world off
    // the system list.
    engine.AddSystem(made.get());
    w = std::move(made);
  }
  return *w;
}

PhysicsWorld* PhysicsWorld::Find(const engine::Engine& engine) {
  const std::shared_ptr<PhysicsWorld>& w = Current().value();
  return w && w->engine_ == &engine ? w.get() : nullptr;
}

PhysicsWorld::PhysicsWorld(engine::Engine& engine)
    : engine_(&engine), bt_(std::make_unique<WorldParts>()) {
  ContactSurfaces::Install();
  bt_->world.setGravity(btVector3(0, -9.81f, 0));
  bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
  // Friction along both directions of a contact: with one, a load creeps off a
  // turning truck long before it would slide.
  bt_->world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Static things move only when code moves them, and then the world says so.
  bt_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  // The engine may be ending (it resets RunStatics last) or already be another.
  if (engine::Engine::HasCurrent() && &engine::Engine::Current() == engine_) {
    engine_->RemoveSystem(this);
  }
  // Objects and actions leave Bullet while they still exist, and live components lose their slot_
  // so that it does not point at a freed slot. `ref` is tested first because a component may
  // already be gone.
  for (auto& b : bodies_) {
    ShowActions(*b, false);
    if (b->inWorld) bt_->world.removeRigidBody(b->body.get());
    if (b->ref) b->rb->slot_ = nullptr;
  }
  for (auto& c : colliders_) {
    if (c->object) bt_->world.removeCollisionObject(c->object.get());
    if (c->ref) c->collider->slot_ = nullptr;
  }
  // Bodies go before colliders because their shapes point at shapes the collider slots own. The
  // Bullet world goes last, after everything that was registered in it.
  bodies_.clear();
  colliders_.clear();
  retired_.clear();
  bt_.reset();
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() {
  return bt_->world;
}

Vec3 PhysicsWorld::gravity() const {
  return ToVec(bt_->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vec3& g) {
  if (!Finite(g)) return;
  bt_->world.setGravity(ToBt(g));
  // Bullet's setGravity passes the new value on to active bodies only. Sleeping ones get it here
  // and are woken, or they would go on resting under the old pull.
  for (auto& b : bodies_) {
    if (b->inWorld && !b->kinematic && b->useGravity) {
      b->body->setGravity(ToBt(g));
      b->body->activate(true);
    }
  }
}

// ---- Registration ------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
  // Adding twice changes nothing. Only the slot is made here; the shape and the Bullet object wait
  // for the next Resolve.
  if (collider.slot_) return;
  // Colliders and bodies draw ids from one counter that starts at 1, which leaves 0 free to mean
  // "no body" in the pair filter.
  colliders_.push_back(std::make_unique<ColliderSlot>(collider, nextId_++));
  collider.slot_ = colliders_.back().get();
  dirty_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  ColliderSlot* s = collider.slot_;
  if (!s) return;
  Detach(*s);
  // The shape is kept, not freed: the owning body may still use it, as a child of its compound or
  // directly, until Resolve has rebuilt that body.
  retired_.push_back(std::move(s->built));
  collider.slot_ = nullptr;
  std::erase_if(colliders_, [s](const std::unique_ptr<ColliderSlot>& c) { return c.get() == s; });
  dirty_ = true;
}

void PhysicsWorld::Rebuild(Collider& collider) {
  if (!collider.slot_) return;
  collider.slot_->needsBuild = true;
  dirty_ = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body.slot_) return;
  bodies_.push_back(std::make_unique<BodySlot>(body, nextId_++));
  body.slot_ = bodies_.back().get();
  dirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  BodySlot* b = body.slot_;
  if (!b) return;
  // With slot_ cleared, OwnerOf passes over this body when its colliders look for a new owner.
  body.slot_ = nullptr;
  Drop(b);
}

void PhysicsWorld::Drop(BodySlot* b) {
  ShowActions(*b, false);
  b->actions.clear();
  if (b->inWorld) bt_->world.removeRigidBody(b->body.get());
  b->inWorld = false;
  // This must run while the slot still exists, because Detach writes to the body. Clearing
  // refusedUnder lets a concave collider that was refused under this body be judged again, and
  // become scenery if no body is above it.
  for (auto& c : colliders_) {
    if (c->body == b) Detach(*c);  // its colliders become static, or part of a body above
    if (c->refusedUnder == b) c->refusedUnder = nullptr;
  }
  // writeOrder_ holds plain pointers, so the entry has to go before the slot is freed.
  std::erase(writeOrder_, b);
  std::erase_if(bodies_, [b](const std::unique_ptr<BodySlot>& x) { return x.get() == b; });
  dirty_ = true;
}

// ---- Bringing Bullet up to date ----------------------------------------------

void PhysicsWorld::Sync() {
  // A call made from within a running Sync returns at once, so the slot lists are not changed
  // under the loops below.
  if (syncing_) return;
  syncing_ = true;
  ScanForChanges();
  // Rebuilding sets `seen` and `stamp` to the same value, so the two loops that follow find
  // nothing left to move on what was just rebuilt.
  if (dirty_) Resolve();
  for (auto& b : bodies_) SyncBody(*b);
  for (auto& c : colliders_) SyncOwnObject(*c);
  syncing_ = false;
}

void PhysicsWorld::ScanForChanges() {
  for (auto& c : colliders_) {
    if (!c->ref) {
      dirty_ = true;  // died without leaving (never expected): let go in Resolve
      continue;
    }
    const uint64_t s = c->collider->transform().HierarchyStamp();
    if (s == c->seen) continue;
    c->seen = s;
    // Moved in code: its scale or the body it belongs to may have changed too.
    if (c->built.shape && glm::any(glm::notEqual(WorldScale(c->collider->transform()), c->scale))) {
      c->needsBuild = true;
      dirty_ = true;
    }
    BodySlot* owner = c->built.shape ? OwnerOf(*c) : nullptr;
    // A collider refused under its present owner has no body but is settled. Without the second
    // test it would ask for a Resolve each time it moved.
    if (owner != c->body && owner != c->refusedUnder) dirty_ = true;
  }
  for (auto& b : bodies_) {
    if (!b->ref) {
      dirty_ = true;
      continue;
    }
    const Transform& t = b->rb->transform();
    const uint64_t s = t.HierarchyStamp();
    if (s != b->seen) {
      b->seen = s;
      // Being moved to another level of the hierarchy can put a body before its parent in
      // writeOrder_, so the order has to be worked out again.
      if (Depth(t) != b->depth) dirty_ = true;
    }
    // The centre of mass is the origin of the body's frame in Bullet, so moving it shifts the
    // place of each part in the compound.
    if (b->rb->centerOfMass != b->centerOfMass) {
      b->rebuild = true;
      dirty_ = true;
    }
    b->partsSeen = PartsStamp(*b);
  }
}

// Climbs from the collider's own object to the root and takes the first body that is registered. A
// collider on a child of a truck belongs to the truck, unless the child has a registered body
// itself; bodies without a slot are passed over.
BodySlot* PhysicsWorld::OwnerOf(const ColliderSlot& c) const {
  for (const Transform* t = &c.collider->transform(); t; t = t->parent()) {
    for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>()) {
      if (rb->slot_) return rb->slot_;
    }
  }
  return nullptr;
}

void PhysicsWorld::Resolve() {
  // Cleared first, so that Detach and Drop can raise it again below. Colliders of a dead body are
  // let go after the collider loop has passed them, and the next Sync places them.
  dirty_ = false;
  // Components that died without leaving (never expected) are let go here.
  for (auto& c : colliders_) {
    if (!c->ref) {
      Detach(*c);
      retired_.push_back(std::move(c->built));
    }
  }
  std::erase_if(colliders_, [](const std::unique_ptr<ColliderSlot>& c) { return !c->ref; });
  for (auto& cp : colliders_) {
    ColliderSlot& c = *cp;
    if (c.needsBuild) {
      // Detach comes before BuildShape because it needs the old trigger setting to know how the
      // collider was placed, and BuildShape overwrites that.
      Detach(c);
      BuildShape(c);
    }
    BodySlot* owner = c.built.shape ? OwnerOf(c) : nullptr;
    // Already placed under the right owner, or already refused under it: nothing to do, and no
    // second warning.
    if (c.placed && owner == c.body) continue;
    if (!c.placed && owner && owner == c.refusedUnder) continue;
    Detach(c);
    if (!c.built.shape) continue;
    // Concave shapes are accepted as scenery and as triggers; only a solid one under a body is
    // turned away.
    if (owner && c.built.concave && !c.trigger) {
      RefuseLine(*c.collider, "is concave, so it cannot be part of a moving body (make it convex)");
      c.refusedUnder = owner;
      continue;
    }
    c.refusedUnder = nullptr;
    c.body = owner;
    if (owner && !c.trigger) {
      // A solid part gets no object of its own. RebuildBody finds it by `body` and `placed`, so
      // both must be set before the bodies are rebuilt.
      owner->rebuild = true;  // that piece joins the compound below
      c.placed = true;
    } else {
      PlaceOwnObject(c);
    }
  }
  // Dead bodies are collected first because Drop erases from bodies_, which would break a loop
  // running over it.
  std::vector<BodySlot*> dead;
  for (auto& b : bodies_) {
    if (!b->ref) dead.push_back(b.get());
  }
  for (BodySlot* b : dead) Drop(b);
  writeOrder_.clear();
  for (auto& b : bodies_) {
    if (b->rebuild) RebuildBody(*b);
    b->depth = Depth(b->rb->transform());
    writeOrder_.push_back(b.get());
  }
  // WriteBack sets world poses, so a parent must be written before its child or it would carry the
  // child off again. Bodies of equal depth stay in the order they were added.
  std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                   [](const BodySlot* x, const BodySlot* y) { return x->depth < y->depth; });
  // Only now has each body that lost or changed a part been given a new shape, so nothing points
  // at the old ones.
  retired_.clear();
}

void PhysicsWorld::RefuseLine(const Collider& c, const std::string& reason) {
  engine_->log().Write(c.Type().name + " on \"" + c.gameObject().name + "\" " + reason +
                       "; it stays out of the physics world",
                       engine::LogLevel::Warning);
}

void PhysicsWorld::BuildShape(ColliderSlot& c) {
  const Collider& col = *c.collider;
  // Cleared even if the build fails, so that a bad collider is reported once and not on every
  // step.
  c.needsBuild = false;
  c.scale = WorldScale(col.transform());
  c.trigger = col.isTrigger;
  // Surface values are copied here, so a later change to the material shows only after the
  // collider is built again.
  c.friction = col.material ? col.material->friction : kDefaultFriction;
  c.bounciness = col.material ? col.material->bounciness : 0.0f;
  c.refusedUnder = nullptr;
  // The slot holds an empty shape from here until the build succeeds. A refused collider therefore
  // has no shape, and Resolve leaves it out.
  retired_.push_back(std::move(c.built));
  c.built = BuiltShape();
  BuiltShape fresh;
  std::string why;
  if (!Finite(col.center)) {
    why = "has a centre that is not a number";
  } else {
    why = col.Build(c.scale, fresh);
  }
  if (!why.empty() || !fresh.shape) {
    RefuseLine(col, why.empty() ? "makes no shape" : why);
    return;
  }
  c.built = std::move(fresh);
}

// Undoes either way of being placed, as an object of its own or as part of a body, and does no
// harm to a collider that is not placed. The shape itself stays in the slot.
void PhysicsWorld::Detach(ColliderSlot& c) {
  if (c.object) {
    bt_->world.removeCollisionObject(c.object.get());
    c.object.reset();
  }
  if (c.body && c.placed && !c.trigger) {
    // It leaves the compound: the body is made again before Bullet sees it.
    c.body->rebuild = true;
    std::erase(c.body->parts, &c);
    dirty_ = true;
  }
  c.body = nullptr;
  c.placed = false;
}

void PhysicsWorld::PlaceOwnObject(ColliderSlot& c) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.built.shape.get());
  // Stored as the base ObjectSlot, whose `kind` lets Raycast tell colliders from bodies.
  object->setUserPointer(static_cast<ObjectSlot*>(&c));
  object->setFriction(c.friction);
  object->setRestitution(c.bounciness);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  int group = kStaticGroup, mask = kStaticMask;
  int activation = ISLAND_SLEEPING;  // scenery never wakes by itself
  if (c.trigger) {
    // Only a trigger can arrive here with a body, since solid parts go into the compound. It is
    // kinematic because its pose is set from the transform and not by the solver.
    flags = btCollisionObject::CF_NO_CONTACT_RESPONSE |
            (c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
    group = c.body ? kBodyTriggerGroup : kTriggerGroup;
    mask = c.body ? kBodyTriggerMask : kTriggerMask;
    // A trigger riding on a body must meet sleeping scenery too.
    if (c.body) activation = DISABLE_DEACTIVATION;
    object->setUserIndex2(c.body ? static_cast<int>(c.body->id & 0x7fffffff) : 0);
  }
  if (c.built.concave) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  object->setCollisionFlags(flags);
  object->setWorldTransform(ShapePose(c));
  object->forceActivationState(activation);
  bt_->world.addCollisionObject(object.get(), group, mask);
  c.seen = c.stamp = c.collider->transform().HierarchyStamp();
  c.object = std::move(object);
  c.placed = true;
}

void PhysicsWorld::RebuildBody(BodySlot& b) {
  b.rebuild = false;
  // The body leaves the world before its shape changes, and ConfigureBody puts it back at the end
  // with the new shape and mass.
  if (b.inWorld) {
    ShowActions(b, false);
    bt_->world.removeRigidBody(b.body.get());
    b.inWorld = false;
  }
  b.parts.clear();
  for (auto& c : colliders_) {
    if (c->body == &b && c->placed && !c->trigger && c->built.shape) b.parts.push_back(c.get());
  }
  b.centerOfMass = b.rb->centerOfMass;
  const btTransform pose = BodyPose(b);
  // Parts are placed relative to the centre of mass. With the transform at the origin, unrotated,
  // and centerOfMass (0, -1, 0), a shape at (0, 2, 0) becomes a child at (0, 3, 0).
  const btTransform toBody = pose.inverse();
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
  for (ColliderSlot* p : b.parts)
    compound->addChildShape(toBody * ShapePose(*p), p->built.shape.get());
  // A single part that sits exactly on the body's frame is used as the body's shape itself.
  // UpdateParts must check that this still holds whenever the part moves.
  b.direct = b.parts.size() == 1 && AtOrigin(compound->getChildTransform(0));
  btCollisionShape* shape = b.direct ? b.parts.front()->built.shape.get() : compound.get();
  // The Bullet body is made once and then reused, so a pointer from BodyOf survives rebuilds. The
  // mass of 1 is a placeholder until ConfigureBody runs.
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(static_cast<ObjectSlot*>(&b));
    b.body->setUserIndex2(static_cast<int>(b.id & 0x7fffffff));
  } else {
    b.body->setCollisionShape(shape);
  }
  b.compound.swap(compound);  // the old compound goes now that nothing points at it
  // A Bullet body has one friction and one bounciness, so the first part's values stand for the
  // whole. If the parts differ, the flag below makes Bullet call its contact-added callback for
  // this body's contacts.
  b.body->setFriction(b.parts.empty() ? kDefaultFriction : b.parts.front()->friction);
  b.body->setRestitution(b.parts.empty() ? 0.0f : b.parts.front()->bounciness);
  const bool mixed = std::any_of(b.parts.begin(), b.parts.end(), [&](const ColliderSlot* p) {
    return p->friction != b.parts.front()->friction || p->bounciness != b.parts.front()->bounciness;
  });
  const int custom = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  b.body->setCollisionFlags(mixed ? b.body->getCollisionFlags() | custom
                                  : b.body->getCollisionFlags() & ~custom);
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.seen = b.stamp = b.rb->transform().HierarchyStamp();
  b.partsSeen = b.partsStamp = PartsStamp(b);
  ConfigureBody(b);
  // The velocity comes from the component, which holds what WriteBack last stored or what code has
  // set since, so a moving body keeps going through a rebuild.
  b.body->setLinearVelocity(b.kinematic ? btVector3(0, 0, 0) : ToBt(b.rb->velocity));
  b.body->setAngularVelocity(b.kinematic ? btVector3(0, 0, 0) : ToBt(b.rb->angularVelocity));
  b.velocityWritten = b.rb->velocity;
  b.angularWritten = b.rb->angularVelocity;
}

void PhysicsWorld::ConfigureBody(BodySlot& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  // Bullet files a body by group, mask and whether it is static when it is added, so changes to
  // these need it taken out and added again.
  if (b.inWorld) {
    ShowActions(b, false);
    bt_->world.removeRigidBody(&body);
    b.inWorld = false;
  }
  // Warns only when the mass differs from the one last applied. A mass of -5 is reported once and
  // then simulated as 1.
  if (!Same(rb.mass, b.mass) && !(std::isfinite(rb.mass) && rb.mass > 0)) {
    engine_->log().Write("Rigidbody on \"" + rb.gameObject().name + "\" has a bad mass " +
                         engine::names::PrintFloat(rb.mass) + "; it weighs 1 instead",
                         engine::LogLevel::Warning);
  }
  const float mass = std::isfinite(rb.mass) && rb.mass > 0 ? rb.mass : 1.0f;
  const int flags = body.getCollisionFlags() &
                    ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (rb.isKinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // setMassProps(0) marks the body static; a kinematic body is not.
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    rb.velocity = rb.angularVelocity = Vec3(0.0f);
  } else {
    btVector3 inertia(0, 0, 0);
    if (b.parts.empty()) {
      // A solid ball has two fifths of mass times radius squared; with a radius of 0.5 that is 0.1
      // times the mass, so a mass of 20 gives 2 on each axis.
      inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a half-metre ball's
    } else {
      b.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    }
    body.setCollisionFlags(flags);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
  }
  // This flag and the mass must be set before addRigidBody, which gives the world's gravity to
  // dynamic bodies without the flag and stores it as a force worked out from the mass.
  body.setFlags(rb.useGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                              : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Values that are not finite become 0 before the clamp, because std::clamp lets a NaN through. A
  // drag of 3 ends up as 1.
  body.setDamping(std::clamp(std::isfinite(rb.drag) ? rb.drag : 0.0f, 0.0f, 1.0f),
                  std::clamp(std::isfinite(rb.angularDrag) ? rb.angularDrag : 0.0f, 0.0f, 1.0f));
  bt_->world.addRigidBody(&body, rb.isKinematic ? kKinematicGroup : kDynamicGroup,
                          rb.isKinematic ? kKinematicMask : kDynamicMask);
  // addRigidBody leaves the gravity of these bodies alone, so a pull from an earlier setting would
  // otherwise stay.
  if (rb.isKinematic || !rb.useGravity) body.setGravity(btVector3(0, 0, 0));
  // The forced call is needed because Bullet's plain setActivationState does not leave
  // DISABLE_DEACTIVATION, so a body could never be allowed to sleep again.
  body.forceActivationState(rb.isKinematic || rb.neverSleep ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.setDeactivationTime(0);
  body.setInterpolationWorldTransform(body.getWorldTransform());
  body.clearForces();
  b.inWorld = true;
  b.kinematic = rb.isKinematic;
  // The raw values are kept, not the corrected ones, because SyncBody compares them with the
  // component to see whether code changed a setting.
  b.mass = rb.mass;
  b.useGravity = rb.useGravity;
  b.neverSleep = rb.neverSleep;
  b.drag = rb.drag;
  b.angularDrag = rb.angularDrag;
  b.velocityWritten = rb.velocity;
  b.angularWritten = rb.angularVelocity;
  ShowActions(b, !rb.isKinematic);
}

void PhysicsWorld::SyncBody(BodySlot& b) {
  if (!b.ref || !b.inWorld) return;
  Rigidbody& rb = *b.rb;
  if (rb.isKinematic != b.kinematic || !Same(rb.mass, b.mass) || rb.useGravity != b.useGravity ||
      rb.neverSleep != b.neverSleep || !Same(rb.drag, b.drag) ||
      !Same(rb.angularDrag, b.angularDrag)) {
    ConfigureBody(b);
  }
  if (b.seen != b.stamp) {
    Teleport(b);
    b.stamp = b.seen;
  }
  if (b.partsSeen != b.partsStamp) {
    UpdateParts(b);
    b.partsStamp = b.partsSeen;
  }
  btRigidBody& body = *b.body;
  // Forces queued on a kinematic body are thrown away, so that they do not pile up and strike when
  // it turns dynamic.
  if (b.kinematic) {
    rb.pendingForces_.clear();
    return;
  }
  // Only a velocity that code changed since the last write is passed on. One that is not finite is
  // ignored, and WriteBack replaces it after the step.
  if (rb.velocity != b.velocityWritten && Finite(rb.velocity)) {
    body.setLinearVelocity(ToBt(rb.velocity));
    body.activate(true);
  }
  if (rb.angularVelocity != b.angularWritten && Finite(rb.angularVelocity)) {
    body.setAngularVelocity(ToBt(rb.angularVelocity));
    body.activate(true);
  }
  b.velocityWritten = rb.velocity;
  b.angularWritten = rb.angularVelocity;
  for (const auto& f : rb.pendingForces_) {
    if (!Finite(f.force) || !Finite(f.worldPoint)) continue;
    // Bullet wants the point relative to the centre of mass, in world axes.
    const btVector3 at = ToBt(f.worldPoint) - body.getCenterOfMassPosition();
    // A force acts over the step and an impulse at once: 100 on a mass of 10 adds 0.2 to the speed
    // as a force over 0.02 s, but 10 as an impulse.
    if (f.mode == ForceMode::Force) {
      f.atPoint ? body.applyForce(ToBt(f.force), at) : body.applyCentralForce(ToBt(f.force));
    } else {
      f.atPoint ? body.applyImpulse(ToBt(f.force), at) : body.applyCentralImpulse(ToBt(f.force));
    }
    body.activate(true);
  }
  // Raycast and BodyOf also run Sync, so the queue is emptied here to make each force count once.
  rb.pendingForces_.clear();
}

void PhysicsWorld::Teleport(BodySlot& b) {
  const btTransform pose = BodyPose(b);
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.body->activate(true);
  // Refreshed now and not left to the step, so that a ray cast before then finds the body in its
  // new place.
  bt_->world.updateSingleAabb(b.body.get());
}

void PhysicsWorld::UpdateParts(BodySlot& b) {
  const btTransform toBody = BodyPose(b).inverse();
  if (b.direct) {
    // That piece moved off the body's frame: it needs a compound now.
    if (!AtOrigin(toBody * ShapePose(*b.parts.front()))) RebuildBody(b);
    return;
  }
  for (std::size_t i = 0; i < b.parts.size(); ++i) {
    // Child i belongs to parts[i], because RebuildBody adds them in that order; Raycast relies on
    // it too. The `false` puts off the bounds, which are worked out once after the loop.
    b.compound->updateChildTransform(static_cast<int>(i), toBody * ShapePose(*b.parts[i]), false);
  }
  b.compound->recalculateLocalAabb();
  bt_->world.updateSingleAabb(b.body.get());
}

void PhysicsWorld::SyncOwnObject(ColliderSlot& c) {
  if (!c.object || !c.ref) return;
  // A trigger riding on a body follows it every step; scenery only when moved.
  if (!c.body && c.seen == c.stamp) return;
  c.object->setWorldTransform(ShapePose(c));
  bt_->world.updateSingleAabb(c.object.get());
  c.stamp = c.seen;
}

// Safe to repeat, since each action remembers whether Bullet has it. Hidden actions stay in the
// list and return when the body is dynamic again.
void PhysicsWorld::ShowActions(BodySlot& b, bool on) {
  for (auto& a : b.actions) {
    if (on && !a.inWorld) bt_->world.addAction(a.action.get());
    if (!on && a.inWorld) bt_->world.removeAction(a.action.get());
    a.inWorld = on;
  }
}

// ---- The step ------------------------------------------------------------------

void PhysicsWorld::FixedStep(double dt) {
  Sync();
  ForgetTriggerPoints();
  // With 0 substeps Bullet takes one step of dt itself and does not cut the time into its own
  // fixed slices.
  bt_->world.stepSimulation(static_cast<btScalar>(dt), 0);
  ++steps_;
  // Poses and velocities are written back before Dispatch, so the callbacks see the scene as it is
  // after the step.
  WriteBack();
  contacts_.Gather(bt_->dispatcher);
  contacts_.Dispatch(engine_->log());
}

// Bullet keeps a pair's contact points from step to step for the solver's
// sake, and a point can outlive the overlap it came from when a body moves
// along its normal. Triggers need no solver, so their pairs start afresh each
// step the narrow phase will look at them (when either side is awake), and
// enter and exit follow the shapes exactly.
void PhysicsWorld::ForgetTriggerPoints() {
  btDispatcher& d = bt_->dispatcher;
  for (int i = 0; i < d.getNumManifolds(); ++i) {
    btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    const btCollisionObject* a = m->getBody0();
    const btCollisionObject* b = m->getBody1();
    // An object without contact response is a trigger. When both sides sleep Bullet skips the
    // pair, so clearing it would leave it empty and look like an exit.
    if ((!a->hasContactResponse() || !b->hasContactResponse()) &&
        (a->isActive() || b->isActive())) {
      m->clearManifold();
    }
  }
}

void PhysicsWorld::WriteBack() {
  for (BodySlot* b : writeOrder_) {
    if (!b->ref || !b->inWorld || b->kinematic) continue;
    const btRigidBody& body = *b->body;
    Rigidbody& rb = *b->rb;
    // Sleeping bodies too: a parent written back may have carried their transforms off.
    const btTransform& t = body.getWorldTransform();
    const Quat r = ToQuat(t.getRotation());
    // Undoes BodyPose: an unrotated body at (0, 4, 0) with centerOfMass (0, -1, 0) puts the
    // transform at (0, 5, 0).
    rb.transform().SetWorldPoseQuietly(ToVec(t.getOrigin()) - r * b->centerOfMass, r);
    // The same value goes into velocityWritten, so the next SyncBody does not take Bullet's own
    // result for a change made in code.
    rb.velocity = b->velocityWritten = ToVec(body.getLinearVelocity());
    rb.angularVelocity = b->angularWritten = ToVec(body.getAngularVelocity());
  }
}

// ---- Bodies for other packages ---------------------------------------------------

btRigidBody* PhysicsWorld::BodyOf(Rigidbody& body) {
  Sync();
  BodySlot* b = body.slot_;
  return b && b->inWorld ? b->body.get() : nullptr;
}

void PhysicsWorld::AttachAction(Rigidbody& body, std::shared_ptr<btActionInterface> action) {
  Sync();
  BodySlot* b = body.slot_;
  if (!b || !action) return;
  b->actions.push_back({std::move(action), false});
  // On a kinematic body the action is only stored; ConfigureBody shows it once the body turns
  // dynamic.
  if (b->inWorld && !b->kinematic) {
    bt_->world.addAction(b->actions.back().action.get());
    b->actions.back().inWorld = true;
  }
}

void PhysicsWorld::DetachAction(const btActionInterface* action) {
  for (auto& b : bodies_) {
    std::erase_if(b->actions, [&](BodySlot::Action& a) {
      if (a.action.get() != action) return false;
      // Bullet keeps a plain pointer, so the action has to leave it before the shared pointer is
      // dropped.
      if (a.inWorld) bt_->world.removeAction(a.action.get());
      return true;
    });
  }
}

// ---- Queries ------------------------------------------------------------------

namespace {

struct FilteredRay : btCollisionWorld::ClosestRayResultCallback {
  FilteredRay(const btVector3& from, const btVector3& to, const RaycastOptions& o)
      : ClosestRayResultCallback(from, to), options(o) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!options.hitTriggers && !object->hasContactResponse()) return false;
    // A body is judged as one object by the rigid body's transform, and scenery or a trigger by
    // the collider's own. An object whose component is gone is not skipped.
    if (options.ignore) {
      const ObjectSlot* s = SlotOf(object);
      const engine::Component* owner =
          !s ? nullptr
          : s->kind == ObjectSlot::Kind::Body
              ? static_cast<const engine::Component*>(static_cast<const BodySlot*>(s)->ref.get())
              : static_cast<const ColliderSlot*>(s)->ref.get();
      if (owner && owner->transform().IsChildOf(*options.ignore)) return false;
    }
    return ClosestRayResultCallback::needsCollision(proxy);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // For a compound, Bullet reports the child's index in m_triangleIndex. It calls this only for
    // hits nearer than the last, so `child` ends up belonging to the closest one; -1 means no
    // index was given.
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }

  const RaycastOptions& options;
  int child = -1;
};

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           RaycastHit* hit, const RaycastOptions& options) {
  // Written as !(maxDistance > 0) so that a NaN is refused along with zero and negative distances.
  if (!Finite(origin) || !Finite(direction) || !(maxDistance > 0) || !std::isfinite(maxDistance)) {
    return false;
  }
  const float length = glm::length(direction);
  if (length < 1e-6f) return false;
  // Brings in what code moved, enabled or removed since the last step, so the ray meets the scene
  // as it is now.
  Sync();
  const btVector3 from = ToBt(origin);
  // The direction is normalized, so its length does not matter and the ray spans exactly
  // maxDistance.
  const btVector3 to = ToBt(origin + direction / length * maxDistance);
  FilteredRay ray(from, to, options);
  bt_->world.rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  if (hit) {
    hit->point = ToVec(ray.m_hitPointWorld);
    hit->normal = ToVec(ray.m_hitNormalWorld.normalized());
    // The hit fraction runs from 0 to 1 along the ray: 0.25 of a maxDistance of 40 is a distance
    // of 10.
    hit->distance = ray.m_closestHitFraction * maxDistance;
    // Both are emptied first so that a reused RaycastHit does not keep the objects of an earlier
    // hit.
    hit->collider = nullptr;
    hit->rigidbody = nullptr;
    if (ObjectSlot* s = SlotOf(ray.m_collisionObject)) {
      if (s->kind == ObjectSlot::Kind::Collider) {
        auto* c = static_cast<ColliderSlot*>(s);
        hit->collider = c->ref;
        if (c->body) hit->rigidbody = c->body->ref;
      } else {
        auto* b = static_cast<BodySlot*>(s);
        hit->rigidbody = b->ref;
        if (!b->parts.empty()) {
          // A body using its single part's shape directly may give no child index, and then the
          // first part is the one that was hit.
          const bool named = ray.child >= 0 && ray.child < static_cast<int>(b->parts.size());
          hit->collider = b->parts[named ? ray.child : 0]->ref;
        }
      }
    }
  }
  return true;
}

}  // namespace physics
