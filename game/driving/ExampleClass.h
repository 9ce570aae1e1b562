#pragma once
#include "platform/engine/Engine.h"

namespace game {

// A marker zone that places a copy of its template.
class ExampleClass : public engine::Component {
  ENGINE_COMPONENT(ExampleClass)
 public:
  static inline engine::RunStatic<engine::Ref<engine::Transform>> lastPoint;
  ENGINE_STATICS(lastPoint)
};

}  // namespace game
