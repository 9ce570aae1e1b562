#pragma once
#include "platform/engine/Engine.h"

namespace game {

// Shows the truck's speed, as a whole number, in the text element on its own object.
class Speed : public engine::Component {
  ENGINE_COMPONENT(Speed)
 public:
  engine::Ref<engine::GameObject> Truck;  // found on the first frame
  ENGINE_FIELDS(Truck)

  void Start() override;
  void Update() override;
};

}  // namespace game
