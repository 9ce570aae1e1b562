#include "ContactSurfaces.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

#include "Slots.h"
#include "TerrainShape.h"

namespace physics {
namespace {

// Touching surfaces use the average friction and the larger bounciness.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar LargerBounciness(const btCollisionObject* a, const btCollisionObject* b) {
  return std::max(a->getRestitution(), b->getRestitution());
}

// A body made of colliders with different materials: each new contact point
// takes the frictions of the two colliders it is between, not of the bodies.
float PartFriction(const btCollisionObjectWrapper* w, int childIndex, float* bounciness) {
  const btCollisionObject* o = w->getCollisionObject();
  *bounciness = o->getRestitution();
  const ObjectSlot* s = SlotOf(o);
  if (!s || s->kind != ObjectSlot::Kind::Body) return o->getFriction();
  const auto& parts = static_cast<const BodySlot*>(s)->parts;
  if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return o->getFriction();
  *bounciness = parts[childIndex]->bounciness;
  return parts[childIndex]->friction;
}

bool IsConcave(const btCollisionObjectWrapper* w) {
  const ObjectSlot* s = SlotOf(w->getCollisionObject());
  return s && s->kind == ObjectSlot::Kind::Collider &&
         static_cast<const ColliderSlot*>(s)->built.concave;
}

// A triangle of a mesh or terrain pushes a shape out on the side where the
// shape's centre is, whichever way the triangle is wound: a fast body that dips
// through a thin road could otherwise be held under it.
void PushOutOnTheShapesSide(btManifoldPoint& cp, const btCollisionObjectWrapper* tri,
                            const btCollisionObjectWrapper* other, bool triangleIsB) {
  if (tri->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
  const auto* t = static_cast<const btTriangleShape*>(tri->getCollisionShape());
  const btTransform& at = tri->getWorldTransform();
  btVector3 n;
  t->calcNormal(n);
  n = at.getBasis() * n;
  if (n.dot(other->getWorldTransform().getOrigin() - at(t->m_vertices1[0])) < 0) n = -n;
  const btVector3 towardsShape = triangleIsB ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
  if (n.dot(towardsShape) >= 0) return;
  cp.m_normalWorldOnB = triangleIsB ? n : -n;
  if (triangleIsB) {
    cp.m_positionWorldOnB = cp.m_positionWorldOnA - cp.m_normalWorldOnB * cp.m_distance1;
    cp.m_localPointB = at.invXform(cp.m_positionWorldOnB);
  } else {
    cp.m_positionWorldOnA = cp.m_positionWorldOnB + cp.m_normalWorldOnB * cp.m_distance1;
    cp.m_localPointA = at.invXform(cp.m_positionWorldOnA);
  }
}

// The terrain learns the angles at a triangle's edges when something first touches it.
void LearnTerrainEdges(const btCollisionObjectWrapper* tri, int partId, int index) {
  const btCollisionShape* whole = tri->getCollisionObject()->getCollisionShape();
  if (whole->getShapeType() != TERRAIN_SHAPE_PROXYTYPE) return;
  if (tri->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
  const auto* t = static_cast<const btTriangleShape*>(tri->getCollisionShape());
  // Every heightfield in the world is a TerrainShape: TerrainCollider makes them all.
  const_cast<TerrainShape*>(static_cast<const TerrainShape*>(whole))
      ->LearnEdges(partId, index, t->m_vertices1);
}

// Called for each new contact point of an object flagged for it: bodies of
// mixed materials, and meshes and terrain, whose points must push out on the
// right side and not snag on the edges between triangles.
bool AdjustContact(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                   const btCollisionObjectWrapper* w1, int part1, int index1) {
  float b0 = 0, b1 = 0;
  const float f0 = PartFriction(w0, index0, &b0);
  const float f1 = PartFriction(w1, index1, &b1);
  cp.m_combinedFriction = (f0 + f1) * 0.5f;
  cp.m_combinedRestitution = std::max(b0, b1);
  if (IsConcave(w1)) {
    PushOutOnTheShapesSide(cp, w1, w0, true);
    LearnTerrainEdges(w1, part1, index1);
    btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1, BT_TRIANGLE_CONCAVE_DOUBLE_SIDED);
  } else if (IsConcave(w0)) {
    PushOutOnTheShapesSide(cp, w0, w1, false);
    LearnTerrainEdges(w0, part0, index0);
    btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0, BT_TRIANGLE_CONCAVE_DOUBLE_SIDED);
  }
  return true;
}

}  // namespace

void ContactSurfaces::Install() {
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &LargerBounciness;
  gContactAddedCallback = &AdjustContact;
}

}  // namespace physics
