#pragma once
// Trigger and contact callbacks that a script delivers between two objects, as
// the physics step delivers them: to the components of both colliders' objects,
// and of the objects of the rigid bodies they belong to.
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/physics/Collider.h"

namespace driver {

class Contacts {
 public:
  enum class Trigger { Enter, Exit };
  // A trigger enter or exit between the objects' colliders; one must be a trigger.
  void TriggerEvent(Trigger kind, engine::GameObject& a, engine::GameObject& b);
  // One contact step: enter the first time for this pair, stay after that.
  void ContactStep(engine::GameObject& a, engine::GameObject& b);
  // A new run begins: no pair touches yet.
  void Forget() { touching_.clear(); }

 private:
  std::vector<std::pair<engine::Ref<physics::Collider>, engine::Ref<physics::Collider>>> touching_;
};

// The collider that stands for an object: its own, else the first in its active
// children; throws CommandError when there is none.
physics::Collider& ColliderOf(engine::GameObject& g);

}  // namespace driver
