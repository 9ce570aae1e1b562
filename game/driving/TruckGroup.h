#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// The four trucks of the level scene, in the order of the saved "Car" values. The driving
// triggers freeze and release them together, whichever one is in use.
class TruckGroup {
 public:
  using List = std::vector<engine::Ref<engine::GameObject>>;
  static constexpr int kCount = 4;

  // The rigid body of truck i (0 to 3) of list, or a fault naming the list and what it lacks.
  static physics::Rigidbody& Body(const List& list, int i, std::string_view listName);
  // Makes trucks 0, 1, 2 and 3 kinematic, in that order.
  static void Freeze(const List& list, std::string_view listName);
  // Makes trucks 0, 1, 2 and 3 dynamic again, in that order.
  static void Release(const List& list, std::string_view listName);
};

}  // namespace game
