#pragma once
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

// A marker zone that places a copy of its template.
class ExampleClass : public engine::Component {
  ENGINE_COMPONENT(ExampleClass)
 public:
  static inline engine::RunStatic<engine::Ref<engine::Transform>> lastPoint;
  ENGINE_STATICS(lastPoint)

  engine::Ref<engine::Transform> markerTemplate;
  ENGINE_FIELDS(markerTemplate)

  // Every entry of a truck places another copy.
  void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace game
