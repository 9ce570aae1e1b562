#pragma once
#include <vector>

#include "game/menus/gerragecontrol.h"
#include "platform/engine/Engine.h"

namespace content {

// Shows the entry of perColor that belongs to the colour picked in the garage
// (gerragecontrol.SelectedColor, 1 to 6; entry n - 1 for colour n) and hides
// the others: the ring around the chosen swatch.
class PickedPaintSwitch : public engine::Component {
  ENGINE_COMPONENT(PickedPaintSwitch)
 public:
  std::vector<engine::Ref<engine::GameObject>> perColor;
  ENGINE_FIELDS(perColor)

  void Update() override {
    const int picked = game::gerragecontrol::SelectedColor;
    for (std::size_t i = 0; i < perColor.size(); ++i)
      perColor[i]->SetActive(static_cast<int>(i) + 1 == picked);
  }
};

}  // namespace content
