#pragma once
#include <string>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

// A checkpoint zone that replaces the entering object with a fresh copy of its template.
class CheckPoint : public engine::Component {
  ENGINE_COMPONENT(CheckPoint)
 public:
  static inline engine::RunStatic<engine::Ref<engine::Transform>> lastPoint;
  static inline engine::RunStatic<engine::Ref<engine::GameObject>> moto;
  ENGINE_STATICS(lastPoint, moto)

  engine::Ref<engine::GameObject> motorcycleTemplate;
  std::string tagToCheck = "Player";  // the objects this checkpoint replaces
  ENGINE_FIELDS(motorcycleTemplate, tagToCheck)

  // First frame: this checkpoint's template becomes the one copied (the last to start wins).
  void Start() override;
  void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace game
