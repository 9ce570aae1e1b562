#pragma once
#include <vector>

#include "game/menus/gerragecontrol.h"
#include "platform/engine/Engine.h"

namespace content {

// Shows the one entry of perTruck that belongs to the truck on show in the
// garage (gerragecontrol.carselection) and hides the others: the truck's name,
// its tile's highlight, its paint-job price.
class TruckOnShowSwitch : public engine::Component {
  ENGINE_COMPONENT(TruckOnShowSwitch)
 public:
  std::vector<engine::Ref<engine::GameObject>> perTruck;
  ENGINE_FIELDS(perTruck)

  // Also as it comes on, so that a panel shown mid-frame never flashes every entry.
  void OnEnable() override { Update(); }
  void Update() override {
    const int onShow = game::gerragecontrol::carselection;
    for (std::size_t i = 0; i < perTruck.size(); ++i)
      perTruck[i]->SetActive(static_cast<int>(i) == onShow);
  }
};

}  // namespace content
