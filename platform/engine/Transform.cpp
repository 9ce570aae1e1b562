/*
 * Keeps each object's position, rotation and scale relative to its parent and derives world values
 * by walking up the parent chain at every call, with no cached matrix. SetPosition and SetRotation
 * convert back through the parent and end in the local setters, which store the value and take a
 * new stamp. Comparing HierarchyStamp values tells a reader whether this transform or an ancestor
 * was stamped since.
 */
#include "Transform.h"

#include <algorithm>
#include <atomic>

#include "Engine.h"
#include "GameObject.h"

namespace engine {
namespace {
// One counter serves all transforms, so the latest change has the highest stamp; with separate
// counters, a parent going from 2 to 3 would stay hidden under a child at 7.
std::atomic<uint64_t> stampCounter{0};
}

Transform::~Transform() = default;

void Transform::Touch() { stamp_ = ++stampCounter; }

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(const Quat& q) {
  localRotation_ = glm::normalize(q);
  Touch();
}
void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  Touch();
}

Mat4 Transform::localToWorldMatrix() const {
  // Applies scale, then rotation, then translation: unrotated, with scale 2 and position (5,0,0),
  // the local point (1,0,0) lands at (7,0,0) in the parent's space.
  Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetPosition(const Vec3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quat& world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vec3& world, const Quat& rot) {
  SetPosition(world);
  SetRotation(rot);
}

// Takes no stamp, so HierarchyStamp does not show the change; SetParent stamps afterwards itself.
void Transform::SetWorldPoseQuietly(const Vec3& world, const Quat& rot) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * rot : rot);
}

Vec3 Transform::forward() const { return rotation() * kForward; }
Vec3 Transform::right() const { return rotation() * kRight; }
Vec3 Transform::up() const { return rotation() * kUp; }

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(world, 1.0f));
}

Vec3 Transform::TransformDirection(const Vec3& local) const { return rotation() * local; }

void Transform::Translate(const Vec3& delta, Space space) {
  // A Self delta is turned but not scaled, so its length stays in world units even under a scaled
  // parent.
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
  const Quat r = QuatFromEuler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * r);
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::RotateAboutWorldUp(float degrees) { SetRotation(AngleAxis(degrees, kUp) * rotation()); }

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat r = AngleAxis(degrees, axis);
  SetPosition(point + r * (position() - point));
  SetRotation(r * rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) return;  // never under one's own child
  }
  // Read before parent_ changes, because both getters go through it.
  const Vec3 wp = position();
  const Quat wr = rotation();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetWorldPoseQuietly(wp, wr);
  }
  // Needed in either case: the quiet write takes no stamp, and the new chain may hold older stamps
  // than the former one.
  Touch();
  gameObject().engine().Reparented(gameObject());
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// Takes the first live child matching each part and never backtracks: "a/b" fails if the first "a"
// has no "b", even if a second one has. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      if (c->gameObject().alive() && c->gameObject().name == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

uint64_t Transform::HierarchyStamp() const {
  uint64_t s = 0;
  for (const Transform* t = this; t; t = t->parent_) s = std::max(s, t->stamp_);
  return s;
}

}  // namespace engine
