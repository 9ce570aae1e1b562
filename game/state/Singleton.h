#pragma once
// The generic single-instance base of service components: one live T per run,
// reached through Instance().
#include "platform/engine/Engine.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered T of this run; empty at the start of a run.
  static inline engine::RunStatic<engine::Ref<T>> instance{};

  // The live T: the registered one, else one found in the loaded scenes, else a
  // new object named after T carrying a new T.
  static T& Instance() {
    if (T* live = instance.value().get()) return *live;
    if (T* found = engine::FindObjectOfType<T>()) {
      instance = engine::Ref<T>(found);
      return *found;
    }
    T* made = engine::NewObject(T::kTypeName)->template AddComponent<T>();
    instance = engine::Ref<T>(made);
    return *made;
  }

  // The creation hook: the first T registers itself; a later one removes its
  // object at the end of the frame. A class may replace it (APIManager does).
  void Awake() override {
    T* self = static_cast<T*>(this);
    T* live = instance.value().get();
    // Instance() may already have stored this very object before it woke.
    if (live == self) return;
    if (live) {
      engine::Destroy(&gameObject());
      return;
    }
    instance = engine::Ref<T>(self);
  }
};

}  // namespace game
