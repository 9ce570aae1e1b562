#pragma once
#include "platform/engine/Component.h"

namespace content {

// Keeps a centred card as wide as it was laid out for, or the screen less a
// margin when the screen is narrower (a 4:3 window), so that nothing of it is
// cut off. Its object's UiRect is pinned at a fixed width; the canvas scales
// with the screen's height.
class FitWidth : public engine::Component {
  ENGINE_COMPONENT(FitWidth)
 public:
  float width = 1160;  // reference pixels, as laid out
  float margin = 24;   // kept free on each side
  ENGINE_FIELDS(width, margin)

  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

}  // namespace content
