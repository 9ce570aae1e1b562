#pragma once
#include <utility>
#include <vector>

namespace engine {

// Class-wide fields of the game: they keep their value across scene loads and
// go back to their initial value when a new Engine starts (a new run of the app).
class RunStaticBase {
 public:
  RunStaticBase() { Registry().push_back(this); }
  RunStaticBase(const RunStaticBase&) = delete;
  RunStaticBase& operator=(const RunStaticBase&) = delete;
  virtual void Reset() = 0;

  static void ResetAll() {
    for (RunStaticBase* s : Registry()) s->Reset();
  }

 protected:
  ~RunStaticBase() = default;

 private:
  static std::vector<RunStaticBase*>& Registry() {
    static std::vector<RunStaticBase*> registry;
    return registry;
  }
};

template <class T>
class RunStatic final : public RunStaticBase {
 public:
  RunStatic() = default;
  RunStatic(T initial) : initial_(initial), value_(std::move(initial)) {}

  void Reset() override { value_ = initial_; }

  operator const T&() const { return value_; }
  T& value() { return value_; }
  const T& value() const { return value_; }
  const T& initial() const { return initial_; }
  RunStatic& operator=(T v) {
    value_ = std::move(v);
    return *this;
  }
  auto operator->() const { return value_.operator->(); }

  RunStatic& operator++() { ++value_; return *this; }
  T operator++(int) { return value_++; }
  RunStatic& operator--() { --value_; return *this; }
  T operator--(int) { return value_--; }
  RunStatic& operator+=(const T& v) { value_ += v; return *this; }
  RunStatic& operator-=(const T& v) { value_ -= v; return *this; }

 private:
  T initial_{};
  T value_{};
};

}  // namespace engine
