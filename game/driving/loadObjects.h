#pragma once
#include "platform/engine/Engine.h"

namespace game {

// Makes one copy of a scene-set object on its first frame.
class loadObjects : public engine::Component {
  ENGINE_COMPONENT(loadObjects)
 public:
  engine::Ref<engine::GameObject> objects;  // the template
  ENGINE_FIELDS(objects)

  void Start() override;
};

}  // namespace game
