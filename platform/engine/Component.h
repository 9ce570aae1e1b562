#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "Names.h"
#include "Object.h"
#include "Sequence.h"

namespace physics {
class Collider;
struct Collision;
}  // namespace physics

namespace engine {

class Engine;
class GameObject;
class Transform;

// Behaviour attached to a GameObject. The engine calls the virtual steps in the
// order its frame table gives (Engine.h); a component runs only while it is
// enabled and its object is active in the hierarchy.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  virtual const TypeInfo& Type() const = 0;
  // The clone hook of Instantiate: a copy of this component's own state.
  virtual std::unique_ptr<Component> Clone() const = 0;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  std::string ObjectName() const override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(physics::Collider&) {}
  virtual void OnTriggerExit(physics::Collider&) {}
  virtual void OnCollisionEnter(physics::Collision&) {}
  virtual void OnCollisionStay(physics::Collision&) {}
  virtual void OnCollisionExit(physics::Collision&) {}

  // Instantiate calls this after the copy: the default remaps every Ref field of
  // the name table; components holding references elsewhere add theirs.
  virtual void RemapReferences(const Remapper& map);

  // Runs method once when the game clock has advanced by seconds; it still runs
  // while this component is disabled or its object inactive, and is dropped when
  // the component is destroyed.
  template <class T>
  void Invoke(void (T::*method)(), double seconds) {
    static_assert(std::is_base_of_v<Component, T>);
    T* self = static_cast<T*>(this);
    ScheduleCall([self, method] { (self->*method)(); }, seconds);
  }
  void CancelInvoke();
  bool IsInvoking() const;

  // Runs the sequence up to its first wait, then once per frame as its waits end.
  void StartSequence(Sequence sequence);
  void StopAllSequences();

  // Name-table defaults; the ENGINE_* macros of Names.h hide them.
  template <class B>
  static void DescribeFields(B&) {}
  template <class B>
  static void DescribeHandlers(B&) {}
  template <class B>
  static void DescribeStatics(B&) {}
  static constexpr int kExecutionOrder = 0;

 private:
  friend class Engine;
  friend class GameObject;
  void ScheduleCall(std::function<void()> call, double seconds);

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyQueued_ = false;
  uint64_t order_ = 0;  // creation order
  int pendingCalls_ = 0;
  uint32_t callGeneration_ = 0;
  int sequences_ = 0;
};

template <class T>
TypeInfo* BuildTypeInfo() {
  static_assert(std::is_base_of_v<Component, T>, "name tables are for components");
  auto* info = new TypeInfo;  // lives for the whole process, like the class itself
  info->name = T::kTypeName;
  info->order = T::kExecutionOrder;
  info->hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
  info->hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  info->hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
  TypeBuilder<T> b(*info);
  T::DescribeFields(b);
  T::DescribeHandlers(b);
  T::DescribeStatics(b);
  TypeRegistry::Add(info);
  return info;
}

}  // namespace engine
