#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Material.h"

namespace game {

// On the truck body of the level scene: paints it in the colour picked in the garage, once.
class trucktexturesNewBehaviourScript : public engine::Component {
  ENGINE_COMPONENT(trucktexturesNewBehaviourScript)
 public:
  using Materials = std::vector<std::shared_ptr<render::Material>>;

  Materials Tex;          // entry n - 1 belongs to garage colour n (1 to 6)
  Materials mats;         // working copy of the renderer's materials
  bool playOnce = false;  // the colour has been applied
  ENGINE_FIELDS(Tex, mats, playOnce)

  void Start() override;
  // Until a colour is applied: looks at the garage's pick and paints slot 0 with it.
  void Update() override;
};

}  // namespace game
