#pragma once
// SDK callbacks into a component: the callback holds a Ref, so once the
// component is destroyed it does nothing instead of reaching freed memory.
#include <functional>

#include "platform/engine/Ref.h"

namespace game {

template <class T, class... Args>
std::function<void(Args...)> Guarded(T* self, void (T::*method)(Args...)) {
  engine::Ref<T> ref(self);
  return [ref, method](Args... args) {
    if (T* target = ref.get()) (target->*method)(args...);
  };
}

}  // namespace game
