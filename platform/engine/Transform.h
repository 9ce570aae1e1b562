#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Component.h"
#include "Math.h"

namespace engine {

enum class Space { Self, World };

// Position, rotation and scale of an object, relative to its parent.
class Transform final : public Component {
  ENGINE_COMPONENT(Transform)

 public:
  Transform() = default;
  // A copy carries the local pose only; Instantiate rebuilds the hierarchy.
  Transform(const Transform& o)
      : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_),
        localScale_(o.localScale_) {}
  ~Transform() override;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s);
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetPosition(const Vec3& world);
  void SetRotation(const Quat& world);
  void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  void SetPositionAndRotation(const Vec3& world, const Quat& rot);

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const;
  Mat4 localToWorldMatrix() const;

  void Translate(const Vec3& delta, Space space = Space::Self);
  void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  // Turns about the world's vertical axis through this transform's own position.
  void RotateAboutWorldUp(float degrees);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& worldTarget, const Vec3& worldUp = kUp);

  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, as moving an object under another does.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  // A direct child by name, or a path of names ("Cabin/Wheel").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;

  // Changes with every pose set in code; physics compares it with the pose it
  // wrote itself to know when bodies were moved by hand.
  uint64_t stamp() const { return stamp_; }
  uint64_t HierarchyStamp() const;
  // Sets the world pose without counting as a move in code (for physics).
  void SetWorldPoseQuietly(const Vec3& world, const Quat& rot);

 private:
  friend class Engine;
  void Touch();
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t stamp_ = 0;
};

}  // namespace engine
