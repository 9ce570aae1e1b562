/*
 * Handles the first four entries of a truck list as one group. Freeze and Release both go through
 * Body, which checks an entry before returning its rigid body.
 */
#include "game/driving/TruckGroup.h"

#include <stdexcept>
#include <string>

namespace game {

physics::Rigidbody& TruckGroup::Body(const List& list, int i, std::string_view listName) {
  const std::string where = std::string(listName) + " entry " + std::to_string(i);
  // i must not be negative. A list of three passes for 0 to 2 and throws at 3.
  if (i >= static_cast<int>(list.size())) {
    throw std::out_of_range(std::string(listName) + " holds " + std::to_string(list.size()) +
                            " trucks, but " + std::to_string(kCount) + " are needed");
  }
  if (!list[i]) throw std::runtime_error(where + " is empty");
  auto* body = list[i]->GetComponent<physics::Rigidbody>();
  if (!body) throw std::runtime_error(where + " (" + list[i]->name + ") has no Rigidbody");
  return *body;
}

void TruckGroup::Freeze(const List& list, std::string_view listName) {
  // If entry 2 is empty, trucks 0 and 1 are already kinematic when this throws.
  for (int i = 0; i < kCount; ++i) Body(list, i, listName).isKinematic = true;
}

void TruckGroup::Release(const List& list, std::string_view listName) {
  for (int i = 0; i < kCount; ++i) Body(list, i, listName).isKinematic = false;
}

}  // namespace game
