#pragma once
// Keeps the level director's object on the active truck: after each frame the director takes the
// truck's pose and the truck sits at the origin of the director again, so the truck does not
// move in the world. Whatever places the director then places the truck with it (the start and
// the revive), and the weather under the director travels with the truck.
#include <vector>

#include "platform/engine/Engine.h"

namespace content::level {

class DirectorFollow : public engine::Component {
  ENGINE_COMPONENT(DirectorFollow)
 public:
  std::vector<engine::Ref<engine::GameObject>> trucks;  // children of the director's truck group
  ENGINE_FIELDS(trucks)

  void LateUpdate() override;
};

}  // namespace content::level
