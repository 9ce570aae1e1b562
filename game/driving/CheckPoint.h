#pragma once
#include "platform/engine/Engine.h"

namespace game {

// A checkpoint zone that replaces the entering object with a fresh copy of its template.
class CheckPoint : public engine::Component {
  ENGINE_COMPONENT(CheckPoint)
 public:
  static inline engine::RunStatic<engine::Ref<engine::Transform>> lastPoint;
  static inline engine::RunStatic<engine::Ref<engine::GameObject>> moto;
  ENGINE_STATICS(lastPoint, moto)
};

}  // namespace game
