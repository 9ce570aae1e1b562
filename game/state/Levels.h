#pragma once
#include "platform/engine/Engine.h"

namespace game {

// Keeps a single live copy of itself; it holds no other state.
class Levels : public engine::Component {
  ENGINE_COMPONENT(Levels)
 public:
  static inline engine::RunStatic<engine::Ref<Levels>> instance{};
  ENGINE_STATICS(instance)

  // The registered Levels, made on an object "LevelsManager" when there is none.
  static Levels& Instance();
  // The creation hook: a second Levels removes its object at once.
  void Awake() override;
};

}  // namespace game
