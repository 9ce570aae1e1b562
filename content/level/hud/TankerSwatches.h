#pragma once
#include <vector>

#include "game/level/gamemanag.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace content::level::hud {

// The tanker screen's paint swatches take the colours of the paints themselves (the in-level
// manager's Tex, made with the trucks), so that a tile shows what the tanker becomes.
class TankerSwatches : public engine::Component {
  ENGINE_COMPONENT(TankerSwatches)
 public:
  engine::Ref<game::gamemanag> manager;
  std::vector<engine::Ref<ui::Image>> swatches;  // in paint order
  ENGINE_FIELDS(manager, swatches)

  void Start() override;
};

}  // namespace content::level::hud
