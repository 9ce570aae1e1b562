#pragma once
#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Object.h"

namespace engine {

// Thrown when code reaches through an empty or dead Ref; the engine catches it
// around each callback, logs it and carries on with the next one.
class NullReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A checked reference: it reads as empty once its target is destroyed, also when
// the target's scene has been unloaded.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : handle_(p ? p->handle() : nullptr), ptr_(p) {}
  Ref(T& p) : Ref(&p) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return handle_ && handle_->target ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }

  // Identity, as the engine's objects compare: two dead Refs equal an empty one.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T& Deref() const {
    T* p = get();
    if (!p) {
      throw NullReference(std::string(handle_ ? "reference to a destroyed " : "empty reference to ") +
                          typeid(T).name());
    }
    return *p;
  }
  std::shared_ptr<Handle> handle_;
  T* ptr_ = nullptr;
};

}  // namespace engine
