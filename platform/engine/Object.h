#pragma once
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared by an object and every Ref to it; cleared when the object dies, so that
// Refs read empty afterwards without touching freed memory.
struct Handle {
  Object* target = nullptr;
};

// Base of everything a Ref can point at: game objects and components.
class Object {
 public:
  Object() : handle_(std::make_shared<Handle>(Handle{this})) {}
  // A copy is a new object with a handle of its own.
  Object(const Object&) : handle_(std::make_shared<Handle>(Handle{this})) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { handle_->target = nullptr; }

  const std::shared_ptr<Handle>& handle() const { return handle_; }
  bool alive() const { return handle_->target != nullptr; }
  // The name a person reads for this object: a game object's, or its owner's.
  virtual std::string ObjectName() const { return {}; }

  friend class Engine;

 protected:
  // Marks the object dead for every Ref at once; memory is freed later.
  void Kill() { handle_->target = nullptr; }

 private:
  std::shared_ptr<Handle> handle_;
};

}  // namespace engine
